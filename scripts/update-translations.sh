#!/usr/bin/env bash
# Gathers the interface's texts from the sources and forms into
# translations/mirovela_en.ts; new texts arrive unfinished, to be translated.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate missing: apt-get install qt6-l10n-tools" >&2; exit 1; }
"$lupdate" -locations relative -source-language ja -target-language en -no-obsolete \
  src -ts translations/mirovela_en.ts
