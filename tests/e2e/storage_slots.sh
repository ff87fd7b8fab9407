#!/usr/bin/env bash
# Slots and variables inside definitions, variable definers, raw memory round trips.
set -u
BUILD=$(cd "$1" && pwd); SRC=$(cd "$2" && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp -r "$BUILD/drive_c" "$work/drive_c"
cp "$SRC/tests/fixtures/storage_slots.txt" "$work/drive_c/marlo/marlovan/storage_slots.txt"
printf ' COUNT var> (ln\n' > "$work/in.txt"
cd "$work"
KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" storage_slots < in.txt > out.raw 2>/dev/null
sed -e 's/\xb2\x08//g' -e 's/ \x08//g' -e 's/\x0c//g' out.raw > out.txt
sed -n '/COMPILING storage_slots NOW\.\./,$p' out.txt | sed -e '1d' -e '/^ *$/d' -e '/COMPILED!/d' \
  -e '/^COUNT var>/d' > got.txt
printf '%s\n' 1 1 6 5 3 13 123 'hello there' 3 0 8 7 hello 44 255 0 4 0 '1, 1, 1, 1' 13 > want.txt
if ! diff -u want.txt got.txt; then
  echo "storage_slots: output differs"; exit 1
fi
echo "storage_slots: ok"
