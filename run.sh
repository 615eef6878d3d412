#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program on the
# example word lists (./run.sh FOLDER starts it on another folder).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "mirovela: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "  To run the window on a virtual screen:  xvfb-run -a build/bin/mirovela examples" >&2
  echo "  To print a worksheet without a window:  build/bin/mirovela-print examples/animals.dat -o animals.pdf" >&2
  exit 1
fi
program="$PWD/build/bin/mirovela"
if [ "$#" -eq 0 ]; then
  # The folder is given as the argument and is also the current folder, so
  # the lists open on it either way.
  cd examples
  exec "$program" "$PWD"
fi
exec "$program" "$@"
