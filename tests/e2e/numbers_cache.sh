#!/usr/bin/env bash
# The number cache changes nothing a program can see: the seeded fuzz inputs, the
# number fixtures and the end-to-end tests of the language run through a stand-in
# for KORVA871 (tests/cache/twice.sh) that runs each of them with the cache on and
# off and compares what they printed, dumped and wrote, byte for byte.
# Usage: numbers_cache.sh BUILD SRC
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$@"
unset KORVA871_NUMBER_CACHE

# A build folder whose KORVA871 is the stand-in; everything else is the build's own
# (the drive is a real copy: tests copy it and write to the copy).
wrap="$work/build"
mkdir -p "$wrap"
for f in "$BUILD"/*; do
  case "$(basename "$f")" in
    KORVA871|drive_c) ;;
    *) ln -s "$f" "$wrap/$(basename "$f")" ;;
  esac
done
cp -r "$BUILD/drive_c" "$wrap/drive_c"
log="$work/diffs/log"
mkdir -p "$work/diffs"
sed -e "s|__REAL__|$BUILD/KORVA871|" -e "s|__LOG__|$log|" "$SRC/tests/cache/twice.sh" > "$wrap/KORVA871"
chmod +x "$wrap/KORVA871"
export wrap SRC work

# 1. seeded fuzz inputs that do not ask for endless work
fuzz_one() {
  local d="$work/fuzz/$1"
  mkdir -p "$d"
  "$wrap/tests/fuzz_input" "$1" > "$d/in" 2> "$d/kind"
  if ! grep -q '^long$' "$d/kind"; then
    cp -r "$wrap/drive_c" "$d/drive_c"
    ( cd "$d" && env -u DISPLAY KORVA871_C="$d/drive_c" timeout -k 2 30 "$wrap/KORVA871" \
        < "$d/in" > /dev/null 2>&1 )
  fi
  rm -rf "$d"
}
export -f fuzz_one
seq 1 "${CACHE_FUZZ_RUNS:-120}" | xargs -P 4 -I{} bash -c 'fuzz_one {}'

# 2. the number fixtures, typed at the prompt
for f in "$SRC"/tests/fixtures/numbers_*.in; do
  fresh_drive
  ( cd "$work" && env -u DISPLAY KORVA871_C="$work/drive_c" timeout 20 "$wrap/KORVA871" \
      < "$f" > /dev/null 2>&1 )
done

# 3. the end-to-end tests of the language, the value words and the text words; each
# must pass as it does in the suite, and every run in it is compared (not the tests of
# programs started by the program: the stand-in would start them twice)
scripts="numbers_printing numbers_rme numbers_stacks storage_edges storage_pm storage_slots
  compiler_capacity compiler_definitions compiler_edges compiler_flow compiler_frames
  compiler_jumpcheck compiler_progfile spine_literals spine_okay spine_errors_exit
  spine_lineeditor texts_console texts_print texts_paging texts_explain files_textwords
  files_html files_cfolder"
e2e_one() {
  bash "$SRC/tests/e2e/$1.sh" "$wrap" "$SRC" > "$work/e2e.$1.out" 2>&1 || echo "$1" >> "$work/e2e.failed"
}
export -f e2e_one
printf '%s\n' $scripts | xargs -P 4 -I{} bash -c 'e2e_one {}'
if [ -s "$work/e2e.failed" ]; then
  for s in $(cat "$work/e2e.failed"); do
    fail "$s failed through the stand-in:"
    tail -n 20 "$work/e2e.$s.out"
  done
fi

same=$(cat "$log.same" 2>/dev/null | wc -l)
skipped=$(cat "$log.skipped" 2>/dev/null | wc -l)
echo "$same runs alike with the cache on and off; $skipped left out (they differ from run to run)"
[ "$same" -ge 250 ] || fail "only $same runs were compared"
if [ -s "$log" ]; then
  fail "runs that differ with the cache off:"
  cat "$log"
  for d in "$work"/diffs/diff.*; do
    echo "--- $d: input, then the differing output lines (cache off <, on >)"
    head -c 600 "$d/in"; echo
    diff <(strip_echo < "$d/out_off") <(strip_echo < "$d/out_on") | head -n 20
  done
fi
finish
