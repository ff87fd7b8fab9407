#!/usr/bin/env bash
# Explain and warp words: listings, lookups, warp round trips, refusals of
# numbers that are not warp addresses, and the cell dump of uncomputer.
set -u
source "$(dirname "$0")/texts_lib.bash"

DEFS='//sublime a1 1 super| //sublime a2 2 super| //sublime a3 3 super| //sublime a4 4 super| //sublime a5 5 super| //sublime a6 6 super| //sublime a7 7 super|'

# case_lines NAME WANTFILE LINE...: type the lines, compare the words' output
# (the echo of the typed lines removed).
case_lines() {
  local name=$1 want=$2; shift 2
  { printf ' '; printf '%s\n' "$@"; } > "$work/$name.in"
  run "$name"
  clean "$name"
  tr -d '\f' < "$work/$name.got" > "$work/$name.g2"
  expect "$name" "$want" "$work/$name.g2"
}

w() { printf '%s\n' "$@" > "$work/want"; }

# news: seven definitions, three to a line, newest first
w ' ' 'a7     a6 ' 'a5     a4     a3 ' 'a2     a1      '
case_lines news_seven "$work/want" "$DEFS" news
: > "$work/want"
case_lines news_none "$work/want" news

# lookups
# (equal warp addresses subtract to 0)
w -1 -1 0 -1 0 0 -105 0
case_lines lookups "$work/want" \
  '}nosuch} warpaddress (ln }vlots} getfuncnum (ln }nosuch} getfuncnum (ln }VLoTs} getfuncnum (ln' \
  '}ADD} warpaddress }add} warpaddress sub (ln' \
  '}add} getfuncnum funcnum2warpaddress }add} where sub (ln' \
  '//sublime add 9 super| }add} getfuncnum (ln }add} ? }add} getfuncnum funcnum2warpaddress sub (ln'

# newest definition wins; funcnum2warpaddress of a definition is its warp address
w 8 0 ' '
case_lines newest "$work/want" "$DEFS" '//sublime a3 33 super| }a3} getfuncnum (ln' \
  '}a3} getfuncnum funcnum2warpaddress }a3} warpaddress sub (ln' \
  '0 funcnum2warpaddress 9 funcnum2warpaddress -839 funcnum2warpaddress -2147483648 funcnum2warpaddress stk'

# performing by warp address; 0 and below are dropped silently
w 5 33 ' ' x
case_lines hyperconnect "$work/want" "$DEFS" '2 3 }add} warpaddress hyperconnect (ln' \
  '//sublime tw 11 22 add super| }tw} warpaddress h (ln' '}x} 0 h -3 warp stk'

# numbers that are not warp addresses are refused with the reset
w '    NOT A WARP ADDRESS: NOTHING PERFORMED.  ' ' ' \
  '    NOT A WARP ADDRESS: NOTHING PERFORMED.  ' ' ' \
  '    NOT A WARP ADDRESS: NOTHING PERFORMED.  ' ' '
case_lines refused "$work/want" "$DEFS" '}x} 12345 h stk' 'stk' \
  '}y} }add} warpaddress 4 add hyperconnect stk' 'stk' \
  '}a1} warpaddress 4 add warp stk' 'stk'

# setwarpaddress: a2 answers and runs a5's body; bad warp refused, built-in unchanged
w 0 5 5 '    NOT A WARP ADDRESS: NOTHING CHANGED.  ' 1 7 ' ' ' ' ' ' x
case_lines setwarp "$work/want" "$DEFS" \
  '}a2} getfuncnum }a5} warpaddress setwarpaddress }a2} warpaddress }a5} warpaddress sub (ln' \
  '}a2} warpaddress h (ln a2 (ln' \
  '}a1} getfuncnum 77 setwarpaddress a1 (ln' 'a1 (ln' \
  '}add} getfuncnum }sub} warpaddress setwarpaddress 5 2 add (ln stk' \
  '0 }add} warpaddress setwarpaddress 99 }add} warpaddress setwarpaddress stk' \
  '}x} setwarpaddress stk'

# uncomputer of a built-in word
printf ' }add} warpaddress (ln }add} uncomputer\n' > "$work/unb.in"
run unb; clean unb
addw=$(sed -n 1p "$work/unb.got")
w "$addw" 'This is a basic function' 'Its funcnum  (used by getfuncnum setwarpaddress)  is: -105' \
  "And its code/performable address is: $addw"
tr -d '\f' < "$work/unb.got" > "$work/unb.g2"
expect uncomputer_builtin "$work/want" "$work/unb.g2"
printf ' }super|} warpaddress (ln }super|} getfuncnum (ln }super|} uncomputer\n' > "$work/unc.in"
run unc; clean unc
cw=$(sed -n 1p "$work/unc.got"); cf=$(sed -n 2p "$work/unc.got")
w "$cw" "$cf" 'This is a basic function,  with compile-time behaviour,  too.' \
  "Its funcnum  (used by getfuncnum setwarpaddress)  is: $cf" "And its code/performable address is: $cw"
