#!/usr/bin/env bash
# The screensaver chain without a display: what each choice starts and the screen
# steps around it, the activation flag given back, a waiting key, the idle start.
source "$(dirname "$0")/programs_lib.bash"
unset DISPLAY

# the savers as stubs: the batch files call the recording stub with their name
SAVERS='for n in 1 2 3 4 5; do printf "@echo off\r\nc:\\\\marlo\\\\marlovan\\\\echoargs saver$n\r\n" > "$(host_of $MV)/saver$n.bat"; done
stub $MV/skywisp4 marlo/savers/starfall marlo/savers/skywisp6 marlo/savers/skywisp5 marlo/savers/demo'
EXTRA_SETUP=$SAVERS

# the idle start: after 24 s without a key an active chain runs sc, a latent one not
# (run beside the other cases)
idle_run() {
  local dir=$1 word=$2
  mkdir -p "$dir"
  cp -r "$BUILD/drive_c" "$dir/drive_c"
  printf '@echo off\r\nc:\\marlo\\marlovan\\idleseen\r\n' > "$dir/drive_c/$MV/saver1.bat"
  printf '#!/bin/sh\necho ran >> "%s/seen"\n' "$dir" > "$dir/drive_c/$MV/idleseen"
  chmod +x "$dir/drive_c/$MV/idleseen"
  { printf ' %s\n' "$word"; sleep 26; printf 'xo\n'; } |
    (cd "$dir" && KORVA871_SAVER=1 KORVA871_C="$dir/drive_c" timeout 60 "$BUILD/KORVA871" >/dev/null 2>&1)
}
idle_run "$work/idle_on" activesc &
on_pid=$!
idle_run "$work/idle_off" latentsc &
off_pid=$!

# choice | what ran, ';' between the lines
cases='1|c:\marlo\marlovan\saver1.bat
2|c:\marlo\marlovan\saver2.bat
3|c:\marlo\marlovan\saver3.bat
4|c:\marlo\marlovan\saver4.bat
5|c:\marlo\marlovan\saver5.bat
6|c:\marlo\marlovan\skywisp4
7|c:\marlo\savers\starfall
8|c:\marlo\savers\skywisp6'
while IFS='|' read -r n cmd; do
  KORVA_ENV="KORVA871_SAVER=$n" korva_fed ' :mark tovimesk latentsc sc :mark tovimesk' xo
  want=$(printf '%s\nMODE K OK\nMODE K OK' "$cmd")
  [ "$(between)" = "$want" ] || { fail "choice $n: command lines"; between; }
  # txt before the saver, txt_force after it (three clears), no clear of the flag's end
  shape=$(shape | sed 's/<saver[0-9]>//; s/<echoargs>/<S>/; s/<[a-z0-9]*>/<S>/')
  [ "$shape" = "F <S> F F F" ] || fail "choice $n: screen [$(shape)]"
done <<< "$cases"

# the batch file ran its line
KORVA_ENV="KORVA871_SAVER=3" korva_fed ' latentsc sc' xo
[ "$(cat "$work/stub")" = 'echoargs[saver3]' ] || { fail "saver3.bat did not run"; cat "$work/stub"; }

# choice 9: txt, then skywisp5 or the demo
KORVA_ENV="KORVA871_SAVER=9" korva_fed ' :mark tovimesk sc :mark tovimesk' xo
got=$(between | head -1)
case $got in 'c:\marlo\savers\skywisp5'|'c:\marlo\savers\demo') ;; *) fail "choice 9 started [$got]";; esac

# the flag comes back: active, sc clears in the language's colours each time; latent, never
KORVA_ENV="KORVA871_SAVER=1" korva_fed ' :mark tovimesk activesc sc sc :mark tovimesk' xo
[ "$(shape)" = "F <echoargs> F F F F F <echoargs> F F F F" ] || fail "active: screen [$(shape)]"
KORVA_ENV="KORVA871_SAVER=1" korva_fed ' :mark tovimesk activesc latentsc sc sc :mark tovimesk' xo
[ "$(shape)" = "F <echoargs> F F F F <echoargs> F F F" ] || fail "latent: screen [$(shape)]"

# the built-in saver without a screen: the message, nothing drawn, the usual end
KORVA_ENV="KORVA871_SAVER=10" korva_fed ' :mark tovimesk sc :mark tovimesk' ' :after (ln' xo
[ "$(between)" = 'MODE K OK
MODE K OK' ] || { fail "built-in without a screen: command lines"; between; }
tr -d '\f' < "$work/out.raw" | grep -a -q 'Is your PC standard with a Vesa1-compatible videocard?' ||
  fail "built-in without a screen: no message"
tr -d '\f' < "$work/out.raw" | strip_echo | grep -a -q -x after || fail "built-in without a screen: the language did not go on"

# a key already waiting: sc does nothing at all
KORVA_ENV="KORVA871_SAVER=1" korva ' :mark tovimesk sc :mark tovimesk
:waiting (ln
'
[ -z "$(between)" ] || { fail "a waiting key: sc ran something"; between; }
[ "$(shape)" = "" ] || fail "a waiting key: the screen changed [$(shape)]"

wait "$on_pid" "$off_pid"
[ "$(cat "$work/idle_on/seen" 2>/dev/null)" = ran ] || fail "activesc: 24 s without a key did not start the saver once"
[ -e "$work/idle_off/seen" ] && fail "latentsc: the idle line editor started the saver"

finish
