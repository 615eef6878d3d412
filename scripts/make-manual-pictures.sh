#!/usr/bin/env bash
# Makes the pictures of the user manual (docs/manual/images/) with the program
# itself: window screenshots from tools/window_shots on a virtual screen, in
# Japanese (images/) and in English (images/en/, under LANGUAGE=en), and page
# pictures from mirovela-print's PDFs through pdftoppm (the printed pages are
# the same in both languages). Run it again whenever a window or a page
# changes, look at every picture, and commit them.
#
# The windows show the folder tree. As root the windows run in a private
# mount namespace, inside a tidy root folder of their own (the usual folders
# of a Debian system, with /usr, /etc and /var of this machine, and an /home
# that holds only /home/sensei/英語), so that the pictures show a teacher's
# folder and nothing of this machine. Otherwise they show a folder under /tmp
# and this machine's own folders.
set -euo pipefail

if [ "${1:-}" = --tidy-root ]; then
  # Between the stages, in the private namespace: a root folder of the usual
  # folders only, then the pictures inside it.
  work="$2"
  root="$work/root"
  mkdir -p "$root"
  mount -t tmpfs -o size=16m,mode=755 tmpfs "$root"
  for dir in boot dev etc home media mnt opt proc root run srv sys tmp usr var; do
    mkdir -p "$root/$dir"
  done
  chmod 700 "$root/root"
  chmod 1777 "$root/tmp"
  for dir in bin lib lib64 sbin; do
    if [ -L "/$dir" ]; then
      ln -s "$(readlink "/$dir")" "$root/$dir"  # merged /usr
    elif [ -d "/$dir" ]; then
      mkdir "$root/$dir" && mount --rbind "/$dir" "$root/$dir"
    fi
  done
  for dir in usr etc var dev proc sys tmp; do
    mount --rbind "/$dir" "$root/$dir"
  done
  mount -t tmpfs -o size=16m,mode=755 tmpfs "$root/home"
  exec chroot "$root" "$work/bin/make-manual-pictures.sh" --inside "$work" yes
fi

if [ "${1:-}" = --inside ]; then
  # Second stage: take the pictures into $work/images.
  work="$2" private="$3"
  if [ "$private" = yes ]; then
    folder="/home/sensei/英語"
    export HOME=/home/sensei
  else
    folder="$work/英語"
    echo "make-manual-pictures: not root, so the folder tree shows this machine's folders" >&2
  fi
  mkdir -p "$folder"
  cp "$work"/lists/* "$folder"/
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8
  images="$work/images"
  print="$work/bin/mirovela-print"

  # Windows and dialogs: the main window (empty and with a list), the print
  # dialog, the preview, the forms dialog, the staff dialog, a word bank's
  # unit dialog, the model font menu, splash, about, wait, the editor (as
  # loaded and after a paste from a table) and a message box; in Japanese,
  # then in English. Started in the folder itself,
  # as a teacher's desktop would start it there.
  shots() {
    mkdir -p "$1"
    (cd "$folder" && LANGUAGE="$2" xvfb-run -a -s "-screen 0 1280x1024x24" "$work/bin/window_shots" "$1" "$folder")
  }
  shots "$images" ""
  shots "$images/en" en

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
  page sheet3 1 --sheet 3
  # Two A5 pages on one A4 sheet, the cut line between them.
  page two-up 1 --paper A5 --two-up
  # The first two questions of sheet 3, larger: the models on the staves.
  pdftoppm -png -r 150 -x 0 -y 290 -W 1240 -H 300 -singlefile "$work/pages/sheet3.pdf" "$images/sheet3-rows"
  # Sheet 4 in its three tasks, from a unit's sentences (a blank in most).
  cat >"$work/sentences.txt" <<'LIST'
Unit 5 好きなこと
6年1組
◆文を書きましょう。
わたしは（スポーツ）が好きです。
わたしは上手に（　）ができます。
わたしは（国）に行きたいです。
あなたは何のスポーツが好きですか。
はい、好きです。
ケンはわたしの友だちです。
わたしは日本の出身です。
わたしはたいてい（　）時に起きます。
（季節）がいちばん好きな季節です。
これは何ですか。
I like {soccer/tennis/baseball}.
I can {swim/skate/ski} well.
I want to go to {Italy/Egypt/Brazil}.
What sport do you like?
Yes, I do.
^Ken is my friend.
I'm from Japan.
I usually get up at {six/seven}.
{Summer/Winter} is my favorite season.
What's this?
LIST
  for task in copy order frame; do
    "$print" --sheet 4 --sentence "$task" --seed 5 "$work/sentences.txt" -o "$work/pages/sheet4-$task.pdf" 2>/dev/null ||
      "$print" --sheet 4 --sentence "$task" "$work/sentences.txt" -o "$work/pages/sheet4-$task.pdf"
    pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$work/pages/sheet4-$task.pdf" "$images/sheet4-$task"
  done
  # The first blocks of each task, larger.
  for task in copy order; do
    pdftoppm -png -r 150 -x 0 -y 300 -W 1240 -H 400 -singlefile "$work/pages/sheet4-$task.pdf" "$images/sheet4-$task-blocks"
  done
  pdftoppm -png -r 150 -x 0 -y 300 -W 1240 -H 400 -singlefile "$work/pages/sheet4-frame.pdf" "$images/sheet4-frame-blocks"
  pdftoppm -png -r 150 -x 0 -y 1500 -W 1240 -H 254 -singlefile "$work/pages/sheet4-frame.pdf" "$images/sheet4-word-box"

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

  # Bingo: four 3×3 cards a page from one list and its caller's sheet; 5×5
  # cards to copy words onto, from three lists.
  "$print" --bingo 3 --cards 4 --per-page 4 --seed 1 "$folder/animals.dat" -o "$work/pages/bingo.pdf" 2>/dev/null
  pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$work/pages/bingo.pdf" "$images/bingo-cards"
  pdftoppm -png -r 50 -f 2 -l 2 -singlefile "$work/pages/bingo.pdf" "$images/bingo-caller"
  "$print" --bingo 5 --cells write --cards 2 --per-page 2 --seed 1 --no-caller \
    "$folder/animals.dat" "$folder/fruits.txt" "$folder/colors.txt" -o "$work/pages/bingo-write.pdf"
  pdftoppm -png -r 50 -f 1 -l 1 -singlefile "$work/pages/bingo-write.pdf" "$images/bingo-write"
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
cp examples/animals.dat examples/fruits.txt examples/colors.txt examples/wordbank.csv "$work/lists/"
cp "$0" "$work/bin/make-manual-pictures.sh"

private=no
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
  private=yes
fi
if [ "$private" = yes ]; then
  unshare --mount --propagation private "$work/bin/make-manual-pictures.sh" --tidy-root "$work"
else
  "$work/bin/make-manual-pictures.sh" --inside "$work" no
fi

if command -v optipng >/dev/null; then
  optipng -quiet -o2 -strip all "$work"/images/*.png "$work"/images/en/*.png
fi
mkdir -p "$out"
rm -f "$out"/*.png "$out"/en/*.png
cp -r "$work"/images/. "$out"/
ls -l "$out" "$out"/en
