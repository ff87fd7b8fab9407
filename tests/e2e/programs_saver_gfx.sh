#!/usr/bin/env bash
# The screensaver chain on a display: the built-in saver draws and turns its colours
# until a key comes, and skywisp4 chosen runs until a key; both give the language
# back in text mode with the activation flag as it was.
source "$(dirname "$0")/programs_lib.bash"
own_display 1280x1024x24
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
  echo "no DISPLAY, xdotool or import: these cases need ./do test"; finish
fi
source "$(dirname "$0")/window_lib.bash"

# saver_start CHOICE: KORVA871 on a fresh drive, its input a pipe held open on fd 3,
# the saver choice forced; the first line says activesc and sc.
saver_start() {
  fresh_drive
  platform_stubs
  rm -f "$work/log" "$work/in"
  mkfifo "$work/in"
  ( cd "$work" && KORVA871_SAVER=$1 KORVA871_C="$work/drive_c" KORVA871_COMMAND_LOG="$work/log" \
      timeout 90 "$BUILD/KORVA871" < "$work/in" > "$work/out.raw" 2>"$work/err" ) &
  pid=$!
  exec 3> "$work/in"
  printf ' %s:mark tovimesk activesc sc :mark tovimesk\n' "${2:-}" >&3
}

# saver_end: the marker line, the end of input, the program's end (at most 20 s).
saver_end() {
  printf ':after (ln\n' >&3
  exec 3>&-
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { fail "$1: the language did not end"; kill "$pid"; }
  wait "$pid"
  tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after || fail "$1: the language did not go on"
}

# window_of NAME GEOMETRY: a shown window of that name and size (any when empty), waited
# for while the program runs; $win empty, and its error output told, when none came.
window_of() { find_window "^$1\$" "$2" "$pid" || cat "$work/err"; }

# key_until_gone KEY: the key through XTest with the window focused, again until
# the window is gone (at most three tries of 5 s).
key_until_gone() {
  for _ in 1 2 3; do
    xdotool windowraise "$win" windowfocus --sync "$win" >/dev/null 2>&1
    xdotool key "$1" >/dev/null 2>&1
    for _ in $(seq 50); do xdotool getwindowname "$win" >/dev/null 2>&1 || return 0; sleep 0.1; done
  done
  return 1
}

# lit FILE: pixels that are not black.
lit() { convert "$1" -colorspace gray -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0; }

# the built-in saver draws, the colours move, a key ends it
saver_start 10
window_of KORVA871 1024x768
if [ -z "$win" ]; then
  fail "built-in: no 1024x768 window"
else
  sleep 2
  import -window "$win" "$work/a.png" 2>/dev/null
  sleep 1.5
  import -window "$win" "$work/b.png" 2>/dev/null
  na=$(lit "$work/a.png"); nb=$(lit "$work/b.png")
  diff=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1)
  echo "built-in saver: lit pixels $na then $nb, $diff changed"
  [ "${nb%.*}" -gt 1000 ] || fail "built-in: nothing drawn ($nb lit pixels)"
  [ "${diff%.*}" -gt 100 ] || fail "built-in: the screen did not change ($diff pixels)"
  key_until_gone 1 || fail "built-in: a key did not end the saver"
fi
# the key that woke it is the first key of the next line: 1 and 2 make 12
printf '2 (ln\n' >&3
saver_end built-in
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x 12 || fail "built-in: the waking key did not reach the line"
got=$(awk '$0 == "CMD mark" { n++; next } n == 1 && /^CMD / { print substr($0, 5) }' "$work/log")
[ "$got" = 'MODE K OK
MODE K OK' ] || { fail "built-in: command lines"; echo "$got"; }
# the flag came back on: the language's colours and a clear after txt_force
[ "$(shape)" = "F F F F" ] || fail "built-in: screen after the saver [$(shape)]"

# skywisp4 chosen: txt, the flame until a key, then the language again
saver_start 6
window_of skywisp4 ''
if [ -z "$win" ]; then
  fail "skywisp4: no window"
else
  sleep 1
  key_until_gone Escape || fail "skywisp4: a key did not end it"
fi
saver_end skywisp4
got=$(awk '$0 == "CMD mark" { n++; next } n == 1 && /^CMD / { print substr($0, 5) }' "$work/log")
[ "$got" = 'c:\marlo\marlovan\skywisp4
MODE K OK
MODE K OK' ] || { fail "skywisp4: command lines"; echo "$got"; }
[ "$(shape)" = "F F F F F" ] || fail "skywisp4: screen [$(shape)]"

# a saver batch file started from the graphics screen (kept 3 s, so that its window
# is seen before sc): txt leaves it first, and the language reads on from its console
# afterwards
saver_start 1 'graph 3 secs '
window_of KORVA871 1024x768
[ -n "$win" ] || fail "graph: no window"
sleep 1
saver_end "from graph"
got=$(awk '$0 == "CMD mark" { n++; next } n == 1 && /^CMD / { print substr($0, 5) }' "$work/log")
[ "$got" = 'c:\marlo\marlovan\saver1.bat
MODE K OK
MODE K OK' ] || { fail "from graph: command lines"; echo "$got"; }

finish
