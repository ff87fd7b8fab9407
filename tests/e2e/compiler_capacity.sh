#!/usr/bin/env bash
# Capacities of the performer and the compiler: return stack, simple-stack frames,
# the compile buffer and the function table end in a message and the reset.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# a function that performs itself through its warp address until the return stack is full
run $'var me\n//sublime deep me var> h super|\n:deep warpaddress me >var\ndeep :no (ln\n:ok (ln\nxo\n'
expect "return stack full" "    RETURN STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  " "ok"

# each level holds values as well: the simple stack runs out first
run $'var me\n//sublime heavy ~1 ~1 ~1 ~1 ~1 ~1 ~1 ~1 ~1 ~1 me var> h super|\n:heavy warpaddress me >var\nheavy\n:ok (ln\nxo\n'
expect "simple stack full" "    SIMPLE STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  " "ok"

# 1,000 functions, each calling the one before: 909 levels of 11 cells fit, not 1,000
prog=$'//sublime c1 :bottom (ln super|\n'
for i in $(seq 2 1000); do prog+="//sublime c$i c$((i - 1)) super|"$'\n'; done
prog+=$'c900\nc1000 :not (ln\n'
put_file DEEP.TXT "$prog"
run $':ok (ln\nxo\n' DEEP
contains "nesting deeper than the frames" "bottom" "    SIMPLE STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  " \
  ">>> c1000 :not (ln" "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 1002 IN " "ok"

# a definition of 10,001 cells fits the compile buffer; one more cell does not
body() { local n=$1 line="" out=""; for i in $(seq 1 "$n"); do line+="{ "; if [ $((i % 100)) -eq 0 ]; then out+="$line"$'\n'; line=""; fi; done; printf '%s%s' "$out" "$line"; }
put_file FIT.TXT "//sublime fits"$'\n'"$(body 9999)"$'\nsuper|\nfits :fitted (ln\n'
run $'xo\n' FIT
contains "10,001 cells" "fitted"
put_file LONG.TXT "//sublime toolong"$'\n'"$(body 10000)"$'\nsuper|\n'
run $'toolong\n:ok (ln\nxo\n' LONG
contains "10,002 cells" "    FUNCTION TOO LONG: MORE THAN 10001 CELLS.  " \
  "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 102 IN " "PLEASE TYPE DOCS FOR MANUAL  " "ok"

# 5,556 functions fit the table; the 5,557th is refused
prog=""
for i in $(seq 1 5557); do prog+="//sublime d$i super|"$'\n'; done
put_file MANY.TXT "$prog"
run $'d5556 :last (ln\nd5557\nxo\n' MANY
contains "function table" "    TOO MANY FUNCTIONS.  " "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 5557 IN " \
  "last" "PLEASE TYPE DOCS FOR MANUAL  "

finish
