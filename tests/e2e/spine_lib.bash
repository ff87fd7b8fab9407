# Shared steps of the spine_*.sh end-to-end tests (sourced, not a test itself).
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

# korva INPUT [ARGS...]: a fresh drive C:, standard input INPUT (its first byte must
# be the dropped key), output in $work/out.raw, its echo-free form in $work/out,
# the command log in $work/log, the exit code in $rc.
korva() {
  local input=$1; shift
  rm -f "$work/log"
  fresh_drive
  [ -n "${PROGRAM:-}" ] && printf '%s' "$PROGRAM" > "$dir/${PROGNAME:-PROG}.TXT"
  # the exit batch file of r and w
  printf '@echo off\r\n' > "$dir/KORVAEND.BAT"
  printf '%s' "$input" > "$work/in"
  korva_env=(KORVA871_COMMAND_LOG="$work/log")
  korva_run "$work/in" "$work/out.raw" "$@"
  # the line editor's cursor glyph and its erasing go; form feeds of cleared screens go
  strip_echo -e 's/\x0c//g' "$work/out.raw" > "$work/out"
  touch "$work/log"
}


# has TEXT: the output holds the line TEXT exactly.
has_line() { grep -a -q -x -F -- "$1" "$work/out" || fail "no line '$1' in output"; }
lacks_line() { ! grep -a -q -x -F -- "$1" "$work/out" || fail "unexpected line '$1' in output"; }
lacks() { ! grep -a -q -F -- "$1" "$work/out" || fail "unexpected '$1' in output"; }

# expect_out WANT: the output after the greeting line equals WANT.
expect_block() {
  local what=$1 want=$2
  printf '%s' "$want" > "$work/want"
  if ! diff -u "$work/want" "$work/got" > "$work/diff"; then
    fail "$what"; cat -A "$work/diff" | head -40
  fi
}

expect_log() {
  local what=$1 want=$2
  printf '%s' "$want" > "$work/want"
  grep -a '^CMD ' "$work/log" | sed 's/^CMD //' > "$work/got"
  expect_block "$what (command log)" "$(cat "$work/want")
"
}


# expect_file WHAT: $work/got equals $work/want, byte for byte.
expect_file() {
  if ! diff -u "$work/want" "$work/got" > "$work/diff"; then
    fail "$1"; cat -A "$work/diff" | head -40
  fi
}
