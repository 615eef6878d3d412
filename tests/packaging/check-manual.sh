#!/usr/bin/env bash
# check-manual.sh MANUAL_DIR
# Checks the user manual as a browser would read it, in the sources and as
# packaged: every picture, style and page a page names is there (nothing is
# loaded from the network), every in-page link has its target, the pages of
# the two languages link to each other, each English window picture has its
# Japanese twin, and no picture lies unused in the package.
set -euo pipefail
manual="$1"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

pages=("$manual"/*.html)
for required in index.html index.en.html; do
  [ -f "$manual/$required" ] || fail "the manual lacks $required"
done

: >"$tmp/used"
for html in "${pages[@]}"; do
  name="$(basename "$html")"
  page="$tmp/$name"
  perl -0pe 's/<!--.*?-->//gs' "$html" >"$page"  # what a browser reads
  while read -r ref; do
    case "$ref" in
      http:* | https:* | //*) fail "$name loads $ref from the network" ;;
      *) [ -e "$manual/${ref%%#*}" ] || fail "$name names $ref, which the manual lacks"
         echo "${ref%%#*}" >>"$tmp/used" ;;
    esac
  done < <(grep -oE '<(img|link|script)[^>]*(src|href)="[^"]*"' "$page" | sed -E 's/.*(src|href)="([^"]*)"/\2/')
  while read -r ref; do
    [ -e "$manual/$ref" ] || fail "$name links to $ref, which the manual lacks"
  done < <(grep -oE '<a [^>]*href="[^"#:]+' "$page" | sed -E 's/.*href="//')
  # Every in-page link has its target.
  while read -r id; do
    grep -q "id=\"$id\"" "$page" || fail "$name links to #$id, which it lacks"
  done < <(grep -oE 'href="#[^"]+"' "$page" | sed -E 's/href="#(.*)"/\1/')
done

# The language switch at the top of each page leads to the other page.
[ -f "$tmp/index.html" ] && { grep -q 'href="index.en.html"' "$tmp/index.html" || fail "index.html does not link to index.en.html"; }
[ -f "$tmp/index.en.html" ] && { grep -q 'href="index.html"' "$tmp/index.en.html" || fail "index.en.html does not link to index.html"; }

# The English pictures show the same windows as the Japanese ones.
for picture in "$manual"/images/en/*.png; do
  [ -e "$picture" ] || continue
  [ -f "$manual/images/$(basename "$picture")" ] || fail "images/en/$(basename "$picture") has no Japanese twin"
done

# Every picture is shown by some page: a stale one only makes the package larger.
while read -r picture; do
  grep -qxF "${picture#"$manual"/}" "$tmp/used" || fail "${picture#"$manual"/} is shown by no page"
done < <(find "$manual/images" -name '*.png' | sort)

if ((failures)); then
  echo "$failures manual check(s) failed in $manual" >&2
  exit 1
fi
echo "manual checks passed: ${#pages[@]} pages"
