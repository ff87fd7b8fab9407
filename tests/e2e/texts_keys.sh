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
finish
