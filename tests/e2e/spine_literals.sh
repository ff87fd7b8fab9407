#!/usr/bin/env bash
# Literals of every form, shown by the stack display words in their order.
source "$(dirname "$0")/spine_lib.bash"

korva " 12 -5 .5 5abc +x }hello world} }} :Hello a,b, '65' stk
\$1.5 \$-2 \$1e20 \$ richstk
~-7 ~3 ~12x simplestk
^4 ^-9 varstk
returnstk
(ln (ln
~5 (s (lns
^6 (v ^7 (lnv
1 2 3 4 5 6 7 8 9 10 11 12 STK
freshsimple ~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 ~12 simplestk
}a}}b} }x}*5 6 ****
skipped { 7 stk
xo
"
cat > "$work/want" <<'WANT'
HI 12 -5 .5 5abc +x }hello world} }} :Hello a,b, '65' stk
 
A
a,b
Hello

hello world
+x
5abc
.5
-5
12
$1.5 $-2 $1e20 $ richstk
 
0
1e+20
-2
1.5
~-7 ~3 ~12x simplestk
 
 
12  3  -7   
^4 ^-9 varstk
 
 
-9  4   
returnstk
 
(ln (ln
A
a,b
~5 (s (lns
512
^6 (v ^7 (lnv
67
1 2 3 4 5 6 7 8 9 10 11 12 STK
 
12
11
10
9
8
7
6
5
4
3
2
1
Hello

hello world
+x
5abc
.5
-5
12
freshsimple ~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 ~12 simplestk
 
 
12  11  10  9  8  7  6  5  4  3  2   
1   
}a}}b} }x}*5 6 ****
skipped { 7 stk
 
7
6
a}b
12
11
10
9
8
7
6
5
4
3
2
1
Hello

hello world
+x
5abc
.5
-5
12
xo
WANT
cp "$work/out" "$work/got"
expect_block "literals and displays" "$(cat "$work/want")
"

# lookstk: silent with every stack empty; with texts at the prompt, the greeting and a key
korva ' lookstk 1 lookstk
x2 stk
xo
'
cat > "$work/want" <<'WANT'
HI lookstk 1 lookstk

HELLO! I JUST WANTED TO SAY HELLO!   the QX language 

2 stk
 
2
1
xo
WANT
cp "$work/out" "$work/got"
expect_block "lookstk at the prompt" "$(cat "$work/want")
"

# lookstk in a program file with only the rich stack in use: q ends the file
PROGRAM='$1.5 lookstk
2 (ln
' korva ' q3 (ln
xo
' PROG
cat > "$work/want" <<'WANT'


Hello! I just wanted to say Hello! // the QX language
Good news in many stacks, e.g. rich 
I was thinking of a line, such as number 1

WANT
grep -a -A6 -B2 '^Hello! I just' "$work/out" | head -6 > "$work/got"
expect_file "lookstk in a program file"
lacks_line "2"
has_line "3"

finish
