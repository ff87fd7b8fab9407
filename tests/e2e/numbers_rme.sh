#!/usr/bin/env bash
# rme hands the rest of a function to its caller's walk; number words inside definitions.
set -u
BUILD=$(cd "$1" && pwd); SRC=$(cd "$2" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp -r "$BUILD/drive_c" "$work/drive_c"
input="$SRC/tests/fixtures/numbers_rme.in"
cd "$work"
KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" < "$input" > out.raw 2>/dev/null
sed -e 's/\xb2\x08//g' -e 's/ \x08//g' -e 's/\x0c//g' -e '1s/^HI //' out.raw > out.txt
sed -e '1s/^ //' "$input" > typed.txt
grep -v -x -F -f typed.txt out.txt > got.txt
printf '%s\n' 0 1 2 2 42 4 ' SIMPLETORETURN <<<<<<<<< NOT A CODE ADDRESS ' 3 > want.txt
if ! diff -u want.txt got.txt; then
  echo "numbers_rme: output differs"; exit 1
fi
echo "numbers_rme: ok"