tr -d '\f' < "$work/unc.got" > "$work/unc.g2"
expect uncomputer_compiletime_word "$work/want" "$work/unc.g2"

# uncomputer of a definition: its description and its cells
printf ' //sublime f3 }ab} 7 ~5 super| }f3} warpaddress (ln }f3} uncomputer\n' > "$work/und.in"
run und; clean und
fw=$(sed -n 1p "$work/und.got")
# item addresses vary with the build: show them as ITEM
tr -d '\f' < "$work/und.got" | sed -e '1d' -e 's/[0-9]\{7,\}/ITEM/g' > "$work/und.g2"
fw_item=ITEM
w "This is a defined function or somethin'." \
  'The compiled size of this function is listed as: 44(11 * 32 bits)' \
  "The performable address (WARPADDRESS) of its first code byte is: $fw_item" \
  " (so, you can also use   $fw_item hyperconnect  to call on this program) " \
  'And its  funcnum (used by SETWARPADDRESS)  is 1' \
  'Here are its hyperconnectors etc:' \
  '     2 dancers     ' \
  "     ITEM  STR     2 ,       97('a') ,       98('b') ,       ITEM  NUM     1 ,       55('7') ,       ITEM  SIMPLE_NUMBER     5 ,            " \
  'ITEM dancing_completed  ' ' '
expect uncomputer_defined "$work/want" "$work/und.g2"
case "$fw" in [0-9]*) ;; *) echo "FAIL: warp address of f3: $fw"; fails=$((fails+1));; esac

w 'Hm...' ' '
case_lines uncomputer_unknown "$work/want" '}nosuch} uncomputer'
printf ' }<<} ( uncomputer }>>} (\n' > "$work/une.in"
run une
tr '\n' '\001' < "$work/une.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//' | tr '\001' '\n' > "$work/une.got"
printf '\f' > "$work/want"
expect uncomputer_empty_stack "$work/want" "$work/une.got"

# a definition of 70 cells: one key prompt, before cell 68, then a cleared screen
long=$(printf 'q%.0s' $(seq 1 66))
{ printf ' //sublime big }%s} super| }big} uncomputer\nk}after} (ln\n' "$long"; } > "$work/big.in"
run big
n=$(grep -a -c -F 'Press a key to see more.' "$work/big.raw")
tail_part=$(tr '\n' '\001' < "$work/big.raw" | sed -e 's/^.*Press a key to see more\.//' | head -c 18 | tr '\f\001' 'FN')
w 1; echo "$n" > "$work/big.n"
expect uncomputer_long_one_prompt "$work/want" "$work/big.n"
[ "$tail_part" = "F     113('q') ,  " ] || { echo "FAIL: after the prompt: $tail_part"; fails=$((fails+1)); }
grep -a -q '^after$' "$work/big.raw" || { echo "FAIL: key not taken by the prompt"; fails=$((fails+1)); }

# ami with blanks at every prompt: all built-in names, word 1 last, then the definitions
keys=$(printf ' %.0s' $(seq 1 20))
{ printf ' %s\nami\n%s\n' "$DEFS" "$keys"; } > "$work/ami.in"
run ami
tr -d '\f' < "$work/ami.raw" > "$work/ami.txt"
names=$(tr -s ' ' '\n' < "$work/ami.txt" | grep -a -c -x -F -f <(grep -a -F 'WORD(' "$SRC/core/wordtable.inc" | sed 's/.*WORD("\([^"]*\)".*/\1/') || true)
prompts=$(grep -a -c -F 't o u c h   s p a c e' "$work/ami.txt")
last=$(grep -a -n '^finl     vfree     vlots      $' "$work/ami.txt" | cut -d: -f1)
news_at=$(grep -a -n '^a7     a6 $' "$work/ami.txt" | cut -d: -f1)
echo "$prompts $([ -n "$last" ] && [ -n "$news_at" ] && [ "$news_at" -gt "$last" ] && echo order-ok)" > "$work/ami.g"
echo "14 order-ok" > "$work/want"
expect ami_all "$work/want" "$work/ami.g"
[ "$names" -ge 838 ] || { echo "FAIL: ami listed $names names"; fails=$((fails+1)); }

# case_mark NAME SETUP LINE KEYS WANTFILE: after the SETUP lines, type LINE between
# the markers << and >>, then KEYS for the words' key reads; compare the output
# between the markers ('~' a line end, 'F' a cleared screen, addresses as ITEM).
case_mark() {
  local name=$1 setup=$2 line=$3 keys=$4 want=$5
  { printf ' %s\n}<<} ( %s }>>} (\n' "$setup" "$line"; printf '%b' "$keys"; } > "$work/$name.in"
  run "$name"
  tr '\n\f' '~F' < "$work/$name.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//' -e 's/[0-9]\{7,\}/ITEM/g' > "$work/$name.got"
  tr -d '\n' < "$want" > "$work/$name.want"
  expect "$name" "$work/$name.want" "$work/$name.got"
}
P='                                 t o u c h   s p a c e  '
DEFS65=$(for i in $(seq 1 65); do printf '//sublime d%d %d super|\n' $i $i; done)

