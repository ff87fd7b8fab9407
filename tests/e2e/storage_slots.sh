#!/usr/bin/env bash
# Slots and variables inside definitions, variable definers, raw memory round trips.
set -u
source "$(dirname "$0")/storage_lib.bash"
cp "$SRC/tests/fixtures/storage_slots.txt" "$dir/storage_slots.txt"
printf ' COUNT var> (ln\n' > "$work/in.txt"
run_program storage_slots -e '/^COUNT var>/d'
printf '%s\n' 1 1 6 5 3 13 123 'hello there' 3 0 8 7 hello 44 255 0 4 0 '1, 1, 1, 1' 13 > want.txt
if ! diff -u want.txt got.txt; then
  echo "storage_slots: output differs"; exit 1
fi
echo "storage_slots: ok"
