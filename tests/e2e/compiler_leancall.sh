#!/usr/bin/env bash
# Built-in words called lean and warp words performed inside the walk: the frames,
# return entries, resets and refusals a program sees stay those of the full call.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# a function performed by h from a function: its own slots 22 cells up, its return
# entries its own cell and the warp word's entry, the caller's slots kept
run $'//sublime hv returnstk n1 (ln 6 >n1 n1 (ln super|\n//sublime hw 42 >n1 :hv warpaddress h n1 (ln super|\nhw\n:hv warpaddress 4 add (ln :h warpaddress 4 add (ln\nxo\n'
[ "$(sed -n 1p "$work/got")" = " " ] || fail "returnstk starts with a blank line"
[ "$(sed -n 2p "$work/got")" = "$(sed -n 8p "$work/got")" ] || fail "top entry: the cell in hv"
[ "$(sed -n 3p "$work/got")" = "$(sed -n 9p "$work/got")" ] || fail "second entry: the entry of h"
[ "$(sed -n 5,7p "$work/got")" = $'1\n6\n42' ] || fail "slots: $(sed -n 5,7p "$work/got" | tr '\n' ' ')"

# a lean word that overflows the text stack three levels down: its message, the
# reset, nothing more of any level, every simple cell 1 again
run $'//sublime d3 1 3000 for// one |next :b (ln super|\n//sublime d2 d3 :c (ln super|\n//sublime probe n1 (ln n11 (ln stk super|\n~4 d2 :rest (ln\nprobe\nxo\n'
expect "reset in a lean word" "    MAIN STACK FULL.  " "1" "1" " "

# a function that performs itself through its warp address: two return entries a
# level, until the return stack is full; the counter kept in a variable says where
run $'var cnt\nvar fw\n//sublime rec cnt var> 1 add cnt >var fw var> h super|\n0 cnt >var :rec warpaddress fw >var rec\ncnt var> (ln stk\nxo\n'
expect "deep warp recursion" "    RETURN STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  " "556" " "

# a bad address from inside a function: the refusal, and the function stops
run $'//sublime bw 12345 h :after (ln super|\nbw :rest (ln\n:next (ln\nxo\n'
expect "bad warp address" "    NOT A WARP ADDRESS: NOTHING PERFORMED.  " "next"

# exit and rme inside a function performed by h: back to the warp word's caller
run $'//sublime xf :x1 (ln exit :x2 (ln super|\n//sublime xg :xf warpaddress h :g (ln super|\nxg\n//sublime yf :y1 (ln rme :y2 (ln super|\n//sublime yg :yf warpaddress h :g2 (ln super|\nyg :y3 (ln\nxo\n'
expect "exit and rme through h" "x1" "g" "y1" "g2" "y3"

# h with nothing to perform, and h of a built-in word, inside a loop
run $'//sublime hn 3 for// 0 h 2 :add warpaddress h |next (ln super|\n5 hn\nxo\n'
expect "h in a loop" "11"

finish
