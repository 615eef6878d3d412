#!/usr/bin/env bash
# Both programs start without a word on standard error in a session that has
# no runtime folder (root shells, containers, CI), and create none that
# others could use. Usage: quiet-start.sh MIROVELA MIROVELA_PRINT EXAMPLES
set -uo pipefail
window="$1" print="$2" examples="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$examples/animals.dat" "$tmp/"
export TMPDIR="$tmp" QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR
status=0

"$print" "$tmp/animals.dat" -o "$tmp/animals.pdf" 2>"$tmp/print.err" || { echo "mirovela-print failed"; status=1; }
# The window program runs until it is stopped; two seconds show the splash and the main window.
timeout 3 "$window" "$tmp" 2>"$tmp/window.err"
[ $? -eq 124 ] || { echo "mirovela ended by itself"; status=1; }

for f in print window; do
  if [ -s "$tmp/$f.err" ]; then
    echo "the $f program wrote to standard error:"; cat "$tmp/$f.err"; status=1
  fi
done
runtime="$tmp/runtime-$(id -u)"
if [ "$(stat -c %a "$runtime" 2>/dev/null)" != 700 ]; then
  echo "no private runtime folder at $runtime"; status=1
fi
[ $status -eq 0 ] && echo "quiet start: both programs said nothing on standard error"
exit $status
