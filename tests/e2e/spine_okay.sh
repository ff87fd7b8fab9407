#!/usr/bin/env bash
# The okay sound before keyboard lines: off after start-up, on after qqoff, never
# while a definition is open or after nook, off again after qq.
source "$(dirname "$0")/spine_lib.bash"

# Each okay sound runs exactly one command of its cascade (voice 8 may come first,
# on its own odds); the exit tone of resound marks where each line was read.
# Printed: the number of okay sounds between two marks, one line per mark.
okays() {
  awk '/^CMD / { c = substr($0, 5)
                 if (c == "sing 3333 0") { print n + 0; n = 0; next }
                 if (c ~ /OKAY8$/) next
                 if (c ~ /OKAY[0-9]+$/ || c ~ /^zz /) n++ }' "$work/log"
}

korva ' resound
qqoff resound
resound
//sublime f
super|
resound
nook resound
resound
onok resound
resound
qq resound
resound
xo
'
# marks: the eleven resounds, then the exit tone
want='0
0
1
2
1
0
0
1
1
0
0'
got=$(okays)
[ "$got" = "$want" ] || { fail "okay sounds between the marks"; paste <(echo "$want") <(echo "$got"); }

# the okay sound is a command line of its own: nothing of it reaches the screen
lacks "OKAY"

# a program file's lines have no okay sound; each keyboard line after it has one
PROGRAM='qqoff resound
resound
' korva ' resound
xo
' PROG
want='0
0
1
1'
got=$(okays)
[ "$got" = "$want" ] || { fail "okay sounds with a program file"; paste <(echo "$want") <(echo "$got"); }

finish
