#!/usr/bin/env bash
# The control-flow words: counted loops, head-test loops, two-way branches,
# endless loops with exits, goto labels; their aliases and their messages.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# counted loops: 3 turns with the counter as n1, 0 / -2 / a non-number skip the body
# and leave nothing on the simple stack; nested loops see the outer counter as n3
run $'//sublime c3 3 for// n1 (ln |next super|\n//sublime c0 0 for// :x (ln |next -2 f// :y (ln |n :abc for// :z (ln |next super|\n//sublime cn 2 for// 3 for// n3 n1 concat (ln |next |next super|\nc3 c0 simplestk\ncn\nxo\n'
expect "counted loops" "1" "2" "3" " " " " "11" "12" "13" "21" "22" "23"

run $'for// :after (ln\n//sublime bn |next super|\nxo\n'
expect "counted loop misuse" "    PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  " \
  "    USE |NEXT ONLY AFTER FOR//, PLEASE...  " "  EXITED DEFINE FUNC.  " \
  "  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT "
run $'|next\nxo\n'
expect "|next outside" "    USE FOR// |NEXT INSIDE FUNCTIONS ONLY, PLEASE...  "

# head-test loop, and its aliases; an empty stack at the test leaves the loop
run $'//sublime hw ~0 onwards// incn1 n1 4 intlessthan |check| n1 (ln |afresh :done (ln super|\n//sublime ha ~0 o// incn1 n1 3 intlessthan |c| n1 (ln |a super|\n//sublime he onwards// |check| :never (ln |afresh :out (ln super|\nhw ha he\nxo\n'
expect "head-test loops" "1" "2" "3" "done" "1" "2" "out"
run $'|check|\n//sublime h2 |check| super|\n//sublime h3 onwards// |afresh super|\n|afresh\nxo\n'
contains "head-test loop messages" "    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  " \
  "    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  " "    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  " \
  "    USE  |AFRESH  INSIDE FUNCTIONS ONLY, PLEASE...  "

# two-way branch: only "y" is yes; no text is no and pops nothing; aliases
run $'//sublime br maybe// :yes (ln |or| :no (ln |on super|\n//sublime b1 = :one (ln == :two (ln === super|\n//sublime b0 maybe// :first (ln |on :after (ln super|\ny br n br :Y br :yes br br\ny b1 :n b1\n:keep n b0 (ln\nxo\n'
expect "two-way branches" "yes" "no" "no" "no" "no" "one" "two" "after" "keep"
run $'|or|\n|on\nmaybe//\n//sublime m2 |or| super|\n//sublime m3 |on super|\nxo\n'
contains "two-way branch messages" "    USE  MAYBE// |OR| |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE  |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE   MAYBE//   INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE   |OR|   AFTER  MAYBE// ,  PLEASE...  " "    USE   |ON   AFTER   MAYBE// PLEASE...  "

# a branch inside a loop inside a branch
run $'//sublime mix maybe// 4 for// n1 2 intequal maybe// :two (ln |or| n1 (ln |on |next |or| :none (ln |on super|\ny mix n mix\nxo\n'
expect "nested constructs" "1" "two" "3" "4" "none"

# endless loop: both exits land after |gototrust; |newtrust| goes back to the start
run $'//sublime tw ~0 trust// incn1 n1 2 intequal maybe// |gotonexttrust| |on n1 5 intequal maybe// |gnt| |on n1 (ln |gototrust :out (ln super|\n//sublime tn ~0 t// incn1 n1 (ln n1 3 intlessthan maybe// |nt| |on |gnt| |gt :end (ln super|\ntw\n~1 tw\ntn\nxo\n'
expect "endless loops" "1" "out" "1" "out" "1" "2" "3" "end"
run $'trust//\n|gotonexttrust|\n|newtrust|\n|gototrust\n//sublime t2 |gototrust super|\n//sublime t3 |gnt| super|\n//sublime t4 |nt| super|\nxo\n'
contains "endless loop messages" "    USE TRUST// INSIDE FUNCTIONS ONLY, PLEASE...  " \
  "    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE |NEWTRUST| INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  " \
  "    USE |GOTOTRUST AFTER TRUST// ,  PLEASE...  " \
  "    USE |GOTONEXTTRUST| AFTER TRUST//,  PLEASE...  " \
  "    USE |NEWTRUST AFTER TRUST// HEALED  PLEASE...  "

# goto labels: a forward jump lands on the second placing; goup loops; four labels
run $'//sublime g1 goforward1 :a (ln golabel1: :b (ln golabel1: :c (ln super|\n//sublime g2 ~0 golabel3: incn1 n1 (ln n1 3 intlessthan maybe// goup3 |on goforward4 :x (ln golabel4: :d (ln super|\ng1 g2\nxo\n'
expect "goto labels" "c" "1" "2" "3" "d"
run $'//sublime g3 goup1 super|\n//sublime g4 golabel2: goforward2 super|\ngolabel3:\ngoforward4\ngoup2\nxo\n'
contains "goto label messages" "   IN THIS CASE, GOFORWARD1 WOULD SEEM MORE CORRECT, NO? " \
  "   IN THIS CASE, GOUP2 WOULD SEEM MORE CORRECT, NO? " \
  "   GOLABEL3: IS FOR USE INSIDE A DEFINITION, PLEASE. " \
  "   GOFORWARD4 IS FOR USE INSIDE A DEFINITION, PLEASE. " \
  "   GOUP2 IS FOR USE INSIDE A DEFINITION, PLEASE. "

finish
