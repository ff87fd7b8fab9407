#!/usr/bin/env bash
# At a real terminal (tmux) without a display: each way into the modeller ends the
# program with exit code 1, and its message stays on the shell's screen after the
# program's own screen is gone.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
command -v tmux >/dev/null || { echo "tmux missing: skipped"; exit 0; }
source "$(dirname "$0")/tmux_lib.bash"

fresh_drive
tmux_start nodisplay
for line in "triang" "triang2" "fgraph" "-1 14 @" "-1 10 @"; do
  keys "clear; cd '$work' && KORVA871_C='$work/drive_c' '$BUILD/KORVA871'; echo EXITED=\$?" Enter
  wait_for "HI" || fail "$line: no greeting"
  keys -l -- "$line"; keys Enter
  if ! wait_for "EXITED="; then
    fail "$line: the program did not end"
    keys C-'\'
    wait_for "EXITED=" || true
    continue
  fi
  pane | grep -q -x "EXITED=1" || fail "$line: exit code $(pane | grep -o 'EXITED=[0-9]*')"
  pane | grep -q -x "Error setting video mode 1024x768x8:" || { fail "$line: no message after exit"; pane | head -8; }
done
finish
