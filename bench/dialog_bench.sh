#!/usr/bin/env bash
# The processor share of KORVA871 while it waits for the user in a dialog: the
# modeller's own loop, a parameter dialog (snap, Ctrl-Y), the polygon tool, an alert
# of the modeller (Mesh Open of a missing file), a fatal alert (the one for a missing
# qx.dat) and the file selector (the framefolders word, and Mesh Open). Each over 10 s
# after the dialog has shown; target under 5% of one core. Runs on an Xvfb of its own
# of the screen's size, so a window or a full-screen mode has the screen's coordinates.
# Usage: [SHOTS=FOLDER] [SECONDS_MEASURED=10] bench/dialog_bench.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
KORVA="$BUILD/KORVA871"
[ -x "$KORVA" ] || { echo "no KORVA871 in $BUILD" >&2; exit 2; }
for t in Xvfb xdotool; do command -v $t >/dev/null || { echo "needs $t" >&2; exit 2; }; done
export LC_ALL=C
work=$(mktemp -d)
xvfb_pid=""; pid=""
trap 'kill $xvfb_pid $pid 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/../tests/xvfb_display.bash"
ok=0; xvfb_display 1024x768x24 "$work/display" 5 && ok=1
xvfb_pid=$XVFB_PID
[ "$ok" = 1 ] || { echo "Xvfb did not start" >&2; exit 2; }
SECONDS_MEASURED=${SECONDS_MEASURED:-10}

# share NAME LINE [KEYS...]: KORVA871 given LINE, once it printed "ready" the KEYS
# (with the pointer on the window; "type:TEXT" types TEXT, "click:X Y" clicks there), then its CPU share over
# the measured seconds.
share() {
  local name=$1 line=$2; shift 2
  rm -rf "$work/drive_c"; cp -r "$BUILD/drive_c" "$work/drive_c"
  [ "$name" = "fatal alert" ] && rm -f "$work/drive_c/marlo/marlovan/qx.dat"
  printf ' %s\n' "$line" > "$work/in.txt"
  : > "$work/out.txt"
  ( cd "$work" && KORVA871_C="$work/drive_c" exec "$KORVA" < "$work/in.txt" > "$work/out.txt" 2>/dev/null ) &
  pid=$!
  for _ in $(seq 1 200); do
    tr -d '\f' < "$work/out.txt" | grep -a -q -x ready && break
    [ "$name" = "fatal alert" ] && xdotool search --name '^KORVA871$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1.5
  xdotool mousemove 1010 740
  local k
  for k in "$@"; do
    case $k in
      type:*) xdotool type --delay 30 "${k#type:}" ;;
      click:*)
        xdotool mousemove ${k#click:}; sleep 0.2
        xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
        sleep 0.3; xdotool mousemove 1010 740 ;;
      *) xdotool key "$k" ;;
    esac
    sleep 0.3
  done
  sleep 1.5
  # SHOTS=FOLDER keeps a picture of each case's screen there
  [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/${name// /_}.png" 2>/dev/null
  local hz a b
  hz=$(getconf CLK_TCK)
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep "$SECONDS_MEASURED"
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  awk -v a="$a" -v b="$b" -v hz="$hz" -v n="$name" -v s="$SECONDS_MEASURED" \
    'BEGIN { printf "%-17s %6.2f%% of one core over %d s (target under 5%%)\n", n ":", (b - a) / hz / s * 100, s }'
}
share "modeller" 'fgraph }ready} (ln triang'
share "parameter dialog" 'fgraph }ready} (ln triang' ctrl+y
share "polygon tool" 'fgraph }ready} (ln triang' 'click:870 170'
share "modeller alert" 'fgraph }ready} (ln triang' alt+m o type:NOPE.TRI Return
share "fatal alert" 'fgraph'
share "file selector" 'graph }ready} (ln framefolders'
share "Mesh Open" 'fgraph }ready} (ln triang' alt+m o
