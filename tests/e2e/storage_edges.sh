#!/usr/bin/env bash
# Edge cases of the slot, variable, raw memory, array and matrix words, typed by
# name in a program file: each line prints what it leaves.
set -u
source "$(dirname "$0")/storage_lib.bash"
cp "$SRC/tests/fixtures/storage_edges.txt" "$dir/storage_edges.txt"
# a page of DOS lines: an empty line, a tab and a code above 127
printf 'pqr\r\nstu\r\n\r\n\tx\310y\n' > "$dir/two.txt"
printf ' \n' > "$work/in.txt"
run_program storage_edges -e '/^Bad command/d'
want=(
  # slots
  0 0   10 0   7 1 1   5 1 9   5 9 1 9   0   12 0 -7   10 20 30   30 20 10
  b a 30   c b a 2   -2147483648 5 2 1   2 1   1 10 10 9 0
  # variables
  7 8 5   y n y   z 5 z   -3 0   41 99   y   5   0 hello 0
  # fills
  9 0   -56 9   -56   -1   65 0
  # raw memory
  7 0 16   4 4   44 -1 -56   200 7   0 -1   0 0   z z z 5
  # integer arrays
  3 '0, 0, 0'   0 0   '1, 1, 1, 1, 1, 1, 1, 1, 1, 1'   '0, 0, 0, 0, 0, 0, 0, 0, 0, 0'   '0, 0, 0'
  '3, 3, 3, 3'   b a
  # matrices
  0 7 0   '5, 0, 0, 0' '0, 0, 0, 9' '9, 0, 11, 0'   '5, 0, 0, 0' '0, 0, 0, 9' '9, 0, 11, 0'
  y 1 -5   1 '112, 113, 114, 0' '115, 116, 117, 0' '32, 0, 0, 0' '32, 120, 32, 121' '32, 0, 0, 0'
  -1 0 '112, 113, 114, 0'   y
)
printf '%s\n' "${want[@]}" > want.txt
fail=0
diff -u want.txt got.txt || { echo "storage_edges: output differs"; fail=1; }
printf '2\r\n3\r\n-5\r\n' | cmp - "$dir/m2.num" || { echo "storage_edges: number triples differ"; fail=1; }
printf 'pqr\r\nstu\r\n \r\n x y\r\n \r\n' | cmp - "$dir/two.out" || { echo "storage_edges: page differs"; fail=1; }
[ $fail = 0 ] && echo "storage_edges: ok"
exit $fail
