#!/usr/bin/env bash
# The words with sequences of their own: paint, the restarts (found along the path,
# in place of the running program), qor and wordstar around the typewriter, and the
# essays that wait for a key.
source "$(dirname "$0")/programs_lib.bash"

# log_all: every CMD line of the log, after the start-up's
cmds_after_start() { awk '/^CMD / { c = substr($0, 5); if (seen) print c } $0 == "CMD cd \\marlo\\marlovan" { seen = 1 }' "$work/log"; }

# paint takes the program's place: its exit code ends the language
EXTRA_SETUP='mkdir -p "$(host_of marlo/paint)"; printf "#!/bin/sh\necho painted >> \"\$STUB\"\nexit 5\n" > "$(host_of marlo/paint)/paint"
chmod +x "$(host_of marlo/paint)/paint"'
korva ' :mark tovimesk paint :after (ln
'
EXTRA_SETUP=
[ "$rc" = 5 ] || fail "paint: exit code $rc, want 5"
[ "$(cat "$work/stub")" = 'mark
painted' ] || { fail "paint: what ran"; cat "$work/stub"; }
out=$(tr -d '\f' < "$work/out.raw" | strip_echo)
printf '%s\n' "$out" | grep -a -q -x 'Paint is a tough program with tons of its own messy ways...;' || fail "paint: first line"
printf '%s\n' "$out" | grep -a -q -F 'So will try and start it but you gotta get back by KORVA871 again, ok?' || fail "paint: second line"
printf '%s\n' "$out" | grep -a -q -x after && fail "paint: the language went on"
# no paint program: the text screen forced, the language goes on
korva ' :mark tovimesk paint :mark tovimesk :after (ln
'
[ "$(between)" = 'MODE K OK
MODE K OK' ] || { fail "paint missing: command lines"; between; }
[ "$(shape)" = "F F F F" ] || fail "paint missing: screen [$(shape)]"
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after || fail "paint missing: the language did not go on"

# korva871 and recompile: the banner, the okay sound, then KORVA871 in our place
EXTRA_SETUP='printf "#!/bin/sh\necho \"KORVA871 \$#\" >> \"\$STUB\"\nexit 9\n" > "$(host_of $MV)/KORVA871"; chmod +x "$(host_of $MV)/KORVA871"'
korva ' :mark tovimesk korva871 :after (ln
'
[ "$rc" = 9 ] || fail "korva871: exit code $rc, want 9"
got=$(awk '$0 == "CMD mark" { n++; next } n == 1 && /^(CMD|RUN|MISSING) / && $0 != "RUN mark" { print }' "$work/log")
want='CMD WA -bits 182 -silent -volume 1 OKAY.WAV > contrib.wav
RUN WA -bits 182 -silent -volume 1 OKAY.WAV
RUN KORVA871'
[ "$got" = "$want" ] || { fail "korva871: what ran"; echo "$got"; }
[ "$(tail -1 "$work/stub")" = 'KORVA871 0' ] || fail "korva871: arguments [$(tail -1 "$work/stub")]"
tr -d '\f' < "$work/out.raw" | grep -a -q 'F U L L   R E S T A R T' || fail "korva871: no banner"
[ "$(shape)" = "F" ] || fail "korva871: screen [$(shape)]"      # the player's output goes to contrib.wav
korva ' :mark tovimesk recompile
'
[ "$rc" = 9 ] || fail "recompile: exit code $rc, want 9"
got=$(awk '$0 == "CMD mark" { n++; next } n == 1 && /^CMD / { print substr($0, 5) }' "$work/log")
[ "$got" = 'x
WA -bits 182 -silent -volume 1 OKAY.WAV > contrib.wav' ] || { fail "recompile: command lines"; echo "$got"; }
[ "$(shape)" = "F <x> F F" ] || fail "recompile: screen [$(shape)]"
EXTRA_SETUP=
# the real program installed in the platform folder is the one found: it reads on
korva ' korva871
 :fresh (ln
xo
'
[ "$rc" = 0 ] || fail "korva871, the real one: exit code $rc"
grep -q -x 'RUN KORVA871' "$work/log" || fail "korva871, the real one: not started"
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x fresh || fail "korva871, the real one: the new program did not read on"

# qor: the introduction, a key, the typewriter and the platform's lines, a clear, hints
korva ' :mark tovimesk qor :mark tovimesk
k
'
want='\tobex57\tobex57
c:
cd \marlo\marlovan
mode k ok
c:\marlo\marlovan\kolor'
[ "$(between)" = "$want" ] || { fail "qor: command lines"; between; }
[ "$(shape)" = "F <tobex57> <kolor> F" ] || fail "qor: screen [$(shape)]"
stars=$(printf '*%.0s' $(seq 1 60))
[ "$(tr -d '\f' < "$work/out.raw" | grep -a -c -x -F "$stars")" = 4 ] || fail "qor: the two frames"
# the key that qor waits for is taken (the line after it is read whole)
korva ' qor
k:after (ln
'
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after || fail "qor: the key was not taken alone"

# wordstar: the document copied to the typewriter's folder and back, each copy confirmed
WS='mkdir -p "$(host_of tobex57/qor-txt)"; printf "draft\r\n" > "$(host_of yourtext)/notes.txt"
printf "#!/bin/sh\necho tobex57 >> \"\$STUB\"\nprintf \"edited\\\\r\\\\n\" >> \"%s\"\n" "$(host_of tobex57/qor-txt)/notes.txt" > "$(host_of tobex57)/tobex57"'
EXTRA_SETUP=$WS
korva ' :mark tovimesk :notes wordstar :mark tovimesk
yy'
want='DIR C:\TOBEX57\QOR-TXT\notes.txt
DIR C:\YOURTEXT\notes.txt
?COPY C:\YOURTEXT\notes.txt C:\TOBEX57\QOR-TXT
\tobex57\tobex57
c:
cd \marlo\marlovan
mode k ok
c:\marlo\marlovan\kolor
DIR C:\TOBEX57\QOR-TXT\notes.txt
?COPY C:\TOBEX57\QOR-TXT\notes.txt C:\YOURTEXT'
[ "$(between)" = "$want" ] || { fail "wordstar: command lines"; between; }
[ "$(cat "$work/drive_c/yourtext/notes.txt")" = $'draft\r\nedited\r' ] || { fail "wordstar: the round trip"; cat -A "$work/drive_c/yourtext/notes.txt"; }
[ "$(tr -d '\f' < "$work/out.raw" | grep -a -c -x -F "$stars")" = 7 ] || fail "wordstar: asterisk lines"
# answered no: nothing is copied either way
korva ' :notes wordstar
nn'
[ "$(cat "$work/drive_c/yourtext/notes.txt")" = $'draft\r' ] || fail "wordstar: a copy made without a yes"
[ -e "$work/drive_c/tobex57/qor-txt/notes.txt" ] && [ "$(head -1 "$work/drive_c/tobex57/qor-txt/notes.txt")" = $'draft\r' ] &&
  fail "wordstar: the document was copied without a yes"
# a hostile name stays a name inside the paths
korva ' }x > c:\yourtext\notes.txt} wordstar
nn'
[ "$(cat "$work/drive_c/yourtext/notes.txt")" = $'draft\r' ] || fail "wordstar: a name changed a file"
EXTRA_SETUP=
# an empty stack: nothing at all
korva ' :mark tovimesk wordstar :mark tovimesk
'
[ -z "$(between)" ] && [ -z "$(shape)" ] || fail "wordstar on an empty stack did something"

# eight and mi: the mode line, the essay, a key taken, then txt_force
for w in eight mi; do
  korva " :mark tovimesk $w :mark tovimesk
k:after (ln
"
  [ "$(between)" = 'mode e ok
MODE K OK
MODE K OK' ] || { fail "$w: command lines"; between; }
  [ "$(shape)" = "F F F" ] || fail "$w: screen [$(shape)]"
  tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after || fail "$w: the key was not taken alone"
done

finish