# news over more than 20 lines: the prompt after name 6, a blank goes on, another key ends
{ printf ' ~'; for e in $(seq 65 -1 1); do
    if [ $((e % 3)) -eq 0 ]; then printf 'd%d ~' $e; else printf 'd%d     ' $e; fi
    [ $e -eq 6 ] && printf '%sF' "$P"
  done; printf ' ~'; } > "$work/want"
case_mark news_paged "$DEFS65" news ' ' "$work/want"
{ printf ' ~'; for e in $(seq 65 -1 6); do
    if [ $((e % 3)) -eq 0 ]; then printf 'd%d ~' $e; else printf 'd%d     ' $e; fi
  done; printf '%sF' "$P"; } > "$work/want"
case_mark news_paged_ended "$DEFS65" news 'q' "$work/want"

# ami ended by another key at its first prompt: no definitions listed
printf ' %s\n}<<} ( ami }>>} (\nq' "$DEFS" > "$work/amiq.in"
run amiq
tr '\n\f' '~F' < "$work/amiq.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//' > "$work/amiq.txt"
echo "$(grep -o -F "$P" "$work/amiq.txt" | wc -l) $(grep -c -F 'a7     a6 ' "$work/amiq.txt")" > "$work/amiq.got"
echo "1 0" > "$work/want"
expect ami_ended "$work/want" "$work/amiq.got"
tail_ok=$(sed -e 's/^.*~//' "$work/amiq.txt")
[ "$tail_ok" = "${P}F" ] || { echo "FAIL: ami does not end at its prompt: $tail_ok"; fails=$((fails+1)); }

# the dump of a jump cell and of a variable
printf "%s" "FThis is a defined function or somethin'.~" \
  'The compiled size of this function is listed as: 28(7 * 32 bits)~' \
  'The performable address (WARPADDRESS) of its first code byte is: ITEM~' \
  ' (so, you can also use   ITEM hyperconnect  to call on this program) ~' \
  'And its  funcnum (used by SETWARPADDRESS)  is 1~' 'Here are its hyperconnectors etc:~' \
  '     2 dancers     ~' \
  '     ITEM  :GOTOflow  this many bytes ahead/up:          20 ,       ITEM  STR     1 ,       120('"'x'"') ,            ~' \
  'ITEM dancing_completed  ~ ~' > "$work/want"
case_mark uncomputer_jump '//sublime gg goforward1 }x} golabel1: super|' '}gg} uncomputer' '' "$work/want"
printf "%s" "FThis is a defined function or somethin'.~" \
  'The compiled size of this function is listed as: 8(2 * 32 bits)~' \
  'The performable address (WARPADDRESS) of its first code byte is: ITEM~' \
  ' (so, you can also use   ITEM hyperconnect  to call on this program) ~' \
  'And its  funcnum (used by SETWARPADDRESS)  is 1~' 'Here are its hyperconnectors etc:~' \
  '     3  :VARIABLE   and its content address is:          ITEM ,   ~' > "$work/want"
case_mark uncomputer_variable 'var vv' '}vv} uncomputer' '' "$work/want"
printf '%s' 'FHm...~ ~' > "$work/want"
case_mark uncomputer_empty_name '' '}} uncomputer' '' "$work/want"

# performing from inside a definition: the walk goes on after the word, and a
# performed word that runs the reset ends the whole performance
printf '%s' '5~ok~5~ok~ok3~' > "$work/want"
case_mark hyper_nested '//sublime h2 2 3 }add} warpaddress h (ln }ok} (ln super| //sublime h3 }h2} warpaddress warp }ok3} (ln super|' 'h2 h3' '' "$work/want"
printf '%s' '   GOFORWARD1 IS FOR USE INSIDE A DEFINITION, PLEASE. ~' > "$work/want"
printf ' //sublime hh }goforward1} warpaddress h }after} (ln super|\n}<<} ( hh }>>} (\n}z} (ln\n' > "$work/hreset.in"
run hreset
tr '\n' '~' < "$work/hreset.raw" | sed -e 's/^.*<<//' -e 's/\(PLEASE\. ~\).*$/\1/' > "$work/hreset.got"
tr -d '\n' < "$work/want" > "$work/hreset.want"
expect hyper_reset_stops "$work/hreset.want" "$work/hreset.got"
grep -a -q '^z$' "$work/hreset.raw" || { echo "FAIL: no line after the reset"; fails=$((fails+1)); }
grep -a -q -e '^after' -e '>>' <(sed -e 's/\xb2\x08//g' "$work/hreset.raw" | grep -a -v '}>>}') &&
  { echo "FAIL: the performance went on after the reset"; fails=$((fails+1)); }

# a re-pointed definition answers and runs the variable's cell; funcnum2warpaddress agrees
printf '%s' '0~0~' > "$work/want"
case_mark setwarp_variable '//sublime f5 5 super| var vv' \
  '}f5} getfuncnum }vv} warpaddress setwarpaddress }f5} warpaddress }vv} warpaddress sub (ln }f5} getfuncnum funcnum2warpaddress }vv} ? sub (ln' '' "$work/want"
finish
