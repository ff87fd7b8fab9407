# Steps every end-to-end test shares (sourced, not a test itself).

# e2e_begin BUILD SRC: absolute BUILD and SRC, a work folder removed at the end,
# the failure count, the C locale.
e2e_begin() {
  BUILD=$(cd "$1" && pwd); SRC=$(cd "$2" && pwd)
  work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
  fails=0
  export LC_ALL=C
}

fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# copy_drive: a fresh copy of the built drive C: in $work/drive_c.
copy_drive() {
  rm -rf "$work/drive_c"
  cp -r "$BUILD/drive_c" "$work/drive_c"
}

# strip_echo [SED-ARGS...]: standard input without the line editor's cursor glyph
# and its erasing, and with whatever the further sed arguments say.
strip_echo() { sed -e 's/\xb2\x08//g' -e 's/ \x08//g' "$@"; }

# prompt_run INPUT: KORVA871 on a fresh drive, standard input from the file INPUT (a
# blank first), run in $work. out.txt is the output without the echo, clears and the
# greeting; got.txt is out.txt without the lines typed.
prompt_run() {
  local input=$1
  copy_drive
  cd "$work"
  KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" < "$input" > out.raw 2>/dev/null
  strip_echo -e 's/\x0c//g' -e '1s/^HI //' out.raw > out.txt
  sed -e '1s/^ //' "$input" > typed.txt
  grep -v -x -F -f typed.txt out.txt > got.txt
}

# own_display SIZE: a display of our own (Xvfb, SIZE like 640x480x24) as $DISPLAY, so
# that no other test's window takes the pointer or the keys; it ends with the test.
# Without Xvfb $DISPLAY stays as it was.
own_display() {
  xvfb_pid=""
  command -v Xvfb >/dev/null || return 0
  Xvfb -displayfd 3 -screen 0 "$1" 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] && export DISPLAY=":$(head -n 1 "$work/display")"
  return 0
}
