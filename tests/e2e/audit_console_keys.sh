#!/usr/bin/env bash
# The line editor's echo and stored bytes, the key words on the text screen, the
# fixed messages, txt_force's commands, lookstk during a program file, and more on
# odd line ends (stream back-end, keys from standard input).
set -u
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

# run NAME INPUT [ARGS...]: fresh drive, raw output in NAME.raw, command log in NAME.log.
run() {
  local name=$1 input=$2; shift 2
  fresh_drive
  [ -n "${PROGRAM:-}" ] && printf '%b' "$PROGRAM" > "$work/drive_c/marlo/marlovan/AUDPROG.TXT"
  [ -n "${DATAFILE:-}" ] && printf '%b' "$DATAFILE" > "$work/drive_c/audmore.txt"
  printf '%b' "$input" > "$work/$name.in"
  korva_env=(KORVA871_COMMAND_LOG="$work/$name.log")
  korva_run "$work/$name.in" "$work/$name.raw" "$@"
  touch "$work/$name.log"
}

# between NAME: the raw bytes printed between the markers << and >>, line ends as '~',
# the cursor glyph as '#', backspaces as '_', form feeds as '^'.
between() {
  tr '\n\262\010\014' '~#_^' < "$work/$1.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//'
}

# case_raw NAME LINE TYPED WANT: type LINE (markers around it), then TYPED for the
# words' own reads; compare the raw output between the markers.
case_raw() {
  local name=$1 line=$2 typed=$3 want=$4
  run "$name" " }<<} ( $line }>>} (\n$typed"
  local got; got=$(between "$name")
  [ "$got" = "$want" ] || fail "$name: got [$got] want [$want]"
}

# The editor as readln uses it: glyph and backspace first; printable bytes echoed with
# the glyph; control bytes stored silently; a backspace erases; the end erases the glyph.
case_raw bs_on_empty 'readln showcodes' '\b\bq\n' '#_q#_ _~113 '
case_raw bs_edit 'readln showcodes' 'ab\bc\n' '#_a#_b#_ __#_c#_ _~97 99 '
case_raw controls_silent 'readln showcodes' 'x\033\t\001y\n' '#_x#_y#_ _~120 27 9 1 121 '
case_raw extended_key 'readln showcodes' '\000Hz\n' '#_H#_z#_ _~0 72 122 '
case_raw lf_ends_line 'readln showcodes }|} (' 'ab\ncd\n' '#_a#_b#_ _~97 98 |'
case_raw bs_to_empty 'readln length (' 'a\b\n' '#_a#_ __#_ _~0'
case_raw high_bytes_echoed 'readln showcodes' '\377\200\n' $'#_\377#_\200#_ _~255 128 '

# Key words on the text screen.
case_raw keytouch_keeps_key 'keytouch ( keynum (' 'Z' 'y90'
case_raw keynum_extended 'keynum (sp keynum (sp' '\000K' '0 75 '
case_raw fkeys_text_screen 'fkeynum (sp fkeyctrl (sp fkeyalt (sp fkeyshift (sp mmotion (' '' '0 n n n n'
case_raw keynum_high 'keynum (' '\351' '233'

# Fixed messages and repeats.
hi='HI. THE KORVA871 PROGRAMMING LANGUAGE IS ON.'
case_raw hi_words "hi hello what what's" '' "$hi~$hi~$hi~$hi~"
case_raw several_zero '}ab} 0 several( }cd} -1 several( stk' '' ' ~'
case_raw several_one_item '}ab} several( stk' '' ' ~ab~'
case_raw crln_paced 'crln crln' '' '~~'
case_raw crlns_three '3 crlns }x} (' '' '~~~x'

# Popping printers on stacks the literals fill.
case_raw pop_printers '~-5 (s ~6 (lns ^-7 (v ^8 (lnv (s (lns (v (lnv' '' '-56~-78~'
case_raw returnstk_top 'returnstk' '' ' ~'

# txt_force: MODE K OK twice through the command interpreter, clears, nothing printed.
run txt_force ' txt_force }x} (ln\n'
grep -a '^CMD MODE' "$work/txt_force.log" | head -2 > "$work/tf.got"
printf 'CMD MODE K OK\nCMD MODE K OK\n' > "$work/tf.want"
cmp -s "$work/tf.got" "$work/tf.want" || fail "txt_force commands: $(cat "$work/tf.got")"
ff=$(tr -cd '\014' < "$work/txt_force.raw" | wc -c)
base=$(printf ' \n' > "$work/b.in"; KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" < "$work/b.in" 2>/dev/null | tr -cd '\014' | wc -c)
[ "$ff" -eq $((base + 3)) ] || fail "txt_force clears: $ff form feeds, start-up alone $base"

# lookstk while a program file is compiled: every stack named in its order; a key that
# is not q lets the compilation go on.
PROGRAM='1 ^2 $3 ~4 lookstk\n}next} (ln\n' run look_all ' x\n}typed} (ln\n' AUDPROG
tr -d '\014' < "$work/look_all.raw" | grep -a -A3 '^Hello! I just' > "$work/la.got"
printf '%s\n' 'Hello! I just wanted to say Hello! // the QX language' \
  'Good news in many stacks, e.g. main variable rich simple ' \
  'I was thinking of a line, such as number 1' '' > "$work/la.want"
cmp -s "$work/la.got" "$work/la.want" || { fail "lookstk in a file"; diff "$work/la.want" "$work/la.got" | cat -A; }
grep -a -q -x 'next' "$work/look_all.raw" || fail "lookstk: x should let the file go on"
grep -a -q 'typed$' "$work/look_all.raw" || fail "lookstk: the prompt after the file"

# lookstk during a file with every stack empty: no greeting, no key taken.
PROGRAM='lookstk\n}next} (ln\n' run look_empty ' }typed} (ln\n' AUDPROG
grep -a -q 'Hello' "$work/look_empty.raw" && fail "lookstk with empty stacks greeted"
grep -a -q -x 'typed' <(sed -e 's/\xb2\x08//g' -e 's/ \x08//g' "$work/look_empty.raw") ||
  fail "lookstk with empty stacks took a key"

# more: CR LF, lone CR, lone LF and CR CR LF in DOS text mode.
DATAFILE='a\r\nb\rc\nd\r\r\ne' run more_ends ' }<<} ( }c:\\audmore.txt} more }>>} (\n'
got=$(between more_ends)
[ "$got" = '^a~b~c~d~e' ] || fail "more line ends: got [$got]"
finish
