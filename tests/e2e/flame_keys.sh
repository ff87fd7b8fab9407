#!/usr/bin/env bash
# skywisp4 ends with exit code 0 on any key: Escape, a letter, a key sent at once.
set -u
source "$(dirname "$0")/flame_lib.bash"
flame_display
command -v xdotool >/dev/null || fail "needs xdotool"

flame_copy keys

run_with_key() {   # $1: key, $2: seconds to let it burn first
  local rc
  flame_start "$1: "
  sleep "$2"
  kill -0 "$PID" 2>/dev/null || fail "$1: ended before the key"
  flame_key "$1"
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
