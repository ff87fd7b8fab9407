# Shared steps of the tests at a real terminal (sourced, not a test itself): a shell
# in a tmux session of its own, keys typed into it, its screen read back. Needs
# $work; the session and $work go when the test ends.

# tmux_start NAME [VAR=VALUE...]: the session, 80x25, a bare shell with these variables.
tmux_start() {
  sess="$1$$"; shift
  tmux -L "$sess" new-session -d -s "$sess" -x 80 -y 25 "env -i PATH=/usr/bin:/bin TERM=xterm $* bash --norc --noprofile"
  trap cleanup EXIT
}
cleanup() { tmux -L "$sess" kill-server 2>/dev/null; rm -rf "$work"; }
keys() { tmux -L "$sess" send-keys -t "$sess" "$@"; }
pane() { tmux -L "$sess" capture-pane -t "$sess" -p "$@"; }
wait_for() {   # wait_for TEXT: up to 10 s for TEXT on the screen
  for _ in $(seq 1 100); do pane | grep -q -F -- "$1" && return 0; sleep 0.1; done
  return 1
}
# show_modes: the shell prints which of icanon and echo are on.
show_modes() {
  keys "stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo -e -icanon -e -echo | tr '\\n' ' '; echo" Enter
  sleep 0.5
}
