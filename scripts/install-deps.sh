#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only those
# that are missing; apt-get update runs only when something must be installed.
set -euo pipefail

packages=(
  cmake g++ ninja-build
  qt6-base-dev qt6-translations-l10n
  # the English interface: lrelease builds it, lupdate gathers its texts
  qt6-tools-dev qt6-l10n-tools
  # whether a printer's queue takes jobs
  libcups2-dev
  # fontconfig's start, read ahead as the window program starts
  libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation
  # the learner's letter shapes for the trace-and-copy sheet's models
  fonts-sil-andika fonts-klee
  poppler-utils xvfb xauth
  # the Debian package and its checks; optipng keeps the manual's pictures small
  dpkg-dev file lintian desktop-file-utils appstream man-db optipng
  # a private CUPS scheduler for the printer tests; strace sees that a PDF
  # is written without it
  cups cups-client strace
  # window titles as a window manager shows them
  x11-utils openbox
  # the windows read as a screen reader reads them, over a private D-Bus
  python3-pyatspi at-spi2-core dbus-daemon
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
