#!/usr/bin/env bash
# rme hands the rest of a function to its caller's walk; number words inside definitions.
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
input="$SRC/tests/fixtures/numbers_rme.in"
prompt_run "$input"
printf '%s\n' 0 1 2 2 42 4 ' SIMPLETORETURN <<<<<<<<< NOT A CODE ADDRESS ' 3 > want.txt
if ! diff -u want.txt got.txt; then
  echo "numbers_rme: output differs"; exit 1
fi
echo "numbers_rme: ok"
