#!/usr/bin/env bash
# Number, real and truth words on the four stacks, typed at the prompt.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
input="$SRC/tests/fixtures/numbers_stacks.in"
prompt_run "$input"
cat > want.txt <<'WANT'
5
 
-4
2.5
abc
7
 
-1e+20
2.5
 
 
13  5   
 
 
-3  4   
-5368709120
 
 
2.5
 
 
13  5   
 
 
-3  4   
 
-1
-4
1
1
1200000
0.3333333333332.5
y
WANT
if ! diff -u want.txt got.txt; then
  echo "numbers_stacks: output differs"; exit 1
fi
echo "numbers_stacks: ok"
