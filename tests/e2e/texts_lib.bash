# Shared steps of the texts_*.sh end-to-end tests (sourced, not a test itself).
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

# A fresh drive C: for every run.
fresh_drive() { copy_drive; }

# run NAME: standard input from $work/NAME.in (a blank first), output in NAME.raw,
# the last screen dump in NAME.dump.
run() {
  local name=$1; shift
  fresh_drive
  [ -n "${FIXTURES:-}" ] && cp $FIXTURES "$work/drive_c/"
  ( cd "$work" && env "$@" KORVA871_C="$work/drive_c" KORVA871_SCREEN_DUMP="$work/$name.dump" \
      timeout 20 "$BUILD/KORVA871" < "$work/$name.in" > "$work/$name.raw" 2>/dev/null )
}

# The words' output without the line editor's echo: glyphs and backspaces go,
# and the echoed input lines are dropped.
clean() {
  local name=$1
  strip_echo -e '1s/^\x0c*HI //' "$work/$name.raw" > "$work/$name.txt"
  sed -e '1s/^ //' "$work/$name.in" > "$work/$name.typed"
  grep -a -v -x -F -f "$work/$name.typed" "$work/$name.txt" > "$work/$name.got" || true
}

# expect NAME FILE-WITH-WANT: compare and count a failure.
expect() {
  local what=$1 want=$2 got=$3
  if ! diff -u "$want" "$got" > "$work/diff.txt"; then
    echo "FAIL: $what"; cat -A "$work/diff.txt" | head -60; fails=$((fails + 1))
  fi
}

finish() {
  if [ "$fails" -ne 0 ]; then echo "$fails case(s) failed"; exit 1; fi
  echo "all cases passed"; exit 0
}
