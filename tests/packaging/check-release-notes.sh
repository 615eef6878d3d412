#!/usr/bin/env bash
# check-release-notes.sh VERSION SOURCE_DIR MIROVELA_PRINT
# New features come with a new version that names them. packaging/release-features
# records under which release every option and every listed choice of
# mirovela-print's --help came; this checks that
# - --help offers nothing the record lacks, and the record nothing --help lacks;
# - no recorded release is newer than the project's VERSION, and each has a
#   changelog entry and an AppStream release;
# - each release's changelog entry (but the first's, which brought the program)
#   names what it brought: "--bingo" for an option, a choice beside its older
#   option in one item ("--paper B4 and A3").
# So an option or a kind of sheet added after a release fails here until it is
# recorded under a version at least VERSION, and that version's notes name it.
set -uo pipefail
version="$1" source="$2" print="$3"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
record="$source/packaging/release-features"
changelog="$source/packaging/changelog"
metainfo="$source/packaging/io.github.mirovela.MiroVela.metainfo.xml"

# Features as "--option" and "--option choice", one a line.
# --help: "  -o, --output <FILE>", "  --paper <A4|A5|...>", "  --shuffle".
LC_ALL=C.UTF-8 LANGUAGE=en "$print" --help >"$tmp/help" 2>&1 || fail "mirovela-print --help failed"
perl -ne 'next unless /^ +(?:-[a-zA-Z], )?(--[a-z][a-z-]*)(?: <([^ >]*)>)?/;
  my ($option, $value) = ($1, $2); print "$option\n";
  if (defined $value && $value =~ /\|/) { print "$option $_\n" for split /\|/, $value }' "$tmp/help" | sort -u >"$tmp/offered"
[ "$(wc -l <"$tmp/offered")" -ge 20 ] || fail "mirovela-print --help lists only $(wc -l <"$tmp/offered") features"

# The record: "VERSION --option [a|b]" gives VERSION --option (unless an older
# line gave it) and VERSION "--option a", "--option b".
grep -vE '^(#|$)' "$record" >"$tmp/lines"
perl -ane 'print "$F[0] $F[1]\n"; if (defined $F[2]) { print "$F[0] $F[1] $_\n" for split /\|/, $F[2] }' "$tmp/lines" |
  sort -k1,1V -s | awk '{ feature = substr($0, index($0, " ") + 1) } !(feature in seen) { seen[feature] = 1; print }' >"$tmp/recorded"
# A choice given twice is a slip in the record.
perl -ane 'if (defined $F[2]) { print "$F[1] $_\n" for split /\|/, $F[2] }' "$tmp/lines" | sort | uniq -d |
  while read -r twice; do echo "packaging/release-features gives '$twice' twice"; done >"$tmp/twice"
while read -r line; do fail "$line"; done <"$tmp/twice"
cut -d' ' -f2- "$tmp/recorded" | sort -u >"$tmp/recorded-features"

newest="$(cut -d' ' -f1 "$tmp/recorded" | sort -uV | tail -1)"
comm -23 "$tmp/offered" "$tmp/recorded-features" | while read -r feature; do
  echo "mirovela-print offers '$feature', which no release brought: record it in packaging/release-features under the release that brings it, one not yet made (if $newest is out, move the version), and name it in that release's changelog entry"
done >"$tmp/unrecorded"
while read -r line; do fail "$line"; done <"$tmp/unrecorded"
comm -13 "$tmp/offered" "$tmp/recorded-features" | while read -r feature; do
  echo "packaging/release-features records '$feature', which mirovela-print --help does not list"
done >"$tmp/gone"
while read -r line; do fail "$line"; done <"$tmp/gone"

# Each recorded release: not newer than the project, with its changelog entry
# and AppStream release; its entry names what it brought.
oldest="$(sed -n 's/^mirovela (\([^)]*\)).*/\1/p' "$changelog" | tail -1)"
for release in $(cut -d' ' -f1 "$tmp/recorded" | sort -uV); do
  dpkg --compare-versions "$release" le "$version" ||
    fail "packaging/release-features records features of $release, newer than the project's version $version"
  grep -q "<release version=\"$release\"" "$metainfo" || fail "the AppStream file has no release $release"
  # The entry's items, one a line ("  * ..." with its continuation lines).
  awk -v release="$release" '
    /^mirovela \(/ { inside = index($0, "mirovela (" release ")") == 1; next }
    inside && /^  \* / { if (item != "") print item; item = substr($0, 5); next }
    inside && /^    / { sub(/^ +/, " "); item = item $0; next }
    inside && /^ -- / { inside = 0 }
    END { if (item != "") print item }' "$changelog" >"$tmp/items"
  if [ ! -s "$tmp/items" ]; then
    fail "packaging/changelog has no entry with notes for $release"
    continue
  fi
  [ "$release" = "$oldest" ] && continue
  grep -E "^$release " "$tmp/recorded" | cut -d' ' -f2- | while read -r option choice; do
    # A choice of an option this release brought is named with its option.
    if [ -n "$choice" ] && [ "$(grep -E -- "^[^ ]+ $option\$" "$tmp/recorded" | cut -d' ' -f1)" = "$release" ]; then
      continue
    fi
    OPTION="$option" CHOICE="$choice" perl -ne '
      $o = quotemeta $ENV{OPTION}; $c = quotemeta $ENV{CHOICE};
      $found = 1 if /(?<![\w-])$o(?![\w-])/ && ($c eq "" || /(?<![\w-])$c(?![\w-])/);
      END { exit !$found }' "$tmp/items" ||
      echo "packaging/changelog's $release entry does not name '$option${choice:+ $choice}', which $release brought"
  done >"$tmp/unnamed"
  while read -r line; do fail "$line"; done <"$tmp/unnamed"
done

if ((failures)); then
  echo "$failures release-note check(s) failed" >&2
  exit 1
fi
echo "release notes name every feature of mirovela-print $version: $(wc -l <"$tmp/offered") options and choices"
