#!/usr/bin/env bash
# Tunes from the tones folder, the players' command lines and operand orders, the
# okay-sound flags of the tunes, and the greeting words.
source "$(dirname "$0")/programs_lib.bash"

# a tune goes into the tones folder, runs its batch file and comes back
EXTRA_SETUP='printf "#!/bin/sh\necho \"pwd \$(pwd)\" >> \"\$STUB\"\n" > "$(host_of $MV)/showpwd"; chmod +x "$(host_of $MV)/showpwd"
printf "@echo off\r\nc:\\\\marlo\\\\marlovan\\\\showpwd\r\n" > "$(host_of $MV/tones)/tones3.bat"'
korva ' :mark tovimesk tones3 :mark tovimesk :showpwd tovimesk
:mark tovimesk zavel zavelfree q tones14 :mark tovimesk
'
EXTRA_SETUP=
want='c:
cd c:\marlo\marlovan\tones\
tones3.bat
c:
cd c:\marlo\marlovan\'
[ "$(between)" = "$want" ] || { fail "tones3: command lines"; between; }
want="mark
pwd $work/drive_c/marlo/marlovan/tones
mark
pwd $work/drive_c/marlo/marlovan
mark
mark"
[ "$(cat "$work/stub")" = "$want" ] || { fail "tones3: folders"; cat "$work/stub"; }
got=$(awk '$0 == "CMD mark" { n++; next } n == 3 && /^CMD / { print substr($0, 5) }' "$work/log" | grep -v '^c:$\|^cd ')
want='zavel.bat
zavel.bat
tonesq
tones14.bat'
[ "$got" = "$want" ] || { fail "zavel, zavelfree, q, tones14: tunes"; echo "$got"; }

# the players: exact command lines, operands in their order, texts as single words
korva ' :mark tovimesk :OKAY wa :78x :BELL wa2 :1 :182 :OKAY wa3 :BELL snd :30 :BELL snd2
}he said "hi" to me} saythis :mark tovimesk
'
want='WA -bits 78 -nocache -silent OKAY.WAV > contrib.wa
WA -bits 78x -nocache -silent BELL.WAV > contrib.wa
WA -bits 182 -nocache -silent -volume 1 OKAY.WAV > contrib.wa
C:\MARLO\MARLOVAN\RESOURCS\MISSION\SOUND\SOUND BELL.SND 25
C:\MARLO\MARLOVAN\RESOURCS\MISSION\SOUND\SOUND BELL.SND 30
C:\QENDA7\SAYTHIS "he said "hi" to me" '
[ "$(between)" = "$want" ] || { fail "players: command lines"; between; }
want='mark
WA[-bits][78][-nocache][-silent][OKAY.WAV]
WA[-bits][78x][-nocache][-silent][BELL.WAV]
WA[-bits][182][-nocache][-silent][-volume][1][OKAY.WAV]
SOUND[BELL.SND][25]
SOUND[BELL.SND][30]
SAYTHIS["he said "hi" to me"]
mark'
[ "$(cat "$work/stub")" = "$want" ] || { fail "players: arguments"; cat "$work/stub"; }
grep -a -q -x -F '<WA>' "$work/drive_c/marlo/marlovan/contrib.wa" || fail "wa: the player's output is not in contrib.wa"

# a hostile name stays a name: no file outside the format's own is made or cut
printf 'keep me\r\n' > "$work/notes.keep"
EXTRA_SETUP='cp "$work/notes.keep" "$work/drive_c/yourtext/notes.txt"'
korva ' }x > c:\yourtext\notes.txt} wa :8 }y >> c:\yourtext\notes.txt} wa2
'
EXTRA_SETUP=
cmp -s "$work/notes.keep" "$work/drive_c/yourtext/notes.txt" || fail "wa: a name truncated or changed a file"
grep -q -x -F 'WA[-bits][78][-nocache][-silent][x > c:\yourtext\notes.txt.WAV]' "$work/stub" || { fail "wa: hostile name"; cat "$work/stub"; }
grep -q -x -F 'WA[-bits][8][-nocache][-silent][y >> c:\yourtext\notes.txt.WAV]' "$work/stub" || fail "wa2: hostile name"

# too few texts: the players do nothing and leave the texts
korva ' :mark tovimesk :only wa2 wa3 snd2 :mark tovimesk (ln
'
[ -z "$(between)" ] || fail "players with too few texts ran something"
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x only || fail "players with too few texts took the text"

# tunes keep the okay sound away until onok; q leaves the flag as it is
okays() {
  awk '/^CMD / { c = substr($0, 5)
                 if (c == "sing 3333 0") { print n + 0; n = 0; next }
                 if (c ~ /OKAY8$/) next
                 if (c ~ /OKAY[0-9]+$/ || c ~ /^zz /) n++ }' "$work/log"
}
korva ' qqoff onok resound
resound
tones5 resound
resound
onok resound
resound
q resound
resound
xo
'
want='0
1
1
0
0
1
1
1
1'
[ "$(okays | tr '\n' ' ')" = "$(printf '%s' "$want" | tr '\n' ' ') " ] || { fail "okay sound after tunes"; okays | tr '\n' ' '; echo; }

# the greeting: quiet mode runs only the folder lines, the clears and the credits
for g in qenda7 marlo marlovan; do
  korva " :mark tovimesk $g :mark tovimesk
"
  want='c:
cd \marlo\marlovan
c:\marlo\marlovan\vorch'
  [ "$(between)" = "$want" ] || { fail "$g in quiet mode: command lines"; between; }
  [ "$(shape)" = "F F F F <vorch>" ] || fail "$g in quiet mode: screen [$(shape)]"
done
korva ' qqoff :mark tovimesk qenda7 :mark tovimesk
'
got=$(between)
first=$(printf '%s\n' "$got" | sed -n 3p)
printf '%s\n' "$first" | grep -q -x -E 'tones14|zavel.bat|tones([1-9]|1[0-4])' || fail "greeting: no random tune [$first]"
want="c:
cd c:\\marlo\\marlovan\\tones\\
$first
c:
cd c:\\marlo\\marlovan\\
c:
cd \\marlo\\marlovan
c:\\marlo\\marlovan\\hello
c:\\marlo\\marlovan\\vorch
say yougotit
c:\\marlo\\marlovan\\voice"
[ "$got" = "$want" ] || { fail "greeting: command lines"; echo "$got"; }
tr -d '\f' < "$work/out.raw" | grep -a -q 'KORVA871, AN INTERACTIVE COMPILER' || fail "greeting: no credits"

finish
