#!/usr/bin/env bash
# Real printing on the rich stack, the real reader through stktorich, and the
# number words under their other names, typed at the prompt.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
input="$SRC/tests/fixtures/numbers_printing.in"
prompt_run "$input"
# (the echo of a 255-character line leaves an empty line of its own)
sed -i -e '/^$/d' got.txt
cat > want.txt <<'WANT'
2.71828182846
2
3
9.999995e-07
100
1e+20
0.3
0
2.53
1
7
0.25
1024
7
3
-2
3
2
0
-3
2
-2147483648
NaN
-Inf
Inf
NaN
-Inf
1e-05
1.23456789012e+12
1200000
1.23
-2
7
1e+20
0
0.333333333333
1024
-5
-2147483648
-2147483648
0
1
8
9
21
 
n
7
 
y
5
0
y
WANT
if ! diff -u want.txt got.txt; then
  echo "numbers_printing: output differs"; exit 1
fi
echo "numbers_printing: ok"
