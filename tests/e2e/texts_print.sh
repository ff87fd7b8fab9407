#!/usr/bin/env bash
# Printing words and fixed messages on standard output (stream back-end):
# texts are printed as data, up to a zero byte, with the exact blanks and line ends.
set -u
source "$(dirname "$0")/texts_lib.bash"

# case_out NAME LINE WANT: the output between the markers << and >> ('~' stands for a line end).
case_out() {
  local name=$1 line=$2 want=$3
  printf ' }<<} ( %s }>>} (\n' "$line" > "$work/$name.in"
  run "$name"
  tr '\n' '~' < "$work/$name.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//' > "$work/$name.got"
  printf '%s' "$want" > "$work/$name.want"
  expect "$name" "$work/$name.want" "$work/$name.got"
}

case_out paren '}hello} (' 'hello'
case_out format_is_data '}%s%d%n%%} (' '%s%d%n%%'
case_out sp_pops '}a} (sp }b} pops' 'a b '
case_out spop '}hello} spop' '          hello~'
case_out spops '}hello} spops }x} (' '          hello x'
case_out showhex '}AB} showhex }x} 10 1 tochn showhex' '41 42 0A '
case_out showhex_high '}x} 255 1 tochn showhex }x} 171 1 tochn showhex' 'FF AB '
case_out showcodes '}AB} showcodes' '65 66 '
case_out zero_ends_print '}abc} 0 2 tochn ( }abc} 0 2 tochn spop }abc} 0 3 tochn 2 several(' \
  'a          a~abab'
case_out space '}x} space (' ' x'
case_out enter 'enter' '~~When it says press ENTER it means press the lineshift button.~~'
case_out stars 'stars' '************************************************************~'
case_out crlns_zero '0 crlns -2 crlns }x} (' 'x'
case_out several_long '}x} 200 makebl concat 2 several(' "$(printf 'x%200s' '')$(printf 'x%200s' '')"
# each printing word takes only its text: what lies below stays
case_out spop_takes_one '}a} }hello} spop (' '          hello~a'
case_out spops_pops_take_one '}b} }a} pops }c} spops (' 'a           c b'
case_out showcodes_high '}x} 233 1 tochn showcodes }x} 0 1 tochn showcodes' '233 0 '
case_out showhex_whole_200 '200 makebl showhex' "$(printf '20 %.0s' $(seq 1 200))"
case_out showcodes_whole_200 '200 makebl showcodes' "$(printf '32 %.0s' $(seq 1 200))"
case_out zero_first '}abc} 0 1 tochn ( }abc} 0 1 tochn (sp }|} (' ' |'
case_out backslash_data '}a\nb\t%c} (' 'a\nb\t%c'

# pcascii: two heading lines, then 251 entries " code&char".
printf ' pcascii\n' > "$work/pcascii.in"
run pcascii
head -c 400 "$work/pcascii.raw" | grep -a -c -F 'PC ASCII 8 BIT, SHOWS CORRECTLY IF YOU HAVE A TOWER PC US STANDARD' > "$work/p1" || true
grep -a -c -F 'SPACE: 32  ENTER: 13 and/or 10  BELL: 7  BACKSPACE: 8   ' "$work/pcascii.raw" >> "$work/p1" || true
grep -a -o ' [0-9]\{1,3\}&' "$work/pcascii.raw" | wc -l >> "$work/p1"
grep -a -c -F ' 65&A 66&B' "$work/pcascii.raw" >> "$work/p1" || true
grep -a -c -F ' 6&'$'\x06'' 9&'$'\t'' 11&' "$work/pcascii.raw" >> "$work/p1" || true
printf '1\n1\n251\n1\n1\n' > "$work/p1.want"
expect pcascii "$work/p1.want" "$work/p1"
finish
