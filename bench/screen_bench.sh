#!/usr/bin/env bash
# The graphics screen's figures: wall time of 1,000 palette sets on the 1024x768
# screen (target under 2 s), and the CPU share of an idle prompt over 10 s in text
# mode and in graphics mode (target under 5% of one core). Runs KORVA871 on an Xvfb
# of its own. Usage: bench/screen_bench.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
KORVA="$BUILD/KORVA871"
[ -x "$KORVA" ] || { echo "no KORVA871 in $BUILD" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb" >&2; exit 2; }
export LC_ALL=C
work=$(mktemp -d)
xvfb_pid=""; held=""
trap 'kill $xvfb_pid $held 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/../tests/xvfb_display.bash"
ok=0; xvfb_display 1280x1024x24 "$work/display" 5 && ok=1
xvfb_pid=$XVFB_PID
[ "$ok" = 1 ] || { echo "Xvfb did not start" >&2; exit 2; }
cp -r "$BUILD/drive_c" "$work/drive_c"
PROGDIR="$work/drive_c/marlo/marlovan"

# 1,000 palette sets: the program prints the process clock (91 ticks a second)
# before and after 1,000 reversepal (each reads the palette and sets it whole).
cat > "$PROGDIR/PALS.TXT" <<'TXT'
//sublime pals 1000 for// reversepal |next super|
graph clocks }<} (ln (ln pals clocks }>} (ln (ln txt
TXT
printf ' xo\n' > "$work/pals.in"
( cd "$work" && KORVA871_C="$work/drive_c" timeout 60 "$KORVA" PALS < "$work/pals.in" > "$work/pals.out" 2>/dev/null )
t0=$(tr -d '\f' < "$work/pals.out" | grep -a -A1 -x '<' | tail -1)
t1=$(tr -d '\f' < "$work/pals.out" | grep -a -A1 -x '>' | tail -1)
awk -v a="$t0" -v b="$t1" 'BEGIN { printf "1,000 palette sets:        %.3f s (target under 2 s)\n", (b - a) / 91 }'

# idle NAME ARGS...: KORVA871 waiting at its prompt (standard input held open, no
# key), its CPU share over 10 s after 2 s of start-up.
idle() {
  local name=$1; shift
  mkfifo "$work/$name.fifo"
  sleep 30 > "$work/$name.fifo" &
  held=$!
  ( cd "$work" && KORVA871_C="$work/drive_c" exec "$KORVA" "$@" < "$work/$name.fifo" > /dev/null 2>&1 ) &
  local pid=$! hz a b
  hz=$(getconf CLK_TCK)
  sleep 2
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 10
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill "$pid" "$held" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v hz="$hz" -v n="$name" \
    'BEGIN { printf "idle prompt, %-13s %.2f%% of one core over 10 s (target under 5%%)\n", n ":", (b - a) / hz / 10 * 100 }'
}
printf 'graph\n' > "$PROGDIR/IDLEG.TXT"
idle "text mode"
idle "graphics" IDLEG
