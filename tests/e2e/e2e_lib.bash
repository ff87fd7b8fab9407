# Steps every end-to-end test shares (sourced, not a test itself): the work folder,
# a fresh drive, one way to run KORVA871, the echo taken out of what it printed,
# the failure count and the end of the test.

. "$(dirname "${BASH_SOURCE[0]}")/../xvfb_display.bash"

# e2e_begin BUILD SRC: absolute BUILD and SRC, a work folder removed at the end,
# the failure count, the C locale.
e2e_begin() {
  BUILD=$(cd "$1" && pwd); SRC=$(cd "${2:-$1}" && pwd)
  work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
  fails=0
  export LC_ALL=C
  # how long a wait for a window or a printed line may take: a loaded machine and
  # the sanitizer build (several times slower) need long ones; a wait for a program
  # ends as soon as that program has ended
  E2E_WAIT=60
  grep -qs '^KORVA_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt" && E2E_WAIT=150
  return 0
}

# wait_until PID COMMAND...: COMMAND again every 0.1 s until it succeeds, the process
# PID (none when empty) has ended or $E2E_WAIT seconds have passed; fails unless
# COMMAND succeeded.
wait_until() {
  local p=$1 end=$((SECONDS + E2E_WAIT))
  shift
  while :; do
    "$@" && return 0
    if [ -n "$p" ] && ! kill -0 "$p" 2>/dev/null; then "$@"; return; fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# window_there NAME SIZE [BEFORE]: a shown window whose name matches NAME, SIZE big
# (like 1024x768; any size when empty) and not among the ids BEFORE, as $win.
window_there() {
  local w
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    case " ${3:-} " in *" $w "*) continue;; esac
    [ -z "$2" ] || xdotool getwindowgeometry "$w" 2>/dev/null | grep -q "Geometry: $2\$" || continue
    win=$w
    return 0
  done
  return 1
}

# find_window NAME SIZE PID [BEFORE]: waits for window_there while the process PID
# runs; $win empty when none came, and then what the display showed is told.
find_window() {
  local w
  win=""
  wait_until "$3" window_there "$1" "$2" "${4:-}" && return 0
  win=""
  echo "no window $1 ${2:-}; the program $(kill -0 "$3" 2>/dev/null && echo still runs || echo has ended); windows:"
  for w in $(xdotool search --name . 2>/dev/null | head -n 20); do
    echo "  $w [$(xdotool getwindowname "$w" 2>/dev/null)] $(xdotool getwindowgeometry "$w" 2>/dev/null | grep -o 'Geometry: .*')"
  done
  return 1
}

fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# finish: the test's verdict from the failure count.
finish() {
  if [ "$fails" -ne 0 ]; then echo "$fails failure(s)"; exit 1; fi
  echo "all passed"
  exit 0
}

# put_file NAME CONTENT: a file for the working folder of the next fresh drive.
declare -A put_files=()
put_file() { put_files["$1"]=$2; }

# fresh_drive: a fresh copy of the built drive C: in $work/drive_c, its working
# folder in $dir, holding the files given by put_file.
fresh_drive() {
  rm -rf "$work/drive_c"
  cp -r "$BUILD/drive_c" "$work/drive_c"
  dir="$work/drive_c/marlo/marlovan"
  mkdir -p "$dir"
  local f
  for f in "${!put_files[@]}"; do printf '%s' "${put_files[$f]}" > "$dir/$f"; done
  put_files=()
}

# korva_run INPUT OUTPUT [ARGS...]: KORVA871 with ARGS on the drive in $work,
# standard input from the file INPUT, standard output to the file OUTPUT (standard
# error dropped), run in $work with the variables of the array korva_env added, for
# at most $KORVA_TIMEOUT seconds (default 20); its exit code in $rc. With $korva_fsize
# set, under that file size limit (blocks of 1024 bytes), as on a full disk.
korva_env=()
korva_run() {
  local input=$1 output=$2; shift 2
  local limit=()
  [ -n "${korva_fsize:-}" ] && limit=(bash -c 'ulimit -f "$1"; shift; exec "$@"' limit "$korva_fsize")
  rc=0
  ( cd "$work" && env "${korva_env[@]}" KORVA871_C="$work/drive_c" \
      timeout "${KORVA_TIMEOUT:-20}" "${limit[@]}" "$BUILD/KORVA871" "$@" < "$input" > "$output" 2>/dev/null ) || rc=$?
}

# strip_echo [SED-ARGS...]: standard input without the line editor's cursor glyph
# and its erasing, and with whatever the further sed arguments say.
strip_echo() { sed -e 's/\xb2\x08//g' -e 's/ \x08//g' "$@"; }

# drop_typed TYPED OUT GOT: GOT is OUT without the lines typed (the lines of TYPED,
# its dropped first blank and line-end CRs left out), which came back as their echo.
drop_typed() {
  sed -e '1s/^ //' -e 's/\r$//' "$1" > "$work/typed.lines"
  grep -a -v -x -F -f "$work/typed.lines" "$2" > "$3" || true
}

# prompt_run INPUT: KORVA871 on a fresh drive, standard input from the file INPUT (a
# blank first), run in $work. out.txt is the output without the echo, clears and the
# greeting; got.txt is out.txt without the lines typed.
prompt_run() {
  fresh_drive
  cd "$work"
  korva_run "$1" out.raw
  strip_echo -e 's/\x0c//g' -e '1s/^HI //' out.raw > out.txt
  drop_typed "$1" out.txt got.txt
}

# own_display SIZE: a display of our own (Xvfb, SIZE like 640x480x24) as $DISPLAY, so
# that no other test's window takes the pointer or the keys; it ends with the test.
# Without Xvfb $DISPLAY stays as it was. The server never resets: one that resets when
# its last client (a polling xdotool) leaves drops a client that connects meanwhile,
# and the program's mode set fails.
own_display() {
  xvfb_pid=""
  command -v Xvfb >/dev/null || return 0
  local ok=0
  xvfb_display "$1" "$work/display" "$E2E_WAIT" && ok=1
  xvfb_pid=$XVFB_PID
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  if [ "$ok" = 0 ]; then
    fail "Xvfb did not start"
    unset DISPLAY
  fi
  return 0
}

# cpu_check NAME PID SECONDS MAX: the processor share of KORVA871 (PID or a process
# below it) over SECONDS, in percent of one core, stays under MAX.
cpu_check() {
  local p=$2 a b hz
  for _ in 1 2 3; do
    [ "$(cat "/proc/$p/comm" 2>/dev/null)" = KORVA871 ] && break
    p=$(pgrep -P "$p" | head -n 1)
    [ -n "$p" ] || { fail "$1: no KORVA871 process"; return; }
  done
  hz=$(getconf CLK_TCK)
  a=$(awk '{ print $14 + $15 }' "/proc/$p/stat")
  sleep "$3"
  b=$(awk '{ print $14 + $15 }' "/proc/$p/stat")
  local share=$(( (b - a) * 100 / hz / $3 ))
  [ "$share" -lt "$4" ] || fail "$1: $share% of one core"
}
