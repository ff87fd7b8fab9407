#!/usr/bin/env bash
# Programs and batch files started by the real binary through the DOS layer:
# lookup along the default path, direct starts in the current folder, batch files
# through the interpreter, the command log, the screen dump and the end of input.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

run() {   # run INPUT: fresh drive with the stubs, output in $work/out
  rm -f "$work/log" "$work/stub" "$work/dump"
  fresh_drive
  local mv=$dir
  printf '#!/bin/sh\necho "sing[$1][$2] in $(pwd)" >> "$STUB"\n' > "$mv/sing"
  chmod +x "$mv/sing"
  printf '@echo off\r\necho blue batch\r\ncd \\yourtext\r\n' > "$mv/BLUE.BAT"
  [ -n "${NOSING:-}" ] && rm "$mv/sing"
  printf '%s' "$1" > "$work/in"
  korva_env=(STUB="$work/stub" KORVA871_COMMAND_LOG="$work/log" KORVA871_SCREEN_DUMP="$work/dump")
  korva_run "$work/in" "$work/out"
  touch "$work/log" "$work/stub" "$work/dump"
}

# bye: its commands, then the exit tone through the stub program
run ' bye
'
[ "$rc" = 0 ] || fail "bye: exit code $rc"
# the batch file's CD moved our own folder, so the exit tone runs in C:\YOURTEXT
grep -q -x -F "sing[3333][0] in $work/drive_c/yourtext" "$work/stub" \
  || { fail "the exit tone program did not run with its arguments in C:\\YOURTEXT"; cat "$work/stub"; }
tr -d '\f' < "$work/out" | grep -a -q -x -F "blue batch" || fail "the batch file's ECHO is not shown"
want='CMD blue
RUN blue
BAT @echo off
BAT echo blue batch
BAT cd \yourtext
CMD sing 3333 0
RUN sing 3333 0'
got=$(grep -A20 -x -F 'CMD blue' "$work/log")
[ "$got" = "$want" ] || { fail "command log order"; echo "$got"; }
sed -n 4p "$work/dump" | grep -q -x -F "SEE YOU SOON!" || { fail "screen dump at exit"; cat -A "$work/dump" | head -6; }
[ "$(wc -l < "$work/dump")" = 25 ] || fail "the dump has not 25 rows"

# the end of input runs the normal exit sequence and ends with 0
run ' 2 3 add (ln
'
[ "$rc" = 0 ] || fail "end of input: exit code $rc"
tr -d '\f' < "$work/out" | grep -a -q -x -F "5" || fail "the line before the end did not run"
grep -q -x -F "sing[3333][0] in $work/drive_c/marlo/marlovan" "$work/stub" || fail "end of input: no exit tone"

# a closed standard input ends the program as the end of input does, without spinning
(cd "$work" && KORVA871_C="$work/drive_c" timeout 10 "$BUILD/KORVA871" <&- > "$work/out" 2>/dev/null); rc=$?
[ "$rc" = 0 ] || fail "closed input: exit code $rc"

# a missing program is silent on the screen
NOSING=1 run ' bye
'
[ "$rc" = 0 ] || fail "missing program: exit code $rc"
grep -q -x -F "MISSING sing" "$work/log" || fail "no MISSING line for the absent program"
grep -a -q -i "bad command\|not found" "$work/out" && fail "a missing program printed something"
finish
