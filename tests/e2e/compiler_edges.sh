#!/usr/bin/env bash
# Edge cases of program files and definitions: keys of a paced compilation given
# as raw bytes, every byte of a failing line in the report, the pause between
# lines, a file that ends inside a definition, a literal of 255 characters.
set -u
source "$(dirname "$0")/compiler_lib.bash"

compiled="             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. "

declare -A copies=()   # NAME -> a file copied as it is into the working folder
# run_keys KEYFILE ARGS...: as run, with standard input taken byte for byte from KEYFILE
run_keys() {
  local keys=$1 f; shift
  fresh_drive
  for f in "${!copies[@]}"; do cp "${copies[$f]}" "$work/drive_c/$DRIVE_DIR/$f"; done
  copies=()
  korva_run "$keys" "$work/out.raw" "$@"
  tr -d '\f' < "$work/out.raw" | strip_echo > "$work/got"
}

# a blank pauses; the extended key that goes on is one key, its scan code (Q for
# PgDn) does not stop the file at the next line
put_file PACED.TXT $'compilepausedalittle 1 (ln\n2 (ln\n3 (ln\n4 (ln\n'
printf ' \x20\x00\x51xo\n' > "$work/keys"
run_keys "$work/keys" PACED
contains "blank, then an extended key" "1" "2" "3" "4" "$compiled"
# the same with q after the blank stops the file, the line read last still runs
printf ' \x20qxo\n' > "$work/keys"
put_file PACED.TXT $'compilepausedalittle 1 (ln\n2 (ln\n3 (ln\n4 (ln\n'
run_keys "$work/keys" PACED
contains "blank, then q" "1" "$compiled" "2"
lacks "blank, then q: no further line" "3"

# the report shows the failing line's bytes as every output does: up to a zero byte
printf '1 (ln\nab\001cd \000x\n' > "$work/zero.txt"
copies[ZERO.TXT]="$work/zero.txt"
printf ' xo\n' > "$work/keys"
run_keys "$work/keys" ZERO
contains "bytes of the line in the report" ">>> ab"$'\x01'"cd " \
  "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 2 IN " "ZERO "

# compilepaused waits 200 ms between lines, compilepausedalittle 10 ms
put_file SLOW.TXT $'compilepaused\n1 (ln\n2 (ln\n3 (ln\n4 (ln\n'
printf ' xo\n' > "$work/keys"
t0=$(date +%s%N)
run_keys "$work/keys" SLOW
t1=$(date +%s%N)
[ $(( (t1 - t0) / 1000000 )) -ge 800 ] || fail "compilepaused: 4 lines in $(( (t1 - t0) / 1000000 )) ms"
contains "compilepaused lines" "1" "2" "3" "4" "$compiled"

# a file that ends inside a definition: its autostart line and the keyboard lines
# that follow are compiled into that definition
put_file OPEN.TXT $'//sublime autostart :auto (ln super|\n//sublime open :first (ln\n'
printf ' :typed (ln super|\nopen\nxo\n' > "$work/keys"
run_keys "$work/keys" OPEN
contains "definition left open" "first" "auto" "typed"
lacks "definition left open: autostart not run at the end" "$compiled"
[ "$(grep -a -c -x 'auto' "$work/got")" = 1 ] || fail "autostart ran while the definition was open"

# a number literal of 255 characters: 250 pushed, the walk goes on after the 255th cell
digits=$(printf '7%.0s' $(seq 1 255))
printf ' //sublime lit\n%s\n:after super|\nlit (ln length (ln\nxo\n' "$digits" > "$work/keys"
run_keys "$work/keys"
contains "255-character literal" "after" "250"

finish
