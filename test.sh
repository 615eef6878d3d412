#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test.
# The exit status is the tests' verdict.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
status=0
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure) || status=$?
scripts/fuzz.sh 20 || status=$?
exit $status
