#!/usr/bin/env bash
# Start-up: the greeting forms, a waiting q, the program file named on the command line.
source "$(dirname "$0")/spine_lib.bash"

# no argument: "HI " and the keyboard at once
korva ' 5 (ln
xo
'
[ "$(head -c 3 "$work/out")" = "HI " ] || fail "no HI greeting: $(head -c 40 "$work/out" | cat -A)"
sed -n 2p "$work/out" | grep -q -x 5 || fail "line not performed after HI"
lacks "welcome"

# "q7": the banner of 24 lines, no program file
korva ' xo
' q7
[ "$(sed -n 25p "$work/out")" = "xo" ] || fail "banner is not 24 lines"
has_line "   TYPE U THEN B (EACH FOLLOWED BY ENTER) FOR THE GAME MENU."
has_line "   TYPE ACTIVESC FOR SCREENSAVERS."
has_line "   TYPE QQOFF FOR THE OKAY SOUND."
lacks "HI "
lacks "COMPILING"

# "_": the welcome lines (12), no program file
korva ' xo
' _
[ "$(sed -n 13p "$work/out")" = "xo" ] || fail "welcome is not 12 lines"
sed -n 1p "$work/out" | grep -q welcome || fail "first welcome line"
has_line "TYPE U THEN B, EACH FOLLOWED BY ENTER, FOR THE GAME MENU."
lacks "COMPILING"

# a program name: the welcome lines, then NAME.TXT is compiled
PROGRAM='1 2
add (ln
' korva ' xo
' PROG
sed -n 1p "$work/out" | grep -q welcome || fail "welcome before the program"
has_line "YOUR PC IS COMPILING PROG NOW.."
has_line "3"

# a program name and "q7": the banner, and the program is compiled
PROGRAM='7 (ln
' korva ' xo
' PROG q7
has_line "   TYPE QQOFF FOR THE OKAY SOUND."
has_line "YOUR PC IS COMPILING PROG NOW.."
has_line "7"
lacks "welcome"

# "q7" and another: the welcome lines, and the program file is q7.TXT
PROGRAM='8 (ln
' PROGNAME=q7 korva ' xo
' q7 X
sed -n 1p "$work/out" | grep -q welcome || fail "welcome with q7 first"
has_line "YOUR PC IS COMPILING q7 NOW.."
has_line "8"
lacks "QQOFF"

# a waiting q or Q ends at once, before anything runs
for k in q Q; do
  korva "$k 1 (ln
xo
"
  [ "$rc" = 0 ] || fail "$k at start: exit code $rc"
  [ ! -s "$work/out" ] || fail "$k at start printed: $(head -c 60 "$work/out" | cat -A)"
  [ ! -s "$work/log" ] || fail "$k at start ran commands"
done
# any other waiting key is dropped
korva 'x9 (ln
xo
'
sed -n 2p "$work/out" | grep -q -x 9 || fail "the first key was not dropped alone"

# an argument longer than a text is cut, nothing breaks
long=$(printf 'a%.0s' $(seq 1 400))
korva ' xo
' "$long"
[ "$rc" = 0 ] || fail "long argument: exit code $rc"
grep -a -q "^YOUR PC IS COMPILING $(printf 'a%.0s' $(seq 1 255)) NOW" "$work/out" || fail "long argument not cut to 255"

# the banner switch is blind to leading and trailing blanks; "_" asks for no file
# even when the banner comes from the second argument
for args in " q7 |" "_| q7"; do
  IFS='|' read -r a1 a2 <<< "$args"
  if [ -n "$a2" ]; then korva ' xo
' "$a1" "$a2"; else korva ' xo
' "$a1"; fi
  has_line "   TYPE QQOFF FOR THE OKAY SOUND."
  lacks "COMPILING"
  lacks "welcome"
done

# "q7" twice: the banner, and the program file is q7.TXT
PROGRAM='6 (ln
' PROGNAME=q7 korva ' xo
' q7 q7
has_line "   TYPE QQOFF FOR THE OKAY SOUND."
has_line "YOUR PC IS COMPILING q7 NOW.."
has_line "6"

# "_" as the second argument is a plain argument: the welcome lines and PROG.TXT
PROGRAM='5 (ln
' korva ' xo
' PROG _
sed -n 1p "$work/out" | grep -q welcome || fail "welcome with PROG _"
has_line "YOUR PC IS COMPILING PROG NOW.."
has_line "5"

# a program name of blanks only: the welcome lines and no program file
korva ' 4 (ln
xo
' "   "
sed -n 1p "$work/out" | grep -q welcome || fail "welcome with a blank argument"
lacks "COMPILING"
has_line "4"

finish
