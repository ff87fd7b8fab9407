# Shared steps of the compiler_*.sh end-to-end tests (sourced, not a test itself).
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
DRIVE_DIR=marlo/marlovan

# put_file NAME CONTENT: a file in the working folder of the next run.
declare -A files=()
put_file() { files["$1"]=$2; }

# fresh_drive: a fresh drive C: with the files given by put_file in the working folder.
fresh_drive() {
  copy_drive
  mkdir -p "$work/drive_c/$DRIVE_DIR"
  local f
  for f in "${!files[@]}"; do printf '%s' "${files[$f]}" > "$work/drive_c/$DRIVE_DIR/$f"; done
  files=()
}

# run INPUT [ARGS...]: a fresh drive C: with the files given by put_file, standard
# input INPUT (after the dropped first key), the output without echoed lines in
# $work/got, the whole output in $work/out.
run() {
  local input=$1; shift
  fresh_drive
  printf ' %s' "$input" > "$work/in"
  ( cd "$work" && KORVA871_C="$work/drive_c" timeout 30 "$BUILD/KORVA871" "$@" \
      < "$work/in" > "$work/out.raw" 2>/dev/null ) || true
  tr -d '\f' < "$work/out.raw" | strip_echo -e '1s/^HI //' > "$work/out"
  printf '%s' "$input" | sed -e 's/\r$//' > "$work/typed"
  # lines typed at the keyboard come back as their echo; drop them
  grep -a -v -x -F -f "$work/typed" "$work/out" > "$work/got" || true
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

finish() {
  if [ "$fails" -ne 0 ]; then echo "$fails failure(s)"; exit 1; fi
  echo "all passed"
}
