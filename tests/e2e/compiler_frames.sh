#!/usr/bin/env bash
# Nested calls, the frames of 11 simple-stack cells, the return stack, exit, rme,
# and a reset deep inside a performance.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# each level has its own 11 slots: a callee's n1 is 11 cells above its caller's
run $'//sublime fb n1 (ln 7 >n1 n1 (ln super|\n//sublime fa 42 >n1 fb n1 (ln super|\nfa\n~5 n1 (ln\nxo\n'
expect "slots per level" "1" "7" "42" "5"

# performed from the prompt with an empty simple stack, n11 is cell 1 and n1 cell 11
run $'~5 ~6 ~7 ~8 ~9 ~10 ~11 ~12 ~13 ~14 ~15 freshsimple\n//sublime w1 n11 (ln n1 (ln super|\nw1\nxo\n'
expect "the worked example" "5" "15"

# a simple value pushed by a function lies 11 cells above the prompt's new top
run $'//sublime p1 ~9 super|\n//sublime p2 n1 (ln super|\np1 p2 (lns\nxo\n'
expect "value above the top" "9" "1"

# returnstk inside two levels: the cell in r1, then the cell in r2 that called it
run $'//sublime r1 returnstk super|\n//sublime r2 r1 super|\nr2\n:r1 warpaddress 4 add (ln :r2 warpaddress 4 add (ln\nreturnstk exit returnstk\nxo\n'
got1=$(sed -n 2p "$work/got"); got2=$(sed -n 3p "$work/got")
want1=$(sed -n 4p "$work/got"); want2=$(sed -n 5p "$work/got")
[ "$(sed -n 1p "$work/got")" = " " ] || fail "returnstk starts with a blank line"
[ -n "$got1" ] && [ "$got1" = "$want1" ] || fail "top return entry: '$got1' vs '$want1'"
[ -n "$got2" ] && [ "$got2" = "$want2" ] || fail "second return entry: '$got2' vs '$want2'"
[ "$(sed -n '6,$p' "$work/got")" = $' \n ' ] || fail "returnstk at the prompt, exit at the prompt"

# exit inside a counted loop ends the function and leaves limit and counter behind
run $'//sublime fr1 n1 (ln n2 (ln super|\n//sublime ex3 5 for// n1 3 intequal maybe// exit |on :body (ln |next :never (ln super|\nex3 fr1\nxo\n'
expect "exit in a loop" "body" "body" "3" "5"

# rme: the rest of f runs at g's level (g's slots) and g's rest is skipped
run $'//sublime f2 :f1 (ln rme n1 (ln super|\n//sublime g2 77 >n1 f2 :g2 (ln super|\ng2 :next (ln\nrme :prompt (ln\nxo\n'
expect "rme" "f1" "77" "next" "prompt"

# a reset three levels down ends every level and the loop around them
run $'//sublime d3 :a (ln chichi :b (ln super|\n//sublime d2 d3 :c (ln super|\n//sublime d1 3 for// d2 |next :d (ln super|\n//sublime probe n1 (ln n11 (ln super|\n~4 d1 :rest (ln\nprobe\nxo\n'
expect "reset deep inside" "a" "1" "1"

# an error inside a function performed from a loop: its message, then nothing more
run $'//sublime e2 for// |next super|\n//sublime e1 3 for// e2 |next super|\ne1 :y (ln\nstk\nxo\n'
expect "error in a nested function" \
  " FOR// <<<<<<<<< THE PROGRAMMER WOULD DO NICE IN SUPPLYING A NUMBER " " "

# dothis: a built-in and a defined function performed by their warp addresses
run $'2 3 :add warpaddress h (ln\n//sublime hw :hv warpaddress h n1 (ln super|\n//sublime hv 6 >n1 super|\nhw\nxo\n'
expect "warp performing" "5" "1"

# a performance stopped inside a function a warp word went into leaves no mark on
# the levels: a later walk at the same depth, sent back through returntosimple,
# goes on in its callers
run $'var bw\n//sublime bad for// |next super|\n:bad warpaddress bw >var\n//sublime viaw 5 (ln bw var> h 6 (ln super|\nviaw\n7 (ln\n//sublime c3 31 (ln returntosimple 32 (ln super|\n//sublime c2 21 (ln c3 22 (ln super|\n//sublime c1 11 (ln c2 12 (ln super|\nc1\n8 (ln\nxo\n'
expect "levels after a stop inside a warp" "5" \
  " FOR// <<<<<<<<< THE PROGRAMMER WOULD DO NICE IN SUPPLYING A NUMBER " "7" "11" "21" "31" "22" "12" "8"

finish
