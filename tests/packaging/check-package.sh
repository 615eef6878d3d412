#!/usr/bin/env bash
# check-package.sh BUILD_DIR SOURCE_DIR VERSION CPACK
# Makes the .deb from an up-to-date build, then checks its control fields and
# contents, the desktop entry, the AppStream file, the manual pages, the manual's
# links, lintian's verdict (no error or warning), and that the unpacked
# mirovela-print prints and finds its printer module.
set -euo pipefail
build="$1" source="$2" version="$3" cpack="$4"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }; }
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian man pdfinfo pdftotext; do need "$tool"; done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The package, from what the build made (the same as the package target).
cmake --build "$build" >/dev/null
(cd "$build" && "$cpack" -G DEB --config CPackConfig.cmake -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; exit 1; }
arch="$(dpkg --print-architecture)"
deb="$tmp/out/mirovela_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$tmp/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Control fields.
info="$(dpkg-deb -I "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mirovela ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
for f in Maintainer Section Priority Description Homepage; do
  [ -n "$(field "$f")" ] || fail "control field $f is empty"
done
depends="$(field Depends)"
for d in fonts-ipafont-gothic qt6-translations-l10n libcups2 'libqt6widgets6 (' 'libqt6printsupport6 (' 'libc6 ('; do
  [[ "$depends" == *"$d"* ]] || fail "Depends lacks $d: $depends"
done
recommends="$(field Recommends)"
# An input method engine with its Qt 6 front end, not the front end alone.
for r in 'ibus-mozc | fcitx5-mozc' 'ibus | fcitx5-frontend-qt6' fonts-ipafont-mincho fonts-liberation; do
  [[ "$recommends" == *"$r"* ]] || fail "Recommends lacks $r: $recommends"
done
[ "$(field Description | wc -l)" -ge 4 ] || fail "the long description is missing"

# Contents.
listing="$(dpkg-deb -c "$deb")"
expected=(
  ./usr/bin/mirovela ./usr/bin/mirovela-print
  ./usr/share/applications/mirovela.desktop
  ./usr/share/icons/hicolor/scalable/apps/mirovela.svg
  ./usr/share/metainfo/io.github.mirovela.MiroVela.metainfo.xml
  ./usr/share/man/man1/mirovela.1.gz ./usr/share/man/man1/mirovela-print.1.gz
  ./usr/share/man/ja/man1/mirovela.1.gz ./usr/share/man/ja/man1/mirovela-print.1.gz
  ./usr/share/bash-completion/completions/mirovela-print
  ./usr/share/mirovela/manual/index.html ./usr/share/mirovela/manual/index.en.html
  ./usr/share/mirovela/manual/images/en/main-window.png
  ./usr/share/mirovela/examples/animals.dat ./usr/share/mirovela/examples/fruits.txt
  ./usr/share/mirovela/examples/colors.txt ./usr/share/mirovela/examples/wordbank.csv
  ./usr/share/doc/mirovela/copyright ./usr/share/doc/mirovela/changelog.gz
  ./usr/share/doc/mirovela/manual ./usr/share/doc/mirovela/examples
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/mirovela.png")
done
for path in "${expected[@]}"; do
  grep -qE " ${path//./\\.}( -> .*)?\$" <<<"$listing" || fail "the package lacks $path"
done
if grep -vE '^[-dl][rwx-]{9} root/root ' <<<"$listing" | grep -q .; then
  fail "files not owned by root: $(grep -vE '^[-dl][rwx-]{9} root/root ' <<<"$listing" | head -3)"
fi

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

# No path of the machine that built the programs is in them: two builds in
# two folders give the same programs, and nothing is looked up there.
for program in "$usr"/bin/*; do
  for path in "$(cd "$build" && pwd -P)" "$(cd "$source" && pwd -P)"; do
    ! grep -qaF "$path" "$program" || fail "$(basename "$program") holds the build machine's path $path"
  done
done

# The PNG icons have the size their folder says.
for size in 16 22 24 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/mirovela.png"
  [ -f "$png" ] && { file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size x $size PNG"; }
done

# The licence: GPL-3.0-or-later in Debian's machine-readable copyright form and in the AppStream data.
copyright="$usr/share/doc/mirovela/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable form"
grep -q '^License: GPL-3.0+$' "$copyright" || fail "the copyright file does not give GPL-3.0+"
grep -qx 'Categories=.*Languages;.*' "$usr/share/applications/mirovela.desktop" ||
  fail "the desktop entry is not in the Languages category"

# Both programs answer --help and --version with no display.
for program in mirovela mirovela-print; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$program" --help 2>&1)" ||
    fail "the unpacked $program --help failed: $out"
  [[ "$out" =~ ^(Usage|使い方):\ $program\  ]] || fail "the unpacked $program --help starts '$(head -1 <<<"$out")'"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$program" --version >/dev/null 2>&1 ||
    fail "the unpacked $program --version failed"
done

# The links in /usr/share/doc lead to the manual and the examples.
for link in manual examples; do
  [ -L "$usr/share/doc/mirovela/$link" ] && [ -d "$usr/share/doc/mirovela/$link/" ] ||
    fail "/usr/share/doc/mirovela/$link does not lead to a folder"
done

# Desktop entry and AppStream metadata.
desktop-file-validate "$usr/share/applications/mirovela.desktop" || fail "desktop-file-validate"
metainfo="$usr/share/metainfo/io.github.mirovela.MiroVela.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate"; }
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
[ -f "$usr/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which the package lacks"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<release version=\"$version\"[^/]*>" "$metainfo" || fail "the release $version has no notes"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo has no project_license"
grep -q '<url type="help">' "$metainfo" || fail "the metainfo has no help url"
# Every screenshot is one of the manual's pictures, so it is in the package too.
shots=0
while read -r url; do
  shots=$((shots + 1))
  [ -f "$usr/share/mirovela/manual/images/$(basename "$url")" ] || fail "screenshot $url is not a picture of the manual"
done < <(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo")
[ "$shots" -ge 1 ] || fail "the metainfo lists no screenshot"

# Manual pages: render without a warning, carry this version, and describe
# every option that mirovela-print's --help lists.
for gz in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/ja/man1/*.1.gz; do
  page="${gz#"$usr/share/man/"}"
  warnings="$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)" || fail "man cannot render $page"
  [ -z "$warnings" ] || fail "man warns about $page: $warnings"
  zcat "$gz" | grep -q "^\.TH .*\"Miro\\\\-VELA $version\"" || fail "$page is not marked as version $version"
done
options="$("$usr/bin/mirovela-print" --help | grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+')"
[ -n "$options" ] || fail "mirovela-print --help lists no options"
for man in man/man1 man/ja/man1; do
  rendered="$(MANWIDTH=200 man -l "$usr/share/$man/mirovela-print.1.gz" 2>/dev/null)"
  for option in $options; do
    # an entry of its own: "       --copies N" or "       -o, --output FILE"
    grep -qE -- "^ {7}(-[a-zA-Z], )?$option( |\$)" <<<"$rendered" || fail "$man/mirovela-print.1 has no entry for $option"
  done
done
for file in vela.da1 mirovela.da1 mirovela.da0; do
  for page in mirovela mirovela-print; do
    zcat "$usr/share/man/man1/$page.1.gz" | grep -q "$file" || fail "$page(1) does not name $file"
  done
done

# The manual as packaged: every picture and page it names is in the package,
# nothing is loaded from elsewhere, both languages' pages are there.
"$source/tests/packaging/check-manual.sh" "$usr/share/mirovela/manual" || fail "the packaged manual's checks failed"

# The unpacked mirovela-print prints an example list.
"$usr/bin/mirovela-print" --answers page "$usr/share/mirovela/examples/animals.dat" -o "$tmp/animals.pdf" ||
  fail "the unpacked mirovela-print failed"
if [ -f "$tmp/animals.pdf" ]; then
  pages="$(pdfinfo "$tmp/animals.pdf" | sed -n 's/^Pages: *//p')"
  [ "$pages" = 2 ] || fail "the example printed $pages pages, not 2"
  text="$(pdftotext "$tmp/animals.pdf" -)"
  for word in いぬ elephant; do
    grep -q "$word" <<<"$text" || fail "the example's PDF lacks '$word'"
  done
fi

# mirovela-print finds its printer module where the package put it: a
# missing printer is said as such, not as a module that cannot be loaded.
# It is a private module: in the multiarch library folder, where ldconfig does
# not look, so the package runs no maintainer script for it.
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)"
grep -qE " \./usr/lib/$multiarch/mirovela/printer\.so\$" <<<"$listing" ||
  fail "the package lacks /usr/lib/$multiarch/mirovela/printer.so: $(grep -E 'printer\.so' <<<"$listing")"
