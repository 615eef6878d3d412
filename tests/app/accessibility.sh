#!/usr/bin/env bash
# Starts mirovela on a copy of the examples, on a virtual X server with a
# private D-Bus session and its accessibility bus, and reads both windows as
# a screen reader would (read_accessibility.py).
#   accessibility.sh MIROVELA EXAMPLES ja|en
set -euo pipefail
program=$1 examples=$2 language=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$examples" "$work/lists"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ "$language" = en ]; then
  export LANGUAGE=en LANG=en_US.UTF-8
else
  export LANGUAGE=ja LANG=ja_JP.UTF-8
fi
unset LC_ALL

exec xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash -c '
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  "$1" "$2" >"$3/mirovela.log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$4/read_accessibility.py" "$5" || status=$?
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status' accessibility "$program" "$work/lists" "$work" "$here" "$language"
