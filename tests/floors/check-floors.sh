#!/usr/bin/env bash
# Fails when a source file includes a header from a floor above its own, or
# when the main window and the editor include each other. Usage: check-floors.sh SRC_DIR
set -euo pipefail
src="${1:?usage: check-floors.sh SRC_DIR}"

# Bottom up. wordlist and platform are one floor; shell and editor stand side by side.
rank() {
  case "$1" in
    wordlist | platform) echo 0 ;;
    printing) echo 1 ;;
    layouts) echo 2 ;;
    job) echo 3 ;;
    window_parts) echo 4 ;;
    shell | editor) echo 5 ;;
    app) echo 6 ;;
    *) echo -1 ;;
  esac
}

bad=0
checked=0
while IFS= read -r -d '' file; do
  rel="${file#"$src"/}"
  own="${rel%%/*}"
  ownRank=$(rank "$own")
  if [ "$ownRank" -lt 0 ]; then
    echo "$rel: folder '$own' has no floor; add it to tests/floors/check-floors.sh"
    bad=1
    continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"${line#*:}")
    [ "$target" = "$own" ] && continue
    targetRank=$(rank "$target")
    [ "$targetRank" -lt 0 ] && continue  # not one of ours (generated forms, Qt)
    checked=$((checked + 1))
    if [ "$targetRank" -gt "$ownRank" ] || { [ "$targetRank" -eq "$ownRank" ] && [ "$ownRank" -ne 0 ]; }; then
      echo "$rel:${line%%:*}: $own/ may not include $target/ (${line#*:})"
      bad=1
    fi
  done < <(grep -nE '^#include "[^/"]+/' "$file" || true)
done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$bad" -ne 0 ]; then
  echo "floors: includes that climb up or cross between shell/ and editor/ (see CONTRIBUTING.md, Layout)"
  exit 1
fi
echo "floors: $checked includes between folders, all going down"
