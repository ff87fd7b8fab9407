# Shared steps of the files_*.sh end-to-end tests (sourced, not a test itself): a
# fresh drive C:, lines typed at the prompt, and byte checks of the files written.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
fresh_drive
KORVA_TIMEOUT=60

# files_run LINES: KORVA871 on the drive with LINES typed (then xo), run in $work;
# got.txt holds what it printed, without the echo, the greeting and the typed lines.
files_run() {
  printf ' %s\nxo\n' "$1" > "$work/in.txt"
  cd "$work"
  korva_run in.txt out.raw
  strip_echo -e 's/\x0c//g' -e '1s/^HI //' out.raw > out.txt
  drop_typed in.txt out.txt got.txt
}

# expect_bytes NAME FILE FORMAT [ARGS...]: FILE holds exactly the bytes printf makes.
expect_bytes() {
  local name=$1 file=$2; shift 2
  printf "$@" > "$work/want.bin"
  if [ ! -e "$file" ]; then fail "$name: $file was not written"; return; fi
  cmp -s "$work/want.bin" "$file" || fail "$name: $(od -c "$file" | head -4 | tr '\n' ' ')"
}

# expect_missing NAME FILE: nothing was written under that name.
expect_missing() { [ ! -e "$2" ] || fail "$1: $2 was written"; }

# expect_got NAME WANT...: got.txt holds exactly the lines WANT.
expect_got() {
  local name=$1; shift
  printf '%s\n' "$@" > "$work/want.txt"
  diff -u "$work/want.txt" "$work/got.txt" > "$work/diff.txt" || { fail "$name: output differs"; cat "$work/diff.txt"; }
}
