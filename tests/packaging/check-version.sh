#!/usr/bin/env bash
# check-version.sh VERSION SOURCE_DIR MIROVELA MIROVELA_PRINT
# One release, one version: the project's version in CMake (VERSION), the
# newest entry of the Debian changelog, the newest AppStream release, the
# manual pages' headers and what both programs say to --version agree, so a
# package built from these sources installs as an upgrade and says what it is.
set -uo pipefail
version="$1" source="$2" window="$3" print="$4"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

changelog="$(sed -n '1s/^mirovela (\([^)]*\)).*/\1/p' "$source/packaging/changelog")"
[ "$changelog" = "$version" ] || fail "packaging/changelog's newest entry is '$changelog', not $version"

# Each entry is newer than the one below it, as dpkg compares versions: the
# package of a release upgrades the one of the release before (apt install
# says "already the newest version" to a package that does not).
previous=""
while read -r entry; do
  [ -z "$previous" ] || dpkg --compare-versions "$previous" gt "$entry" ||
    fail "packaging/changelog's entry $previous is not newer than the $entry below it"
  previous="$entry"
done < <(sed -n 's/^mirovela (\([^)]*\)).*/\1/p' "$source/packaging/changelog")

metainfo="$source/packaging/io.github.mirovela.MiroVela.metainfo.xml"
release="$(grep -oE '<release version="[^"]*"' "$metainfo" | head -1 | sed -E 's/.*"(.*)"/\1/')"
[ "$release" = "$version" ] || fail "the AppStream file's newest release is '$release', not $version"
grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">" "$metainfo" ||
  fail "the AppStream release $version has no date or no notes"

# The AppStream releases, newest first, are the changelog's versions.
diff <(grep -oE '<release version="[^"]*"' "$metainfo" | sed -E 's/.*"(.*)"/\1/') \
     <(sed -n 's/^mirovela (\([^)]*\)).*/\1/p' "$source/packaging/changelog") >/dev/null ||
  fail "the AppStream releases are not the changelog's versions in the same order"

# The package's description names what is new in this version, if anything.
new_in="$(grep -oE 'New in [0-9][^:]*:' "$source/cmake/Packaging.cmake" | sed -E 's/New in (.*):/\1/')"
[ -z "$new_in" ] || [ "$new_in" = "$version" ] || fail "the package description says what is new in $new_in, not in $version"

for page in man/mirovela.1 man/mirovela-print.1 man/ja/mirovela.1 man/ja/mirovela-print.1; do
  grep -qE "^\.TH .*\"Miro\\\\-VELA $version\"" "$source/$page" || fail "$page is not marked as version $version"
done

said="$(env -u DISPLAY -u WAYLAND_DISPLAY "$print" --version 2>&1)"
[ "$said" = "mirovela-print $version" ] || fail "mirovela-print --version says '$said'"
said="$(env -u DISPLAY -u WAYLAND_DISPLAY "$window" --version 2>&1)"
[[ "$said" == *" $version" ]] || fail "mirovela --version says '$said'"

if ((failures)); then
  echo "$failures version check(s) failed" >&2
  exit 1
fi
echo "version $version agrees everywhere"
