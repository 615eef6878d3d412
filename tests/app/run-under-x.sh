#!/usr/bin/env bash
# Runs a test program on a real X server (Xvfb), under a window manager
# (openbox) when one is installed, with Qt's xcb platform: what a desktop
# shows, such as the title a window manager reads, exists only there.
# Exit 77 means skipped.
command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 77; }
command -v xprop >/dev/null || { echo "xprop missing"; exit 77; }
# MIROVELA_X_SCREEN sets another screen, such as a netbook's 1024x600x24.
exec xvfb-run -a -s "-screen 0 ${MIROVELA_X_SCREEN:-1280x800x24}" bash -c '
  wm=
  if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do  # until the window manager has taken the screen
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.05
    done
  fi
  QT_QPA_PLATFORM=xcb "$@"
  status=$?
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  exit $status' run-under-x "$@"
