#!/usr/bin/env bash
# Compares KORVA871 with gforth-fast and pforth on the same work and prints a
# table of CPU seconds and ratios. Usage: bench/run.sh BUILD_DIR
# (./do bench builds the program and installs gforth and pforth first.)
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
KORVA="$BUILD/KORVA871"
[ -x "$KORVA" ] || { echo "no KORVA871 in $BUILD" >&2; exit 2; }
for p in gforth-fast pforth; do
  command -v "$p" >/dev/null || { echo "$p is missing (./do bench installs it)" >&2; exit 2; }
done

work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp -r "$BUILD/drive_c" "$work/drive_c"
PROGDIR="$work/drive_c/marlo/marlovan"
mkdir -p "$PROGDIR"
export LC_ALL=C
ROUNDS=${ROUNDS:-3}

# cpu CMD...: user + system seconds of the command, the best of ROUNDS runs
cpu() {
  local best="" t
  for _ in $(seq 1 "$ROUNDS"); do
    t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{print $1 + $2}')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN{exit !(a < b)}'; then best=$t; fi
  done
  echo "$best"
}

# korva LINES [ARG]: KORVA871 given the lines at the keyboard (after the dropped key)
korva_run() {
  ( cd "$work" && KORVA871_C="$work/drive_c" "$KORVA" $2 < "$work/k.in" )
}
korva() {
  printf ' %s\nxo\n' "$1" > "$work/k.in"
  cpu korva_run "$1" "${2:-}"
}
pforth_run() { pforth -q "$work/p.fs"; }
gforth_run() { gforth-fast "$work/p.fs" -e bye; }
forth() {
  printf '%s\nbye\n' "$1" > "$work/p.fs"
  P=$(cpu pforth_run)
  G=$(cpu gforth_run)
}

base=$(korva "")
printf '%s\n' "bye" > "$work/p.fs"
pbase=$(cpu pforth_run)
gbase=$(cpu gforth_run)

rows=()
row() {   # NAME KORVA_SECONDS PFORTH_SECONDS GFORTH_SECONDS
  local k p g
  k=$(awk -v a="$2" -v b="$base" 'BEGIN{v = a - b; if (v < 0.001) v = 0.001; printf "%.3f", v}')
  p=$(awk -v a="$3" -v b="$pbase" 'BEGIN{v = a - b; if (v < 0.001) v = 0.001; printf "%.3f", v}')
  g=$(awk -v a="$4" -v b="$gbase" 'BEGIN{v = a - b; if (v < 0.001) v = 0.001; printf "%.3f", v}')
  rows+=("$(awk -v n="$1" -v k="$k" -v p="$p" -v g="$g" \
    'BEGIN{printf "%-34s %9.3f %9.3f %11.3f %9.2f %10.2f", n, k, p, g, k / p, k / g}')")
}

# 1. an empty counted loop of 10,000,000 turns
K=$(korva $'//sublime lp 10000000 for// |next super|\nlp')
forth ': lp 10000000 0 do loop ; lp'
row "empty loop, 10M turns" "$K" "$P" "$G"

# 2. the same loop calling an empty defined word
K=$(korva $'//sublime ee super|\n//sublime lc 10000000 for// ee |next super|\nlc')
forth ': ee ; : lc 10000000 0 do ee loop ; lc'
row "loop calling an empty word, 10M" "$K" "$P" "$G"

# 3. text-stack arithmetic against integer arithmetic
K=$(korva $'//sublime la 10000000 for// 1 2 add rm |next super|\nla')
forth ': la 10000000 0 do 1 2 + drop loop ; la'
row "1 2 add rm / 1 2 + drop, 10M" "$K" "$P" "$G"

# 4. recursive Fibonacci of 27 (the function reaches itself through its warp address)
K=$(korva $'var fw\n//sublime fib one 2 lessthan maybe// |or| one 1 sub fw var> h switch 2 sub fw var> h add |on super|\n:fib warpaddress fw >var\n27 fib rm')
forth ': fib dup 2 < if exit then dup 1- recurse swap 2 - recurse + ; 27 fib drop'
row "recursive fib 27" "$K" "$P" "$G"

# 5. compiling a program file of 5,000 definitions of 20 words each
: > "$PROGDIR/BIG.TXT"
: > "$work/big.fs"
{
  echo "//sublime w0 super|"
  for i in $(seq 1 5000); do
    echo "//sublime w$i 1 2 add rm one rm 3 4 sub rm w$((i - 1)) 5 rm :x rm 6 7 switch rm rm 8 rm super|"
  done
} > "$PROGDIR/BIG.TXT"
{
  echo ": w0 ;"
  for i in $(seq 1 5000); do
    echo ": w$i 1 2 + drop dup drop 3 4 - drop w$((i - 1)) 5 drop 9 drop 6 7 swap drop drop 8 drop ;"
  done
} > "$work/big.fs"
K=$(korva "" BIG)
cp "$work/big.fs" "$work/p.fs"; echo "bye" >> "$work/p.fs"
P=$(cpu pforth_run)
G=$(cpu gforth_run)
row "compile 5,000 definitions x 20 words" "$K" "$P" "$G"

echo "CPU seconds (user + system, best of $ROUNDS, start-up subtracted); ratio = KORVA871 / other"
printf '%-34s %9s %9s %11s %9s %10s\n' "benchmark" "KORVA871" "pforth" "gforth-fast" "/pforth" "/gforth"
printf '%s\n' "${rows[@]}"
