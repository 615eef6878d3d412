#!/usr/bin/env bash
# Makes the pictures of the user manual (docs/manual/images/) with the program
# itself: window screenshots from tools/window_shots on a virtual screen, and
# page pictures from mirovela-print's PDFs through pdftoppm. Run it again
# whenever a window or a page changes, and commit the pictures.
#
# The windows show the folder they work in. As root the windows run in a
# private mount namespace with an empty /home, so that the pictures show a
# teacher's folder (/home/sensei/英語) and nothing of this machine;
# otherwise they show a folder under /tmp.
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  # Second stage: take the pictures into $work/images.
  work="$2" private="$3"
  if [ "$private" = yes ]; then
    mount -t tmpfs -o size=16m,mode=755 tmpfs /home
    folder="/home/sensei/英語"
  else
    folder="$work/英語"
  fi
  mkdir -p "$folder"
  cp "$work"/lists/* "$folder"/
  export XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8
  images="$work/images"
  print="$work/bin/mirovela-print"

  # Windows: the main window (empty and with a list), splash, about, wait, editor.
  # Started in the folder itself, as a teacher's desktop would start it there.
  (cd "$folder" && xvfb-run -a -s "-screen 0 1280x1024x24" "$work/bin/window_shots" "$images" "$folder")

  # page NAME PAGE [mirovela-print options]: page PAGE of the job, at 50 dpi.
  page() {
    local name="$1" number="$2"
    shift 2
    "$print" "$@" "$folder/animals.dat" -o "$work/pages/$name.pdf"
    pdftoppm -png -r 50 -f "$number" -l "$number" -singlefile "$work/pages/$name.pdf" "$images/$name"
  }
  page sheet1 1
  page sheet1-bottom 1 --answers bottom
  page sheet2 1 --sheet 2
  page sheet2-right 1 --sheet 2 --answers right
  page practice-sheet 2 --practice-sheet
  page answer-page 2 --answers page
  page practice-print 2 --answers practice
  page paper-b6 1 --paper B6
  # The top of the sheet with the other name label, larger.
  "$print" --name Namae "$folder/animals.dat" -o "$work/pages/namae.pdf"
  pdftoppm -png -r 100 -x 0 -y 0 -W 827 -H 200 -singlefile "$work/pages/namae.pdf" "$images/name-namae"

  # Forms, once mirovela-print has them: the first page of form A and of form B.
  if "$print" --forms 2 --seed 1 "$folder/animals.dat" -o "$work/pages/forms.pdf" 2>/dev/null; then
    pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$work/pages/forms.pdf" "$images/forms-a"
    pdftoppm -png -r 50 -f 2 -l 2 -singlefile "$work/pages/forms.pdf" "$images/forms-b"
  else
    echo "make-manual-pictures: mirovela-print has no --forms yet, so no pictures of forms" >&2
  fi
  exit 0
fi

cd "$(dirname "$0")/.."
root="$PWD"
out="$root/docs/manual/images"

scripts/install-deps.sh
if [ -f build/build.ninja ]; then
  cmake --build build --target window_shots mirovela-print
else
  scripts/build.sh
fi

work="$(mktemp -d /tmp/mirovela-manual.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/lists" "$work/runtime" "$work/pages" "$work/images"
chmod 700 "$work/runtime"
# Copies, so that they stay reachable when /home is replaced below.
cp build/tools/window_shots build/bin/mirovela-print "$work/bin/"
cp examples/animals.dat examples/fruits.txt "$work/lists/"
cp "$0" "$work/bin/make-manual-pictures.sh"

private=no
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
  private=yes
fi
if [ "$private" = yes ]; then
  unshare --mount --propagation private "$work/bin/make-manual-pictures.sh" --inside "$work" yes
else
  "$work/bin/make-manual-pictures.sh" --inside "$work" no
fi

if command -v optipng >/dev/null; then
  optipng -quiet -o2 -strip all "$work"/images/*.png
fi
mkdir -p "$out"
rm -f "$out"/*.png
cp "$work"/images/*.png "$out"/
ls -l "$out"
