#!/usr/bin/env bash
# Starts the program on a copy of the example word lists (./run.sh FOLDER
# starts it on another folder). Only the two programs are built here; the
# tests, benchmarks and the fuzzer are ./test.sh's.
set -euo pipefail
cd "$(dirname "$0")"
# Nothing is installed or built when there is no screen to show the window on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "mirovela: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "  To run the window on a virtual screen:  xvfb-run -a ./run.sh" >&2
  echo "  To print a worksheet without a window:  build/bin/mirovela-print examples/animals.dat -o animals.pdf" >&2
  exit 1
fi
scripts/install-deps.sh
echo "run: building mirovela and mirovela-print into build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target mirovela mirovela-print
program="$PWD/build/bin/mirovela"
if [ "$#" -eq 0 ]; then
  # The program writes its working copies beside the lists it opens, so it
  # opens a copy of the examples in the user's data folder, made once: the
  # checkout stays clean and the teacher's own edits there are kept.
  lists="${XDG_DATA_HOME:-$HOME/.local/share}/mirovela/examples"
  if [ ! -d "$lists" ]; then
    mkdir -p "$lists"
    cp examples/*.dat examples/*.txt examples/*.csv "$lists"/
    echo "run: copied the example word lists to $lists"
  fi
  # The folder is given as the argument and is also the current folder, so
  # the lists open on it either way.
  cd "$lists"
  exec "$program" "$PWD"
fi
exec "$program" "$@"
