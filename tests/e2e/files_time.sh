#!/usr/bin/env bash
# The clock words against wall time, and the waits: their lengths, the counts that
# wait nothing, and an idle wait that takes no processor time.
set -u
source "$(dirname "$0")/files_lib.bash"
# in_range NAME VALUE LOW HIGH
in_range() { [ "$2" -ge "$3" ] && [ "$2" -le "$4" ] 2>/dev/null || fail "$1: $2 not in $3..$4"; }

files_run 'clocks_per_sec (ln
clocks 1 secs clocks (ln (ln
ticks 1 secs ticks (ln (ln
clocks 200 goodpause clocks (ln (ln
clocks 0 goodpause -5 goodpause -1 secs 0 secs 0 minutes -3 minutes -2147483648 minutes clocks (ln (ln
clocks seconds (ln (ln
solaris readtheclock (ln (ln
:end }} goodpause (ln :x secs :end (ln (ln'
now=$(date +%s)
mapfile -t v < "$work/got.txt"
[ "${v[0]:-}" = 91 ] || fail "clocks_per_sec: ${v[0]:-}"
in_range clocks_a_second $((v[1] - v[2])) 88 100
in_range ticks_a_second $((v[3] - v[4])) 17 21
in_range goodpause_200 $((v[5] - v[6])) 18 30
in_range no_waits $((v[7] - v[8])) 0 2
c=${v[10]} s=${v[9]}
[ "$s" = $((c / 91)) ] || [ "$s" = $((c / 91 + 1)) ] || fail "seconds: $s after clocks $c"
in_range readtheclock $((now - v[11])) 0 3
in_range solaris $((now - v[12])) 0 3
[ "${v[13]:-}" = end ] && [ "${v[14]:-}" = end ] && [ "${#v[@]}" = 15 ] || fail "waits pop their count: ${v[*]:13}"

# an idle wait sleeps: three seconds of wall time, hardly any processor time
printf ' 3 secs\nxo\n' > "$work/idle.txt"
cd "$work"
TIMEFORMAT='%R %U %S'
{ time KORVA871_C="$work/drive_c" timeout 20 "$BUILD/KORVA871" < idle.txt > idle.out 2>/dev/null; } 2> idle.time
read -r real user sys < idle.time
awk -v r="$real" 'BEGIN { exit !(r >= 3.0 && r < 5.0) }' || fail "secs_wall: $real s"
awk -v u="$user" -v s="$sys" 'BEGIN { exit !(u + s < 0.5) }' || fail "secs_idle: cpu $user + $sys s"
finish
