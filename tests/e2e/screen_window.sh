#!/usr/bin/env bash
# The graphics screen's window: the mouse words (position relative to the window,
# 1-based; the buttons; the pointer drawn and taken away), the console drawn on the
# screen, graphtest's lines and typed lines, and a key ending flash.
set -u
source "$(dirname "$0")/screen_lib.bash"
screen_display
command -v xdotool >/dev/null || { echo "no xdotool: these cases need ./do test"; exit 0; }

start_program MOUSE 'graph }READY} (ln'
wait_for MOUSE READY
if [ -n "$win" ]; then
  xdotool mousemove --window "$win" 0 0; sleep 0.3
  typeline 'mousexy }<A} (ln (ln (ln'
  xdotool mousemove --window "$win" 99 49; sleep 0.3
  typeline 'mousexy }<B} (ln (ln (ln'
  xdotool mousedown 1; sleep 0.3
  typeline 'mouseclick mouseclickr }<L} (ln (ln (ln'
  xdotool mouseup 1; xdotool mousedown 3; sleep 0.3
  typeline 'mouseclick mouseclickr }<R} (ln (ln (ln'
  xdotool mouseup 3; sleep 0.3
  typeline 'mouseclick mouseclickr }<N} (ln (ln (ln'
  xdotool mousemove --window "$win" 500 400; sleep 0.3
  typeline 'cls showmouse }M1} screenbmp unshowmouse }M2} screenbmp'
  typeline 'cls }HELLO} (ln }CON} screenbmp'
  typeline 'txt'
fi
stop_program
out=$(said MOUSE)
for want in '<A~1~1~' '<B~50~100~' '<L~n~y~' '<R~y~n~' '<N~n~n~'; do
  case "$out" in *"$want"*) ;; *) fail "mouse words: no [$want] in [$out]";; esac
done
# the pointer is drawn into the screen at its place while shown
lit() { bmp_rows "$1" "$2" "$3" "$4" "$5" | tr ' ' '\n' | grep -c -v -x 0; }
if [ -f "$dir/M1.BMP" ] && [ -f "$dir/M2.BMP" ]; then
  [ "$(lit "$dir/M1.BMP" 496 396 24 24)" -gt 10 ] || fail "showmouse: no pointer at its place"
  check unshowmouse "$(lit "$dir/M2.BMP" 496 396 24 24)" 0
else
  fail "showmouse: no pictures"
fi
# the console on the screen: the typed line and HELLO in the top rows, nothing below
if [ -f "$dir/CON.BMP" ]; then
  [ "$(lit "$dir/CON.BMP" 0 0 200 16)" -gt 50 ] || fail "console: nothing drawn in the top rows"
  check console_below "$(lit "$dir/CON.BMP" 0 40 1024 700)" 0
else
  fail "console: no picture"
fi

# graphtest: its seven lines, the first typed line shown back, then text mode
start_program GT 'graphtest }back} (ln'
wait_for GT 'to work from.'
if [ -n "$win" ]; then
  typeline 'first line'
  typeline 'second'
fi
stop_program
want='GRAPHTEST   This is~a test of GRAPH mode. ~Afterwards, back to TXT.~The TXT mode allows ~a variety of actions ~and is a safe base ~to work from. ~'
case "$(said GT)" in *"$want"*) ;; *) fail "graphtest: its lines in [$(said GT)]";; esac
case "$(said GT)" in *'Thanks. ~Typed text is:~first line~'*'back~'*) ;; *) fail "graphtest: the typed line in [$(said GT)]";; esac

# flash ends at a key long before its 4 seconds
start_program FK 'graph }READY} (ln'
make_bmp "$dir/PIC.BMP" 100 50
wait_for FK READY
if [ -n "$win" ]; then
  typeline '}PIC} flash }done} (ln'
  t0=$(date +%s%N)
  sleep 0.5
  # the mode set again may give a new window: find it and focus it
  wait_for FK READY
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key space
  for _ in $(seq 1 100); do tr -d '\f' < "$work/FK.raw" | grep -a -q -x done && break; sleep 0.05; done
  took=$(( ($(date +%s%N) - t0) / 1000000 ))
  [ "$took" -lt 2500 ] || fail "flash did not end at the key ($took ms)"
fi
stop_program

finish
