# Steps the tests of outside programs share (sourced, not a test itself): a fresh
# drive with recording stub programs, KORVA871 run on typed input, and what the
# command log and the stubs saw.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.bash"
e2e_begin "$1" "$2"
KORVA_TIMEOUT=30

# The stub records its name and arguments, one [..] each, into $STUB and shows
# <name> on the screen.
STUB_BODY='#!/bin/sh
printf "%s" "$(basename "$0")" >> "$STUB"
for a in "$@"; do printf "[%s]" "$a" >> "$STUB"; done
echo >> "$STUB"
echo "<$(basename "$0")>"
'

# stub DOS-PATH...: recording stubs at those places of the drive (folders made).
stub() {
  local p h
  for p in "$@"; do
    h="$work/drive_c/$(printf '%s' "$p" | tr '\\' '/')"
    mkdir -p "$(dirname "$h")"
    printf '%s' "$STUB_BODY" > "$h"
    chmod +x "$h"
  done
}

# host_of DOS-PATH: where it lies on the test drive.
host_of() { printf '%s' "$work/drive_c/$(printf '%s' "$1" | tr '\\' '/')"; }

# The stubs of the platform's programs that the words start.
MV=marlo/marlovan
platform_stubs() {
  stub $MV/mark $MV/echoargs $MV/DR $MV/LS $MV/contrib $MV/vorch $MV/kolor $MV/e $MV/pravo \
       $MV/vantor $MV/U17 $MV/u51 $MV/MORE $MV/forth $MV/allegro $MV/trelk $MV/x $MV/WA \
       $MV/say $MV/hello $MV/voice $MV/ANIHILATE $MV/RMFILE $MV/tobmp $MV/zz \
       $MV/resourcs/WORD $MV/resourcs/mission/sound/SOUND marlo/setedit/bin/setedit \
       qenda7/SAYTHIS tobex57/tobex57
}

# korva INPUT: KORVA871 on a fresh drive with the platform stubs (and whatever
# $EXTRA_SETUP does, with the settings $KORVA_ENV), typed input INPUT (its first byte a blank). Leaves rc, the
# output in out.raw, the command log in log, the stubs' records in stub.
korva() {
  fresh_drive
  platform_stubs
  [ -n "${EXTRA_SETUP:-}" ] && eval "$EXTRA_SETUP"
  rm -f "$work/log" "$work/stub"
  printf '%s' "$1" > "$work/in"
  korva_env=(STUB="$work/stub" KORVA871_COMMAND_LOG="$work/log" ${KORVA_ENV:-})
  korva_run "$work/in" "$work/out.raw"
  touch "$work/log" "$work/stub"
}

# korva_fed LINE...: as korva, but the lines come one by one through a pipe, a
# pause before each further line, so that none is waiting while the words of a line
# run. The first line begins with a blank. $KORVA_ENV: further settings (VAR=value ...).
korva_fed() {
  fresh_drive
  platform_stubs
  [ -n "${EXTRA_SETUP:-}" ] && eval "$EXTRA_SETUP"
  rm -f "$work/log" "$work/stub"
  korva_env=(STUB="$work/stub" KORVA871_COMMAND_LOG="$work/log" ${KORVA_ENV:-})
  local l
  for l in "$@"; do printf '%s\n' "$l"; sleep "${FEED_PAUSE:-1}"; done | korva_run /dev/stdin "$work/out.raw"
  touch "$work/log" "$work/stub"
}

# between: the command log's CMD lines between the first two "CMD mark" lines.
between() {
  awk '$0 == "CMD mark" { n++; next } n == 1 && /^CMD / { print substr($0, 5) }' "$work/log"
}

# shape: the screen between the first two <mark> lines as tokens: F for each clear
# (a form feed), <name> for each stub that showed itself.
shape() {
  grep -a -o $'\f\\|<[A-Za-z0-9_.]*>' "$work/out.raw" | sed $'s/\f/F/' |
    awk '$0 == "<mark>" { n++; next } n == 1 { printf "%s%s", sep, $0; sep = " " } END { print "" }'
}
