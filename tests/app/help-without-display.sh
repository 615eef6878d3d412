#!/usr/bin/env bash
# Both programs answer --help and --version with no display at all, in the
# programs' own words and in the interface's language; a wrong option is a
# usage error (status 2).
# Usage: help-without-display.sh MIROVELA MIROVELA_PRINT
set -uo pipefail
window="$1" print="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
status=0
fail() { echo "FAIL: $*"; status=1; }

for program in "$window" "$print"; do
  name="$(basename "$program")"
  for option in --help -h; do
    out="$("$program" "$option" 2>&1)"; rc=$?
    [ $rc -eq 0 ] || fail "$name $option exits $rc: $out"
    # Qt's heading in the interface's language: "使い方:" once Qt's Japanese is loaded.
    [[ "$(head -1 <<<"$out")" =~ ^(Usage|使い方):\ $name\  ]] || fail "$name $option starts '$(head -1 <<<"$out")'"
    grep -q -- '--help-all\|Displays\|Qt' <<<"$out" && fail "$name $option shows Qt's own options: $out"
  done
  for option in --version -v; do
    out="$("$program" "$option" 2>&1)"; rc=$?
    [ $rc -eq 0 ] || fail "$name $option exits $rc"
    [[ "$out" =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name $option says '$out'"
  done
  for language in ja en; do
    if [ $language = ja ]; then help_says="このヘルプを表示して終わる" try="詳しくは '$name --help' を見てください。"
    else help_says="show this help and exit" try="Try '$name --help' for more information."; fi
    out="$(LANGUAGE=$language "$program" --help 2>&1)"
    grep -qF -- "$help_says" <<<"$out" || fail "$name --help under LANGUAGE=$language says: $out"
    out="$(LANGUAGE=$language "$program" --no-such-option 2>&1)"; rc=$?
    [ $rc -eq 2 ] || fail "$name --no-such-option exits $rc, not 2"
    grep -qF -- "$try" <<<"$out" || fail "$name --no-such-option under LANGUAGE=$language says '$out'"
  done
done
# Qt's own options after one dash are the window system's, not a usage
# error; the program's own options are still read after them.
out="$(QT_QPA_PLATFORM= "$window" -platform offscreen --version 2>&1)"; rc=$?
[ $rc -eq 0 ] && [[ "$out" =~ ^mirovela\ [0-9] ]] || fail "mirovela -platform offscreen --version exits $rc: $out"
out="$("$window" -platform offscreen --no-such-option 2>&1)"; rc=$?
[ $rc -eq 2 ] && grep -qF -- "no-such-option" <<<"$out" || fail "mirovela -platform offscreen --no-such-option exits $rc: $out"
# The window program itself, with nowhere to show its window, ends with one
# line saying what to do, in the interface's language (not Qt's abort).
for language in ja en; do
  if [ $language = ja ]; then says="mirovela-print を使ってください"; else says="use mirovela-print"; fi
  out="$(LANGUAGE=$language "$window" 2>&1)"; rc=$?
  [ $rc -eq 1 ] || fail "mirovela without a display exits $rc, not 1: $out"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "mirovela without a display says more than one line: $out"
  grep -qF -- "$says" <<<"$out" || fail "mirovela without a display under LANGUAGE=$language says '$out'"
done
[ $status -eq 0 ] && echo "help and version answered without a display"
exit $status