for script in preinst postinst prerm postrm triggers; do
  [[ "$info" != *" $script "* ]] || fail "the package has a $script script"
done
if out="$(LANGUAGE=en "$usr/bin/mirovela-print" -P no-such-queue "$usr/share/mirovela/examples/animals.dat" 2>&1)"; then
  fail "the unpacked mirovela-print printed to a queue that is not there"
elif grep -q 'printer\.so' <<<"$out"; then
  fail "the unpacked mirovela-print did not load its printer module: $out"
fi

# The example word bank, as the manual uses it: a unit of its own, review from the other.
"$usr/bin/mirovela-print" --bank "$usr/share/mirovela/examples/wordbank.csv" --unit "Unit 2" --review 3 --forms 2 \
  --seed 7 -o "$tmp/bank.pdf" 2>"$tmp/bank.log" || fail "the example bank did not print: $(cat "$tmp/bank.log")"
[ -s "$tmp/bank.log" ] && fail "the example bank has rows that give no pair: $(cat "$tmp/bank.log")"
if [ -f "$tmp/bank.pdf" ]; then
  text="$(pdftotext "$tmp/bank.pdf" -)"
  grep -q 'Unit 2' <<<"$text" || fail "the example bank's PDF is not headed with its unit"
fi

# lintian: no errors and no warnings (but those the package's overrides
# explain); notes are shown for the record.
lintian --fail-on error,warning --display-info "$deb" >"$tmp/lintian.log" 2>&1 ||
  { grep -E '^[EW]: ' "$tmp/lintian.log" >&2; fail "lintian reports errors or warnings"; }
# Debian's dh_strip leaves no .comment or .note section (lintian tells it as a note).
grep -E '^[IP]: .* binary-has-unneeded-section ' "$tmp/lintian.log" >&2 && fail "lintian finds sections to strip"
grep -E '^[IP]: ' "$tmp/lintian.log" || true

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
