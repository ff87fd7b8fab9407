#!/usr/bin/env bash
# skywisp4 without a display: the message with the library's reason, exit code 1, no crash.
set -u
source "$(dirname "$0")/flame_lib.bash"

check() {   # $1: what, then the command
  local what=$1; shift
  timeout 20 "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  local rc=$?
  [ "$rc" = 1 ] || fail "$what: exit code $rc, not 1 ($(cat "$WORK/out" "$WORK/err"))"
  [ "$(head -c 22 "$WORK/out" | od -An -c | tr -s ' ')" = "$(printf 'vesa1 compatibility? \n' | od -An -c | tr -s ' ')" ] ||
    fail "$what: message starts with [$(head -c 40 "$WORK/out")]"
  [ "$(wc -l <"$WORK/out")" = 2 ] || fail "$what: not two lines: [$(cat "$WORK/out")]"
  [ -n "$(sed -n 2p "$WORK/out")" ] || fail "$what: no reason on the second line"
  [ "$(tail -c 1 "$WORK/out" | od -An -c | tr -d ' ')" = '\n' ] || fail "$what: message does not end in a new line"
}
check "no DISPLAY" env -u DISPLAY "$BIN"
check "display that does not exist" env DISPLAY=:1234 "$BIN"
check "display that does not exist, with arguments" env DISPLAY=:1234 "$BIN" extra arguments
echo "ok"
