#!/usr/bin/env bash
# check-completion.sh COMPLETION MIROVELA_PRINT
# Runs the bash completion of mirovela-print as bash would, for a table of
# command lines, in a folder of word lists and other files.
set -uo pipefail
completion="$1" program="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
mkdir lists
touch animals.dat FRUITS.TXT "my words.txt" notes.pdf report.odt lists/colours.dat units.csv TERM.TSV
# The machine's fonts, as fontconfig would list them.
fc-list() { printf '%s\n' 'Andika' 'Klee One' 'IPAGothic,IPAゴシック' 'Andika'; }
# shellcheck source=/dev/null
source "$completion"

failures=0
# complete EXPECTED WORD...: the candidates for the last word, sorted, one line
complete_line() {
  local expected="$1"; shift
  COMP_WORDS=("$program" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _mirovela_print
  local got
  got="$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd'|')"
  if [ "$got" != "$expected" ]; then
    echo "FAIL: mirovela-print $* <TAB> gives '$got', not '$expected'"
    failures=$((failures + 1))
  fi
}

complete_line '--paper|--per-page|--png|--practice-sheet|--printer' --p
complete_line '--two-up' --tw
complete_line 'lists' --png ''
complete_line '150' --dpi 15
complete_line 'pages' --two-up pa
complete_line '--copies|--copy-lines' --co
complete_line 'frame' --sentence f
complete_line '1|2|3' --copy-lines ''
complete_line '1|2|3|4' --sheet ''
complete_line '1:1:1|5:9:5' --staff ''
complete_line 'black|blue' --baseline bl
complete_line '10' --band 1
complete_line 'TERM.TSV|lists|units.csv' --bank ''
complete_line 'lists' --split ''
complete_line 'Klee\ One' --model-font K
complete_line 'Klee\ One' --model-font 'Klee\ O'
complete_line 'Andika|IPAGothic|IPAゴシック|Klee\ One' --font ''
complete_line 'IPAGothic|IPAゴシック' --font IPA
complete_line 'IPAゴシック' --model-font IPAゴ
complete_line '' --unit ''
complete_line '--font|--force|--forms' --fo
complete_line 'page|practice' --answers p
complete_line 'Namae|Name' --name ''
complete_line 'B4|B5|B6' --paper B
complete_line 'FRUITS.TXT|animals.dat|lists|my words.txt' ''
complete_line 'animals.dat' --paper A4 a
complete_line 'lists/colours.dat' lists/
complete_line 'lists|notes.pdf' -o ''
complete_line '' --copies ''
complete_line 'japanese' --cells j
complete_line '3|4|5' --bingo ''
complete_line '' --cards ''

((failures)) && exit 1
echo "completion checks passed"
