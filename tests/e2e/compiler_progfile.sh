#!/usr/bin/env bash
# Program text files: lines and their ends, the notices, the error report with the
# last three lines and the line number, autostart, in, paced compilation keys.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# the part of the output after the compile notice of the first file
section() { sed -n '/^YOUR PC IS COMPILING /,$p' "$work/got" | tail -n +2 > "$work/got.s"; mv "$work/got.s" "$work/got"; }
compiled="             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. "
report() {   # LINE3 LINE2 LINE1 NUMBER NAME
  printf '%s\n' " " " " "         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! " \
    "    $1" "    $2" ">>> $3" "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE $4 IN " "$5 " \
    "     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM.." \
    "     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! " \
    "     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT." \
    "     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:"
}
healed=("     " "SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) ")

# three lines, the middle one empty; the name is found whatever its case
put_file PROG.TXT $'1 2\n\nadd (ln\n'
run $'xo\n' prog
section
expect "three lines" "" "3" "$compiled" "" "" "" ""
grep -a -q -x -F "THE KORVA871 LANGUAGE COMPILER AND PERFORMER IS ON! " "$work/got" && fail "notice order"

# CR LF, LF and CR line ends give the same lines: the error is on line 3 each time
for ends in $'\r\n' $'\n' $'\r'; do
  put_file Prog.txt "1 2${ends}${ends}add xyzzy (ln${ends}4 (ln${ends}"
  run $'xo\n' PROG
  section
  expect "line ends $(printf '%q' "$ends")" "" "${healed[@]}" "$(report "1 2" "" "add xyzzy (ln" 3 PROG)" \
    "$compiled" "" "" "" ""
done

# autostart defined by the file is performed once at its end, after a clear screen
put_file PROG.TXT $'//sublime autostart :started (ln super|\n:last (ln\n'
run $'xo\n' PROG
section
expect "autostart" "" "last" "started"
sed -n '/^last/,/^started/p' "$work/out.raw" | grep -a -q $'\f' || fail "autostart after a clear screen"

# a second file without a new autostart prints the COMPILED! line, the older one stays
put_file PROG.TXT $'//sublime autostart :started (ln super|\n'
put_file TWO.TXT $'2 (ln\n'
run $':two in\nautostart\nxo\n' PROG
section
expect "no new autostart" "" "started" "" "" "THE KORVA871 LANGUAGE COMPILER AND PERFORMER IS ON! " "" \
  "YOUR PC IS COMPILING two NOW.." "" "2" "$compiled" "" "" "" "" "started"

# an error when an autostart exists: the report stays, COMPILED! follows, nothing runs
put_file PROG.TXT $'//sublime autostart :started (ln super|\n5 (ln\nnosuchword\n6 (ln\n'
run $'autostart\nxo\n' PROG
section
expect "report with an autostart" "" "5" "${healed[@]}" \
  "$(report "//sublime autostart :started (ln super|" "5 (ln" "nosuchword" 3 PROG)" \
  "$compiled" "" "" "" "" "started"
tail -c +"$(grep -a -b -o 'CREATIVE PROGRAM' "$work/out.raw" | cut -d: -f1)" "$work/out.raw" \
  | head -c 2000 | grep -a -q $'\f' && fail "the report was cleared away"

# a failed in inside a file: the message, the rest of its line, and the first file
# goes on with its own line numbers and name
put_file PROG.TXT $'1 (ln\n:nofile in 5 (ln\n2 (ln\nxyzzy\n3 (ln\n'
run $'xo\n' PROG
section
expect "failed in during a file" "" "1" "" "" "THE KORVA871 LANGUAGE COMPILER AND PERFORMER IS ON! " "" \
  "YOUR PC IS COMPILING nofile NOW.." "" " " "     nofile   <<< IS THAT A KORVA871 PROGRAM?  " " " "5" "2" \
  "${healed[@]}" "$(report ":nofile in 5 (ln" "2 (ln" "xyzzy" 4 PROG)" "$compiled" "" "" "" ""

# in inside a file switches to the new file: the rest of the first is not read
put_file PROG.TXT $'1 (ln :next in 7 (ln\n2 (ln\n'
put_file NEXT.TXT $'3 (ln\nxyzzy\n'
run $'xo\n' PROG
section
expect "in switches files" "" "1" "" "" "THE KORVA871 LANGUAGE COMPILER AND PERFORMER IS ON! " "" "YOUR PC IS COMPILING next NOW.." "" \
  "3" "${healed[@]}" "$(report "" "3 (ln" "xyzzy" 2 next)" "$compiled" "" "" "" ""

# in with an empty stack does nothing; a missing file at the keyboard: the message
run $'in 8 (ln\n:gone in 9 (ln\nxo\n'
contains "in at the keyboard" "8" "YOUR PC IS COMPILING gone NOW.." " " "     gone   <<< IS THAT A KORVA871 PROGRAM?  " " " "9"

# paced compilation: q ends the file, the line just read still runs, no autostart
put_file PROG.TXT $'compilepaused //sublime autostart :started (ln super|\n2 (ln\n3 (ln\n'
run $'qxo\n' PROG
section
expect "q stops a paced file" "" "2" "xo"
# a blank pauses until the next key; q then stops as well
put_file PROG.TXT $'compilepausedalittle 1 (ln\n2 (ln\n3 (ln\n'
run $' qxo\n' PROG
section
expect "blank then q" "" "1" "$compiled" "" "" "" "" "2" "xo"

# visible compilation shows each non-empty line before it runs
put_file PROG.TXT $'visiblecompilation\n4 (ln\n\ninvisiblecompilation 5 (ln\n'
run $'xo\n' PROG
contains "visible compilation" "4 (ln" "4" "invisiblecompilation 5 (ln" "5" "$compiled"

# a long remark still open at the end: the notice, a key, then COMPILED!
put_file PROG.TXT $'1 (ln **** 2 (ln\n3 (ln\n'
run $'kxo\n' PROG
contains "open long remark" "1" "PROGRAM COMPILED BUT ON COMPLETION IS STILL IN COMMENTARY MODE." \
  "The mode **** is on; it require a { somewhere, inserted." "$compiled"

finish
