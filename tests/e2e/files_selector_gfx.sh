#!/usr/bin/env bash
# The file selector THE KORVA DISK VIEW over the 1024x768 graphics screen: it shows
# the drive's DOS paths (never the host folder behind them) in the background
# picture's palette and rests while it waits, a chosen file comes back as its C:/
# path, the next selector starts there, a cancel pushes an empty text, a path up past
# the drive's root stays on the drive, framedir and resetframedir set the start, and
# the screen and the palette are those of before the call; without its picture the
# selector shows in the palette in force. cfolder's page key on the window.
set -u
source "$(dirname "$0")/files_lib.bash"
mkdir -p "$work/drive_c/DATA/SUB"
printf 'a\r\n' > "$work/drive_c/DATA/A.TRI"
printf 'b\r\n' > "$work/drive_c/DATA/SUB/B.TXT"
printf 'outside\n' > "$work/outside.txt"
mkdir -p "$work/drive_c/T"
for i in $(seq -w 1 25); do printf 'x' > "$work/drive_c/T/f$i"; done

own_display 1024x768x24
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
  echo "no display, xdotool or import: these cases need ./do test"; exit 0
fi

# The dialog's background: entry 78 of the library's default palette, the one the
# dialog colours were chosen from and the picture's palette keeps.
DIALOG_BG='srgb(125,190,255)'

win=""; pid=""
start() {
  printf ' graph\n' > "$work/in.txt"
  ( cd "$work" && KORVA871_C="$work/drive_c" timeout 120 "$BUILD/KORVA871" < in.txt > out.raw 2>err.txt ) &
  pid=$!
  find_window '^KORVA871$' 1024x768 "$pid" || { fail "no 1024x768 window"; cat "$work/err.txt"; }
  sleep 0.5
  xdotool mousemove 1010 700
}
typeline() { xdotool windowfocus "$win" 2>/dev/null; xdotool type --delay 15 "$1"; xdotool key Return; }
output() { tr -d '\f' < "$work/out.raw" | sed -e 's/\xb2\x08//g' -e 's/ \x08//g'; }
# wait_for LINE: the line LINE in what the program printed, waited for
wait_for() {
  wait_until "$pid" printed "$1" || { fail "no '$1' printed"; return 1; }
}
printed() { output | grep -a -q -x -F -- "$1"; }
shot() { import -window root -crop 1024x768+0+0 "$work/$1.png" 2>/dev/null; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
# wait_dialog NAME: the dialog's background ($bg) on the screen, waited for and shot as NAME
bg=$DIALOG_BG
dialog_shown() { shot "$1"; [ "$(pixel "$1" 100 300)" = "$bg" ]; }
wait_dialog() {
  wait_until "$pid" dialog_shown "$1" && sleep 0.3 && return 0
  fail "$1: no selector on the screen (pixel $(pixel "$1" 100 300))"; return 1
}
# field_width NAME: the width of the ink in the path field's row of shot NAME
root_text='C:/'; sub_text='C:/DATA/SUB/'
field_width() {
  convert "$work/$1.png" -crop 900x8+73+91 +repage -format '%@' info: 2>/dev/null | sed 's/x.*//'
}
# choose CASE KEYS...: after a marker, the selector is open; then the keys are typed
# (a word is typed as text, Return/BackSpace/Escape pressed) and the result shown.
choose() {
  local name=$1; shift
  typeline "}<$name<} ( framefolders (ln }>$name>} (ln"
  wait_dialog "$name" || return
  local k
  for k in "$@"; do
    case $k in
      Return|Escape|BackSpace) xdotool key "$k" ;;
      *) xdotool type --delay 30 "$k" ;;
    esac
    sleep 0.2
  done
  wait_for ">$name>"
}
# result CASE: what framefolders pushed in CASE
result() { output | tr '\n' '~' | sed -e "s/^.*<$1<//" -e "s/~>$1>.*\$//"; }
check() { [ "$2" = "$3" ] || fail "$1: got [$2] want [$3]"; }
# prompts N: the N-th page prompt of cfolder, waited for
prompted() { [ "$(output | grep -a -o -F 't o u c h   s p a c e' | wc -l)" -ge "$1" ]; }
prompts() {
  wait_until "$pid" prompted "$1" && return 0
  fail "no page prompt $1"; return 1
}
# listed CASE: the entries cfolder printed in CASE, the one before the marker >CASE>
listed() { output | sed -n "/^}C:\\\\T} cfolder }>$1>/,/^>$1>\$/p" | grep -a -o 'T/f[0-9]*' | tr '\n' ' '; }

