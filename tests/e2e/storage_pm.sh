#!/usr/bin/env bash
# A program file makes a matrix, fills it from a page, writes both pm forms, reads
# them back and walks it; a reset inside a walk leaves the matrix as it was.
set -u
source "$(dirname "$0")/storage_lib.bash"
cp "$SRC/tests/fixtures/storage_pm.txt" "$dir/storage_pm.txt"
cp "$SRC/tests/fixtures/storage_page.txt" "$dir/page.txt"
printf ' }boom} ? m var> forpm 1 seerow\n1 seerow\n' > "$work/in.txt"
run_program storage_pm -e '/^}boom}/d' -e '/^1 seerow$/d'
page='104, 101, 108, 108, 111, 32, 0, 0, 0, 0
119, 111, 114, 108, 100, 32, 97, 103, 97, 105
110, 32, 0, 0, 0, 0, 0, 0, 0, 0
112, 113, 114, 0, 0, 0, 0, 0, 0, 0
32, 0, 0, 0, 0, 0, 0, 0, 0, 0'
{
  echo 1; echo "$page"; echo y; echo y
  echo -1; echo "$page"
  echo 1; echo "$page"
  echo 99
  echo '208, 202, 216, 216, 222, 64, 0, 0, 0, 0'
  echo '209, 203, 217, 217, 223, 65, 0, 0, 0, 0'
  echo '    NOT A WARP ADDRESS: NOTHING PERFORMED.  '
  echo '209, 203, 217, 217, 223, 65, 0, 0, 0, 0'
} > want.txt
fail=0
diff -u want.txt got.txt || { echo "storage_pm: output differs"; fail=1; }
printf 'hello \r\nworld agai\r\nn \r\npqr\r\n \r\n' > want_page.txt
cmp want_page.txt "$dir/out.txt" || { echo "storage_pm: character page differs"; fail=1; }
head -6 "$dir/outnum.txt" > got_num.txt
printf '1\r\n1\r\n104\r\n1\r\n2\r\n101\r\n' > want_num.txt
cmp want_num.txt got_num.txt || { echo "storage_pm: number triples differ"; fail=1; }
[ "$(grep -c . "$dir/outnum.txt")" = 66 ] || { echo "storage_pm: expected 22 triples"; fail=1; }
[ $fail = 0 ] && echo "storage_pm: ok"
exit $fail
