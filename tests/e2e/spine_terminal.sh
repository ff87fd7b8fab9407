#!/usr/bin/env bash
# At a real terminal (tmux): the prompt echoes, backspace edits, green on black,
# and the terminal is restored at exit.
source "$(dirname "$0")/spine_lib.bash"
command -v tmux >/dev/null || { echo "tmux missing: skipped"; exit 0; }
source "$(dirname "$0")/tmux_lib.bash"

fresh_drive
tmux_start spine

keys "cd '$work' && KORVA871_C='$work/drive_c' '$BUILD/KORVA871'; echo EXITED=\$?" Enter
wait_for "HI" || fail "no greeting at the terminal"
keys "2 3 adx"
wait_for "adx" || fail "no echo"
keys BSpace
keys "d (ln" Enter
wait_for "5" || fail "the edited line did not run"
pane | grep -q -x -F "HI 2 3 add (ln" || { fail "the edited line is not shown"; pane | head -3; }
pane -e | head -1 | grep -q $'\x1b\[32m' || fail "foreground is not green"
pane -e | head -1 | grep -q $'\x1b\[40m' || fail "background is not black"
keys "xo" Enter
wait_for "EXITED=0" || fail "no exit"
show_modes
pane | grep -q "^icanon echo *$\|^icanon echo$" || { fail "terminal modes not restored"; pane | tail -5; }
pane | grep -q -F "KORVA871'; echo EXITED" || fail "the shell's screen is not back"
finish
