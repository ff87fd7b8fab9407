#!/usr/bin/env bash
# fuzz_run.sh BUILD GENERATOR FIRST COUNT: KORVA871 of BUILD on the random inputs of
# the seeds FIRST .. FIRST+COUNT-1 (made by GENERATOR), each on a fresh drive and
# without a display. A run fails on a death by a signal, on a sanitizer report, and
# on running over its time when its input did not ask for loops or waits. Every
# failure names its seed; to replay one: GENERATOR SEED > in; KORVA871 < in.
# FUZZ_JOBS runs at once (default 4), FUZZ_TIMEOUT seconds a run (default 10).
set -u
BUILD=$(cd "$1" && pwd)
GEN=$2
first=$3
count=$4
jobs=${FUZZ_JOBS:-4}
limit=${FUZZ_TIMEOUT:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export BUILD GEN work limit

one() {
  local seed=$1 d="$work/$1" rc why=""
  mkdir "$d"
  cp -r "$BUILD/drive_c" "$d/drive_c"
  "$GEN" "$seed" > "$d/in" 2> "$d/kind"
  rc=0
  ( cd "$d" && exec env -u DISPLAY KORVA871_C="$d/drive_c" timeout -k 2 "$limit" "$BUILD/KORVA871" \
      < "$d/in" > "$d/out" 2> "$d/err" ) || rc=$?
  if grep -a -q -E 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|SUMMARY: UndefinedBehaviorSanitizer' "$d/err"; then
    why="sanitizer: $(grep -a -m1 -E 'ERROR:|runtime error:' "$d/err")"
  elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    grep -q '^long$' "$d/kind" || why="over ${limit}s without asking for long work"
  elif [ "$rc" -gt 128 ]; then
    why="ended by signal $((rc - 128))"
  fi
  [ -n "$why" ] && echo "FAIL: seed $seed: $why" > "$work/fail.$seed"
  rm -rf "$d"
  return 0
}
export -f one

seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}'
fails=$(cat "$work"/fail.* 2>/dev/null | sort -t' ' -k3n)
if [ -n "$fails" ]; then
  echo "$fails"
  echo "$(echo "$fails" | wc -l) of $count runs failed (replay: $GEN SEED > in; KORVA871 < in)"
  exit 1
fi
echo "all $count runs passed (seeds $first..$((first + count - 1)))"
