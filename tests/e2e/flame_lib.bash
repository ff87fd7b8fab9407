# Shared steps of the skywisp4 window tests (sourced, not a test itself): a work
# folder removed at the end, a display of our own when none is set, a copy of the
# program under a name of its own, its window found, and a key sent to it.
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb_display.bash"
BUILD=$1
BIN=$BUILD/skywisp4
WORK=$(mktemp -d)
PID=""
XVFB=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$BIN" ] || fail "no program $BIN"

# flame_display: a display of our own (Xvfb), so that no other test's window takes
# the keys; without Xvfb the test uses $DISPLAY or is skipped.
flame_display() {
  if ! command -v Xvfb >/dev/null; then
    [ -n "${DISPLAY:-}" ] && return 0
    echo "skip: no DISPLAY and no Xvfb"; exit 0
  fi
  xvfb_display 1280x1024x24 "$WORK/display" 5
  XVFB=$XVFB_PID
  [ -s "$WORK/display" ] || fail "Xvfb gave no display number"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# flame_copy TAG: a copy named NAME, so its window is told apart from any other
# skywisp4 on this display.
flame_copy() {
  NAME=skywisp4-$1-$$
  cp "$BIN" "$WORK/$NAME" || fail "cannot copy $BIN"
}

# flame_start [PREFIX]: the copy started (PID) and its window found (WIN); PREFIX
# goes before the failure messages.
flame_start() {
  local what=${1:-}
  WIN=""
  "$WORK/$NAME" >"$WORK/out" 2>"$WORK/err" &
  PID=$!
  for _ in $(seq 300); do
    WIN=$(xdotool search --onlyvisible --name "^$NAME\$" 2>/dev/null | head -1)
    [ -n "$WIN" ] && break
    kill -0 "$PID" 2>/dev/null || fail "${what}skywisp4 ended early: $(cat "$WORK/out" "$WORK/err")"
    sleep 0.1
  done
  [ -n "$WIN" ] || fail "${what}no skywisp4 window"
}

# flame_key KEY: the key sent to the window; while the program still runs after five
# seconds, sent again with the window raised, then with the pointer over it.
flame_key() {
  local try
  for try in 1 2 3; do
    case $try in
      1) xdotool key --window "$WIN" "$1" >/dev/null 2>&1 ;;
      2) xdotool windowraise "$WIN" windowfocus "$WIN" key --window "$WIN" "$1" >/dev/null 2>&1 ;;
      3) xdotool mousemove --window "$WIN" 100 100 key "$1" >/dev/null 2>&1 ;;
    esac
    for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || return 0; sleep 0.1; done
  done
}
