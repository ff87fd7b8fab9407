#!/usr/bin/env bash
# The run and switch families and the whole-line words: argument order, the wait,
# the switch's exit code, texts passed as they are, and nothing started outside
# the mapped drive.
source "$(dirname "$0")/programs_lib.bash"

# the deepest text is argument 1; the top text names the program
korva ' :first :second :echoargs run3
:a1 :a2 :a3 :a4 :a5 :echoargs run6
:one :echoargs run2
:echoargs run
:c:\marlo\marlovan\echoargs run
'
want='echoargs[first][second]
echoargs[a1][a2][a3][a4][a5]
echoargs[one]
echoargs
echoargs'
[ "$(cat "$work/stub")" = "$want" ] || { fail "run family: arguments"; cat "$work/stub"; }

# too few texts: nothing runs and the texts stay
for w in run2 run3 run4 run5 run6 switchto2 switchto6; do
  n=${w##*[a-z]}
  korva " $(for i in $(seq 2 $((n - 1))); do printf ':keep '; done):echoargs $w (ln
"
  [ -s "$work/stub" ] && fail "$w with too few texts started something"
  tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x -F 'echoargs' || fail "$w: the texts are gone"
done

# a wait start returns only when the program has ended
EXTRA_SETUP='printf "#!/bin/sh\nsleep 1\necho slow done >> \"\$STUB\"\n" > "$(host_of $MV)/slow"; chmod +x "$(host_of $MV)/slow"'
korva ' :slow run :mark run
'
EXTRA_SETUP=
[ "$(cat "$work/stub")" = "slow done
mark" ] || { fail "run did not wait"; cat "$work/stub"; }

# a text with blanks and operators is one literal argument; no file is made or cut
korva ' }x > c:\yourtext\notes.txt} }two  blanks "q} :echoargs run3
}< c:\yourtext\notes.txt} :echoargs switchto2
'
want='echoargs[x > c:\yourtext\notes.txt][two  blanks "q]
echoargs[< c:\yourtext\notes.txt]'
[ "$(cat "$work/stub")" = "$want" ] || { fail "hostile texts: arguments"; cat "$work/stub"; }
[ -e "$work/drive_c/yourtext/notes.txt" ] && fail "hostile texts: a file was made"

# switchto ends the language program with the started program's code, and no leaving steps
EXTRA_SETUP='printf "#!/bin/sh\necho seven >> \"\$STUB\"\nexit 7\n" > "$(host_of $MV)/exit7"; chmod +x "$(host_of $MV)/exit7"'
for w in switchto switchto3; do
  case $w in switchto) input=' :exit7 switchto :after (ln
' ;; *) input=' :p1 :p2 :exit7 switchto3 :after (ln
' ;; esac
  korva "$input"
  [ "$rc" = 7 ] || fail "$w: exit code $rc, want 7"
  [ "$(cat "$work/stub")" = seven ] || fail "$w: the program did not run once"
  tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after && fail "$w: the language went on"
  grep -q -F 'CMD sing 3333 0' "$work/log" && fail "$w: the leaving steps ran"
done
EXTRA_SETUP=
# a name that is not found: the word returns, the name is gone, the rest stays
korva ' :under :nosuch switchto (ln (ln
'
[ "$rc" = 0 ] || fail "switchto a missing program: exit code $rc"
got=$(tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -x -e under -e nosuch)
[ "$got" = under ] || fail "switchto a missing program: left [$got], want the text below the name"
grep -q -x 'MISSING nosuch' "$work/log" || fail "switchto a missing program: no MISSING line"

# nothing outside the mapped drive is started, by name, path or the whole-line words
out="$work/outside"
korva " :$out :/usr/bin/touch run2
:$out :../../../../../usr/bin/touch run2
:$out :touch run2
}/usr/bin/touch $out} tovimesk
}touch $out} p
}..\\..\\..\\..\\usr\\bin\\touch $out} tovi
"
[ -e "$out" ] && fail "a host program outside the drive ran"
[ "$(grep -c '^MISSING ' "$work/log")" -ge 6 ] || { fail "outside programs: not reported as missing"; cat "$work/log"; }

# the whole-line words: the line is parsed (redirections work), cut at 250 characters
long=$(printf 'Z%.0s' $(seq 1 244))
korva " }echoargs $long}
tovimesk
}echoargs in > c:\\yourtext\\red.txt} tovimesk
"
got=$(head -1 "$work/stub")
[ "$got" = "echoargs[$(printf 'Z%.0s' $(seq 1 241))]" ] || fail "tovimesk: a long line is not cut at 250 characters"
grep -q -x -F '<echoargs>' "$work/drive_c/yourtext/red.txt" 2>/dev/null || fail "tovimesk: the line's redirection did not work"

# tovi and p: their screen steps and restore lines
korva ' :mark tovimesk :echoargs tovi :mark tovimesk :echoargs p :mark tovimesk
'
want='echoargs
c:
cd \marlo\marlovan
mode e ok
mode k ok'
[ "$(between)" = "$want" ] || { fail "tovi: command lines"; between; }
[ "$(shape)" = "F <echoargs> F F" ] || fail "tovi: screen [$(shape)]"
got=$(awk '$0 == "CMD mark" { n++; next } n == 2 && /^CMD / { print substr($0, 5) }' "$work/log")
[ "$got" = echoargs ] || fail "p: command lines [$got]"
# with an empty stack tovi and p do nothing at all
korva ' :mark tovimesk tovi p tovimesk :mark tovimesk
'
[ -z "$(between)" ] || fail "empty stack: the whole-line words ran something"
[ "$(shape)" = "" ] || fail "empty stack: the whole-line words cleared the screen [$(shape)]"

finish
