# xvfb_display SIZE FILE [SECONDS]: starts an Xvfb of our own (the server picks a free
# number and writes it to FILE), exports DISPLAY and XVFB_PID; returns 1 when no display
# came within SECONDS (default 10) or the server ended. -noreset: the server stays up between clients. Sourced by the tests and
# the benchmarks.
xvfb_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -noreset 3>"$2" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq $((${3:-10} * 10))); do
    [ -s "$2" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$2" ] || return 1
  export DISPLAY=":$(head -n 1 "$2")"
}
