#!/usr/bin/env bash
# mirovela-print is silent by default and tells what it read and wrote when
# the support categories are switched on. Usage: logging.sh MIROVELA_PRINT EXAMPLES
set -uo pipefail
print="$1" examples="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$examples/animals.dat" "$tmp/"
status=0
fail() { echo "FAIL: $*"; status=1; }

env -u QT_LOGGING_RULES "$print" "$tmp/animals.dat" -o "$tmp/quiet.pdf" 2>"$tmp/quiet.err" || fail "mirovela-print failed"
[ -s "$tmp/quiet.err" ] && fail "silent by default, but said: $(cat "$tmp/quiet.err")"

QT_LOGGING_RULES='mirovela.*=true' "$print" "$tmp/animals.dat" -o "$tmp/told.pdf" 2>"$tmp/told.err" ||
  fail "mirovela-print failed with logging on"
grep -q "^mirovela.files: read \"$tmp/animals.dat\"" "$tmp/told.err" || fail "no mirovela.files line for the list read"
grep -q "^mirovela.print: wrote the PDF \"$tmp/told.pdf\" 1 page(s)" "$tmp/told.err" || fail "no mirovela.print line for the PDF"

# One category alone.
QT_LOGGING_RULES='mirovela.print=true' "$print" "$tmp/animals.dat" -o "$tmp/one.pdf" 2>"$tmp/one.err"
grep -q '^mirovela.print: ' "$tmp/one.err" || fail "mirovela.print alone says nothing"
grep -q '^mirovela.files: ' "$tmp/one.err" && fail "mirovela.files speaks when only mirovela.print is on"

[ $status -eq 0 ] && echo "logging: silent by default, each category on its own"
[ $status -ne 0 ] && cat "$tmp/told.err"
exit $status
