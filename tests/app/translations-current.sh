#!/usr/bin/env bash
# Every text the sources mark for translation has its English in
# translations/mirovela_en.ts, under the context the program looks it up in:
# lupdate, run on a copy of the file, finds no text new, unfinished or gone.
# A text the file holds under another context, or one looked up at run time
# without a mark, would show in Japanese in the English interface.
# Usage: translations-current.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate missing: apt-get install qt6-l10n-tools"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/translations"
cp "$source_dir/translations/mirovela_en.ts" "$tmp/translations/"
(cd "$source_dir" && "$lupdate" -locations relative -source-language ja -target-language en -no-obsolete \
  src -ts "$tmp/translations/mirovela_en.ts") >"$tmp/log" 2>&1 || { cat "$tmp/log"; exit 1; }
# Where a text sits in the sources moves with every edit; what matters is
# the texts, their contexts and their English.
if ! diff <(grep -v '<location' "$source_dir/translations/mirovela_en.ts") \
          <(grep -v '<location' "$tmp/translations/mirovela_en.ts") >"$tmp/diff"; then
  echo "translations/mirovela_en.ts is not what the sources ask for ('<' the file, '>' the sources):"
  head -60 "$tmp/diff"
  echo "Run scripts/update-translations.sh and give every unfinished text its English."
  exit 1
fi
echo "every marked text has its English"
