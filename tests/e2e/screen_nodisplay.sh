#!/usr/bin/env bash
# Without a display every mode set fails: graph prints its message once per call
# and the program goes on in text mode with keys from the console; the drawing,
# picture and mouse words never reach the graphics library then.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
msg="Is your PC standard with a Vesa1-compatible videocard?"

# run NAME INPUT: KORVA871 without DISPLAY, INPUT typed at the prompt (after a blank);
# the output without echoes and form feeds in $work/NAME.out, the exit code in $rc.
run() {
  fresh_drive
  printf ' %s' "$2" > "$work/$1.in"
  korva_env=(-u DISPLAY)
  korva_run "$work/$1.in" "$work/$1.raw"
  tr -d '\f' < "$work/$1.raw" | strip_echo > "$work/$1.out"
}

run graph $'graph graph }after} (ln\n}x} 5 5 9 putpixel (ln\naffirmgraph }y} (ln\n'
[ "$rc" = 0 ] || fail "graph: exit code $rc"
grep -a -q -x -F "$msg$msg""after" "$work/graph.out" || fail "graph twice: two messages, then the line goes on"
grep -a -q -x "x" "$work/graph.out" || fail "putpixel at the prompt: the stack below it changed"
grep -a -q -x -F "${msg}y" "$work/graph.out" || fail "affirmgraph: the message, then the line goes on"

# every word that draws, reads or saves the screen, and the picture and palette words
words='1 1 1 1 1 line 1 1 1 1 1 rect 1 1 1 1 1 rectfill 1 1 1 1 circlefill 1 1 1 1 1 1 dotted_rect
1 1 9 9 1 broadline 1 1 9 9 3 1 1 paintline }t} 1 1 writetext }t} 1 1 1 writetextcol }t} 1 1 lucidwrite
^1 ^1 ^1 ^1 ^1 ^1 ^1 triangle ^1 ^1 ^1 ^1 ^1 ^1 arc ^1 ^1 ^1 ^1 ^1 ^1 ^1 paintlinev showmouse unshowmouse
}keep} }S} screenbmp }S} 1 1 9 9 xyscreenbmp mousexy (ln (ln (ln (ln (ln (ln (ln
mouseclick mouseclickr (ln (ln
0 }PIC} 1 1 xyflash 0 }PIC} 1 1 rainbowflash }end} (ln
setpal2 getpal ^25 readpal (lnv (lnv (lnv
'
run words "$words"
[ "$rc" = 0 ] || fail "words: exit code $rc"
printf '%s\n' "9" "9" "1" "1" "S" "S" "keep" "n" "n" "$msg${msg}end" "${msg}250" "0" "0" > "$work/want"
sed -e '1s/^HI //' "$work/words.out" | grep -a -v -x -F -f <(printf '%s' "$words") | grep -a . > "$work/got"
diff -u "$work/want" "$work/got" > "$work/diff" || { fail "words without a screen"; cat "$work/diff"; }
[ -e "$work/drive_c/marlo/marlovan/S.BMP" ] && fail "a picture was saved without a screen"
finish
