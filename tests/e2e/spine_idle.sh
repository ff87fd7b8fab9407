#!/usr/bin/env bash
# An idle line editor redraws its cursor glyph after about 24 seconds without a key
# (at the start of the line, after the spell, and when the key comes),
# and waits without spinning.
source "$(dirname "$0")/spine_lib.bash"

fresh_drive
TIMEFORMAT='%U %S'
{ time ( { printf ' 1 (ln\n'; sleep 25; printf 'xo\n'; } |
    KORVA871_C="$work/drive_c" timeout 60 "$BUILD/KORVA871" > "$work/out.raw" 2>/dev/null ) ; } 2> "$work/cpu"
printf '\xb2\x08\xb2\x08\xb2\x08x\xb2\x08o' > "$work/want.bin"
grep -a -q -F -f "$work/want.bin" "$work/out.raw" || { fail "no redrawn glyph after the idle spell"; cat -A "$work/out.raw" | tail -3; }
read -r user sys < "$work/cpu"
awk -v u="$user" -v s="$sys" 'BEGIN { exit !(u + s < 2.0) }' || fail "the idle wait used ${user}s user ${sys}s system"
finish
