#!/usr/bin/env bash
# Keys on the small graphics screen TXT2 (under X): Alt gives byte 0 and sets the
# flags fkeyalt reads, fkeynum gives the last key's scan code, the line editor stores
# an Alt key as byte 0, mmotion sees the mouse; lookstk with texts returns to the
# text screen and takes its key from the console.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

own_display 640x480x24
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "no display or xdotool: these cases need ./do test"; exit 0
fi
source "$(dirname "$0")/window_lib.bash"

# start NAME INPUT: run the program in the background; sets $pid and $win, its new
# 320x200 window (other tests may have windows on the same display).
start() {
  local name=$1 before
  fresh_drive
  printf '%b' "$2" > "$work/$name.in"
  before=$(korva_windows)
  ( cd "$work" && KORVA871_C="$work/drive_c" timeout 60 "$BUILD/KORVA871" \
      < "$work/$name.in" > "$work/$name.raw" 2>/dev/null ) &
  pid=$!
  find_new_window "$before" "$pid"
  [ -n "$win" ] || fail "$name: no 320x200 window"
  sleep 0.5
}

# Keys are sent to the window itself, so other windows on the display cannot take them.
typeline() { xdotool type --window "$win" --delay 20 "$1" 2>/dev/null; xdotool key --window "$win" Return 2>/dev/null; sleep 0.3; }
keys() { xdotool key --window "$win" --delay 60 "$@" 2>/dev/null; sleep 0.3; }

stop() {
  local i
  for i in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "still running"; fi
  wait "$pid"
}

# The words' output without the editor's echo, between the markers << and >>.
between() {
  tr -d '\f' < "$work/$1.raw" | sed -e 's/\xb2\x08//g' -e 's/ \x08//g' | tr '\n' '~' |
    sed -e 's/^.*<<//' -e 's/>>.*$//'
}

check() { [ "$2" = "$3" ] || fail "$1: got [$2] want [$3]"; }

# Keys read by keynum in the window; the flags describe the last key read.
start keys ' txt2\n'
if [ -n "$win" ]; then
  typeline '}<<} ( keynum (sp fkeyalt (sp fkeynum (sp keynum (sp fkeyshift (sp fkeyalt (sp keynum (sp fkeyctrl (sp fkeyshift (sp }>>} ('
  keys alt+a shift+b ctrl+d
  typeline 'txt'
fi
stop
check keys_on_the_window "$(between keys)" '0 y 1 66 y n 4 y n '

# The line editor on the window: an Alt key is stored as byte 0 without echo.
start readln ' txt2\n'
if [ -n "$win" ]; then
  typeline '}<<} ( readln showcodes fkeyalt ( }>>} ('
  keys alt+a b Return
  typeline 'txt'
fi
stop
check alt_key_in_a_line "$(between readln)" 'b~0 98 n'

# mmotion: the mouse moved over the window since the last question, then it did not.
start mouse ' txt2\n'
if [ -n "$win" ]; then
  typeline 'mmotion'
  xdotool mousemove --window "$win" 40 40; sleep 0.2
  xdotool mousemove --window "$win" 160 120; sleep 0.3
  typeline 'rm }<<} ( mmotion (sp mmotion (sp }>>} ('
  typeline 'txt'
fi
stop
check mmotion "$(between mouse)" 'y n '

# lookstk with a text on the stack: back to the text screen, the greeting, one key
# from the console (Z), then the line goes on; the next line comes from the console.
start look ' txt2\nZ}after} (ln\n'
if [ -n "$win" ]; then
  typeline '}<<} ( 1 lookstk rm }back} (ln }>>} ('
  for _ in $(seq 1 50); do xdotool search --name '^KORVA871$' 2>/dev/null | grep -q -x "$win" || break; sleep 0.1; done
fi
stop
check lookstk_leaves_graphics "$(between look)" '~HELLO! I JUST WANTED TO SAY HELLO!   the QX language ~~back~'
grep -a -q '^after$' <(tr -d '\f' < "$work/look.raw" | sed -e 's/\xb2\x08//g' -e 's/ \x08//g') ||
  fail "lookstk: the console line after it"
finish
