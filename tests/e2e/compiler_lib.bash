# Shared steps of the compiler_*.sh end-to-end tests (sourced, not a test itself).
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
DRIVE_DIR=marlo/marlovan
KORVA_TIMEOUT=30

# run INPUT [ARGS...]: a fresh drive C: with the files given by put_file, standard
# input INPUT (after the dropped first key), the output without echoed lines in
# $work/got, the whole output in $work/out.
run() {
  local input=$1; shift
  fresh_drive
  printf ' %s' "$input" > "$work/in"
  korva_run "$work/in" "$work/out.raw" "$@"
  tr -d '\f' < "$work/out.raw" | strip_echo -e '1s/^HI //' > "$work/out"
  drop_typed "$work/in" "$work/out" "$work/got"
}


# expect WHAT WANT: the output without echoes equals WANT (lines, newline-ended).
expect() {
  local what=$1
  printf '%s\n' "${@:2}" > "$work/want"
  if ! diff -u "$work/want" "$work/got" > "$work/diff"; then
    fail "$what"; head -60 "$work/diff" | cat -A
  fi
}

# contains WHAT LINE...: each line appears in the output, in this order.
contains() {
  local what=$1; shift
  local rest; rest=$(cat "$work/got")
  local l
  for l in "$@"; do
    if ! grep -a -q -x -F -- "$l" <<<"$rest"; then
      fail "$what: no line '$l'"; return
    fi
    rest=$(printf '%s\n' "$rest" | awk -v l="$l" 'found {print} $0 == l && !found {found=1}')
  done
}

lacks() {
  local what=$1; shift
  local l
  for l in "$@"; do
    if grep -a -q -F -- "$l" "$work/got"; then fail "$what: unexpected '$l'"; fi
  done
}
