#!/usr/bin/env bash
# At a real terminal (tmux): extended keys arrive as 0 and the PC scan code, control
# bytes are drawn as glyphs, and Ctrl-\ ends a runaway loop and restores the terminal.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
command -v tmux >/dev/null || { echo "tmux missing: skipped"; rm -rf "$work"; exit 0; }
source "$(dirname "$0")/tmux_lib.bash"

fresh_drive
tmux_start dosterm LANG=C.UTF-8

keys "cd '$work' && KORVA871_C='$work/drive_c' '$BUILD/KORVA871'; echo EXITED=\$?" Enter
wait_for "HI" || fail "no greeting at the terminal"
# the cursor glyph (CP437 0xB2) is shown as UTF-8
pane | grep -q "▓" || fail "the cursor glyph is not drawn as a CP437 glyph"

# F5 gives 0 and 63, Up 0 and 72, Ctrl-Right 0 and 116
keys "keynum (ln keynum (ln keynum (ln keynum (ln keynum (ln keynum (ln" Enter
sleep 0.3
keys F5; sleep 0.1; keys Up; sleep 0.1; keys C-Right
wait_for "116" || fail "no code for Ctrl-Right"
got=$(pane | grep -x -E '[0-9]+' | tr '\n' ' ')
[ "$got" = "0 63 0 72 0 116 " ] || fail "extended keys gave '$got'"

# a lone Esc is 27; an escape byte typed as a key is drawn, not obeyed
keys "keynum (ln" Enter
sleep 0.3
keys Escape
wait_for "27" || fail "a lone Esc did not give 27"

# a runaway loop: only Ctrl-\ gets out, and the terminal comes back
keys "//sublime spin golabel1: goup1 super| spin" Enter
sleep 1
pane | grep -q "EXITED=" && fail "the loop ended by itself"
keys 'C-\'
wait_for "EXITED=" || fail "Ctrl-\\ did not end the runaway loop"
pane | grep -q "EXITED=0" || fail "Ctrl-\\ did not end the program through its handler"
show_modes
pane | grep -q "^icanon echo *$" || { fail "terminal modes not restored"; pane | tail -5; }
pane | grep -q -F "KORVA871'; echo EXITED" || fail "the shell's screen is not back"

# after a spell on the graphics screen (the library takes the signals and drops
# them again) Ctrl-\ still restores the terminal
if [ -n "${DISPLAY:-}" ]; then
  keys "clear; KORVA871_C='$work/drive_c' DISPLAY='$DISPLAY' '$BUILD/KORVA871'; echo GRAPHICS=\$?" Enter
  wait_for "HI" || fail "no greeting the second time"
  keys "txt2 txt //sublime spin golabel1: goup1 super| spin" Enter
  sleep 2
  keys 'C-\'
  wait_for "GRAPHICS=" || fail "Ctrl-\\ did not end the loop after the graphics screen"
  pane | grep -q "GRAPHICS=0" || fail "after the graphics screen Ctrl-\\ did not end through our handler"
  show_modes
  pane | grep -q "^icanon echo *$" || { fail "terminal modes not restored after graphics"; pane | tail -5; }
fi
finish