start
if [ -n "$win" ]; then
  # a screen of text in a palette of its own: reversed, so the text is not green
  w='}WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW} (ln'
  typeline "$w $w $w $w $w $w"
  typeline "$w $w $w $w $w $w"
  typeline 'reversepal'
  sleep 0.5
  shot before
  typeline "}<cancel<} ( framefolders (ln }>cancel>} (ln"
  wait_dialog cancel
  # the selector rests while it waits: far below one core
  cpu_check selector_rests "$pid" 2 40
  xdotool key Escape
  wait_for ">cancel>"
  sleep 0.5
  shot after
  check cancel "$(result cancel)" ''
  # rows 4 to 17 (the output of the first two lines); rows 1 to 3 take the output
  # after the call and the rows below the lines typed since
  for s in before after; do convert "$work/$s.png" -crop 1024x112+0+24 +repage "$work/$s.rows.png"; done
  diff_px=$(compare -metric AE "$work/before.rows.png" "$work/after.rows.png" null: 2>&1 || true)
  check screen_and_palette_restored "$diff_px" 0
  text_px=$(convert "$work/before.rows.png" -fill white +opaque black -colorspace gray \
    -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null)
  [ "${text_px:-0}" -gt 1000 ] || fail "before: no text to compare ($text_px pixels)"
  [ "$(pixel before 10 40)" != "$(pixel cancel 10 40)" ] || fail "the selector did not draw over the screen"

  # a file chosen by typing its name after the start folder C:/
  choose typed DATA/A.TRI Return
  check typed "$(result typed)" 'C:/DATA/A.TRI'
  # the next selector starts at the last choice: Return takes it again
  choose again Return
  check again "$(result again)" 'C:/DATA/A.TRI'
  # framedir with backslashes and any case; the name typed in lower case
  typeline '}c:\data\sub\} framedir'
  choose framedir b.txt Return
  check framedir "$(result framedir)" 'C:/DATA/SUB/b.txt'
  # resetframedir: the start is C:/ again
  typeline 'resetframedir'
  choose reset DATA/SUB/B.TXT Return
  check reset "$(result reset)" 'C:/DATA/SUB/B.TXT'
  # .. stops at the drive's root: the file beside the drive's folder is not reached
  typeline 'resetframedir'
  choose outside ../outside.txt Return
  check outside "$(result outside)" 'C:/outside.txt'

  # what the path field shows: the DOS path (and the cursor after it), as wide as its
  # characters in the 8-pixel font; the host folder behind C: would be far wider
  typeline 'resetframedir'
  typeline '}<shown<} ( framefolders (ln }>shown>} (ln'
  wait_dialog shown_root
  check shown_root "$(field_width shown_root)" "$(( ${#root_text} * 8 + 8 ))"
  xdotool type --delay 30 'data/sub/'; xdotool key Return; sleep 0.5
  shot shown_sub
  check shown_sub "$(field_width shown_sub)" "$(( ${#sub_text} * 8 + 8 ))"
  # .. typed at the root stays there
  xdotool key ctrl+a; for _ in $(seq 1 20); do xdotool key BackSpace; done
  xdotool type --delay 30 'C:/../'; xdotool key Return; sleep 0.5
  shot shown_up
  check shown_up "$(field_width shown_up)" "$(( ${#root_text} * 8 + 8 ))"
  xdotool key Escape
  wait_for '>shown>'

  # cfolder on the graphics screen reads its page key from the window: the space
  # bar goes on, the space bar with Ctrl counts as another key and ends the listing
  typeline '}C:\T} cfolder }>ctrl>} (ln'
  prompts 1 && xdotool key ctrl+space
  wait_for '>ctrl>'
  check cfolder_ctrl_space "$(listed ctrl)" "$(seq -f 'T/f%02g' 1 21 | tr '\n' ' ')"
  typeline '}C:\T} cfolder }>space>} (ln'
  prompts 2 && xdotool key space
  wait_for '>space>'
  check cfolder_space "$(listed space)" "$(seq -f 'T/f%02g' 1 25 | tr '\n' ' ')"
  typeline 'xo'
fi
stop() {
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "still running"; fi
  wait "$pid"
}
stop

# Without the background picture the selector is shown in the palette in force
# (the reversed one: entry 78 of the default palette reversed, then its low 6 bits)
rm "$work/drive_c/marlo/marlovan/resourcs/DISKVIEW.BMP"
start
if [ -n "$win" ]; then
  typeline 'reversepal'
  bg='srgb(130,65,0)'
  choose nopicture Escape
  check nopicture "$(result nopicture)" ''
  typeline 'xo'
fi
stop
finish
