#!/usr/bin/env bash
# Stands in for KORVA871 in a build folder made by tests/e2e/numbers_cache.sh: runs
# the real program as asked, and first once more with the number cache off on a copy
# of its drive C:, and notes in the log when the two printed, dumped or left on the
# drive anything different. A difference that a second run with the cache on also
# shows comes from the clock or the random generator and is not noted.
# Runs at a terminal, or without KORVA871_C, are passed on unchanged.
real=__REAL__
log=__LOG__
if [ -t 0 ] || [ -t 1 ] || [ -z "${KORVA871_C:-}" ] || [ "${KORVA871_NUMBER_CACHE:-}" = 0 ]; then
  exec "$real" "$@"
fi
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
cat > "$t/in"
cp -r "$KORVA871_C" "$t/c_off"
cp -r "$KORVA871_C" "$t/c_again"
dump=${KORVA871_SCREEN_DUMP:-}

# side RUN CACHE DRIVE: a run on its own drive, with its own dump and command log
side() {
  local env=(KORVA871_NUMBER_CACHE=$2 KORVA871_C="$3" KORVA871_COMMAND_LOG="$t/log_$1")
  [ -n "$dump" ] && env+=(KORVA871_SCREEN_DUMP="$t/dump_$1")
  env "${env[@]}" "$real" "${args[@]}" < "$t/in" > "$t/out_$1" 2>/dev/null
  echo $? > "$t/rc_$1"
}
args=("$@")
side off 0 "$t/c_off"

rc=0
"$real" "$@" < "$t/in" > "$t/out_on" || rc=$?
echo "$rc" > "$t/rc_on"
cat "$t/out_on"
[ -n "$dump" ] && [ -f "$dump" ] && cp "$dump" "$t/dump_on"

# differs A B DRIVE_A DRIVE_B: what tells the runs A and B apart (nothing when alike)
differs() {
  cmp -s "$t/out_$1" "$t/out_$2" || { echo "printed output"; return; }
  cmp -s "$t/rc_$1" "$t/rc_$2" || { echo "exit code"; return; }
  if [ -n "$dump" ] && { [ -f "$t/dump_$1" ] || [ -f "$t/dump_$2" ]; }; then
    cmp -s "$t/dump_$1" "$t/dump_$2" || { echo "screen dump"; return; }
  fi
  diff -r -q "$3" "$4" >/dev/null 2>&1 || echo "files on the drive"
}
what=$(differs off on "$t/c_off" "$KORVA871_C")
if [ -n "$what" ]; then
  side again 1 "$t/c_again"
  if [ -z "$(differs again on "$t/c_again" "$KORVA871_C")" ]; then
    keep=$(mktemp -d "$(dirname "$log")/diff.XXXX")
    cp "$t/in" "$t/out_off" "$t/out_on" "$keep/"
    printf '%s\n' "$what differs with the cache off (arguments: ${args[*]}); kept in $keep" >> "$log"
  else
    echo skipped >> "$log.skipped"
  fi
else
  echo same >> "$log.same"
fi
exit $rc
