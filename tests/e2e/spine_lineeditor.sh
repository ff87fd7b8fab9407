#!/usr/bin/env bash
# The line editor: echo with the cursor glyph, backspace, lines that fill the buffer.
source "$(dirname "$0")/spine_lib.bash"

# echo bytes of a, b, backspace, c, Enter; the typed line is read by readln
korva " readln stk
ab$(printf '\b')c
$(printf '\b')$(printf '\b')9 (ln
xo
"
printf '\xb2\x08a\xb2\x08b\xb2\x08 \x08\x08\xb2\x08c\xb2\x08 \x08\n' > "$work/want.bin"
grep -a -q -F -f "$work/want.bin" "$work/out.raw" || { fail "echo of a b BS c"; cat -A "$work/out.raw" | head -5; }
sed -n 4p "$work/out" | grep -q -x "ac" || fail "backspace did not edit the line: $(sed -n 4p "$work/out" | cat -A)"
has_line "9"      # backspaces on an empty line do nothing

# a line that fills the buffer ends by itself and keeps its last character
z=$(printf 'z%.0s' $(seq 1 254))
korva " readln length (ln
${z}
xo
"
has_line "254"

# 255 typed characters at the prompt end the line without Enter: what follows is a new line
pad=$(printf ' %.0s' $(seq 1 250))
korva " 7 (ln${pad}8 (ln
xo
"
has_line "7"
has_line "8 (ln"
has_line "8"
finish
