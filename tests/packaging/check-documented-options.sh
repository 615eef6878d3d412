#!/usr/bin/env bash
# check-documented-options.sh MIROVELA_PRINT SOURCE_DIR
# Every option mirovela-print's --help lists is documented wherever a teacher
# or an administrator looks for it: the --help of both interface languages,
# the English and Japanese manual pages (an entry of its own), the bash
# completion (a value list, or a deliberate "no values" line, for each option
# that takes a value), the command table of both manuals and the README's
# block of options, with the same choices as --help.
set -uo pipefail
program="$1" source="$2"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The start of each option's entry in a --help text ("--sheet", "-o, --output"):
# a wrapped description may mention other options, but never at a line's start.
help_entries() { grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | sed -E 's/^ +//'; }

LC_ALL=C.UTF-8 LANGUAGE=en "$program" --help >"$tmp/help.en" 2>&1 || fail "mirovela-print --help (English) failed"
LC_ALL=C.UTF-8 LANGUAGE=ja "$program" --help >"$tmp/help.ja" 2>&1 || fail "mirovela-print --help (Japanese) failed"
help_entries <"$tmp/help.en" | grep -oE -- '--[a-z-]+' | sort -u >"$tmp/options"
help_entries <"$tmp/help.en" | grep -oE -- '^-[a-zA-Z]' | sort -u >"$tmp/short"
count="$(wc -l <"$tmp/options")"
[ "$count" -ge 20 ] || fail "mirovela-print --help lists only $count options"

# Both languages list the same options, each on a line of its own.
for language in en ja; do
  diff <(help_entries <"$tmp/help.$language" | grep -oE -- '--[a-z-]+' | sort -u) "$tmp/options" >/dev/null ||
    fail "the $language --help lists other options than the English one"
done
grep -qP '[\x{3040}-\x{30ff}\x{4e00}-\x{9fff}]' "$tmp/help.ja" || fail "the Japanese --help holds no Japanese"

# The manual pages: an entry of its own for every option, as man shows it
# ("       --copies N", "       -o, --output FILE").
for page in man/mirovela-print.1 man/ja/mirovela-print.1; do
  rendered="$(MANWIDTH=200 man -l "$source/$page" 2>/dev/null)"
  [ -n "$rendered" ] || { fail "man cannot render $page"; continue; }
  while read -r option; do
    grep -qE -- "^ {7}(-[a-zA-Z], )?$option( |,|\$)" <<<"$rendered" || fail "$page has no entry for $option"
  done <"$tmp/options"
  while read -r option; do
    grep -qE -- "^ {7}$option, --" <<<"$rendered" || fail "$page does not give the short name $option"
  done <"$tmp/short"
done

# The completion: every option comes from --help; one that takes a value has
# a branch of its own, so that its value is not completed as a word list.
completion="$source/packaging/completion/mirovela-print"
# shellcheck source=/dev/null
source "$completion"
offered="$(_mirovela_print_options "$program")"
while read -r option; do
  grep -qxF -- "$option" <<<"$offered" || fail "the completion does not offer $option"
done <"$tmp/options"
branches="$(grep -E '^ +[-a-zA-Z| ]+\)' "$completion" | sed -E 's/\).*//' | tr '|' '\n' | tr -d ' ')"
while read -r option; do
  grep -qxF -- "$option" <<<"$branches" || fail "the completion has no branch for $option's value"
done < <(grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]* +<' "$tmp/help.en" | grep -oE -- '--[a-z][a-z-]*')

# Both manuals: the command table of the mirovela-print section has a row for
# every option, its name in the row's first cell.
for manual in docs/manual/index.html docs/manual/index.en.html; do
  perl -0ne 'print $1 if /<h2 id="cli">(.*?)<h2 /s' "$source/$manual" >"$tmp/cli.html"
  [ -s "$tmp/cli.html" ] || { fail "$manual has no section id=\"cli\""; continue; }
  grep -oE '<tr><td><code>[^<]*</code>(<br><code>[^<]*</code>)*' "$tmp/cli.html" |
    grep -oE -- '--[a-z][a-z-]*' | sort -u >"$tmp/rows"
  while read -r option; do
    grep -qxF -- "$option" "$tmp/rows" || fail "$manual's command table has no row for $option"
  done <"$tmp/options"
done

# The README's block of mirovela-print's options (the first code block after
# its "## mirovela-print" heading): an entry at a line's start for every
# option, and an option's choices as --help lists them ("--paper A4|A5|...").
perl -0ne 'print $1 if /^## mirovela-print[^\n]*\n.*?^```\n(.*?)^```/ms' "$source/README.md" >"$tmp/readme"
if [ ! -s "$tmp/readme" ]; then
  fail "README.md has no block of options under a \"## mirovela-print\" heading"
else
  while read -r option; do
    grep -qE -- "^ +(-[a-zA-Z], )?$option( |\$)" "$tmp/readme" || fail "README.md's block of options has no entry for $option"
  done <"$tmp/options"
  # "  --paper <A4|A5|B5|B6|B4|A3>   paper ..." in --help: the choices between < and >.
  grep -oE -- '--[a-z][a-z-]* <[^ >]*\|[^ >]*>' "$tmp/help.en" | sort -u | while read -r option choices; do
    choices="${choices#<}" choices="${choices%>}"
    grep -qE -- "^ +(-[a-zA-Z], )?$option ${choices//|/\\|}( |\$)" "$tmp/readme" ||
      echo "README.md's $option does not list the choices $choices" >>"$tmp/readme-choices"
  done
  [ -s "$tmp/readme-choices" ] && while read -r line; do fail "$line"; done <"$tmp/readme-choices"
fi

if ((failures)); then
  echo "$failures documentation check(s) failed" >&2
  exit 1
fi
echo "documentation checks passed: $count options"
