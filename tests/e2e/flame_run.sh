#!/usr/bin/env bash
# skywisp4 in an X window: only flame colours, a flame rising from the bottom edge,
# black at the top at first, and a key sent to the window ends it with exit code 0.
set -u
source "$(dirname "$0")/flame_lib.bash"
flame_display
for tool in xdotool import convert; do command -v $tool >/dev/null || fail "needs $tool"; done

flame_copy e2e
flame_start
read -r WW WH < <(xdotool getwindowgeometry "$WIN" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
[ "$WW" = 1024 ] && [ "$WH" = 768 ] || fail "window is ${WW}x${WH}, not 1024x768"

shot() { import -window "$WIN" "png:$1" 2>/dev/null; }
# share of pixels that are not black in rows y0 .. y0+h-1
lit() { convert "$1" -crop "1024x$3+0+$2" +repage -threshold 0 -format '%[fx:mean]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

colours_ok() {   # every colour is one of the palette's (6-bit ramps shown as 8-bit values)
  convert "$1" -unique-colors txt:- | awk '
    function six(x,   c) { c = int(x * 63 / 255 + 0.5); if (x - c * 255 / 63 > 2.5 || c * 255 / 63 - x > 2.5) bad = 1; return c }
    /^[0-9]/ {
      s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*/, "", s); split(s, v, ",")
      bad = 0; r = six(v[1]); g = six(v[2]); b = six(v[3])
      if (bad || !((r == 0 && g == 0) || (r == 0 && b == 63) || (g == 63 && b == 63))) { print "not a flame colour: " s; n++ }
      colours++
    }
    END { if (n || colours < 8) exit 1 }'
}

# the first picture with the bottom lines burning: the top is black but for sparks, and
# only palette colours show (windows of other tests may cover ours for a moment: look again)
good=""
why="the bottom edge never lit up"
for i in $(seq 100); do
  xdotool windowraise "$WIN" 2>/dev/null
  shot "$WORK/a$i.png" || continue
  above "$(lit "$WORK/a$i.png" 764 4)" 0.6 || continue
  top=$(lit "$WORK/a$i.png" 0 256)
  if ! above 0.06 "$top"; then why="top third not black at first: $top of it lit"; continue; fi
  if ! colours_ok "$WORK/a$i.png" >"$WORK/colours"; then why="colours outside the flame palette: $(head -3 "$WORK/colours")"; continue; fi
  good=1
  break
done
[ -n "$good" ] || fail "$why"

# the flame rises: some time later the band above the bottom is burning too
risen=""
for i in $(seq 100); do
  shot "$WORK/b$i.png" || continue
  if above "$(lit "$WORK/b$i.png" 700 40)" 0.4; then risen=1; break; fi
  sleep 0.1
done
[ -n "$risen" ] || fail "the flame did not rise"
kill -0 "$PID" 2>/dev/null || fail "skywisp4 ended without a key"

# a key ends it with exit code 0
flame_key space
kill -0 "$PID" 2>/dev/null && fail "skywisp4 did not end on a key"
wait "$PID"
rc=$?
PID=""
[ "$rc" = 0 ] || fail "exit code $rc after a key"
[ -s "$WORK/out" ] && fail "unexpected output: $(cat "$WORK/out")"
echo "ok"
