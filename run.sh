#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "mirovela: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "  To run the window on a virtual screen:  xvfb-run -a build/bin/mirovela" >&2
  echo "  To print a worksheet without a window:  build/bin/mirovela-print examples/animals.dat -o animals.pdf" >&2
  exit 1
fi
exec build/bin/mirovela "$@"
