#!/usr/bin/env bash
# The paged viewers more and more2 with typed keys at the page prompt, and the
# paging of the word listings.
set -u
source "$(dirname "$0")/texts_lib.bash"
FIXTURES="$SRC/tests/fixtures/texts_more22.txt $SRC/tests/fixtures/texts_more23.txt $SRC/tests/fixtures/texts_more_ends.txt"
PROMPT='                                 t o u c h   s p a c e  '

# case_keys NAME LINE KEYS WANTFILE: type LINE, then the bytes KEYS for the key waits;
# compare what is printed between the markers << and >>.
case_keys() {
  local name=$1 line=$2 keys=$3 want=$4
  { printf ' }<<} ( %s }>>} (\n' "$line"; printf '%b' "$keys"; } > "$work/$name.in"
  run "$name"
  tr '\n' '\001' < "$work/$name.raw" | sed -e 's/^.*<<//' -e 's/>>.*$//' | tr '\001' '\n' > "$work/$name.got"
  expect "$name" "$want" "$work/$name.got"
}

lines() { local i; for i in $(seq -w "$1" "$2"); do printf '%sline%s\n' "${3:-}" "$i"; done; }

# 22 lines (CR LF ends): no prompt.
{ printf '\f'; lines 1 22; } > "$work/w22"
case_keys more22 '}c:\texts_more22.txt} more' '' "$work/w22"

# 23 lines: 22, the prompt, a blank, then the 23rd on a cleared screen.
{ printf '\f'; lines 1 22; printf '%s\n\f' "$PROMPT"; lines 23 23; } > "$work/w23"
case_keys more23 '}C:\TEXTS_MORE23.TXT} more' ' \n' "$work/w23"

# any other key ends the viewer at the prompt
{ printf '\f'; lines 1 22; printf '%s\n' "$PROMPT"; } > "$work/w23x"
case_keys more23_stop '}c:/texts_more23.txt} more' 'x\n' "$work/w23x"

# more2: six blanks in front of every line
{ printf '\f      '; for i in $(seq -w 1 22); do printf 'line%s\n      ' $i; done
  printf '%s\n\f      line23\n      ' "$PROMPT"; } > "$work/w23m"
case_keys more2_23 '}c:\texts_more23.txt} more2' ' \n' "$work/w23m"

# CR, LF and CR LF each end one line; byte 255 is an ordinary byte
printf '\fa\nb\n\nc\xffd' > "$work/wends"
case_keys more_ends '}c:\texts_more_ends.txt} more' '' "$work/wends"

# an empty name stays on the stack; a missing file only clears the screen
printf ' \n\n' > "$work/wempty"
case_keys more_empty_name '}} more stk' '' "$work/wempty"
printf '\f \n' > "$work/wmissing"
case_keys more_missing '}c:\nofile.txt} more stk' '' "$work/wmissing"

# ami: a page of 20 lines of built-in names, newest first, then the prompt; x ends it
# without listing the definitions.
printf ' ami }>>} (\nx\n' > "$work/ami.in"
run ami
tr -d '\f' < "$work/ami.raw" | sed -n '/^ $/,$p' | head -n 22 > "$work/ami.got"
lines=$(grep -a -c "^[^ ].*      $" "$work/ami.got" || true)
first=$(sed -n 2p "$work/ami.got")
prompt_line=$(sed -n 22p "$work/ami.got")
echo "$lines" > "$work/ami.n"; echo 20 > "$work/ami.nw"
expect ami_page_lines "$work/ami.nw" "$work/ami.n"
case "$prompt_line" in "$PROMPT"*">>"*) ;; *) echo "FAIL: ami prompt: $prompt_line"; fails=$((fails+1));; esac
last_name=$(grep -a -F 'WORD(' "$SRC/core/wordtable.inc" | tail -n 1 | sed 's/.*WORD("\([^"]*\)".*/\1/')
case "$first" in "$last_name     "*) ;; *) echo "FAIL: ami first line: $first"; fails=$((fails+1));; esac
finish
