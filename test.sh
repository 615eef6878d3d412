#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test: the
# word-list fuzzer for 20 s, then the test suite. The exit status is the
# tests' verdict.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
echo "test: building everything into build/ (programs, tests, benchmarks)"
scripts/build.sh
status=0
# A fixed seed: the suite's verdict is the same run after run; longer,
# exploring runs are scripts/fuzz.sh SECONDS.
MIROVELA_FUZZ_SEED=1 scripts/fuzz.sh 20 || status=$?
echo "test: running the test suite (ctest)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure) || status=$?
exit $status
