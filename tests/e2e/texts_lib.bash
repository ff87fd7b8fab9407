# Shared steps of the texts_*.sh end-to-end tests (sourced, not a test itself).
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

# run NAME: standard input from $work/NAME.in (a blank first), output in NAME.raw,
# the last screen dump in NAME.dump.
run() {
  local name=$1; shift
  fresh_drive
  [ -n "${FIXTURES:-}" ] && cp $FIXTURES "$work/drive_c/"
  korva_env=("$@" KORVA871_SCREEN_DUMP="$work/$name.dump")
  korva_run "$work/$name.in" "$work/$name.raw"
}

# The words' output without the line editor's echo: glyphs and backspaces go,
# and the echoed input lines are dropped.
clean() {
  local name=$1
  strip_echo -e '1s/^\x0c*HI //' "$work/$name.raw" > "$work/$name.txt"
  drop_typed "$work/$name.in" "$work/$name.txt" "$work/$name.got"
}

# expect NAME FILE-WITH-WANT: compare and count a failure.
expect() {
  local what=$1 want=$2 got=$3
  if ! diff -u "$want" "$got" > "$work/diff.txt"; then
    echo "FAIL: $what"; cat -A "$work/diff.txt" | head -60; fails=$((fails + 1))
  fi
}
