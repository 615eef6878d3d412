#!/usr/bin/env bash
# A CUPS scheduler of the tests' own, beside any system one, in one folder:
# its configuration, spool, logs and socket, and queues whose jobs land as
# files in DIR/out/QUEUE/ (job-ID.pdf, the document as sent, and job-ID.args,
# what the backend was told). Clients reach it with CUPS_SERVER=DIR/cups.sock.
#
#   private-cups.sh start DIR [--raw NAME]... [--margins NAME]... [--default NAME]
#   private-cups.sh stop DIR
#
# --raw adds a queue without a PPD; --margins one with a PPD of the papers
# the program prints on (A4, A5, JIS B5, JIS B6) and unequal margins (left
# 20 pt, bottom 30 pt, right 25 pt, top 40 pt), whose documents still
# arrive as sent. start prints CUPS_SERVER=… when the scheduler answers;
# stop ends the scheduler it started (by the pid in DIR/cupsd.pid).
set -euo pipefail

usage() { echo "usage: $0 start DIR [--raw NAME]... [--margins NAME]... [--default NAME] | stop DIR" >&2; exit 2; }
[ $# -ge 2 ] || usage
command=$1
dir=$(realpath -m "$2")
shift 2

cups_bin=/usr/lib/cups
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)

stop() {
  [ -f "$dir/cupsd.pid" ] || return 0
  local pid
  pid=$(cat "$dir/cupsd.pid")
  # Only the scheduler this script started: its pid and its configuration.
  if kill -0 "$pid" 2>/dev/null && grep -qF -- "$dir/cupsd.conf" "/proc/$pid/cmdline" 2>/dev/null; then
    kill -TERM "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      echo "cupsd $pid did not stop in 10 s; killing it" >&2
      kill -KILL "$pid"
    fi
  fi
  rm -f "$dir/cupsd.pid"
}

write_ppd() {
  # name, width and height in points of each paper; margins as above.
  local papers=("A4 595 842" "A5 420 595" "JISB5 516 729" "JISB6 363 516" "JISB4 729 1032" "A3 842 1191")
  {
    cat <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "MVCAPT.PPD"
*Manufacturer: "Miro-VELA tests"
*Product: "(Capture)"
*ModelName: "Capture with margins"
*ShortNickName: "Capture with margins"
*NickName: "Capture with margins"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
PPD
    for p in "${papers[@]}"; do set -- $p; echo "*PageSize $1/$1: \"<</PageSize[$2 $3]/ImagingBBox null>>setpagedevice\""; done
    echo '*CloseUI: *PageSize'
    echo '*OpenUI *PageRegion: PickOne'
    echo '*OrderDependency: 10 AnySetup *PageRegion'
    echo '*DefaultPageRegion: A4'
    for p in "${papers[@]}"; do set -- $p; echo "*PageRegion $1/$1: \"<</PageSize[$2 $3]/ImagingBBox null>>setpagedevice\""; done
    echo '*CloseUI: *PageRegion'
    echo '*DefaultImageableArea: A4'
    for p in "${papers[@]}"; do set -- $p; echo "*ImageableArea $1/$1: \"20 30 $(($2 - 25)) $(($3 - 40))\""; done
    echo '*DefaultPaperDimension: A4'
    for p in "${papers[@]}"; do set -- $p; echo "*PaperDimension $1/$1: \"$2 $3\""; done
  } > "$dir/margins.ppd"
}

start() {
  local raw=() margins=() default=""
  while [ $# -gt 0 ]; do
    case $1 in
      --raw) raw+=("$2"); shift 2 ;;
      --margins) margins+=("$2"); shift 2 ;;
      --default) default=$2; shift 2 ;;
      *) usage ;;
    esac
  done
  [ -x "$cupsd" ] || { echo "cupsd is not installed (Debian: cups)" >&2; exit 77; }
  command -v lpadmin >/dev/null || { echo "lpadmin is not installed (Debian: cups-client)" >&2; exit 77; }
  stop
  mkdir -p "$dir"/{spool/tmp,cache,state,log,out,serverbin/backend}
  chmod 1777 "$dir/spool/tmp"
  chmod 0755 "$dir" "$dir/out"

  # The scheduler finds filters and helpers in ServerBin; only the backend is
  # ours, since a file: device on a raw queue writes nothing.
  for part in filter daemon cgi-bin notifier monitor driver; do
    ln -sfn "$cups_bin/$part" "$dir/serverbin/$part"
  done
  cat > "$dir/serverbin/backend/mvcapture" <<'BACKEND'
#!/bin/sh
# Copies each job's document into the folder named by the device URI
# (mvcapture:/FOLDER), with the job's arguments beside it.
if [ $# -eq 0 ]; then
  echo 'direct mvcapture "Unknown" "Miro-VELA test capture"'
  exit 0
fi
folder=${DEVICE_URI#mvcapture:}
mkdir -p "$folder" || exit 1
{
  echo "job=$1"; echo "user=$2"; echo "title=$3"; echo "copies=$4"; echo "options=$5"
} > "$folder/.job-$1.args" && mv "$folder/.job-$1.args" "$folder/job-$1.args" || exit 1
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/.job-$1.part" || exit 1
mv "$folder/.job-$1.part" "$folder/job-$1.pdf" || exit 1
exit 0
BACKEND
  # A backend that others could change would run their code; CUPS refuses it.
  # Mode 0700 runs it as the scheduler's own user.
  chmod 0700 "$dir/serverbin/backend/mvcapture"
  chmod 0755 "$dir/serverbin" "$dir/serverbin/backend"

  cat > "$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
PreserveJobHistory No
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
  cat > "$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/serverbin
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root $(id -gn)
CONF

  "$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" > "$dir/log/cupsd.out" 2>&1 < /dev/null &
  echo $! > "$dir/cupsd.pid"
  export CUPS_SERVER="$dir/cups.sock"
  local ready=""
  for _ in $(seq 100); do
    if lpstat -r 2>/dev/null | grep -q "is running"; then ready=1; break; fi
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "the private scheduler did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -20 >&2
    stop
    exit 1
  fi

  local name
  for name in "${raw[@]}"; do
    lpadmin -p "$name" -E -v "mvcapture:$dir/out/$name" -m raw 2>/dev/null
  done
  if [ ${#margins[@]} -gt 0 ]; then write_ppd; fi
  for name in "${margins[@]}"; do
    lpadmin -p "$name" -E -v "mvcapture:$dir/out/$name" -P "$dir/margins.ppd" 2>/dev/null
  done
  for name in "${raw[@]}" "${margins[@]}"; do
    mkdir -p "$dir/out/$name"
  done
  if [ -n "$default" ]; then lpadmin -d "$default"; fi
  echo "CUPS_SERVER=$dir/cups.sock"
}

case $command in
  start) start "$@" ;;
  stop) stop ;;
  *) usage ;;
esac
