#!/usr/bin/env bash
# The fixed command words: their command lines in order and the screen steps
# around them (clears show as form feeds on a stream).
source "$(dirname "$0")/programs_lib.bash"

# word | screen between the marks | command lines, ';' between them
cases='time|F|TIME
your|F <DR>|DR C:\YOURTEXT\*.*
contrib|F <contrib>|contrib
vorch|F <vorch>|c:\marlo\marlovan\vorch
dir|F <DR>|DR
ls|<LS>|LS
stdfolder||C:;CD C:\MARLO\MARLOVAN
bigvideorefresh|<kolor> <kolor>|C:;CD C:\MARLO\MARLOVAN;MODE K OK;c:\marlo\marlovan\kolor;MODE K OK;c:\marlo\marlovan\kolor
qxsource|F <setedit> F|c:\marlo\setedit\bin\setedit +1 c:\marlo\marlovan\KORVA871.CPP
docs|F <setedit> F|c:\marlo\setedit\bin\setedit +1 c:\marlo\marlovan\qxdoc.txt
djgpp|F <setedit> F|c:\marlo\setedit\bin\setedit +1 c:\marlo\marlovan\djgpp.txt
e|F <e> F|e
pravo|F <pravo> F|c:\marlo\marlovan\pravo
vantor|F <vantor> F|c:\marlo\marlovan\vantor
fixf|F F|c:;cd \marlo\marlovan;mode e ok;mode k ok
minifixf|F|c:;cd \marlo\marlovan;mode k ok
hiew|F <U17> F F|U17;c:;cd \marlo\marlovan;mode e ok;mode k ok
murnflow|F <u51> F F|u51;c:;cd \marlo\marlovan;mode e ok;mode k ok
murn|F <WORD> F F|C:;CD C:\MARLO\MARLOVAN\RESOURCS;WORD;c:;cd \marlo\marlovan;mode e ok;mode k ok
cfdl|F F F <MORE>|MODE K OK;MODE K OK;MORE C:\CFDL.TXT
forth|F F F <forth> F F F F|MODE K OK;MODE K OK;c:\marlo\marlovan\forth;MODE K OK;MODE K OK
allegro|F F F <allegro> F F F F|MODE K OK;MODE K OK;c:\marlo\marlovan\allegro;MODE K OK;MODE K OK
trelk|F <trelk> F F F|trelk;MODE K OK;MODE K OK
anihilate|<ANIHILATE>|ANIHILATE old.txt
rmfile|<RMFILE>|RMFILE old.txt
tobmp|<tobmp>|tobmp pic'
while IFS='|' read -r word screen cmds; do
  arg=""
  case $word in anihilate|rmfile) arg=":old.txt " ;; tobmp) arg=":pic " ;; esac
  korva " :mark tovimesk $arg$word :mark tovimesk
"
  want=$(printf '%s' "$cmds" | tr ';' '\n')
  [ "$(between)" = "$want" ] || { fail "$word: command lines"; between; }
  [ "$(shape)" = "$screen" ] || fail "$word: screen steps [$(shape)], want [$screen]"
done <<< "$cases"

# the formatted words take their text whole, as one argument
korva ' }a b > c:\yourtext\x.txt} rmfile
'
grep -q -x -F 'RMFILE[a b > c:\yourtext\x.txt]' "$work/stub" || { fail "rmfile: argument"; cat "$work/stub"; }
[ -e "$work/drive_c/yourtext/x.txt" ] && fail "rmfile: a redirection in the text made a file"

# an empty stack: the formatted words do nothing and leave nothing behind
korva ' anihilate rmfile tobmp :mark tovimesk :mark tovimesk
'
[ -z "$(between)" ] || fail "formatted words on an empty stack ran something"
grep -q -E '^RUN (ANIHILATE|RMFILE|tobmp)' "$work/log" && fail "formatted words on an empty stack started a program"

# ls leaves the graphics screen only when it is on: in text mode nothing is cleared
# (the case above); the restore words end in the platform folder whatever ran before
EXTRA_SETUP='printf "@echo off\r\ncd \\\\yourtext\r\n" > "$(host_of $MV)/U17.BAT"; rm "$(host_of $MV)/U17"
printf "@echo off\r\ncd \\\\yourtext\r\n" > "$(host_of $MV)/u51.BAT"; rm "$(host_of $MV)/u51"
printf "@echo off\r\ncd \\\\yourtext\r\n" > "$(host_of $MV/resourcs)/WORD.BAT"; rm "$(host_of $MV/resourcs)/WORD"
printf "#!/bin/sh\necho \"pwd \$(pwd)\" >> \"\$STUB\"\n" > "$(host_of $MV)/showpwd"; chmod +x "$(host_of $MV)/showpwd"'
for word in hiew murnflow murn; do
  korva " $word :c:\\marlo\\marlovan\\showpwd tovimesk
"
  grep -q -x -F "pwd $work/drive_c/marlo/marlovan" "$work/stub" || { fail "$word: folder afterwards"; cat "$work/stub"; }
  grep -q -x -F 'BAT cd \yourtext' "$work/log" || fail "$word: the menu's batch file did not run"
done
EXTRA_SETUP=

finish
