#!/usr/bin/env bash
# The parameter dialogs of the modeller's edits under a display: each opens centred with
# the value in force, a slider moved and left with BACK leaves the value as it was, and
# Esc accepts like ON (the next opening shows the moved value). Snap (Ctrl-Y), meld
# coincident (Ctrl-W), the wave of the transform menu (Ctrl-D w) and the pull parameters
# of the Options menu (Alt-O p), whose "Max edges" is read even when BACK closes it.
# A dialog that waits for the user takes far less than a core.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
fresh_drive

own_display 1024x768x24
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
  echo "no display, xdotool or import: these cases need ./do test"; finish
fi

win=""; pid=""
output() { tr -d '\f' < "$work/out.raw" | sed -e 's/\xb2\x08//g' -e 's/ \x08//g'; }
printed() { output | grep -a -q -x -F -- "$1"; }
wait_for() { wait_until "$pid" printed "$1" || { fail "no '$1' printed"; return 1; }; }
typeline() { xdotool windowfocus "$win" 2>/dev/null; xdotool type --delay 15 "$1"; xdotool key Return; }
park() { xdotool mousemove 1015 760; }
shot() { park; sleep 0.2; import -window root -crop 1024x768+0+0 "$work/$1.png" 2>/dev/null; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
# region NAME X Y W H: the area of shot NAME as its own picture NAME.r.png
region() { convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage "$work/$1.r.png"; }
same() { [ "$(compare -metric AE "$work/$1.r.png" "$work/$2.r.png" null: 2>&1)" = 0 ]; }
click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.4; }

# open NAME KEYS...: the keys that open the dialog, then a shot NAME once the dialog's
# box stands where the view's black was (pixel X0+5, Y0+5).
open() {
  local name=$1; shift
  xdotool mousemove 100 100
  local k
  for k in "$@"; do xdotool key "$k"; sleep 0.3; done
  wait_until "$pid" box_shown "$name" || fail "$name: no dialog"
}
box_shown() { shot "$1"; [ "$(pixel "$1" $((x0 + 5)) $((y0 + 5)))" != "$(pixel base $((x0 + 5)) $((y0 + 5)))" ]; }
right4() { local i; for i in 1 2 3 4; do xdotool key Right; sleep 0.1; done; }

# dialog CASE W H BACKX BACKY KEYS...: box W x H centred on the 1024 x 768 screen; BACK
# at (BACKX, BACKY) inside it; the value text at (70, 44), 60 x 10.
dialog() {
  local name=$1 w=$2 h=$3 bx=$4 by=$5; shift 5
  x0=$(( (1024 - w) / 2 )); y0=$(( (768 - h) / 2 ))
  local vx=$((x0 + 70)) vy=$((y0 + 44))
  open "$name.a" "$@"
  right4; shot "$name.m"
  click $((x0 + bx)) $((y0 + by))
  open "$name.b" "$@"
  right4; xdotool key Escape; sleep 0.5
  open "$name.c" "$@"
  click $((x0 + bx)) $((y0 + by))
  local s
  for s in a m b c; do region "$name.$s" "$vx" "$vy" 60 10; done
  same "$name.a" "$name.m" && fail "$name: the slider did not change the value text"
  same "$name.a" "$name.b" || fail "$name: BACK did not keep the value"
  same "$name.m" "$name.c" || fail "$name: Esc did not accept the moved value"
}

printf ' graph\n' > "$work/in.txt"
( cd "$work" && KORVA871_C="$work/drive_c" timeout 120 "$BUILD/KORVA871" < in.txt > out.raw 2>err.txt ) &
pid=$!
if find_window '^KORVA871$' 1024x768 "$pid"; then
  sleep 0.5
  typeline '}<modeller<} (ln triang'
  wait_for '<modeller<'
  sleep 1.5
  shot base
  dialog snap 180 150 70 130 ctrl+y
  dialog meld 180 130 70 110 ctrl+w
  dialog wave 260 220 90 195 ctrl+d w
  dialog pull 200 150 80 130 alt+o p
  # Max edges: -12 typed and BACK gives 12, shown as a 12 typed and accepted shows it.
  x0=412; y0=309
  edges() { click $((x0 + 138)) $((y0 + 75)); for _ in 1 2 3 4 5; do xdotool key BackSpace; done; xdotool type --delay 30 -- "$1"; sleep 0.2; }
  open edges.a alt+o p
  edges -12; click $((x0 + 80)) $((y0 + 130))
  open edges.b alt+o p
  edges 12; click $((x0 + 25)) $((y0 + 130))
  open edges.c alt+o p
  click $((x0 + 80)) $((y0 + 130))
  for s in a b c; do region "edges.$s" $((x0 + 100)) $((y0 + 70)) 40 10; done
  same edges.a edges.b && fail "edges: BACK did not read the typed -12"
  same edges.b edges.c || fail "edges: -12 and BACK did not give 12"
  # a dialog that waits for the user rests: far below one core
  open rest alt+o p
  cpu_check pull_dialog_rests "$pid" 2 40
  click $((x0 + 80)) $((y0 + 130))
  xdotool key Escape; sleep 0.5
  typeline 'xo'
else
  fail "no 1024x768 window"; cat "$work/err.txt"
fi
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "still running"; fi
wait "$pid"
finish
