#!/usr/bin/env bash
# Number, real and truth words on the four stacks, typed at the prompt.
set -u
BUILD=$(cd "$1" && pwd); SRC=$(cd "$2" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp -r "$BUILD/drive_c" "$work/drive_c"
input="$SRC/tests/fixtures/numbers_stacks.in"
cd "$work"
KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" < "$input" > out.raw 2>/dev/null
# drop the cursor glyphs and clears of the line editor, then the echoed lines
sed -e 's/\xb2\x08//g' -e 's/ \x08//g' -e 's/\x0c//g' -e '1s/^HI //' out.raw > out.txt
sed -e '1s/^ //' "$input" > typed.txt
grep -v -x -F -f typed.txt out.txt > got.txt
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
