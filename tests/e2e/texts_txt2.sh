#!/usr/bin/env bash
# The small graphics screen TXT2 under X: lines typed into its window reach the
# line editor, output is drawn on it, and txt returns to the console. Without a
# display txt2 fails with "videocard?" and keys keep coming from the console.
set -u
source "$(dirname "$0")/texts_lib.bash"

# No display: the message, the reset (the rest of the line goes), the console still reads.
printf ' txt2 }lost} (ln\n}after} (ln\n' > "$work/nodisp.in"
run nodisp -u DISPLAY
clean nodisp
printf 'videocard?\nafter\n' > "$work/want"
expect txt2_without_display "$work/want" "$work/nodisp.got"

if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "no DISPLAY or xdotool: the window cases need ./do test"; finish
fi
source "$(dirname "$0")/window_lib.bash"

# start NAME: run the program in the background on $work/NAME.in; sets $pid and $win,
# the new 320x200 KORVA871 window (other tests may have windows on the same display).
start() {
  local name=$1 before
  fresh_drive
  before=$(korva_windows)
  ( cd "$work" && KORVA871_C="$work/drive_c" KORVA871_SCREEN_DUMP="$work/$name.dump" \
      timeout 60 "$BUILD/KORVA871" < "$work/$name.in" > "$work/$name.raw" 2>"$work/$name.err" ) &
  pid=$!
  find_new_window "$before" "$pid"
  [ -n "$win" ] || { echo "FAIL: $name: no 320x200 window"; fails=$((fails + 1)); }
  sleep 0.5
}

typeline() {
  xdotool windowfocus "$win" 2>/dev/null
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# stop: wait for the program to end by itself, at most 20 s; echo its exit code.
stop() {
  local i
  for i in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "FAIL: still running"; fails=$((fails + 1)); fi
  wait "$pid"; rc=$?
}

# txt2, a line typed into the 320x200 window, then txt and the end of standard input.
printf ' txt2\n' > "$work/win.in"
start win
if [ -n "$win" ]; then
  typeline '}WWWWWWWWWWWW} (ln 4 6 gotoxy }MMMM} ('
  sleep 0.5
  # the console is drawn on the window: green text on black
  if command -v import >/dev/null; then
    import -window "$win" "$work/shot.png" 2>/dev/null
    green=$(convert "$work/shot.png" -fill black +opaque 'rgb(0,170,0)' -fill white -opaque 'rgb(0,170,0)' \
      -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0)
    echo "green pixels on the window: $green"
    [ "${green:-0}" -gt 100 ] || { echo "FAIL: no green text on the window ($green)"; fails=$((fails + 1)); }
  fi
  typeline 'txt'
fi
stop
clean win
printf 'WWWWWWWWWWWW\nMMMM\n' > "$work/want"
tr -d '\f' < "$work/win.got" | grep -a -x 'WWWWWWWWWWWW' > "$work/win.g2" || true
tr -d '\f' < "$work/win.got" | grep -a -o '^MMMM' >> "$work/win.g2" || true
expect txt2_typed_line "$work/want" "$work/win.g2"
[ "$rc" = 0 ] || { echo "FAIL: exit code $rc"; fails=$((fails + 1)); }

# txt2test: its six lines, two typed lines, the first shown back, then the console.
printf ' txt2test }back} (ln\n' > "$work/tt.in"
start tt
if [ -n "$win" ]; then
  typeline 'first line'
  typeline 'second'
fi
stop
tr -d '\r\f' < "$work/tt.raw" | sed -e 's/\xb2\x08//g' -e 's/ \x08//g' > "$work/tt.txt"
printf '%s\n' 'TXT2TEST  This is' 'a test of TXT2 mode. ' 'Game players like this!' 'TXT mode allows ' \
  'is a safe base ' 'to work from. ' > "$work/want"
grep -a -A5 '^TXT2TEST' "$work/tt.txt" > "$work/tt.g1"
expect txt2test_lines "$work/want" "$work/tt.g1"
printf '%s\n' 'Thanks. ' 'Typed text is:' 'first line' > "$work/want"
grep -a -A2 '^Thanks' "$work/tt.txt" > "$work/tt.g2"
expect txt2test_typed "$work/want" "$work/tt.g2"
grep -a -q '^back$' "$work/tt.txt" || { echo "FAIL: txt2test did not return to the console"; fails=$((fails + 1)); }
finish
