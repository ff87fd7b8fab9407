#!/usr/bin/env bash
# skywisp4 ends with exit code 0 on any key: Escape, a letter, a key sent at once.
set -u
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
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "skip: no DISPLAY and no Xvfb"; exit 0; }
  for n in 99 98 96 95 94 93 92 91; do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
    Xvfb :$n -screen 0 1280x1024x24 >/dev/null 2>&1 &
    XVFB=$!
    export DISPLAY=:$n
    break
  done
  [ -n "$XVFB" ] || fail "no free display number for Xvfb"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
fi
command -v xdotool >/dev/null || fail "needs xdotool"

# a copy with its own name, so its window is told apart from any other skywisp4 on this display
NAME=skywisp4-keys-$$
cp "$BIN" "$WORK/$NAME" || fail "cannot copy $BIN"

run_with_key() {   # $1: key, $2: seconds to let it burn first
  local win="" rc
  "$WORK/$NAME" >"$WORK/out" 2>"$WORK/err" &
  PID=$!
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name "^$NAME\$" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    kill -0 "$PID" 2>/dev/null || fail "$1: skywisp4 ended early: $(cat "$WORK/out" "$WORK/err")"
    sleep 0.1
  done
  [ -n "$win" ] || fail "$1: no skywisp4 window"
  sleep "$2"
  kill -0 "$PID" 2>/dev/null || fail "$1: ended before the key"
  xdotool key --window "$win" "$1" >/dev/null 2>&1
  for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$PID" 2>/dev/null; then
    xdotool mousemove --window "$win" 100 100 key "$1" >/dev/null 2>&1
    for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  fi
  kill -0 "$PID" 2>/dev/null && fail "$1: skywisp4 did not end on the key"
  wait "$PID"
  rc=$?
  PID=""
  [ "$rc" = 0 ] || fail "$1: exit code $rc"
}
run_with_key Escape 1
run_with_key a 0.3
run_with_key Return 0
echo "ok"
