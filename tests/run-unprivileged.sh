#!/usr/bin/env bash
# Runs a test program as the unprivileged user "nobody", for the checks that
# root would pass whatever the file modes say. Exit 77 means skipped.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the normal run covers these checks"; exit 77
fi
command -v setpriv >/dev/null || { echo "setpriv missing"; exit 77; }
run=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp TMPDIR=/tmp)
"${run[@]}" test -x "$1" || { echo "nobody cannot reach $1"; exit 77; }
exec "${run[@]}" "$@"
