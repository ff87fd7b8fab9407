#!/usr/bin/env bash
# key and readln read from standard input: one key as a one-character text, and
# a whole line, also one that fills the line buffer without a line end.
set -u
source "$(dirname "$0")/texts_lib.bash"

# case_in NAME LINE TYPED WANT: type LINE, then TYPED for the word's reads; compare the
# output between << and >> ('~' a line end; the editor's glyphs removed).
case_in() {
  local name=$1 line=$2 typed=$3 want=$4
  { printf ' }<<} ( %s }>>} (\n' "$line"; printf '%b' "$typed"; } > "$work/$name.in"
  run "$name"
  sed -e 's/\xb2\x08//g' -e 's/ \x08//g' "$work/$name.raw" | tr '\n' '~' |
    sed -e 's/^.*<<//' -e 's/>>.*$//' > "$work/$name.got"
  printf '%s' "$want" > "$work/$name.want"
  expect "$name" "$work/$name.want" "$work/$name.got"
}

case_in key 'key codes (sp (sp key (sp' 'Zq\n' '1 90 q '
case_in key_blank 'key length (sp (' ' \n' '1  '
case_in readln 'readln ( readln length (ln (' 'hello\nab\n' 'hello~helloab~2~ab'
case_in readln_empty 'readln length (ln (' '\n' '~0~'
full=$(printf 'x%.0s' $(seq 1 254))
case_in readln_full_buffer 'readln length (ln 254 1 substr (' "$full\\n" "$full~254~x"
case_in readln_tab_stays 'readln showcodes' 'a\tb\n' 'ab~97 9 98 '
case_in readln_backspace 'readln (' 'ab\bc\n' $'ab\bc~ac'
case_in readln_backspace_at_start 'readln length (ln (' '\bz\n' 'z~1~z'
case_in readln_escape_stored 'readln showcodes' 'a\033b\r' 'ab~97 27 98 '
# a typed line longer than 254 bytes: the first read takes 254, the next one the rest
case_in readln_overlong "readln length (ln readln length (ln ( ( " "${full}yz\\n" "${full}~254~yz~2~yz${full}"
case_in key_high_code 'key getascii (sp key getascii (sp key length (sp getascii (' '\351\033\000' '233 27 1 0'
case_in key_takes_one 'key key concat ( readln (' 'pqrs\n' 'pqrs~rs'
finish
