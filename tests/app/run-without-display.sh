#!/usr/bin/env bash
# ./run.sh looks for a display before it installs or builds anything, and
# without one says how to go on. Usage: run-without-display.sh SOURCE_DIR
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$tmp" XDG_DATA_HOME="$tmp/data" \
  "$1/run.sh" >"$tmp/out" 2>"$tmp/err"
status=$?
fail=0
[ $status -eq 1 ] || { echo "run.sh ended with $status, not 1"; fail=1; }
grep -q "no display" "$tmp/err" || { echo "run.sh did not say that there is no display:"; cat "$tmp/err"; fail=1; }
if grep -q "building\|installing" "$tmp/out"; then echo "run.sh built or installed before looking for a display:"; cat "$tmp/out"; fail=1; fi
[ -e "$tmp/data" ] && { echo "run.sh copied the examples without a display"; fail=1; }
[ $fail -eq 0 ] && echo "run.sh without a display: stopped at once and said why"
exit $fail
