#!/usr/bin/env bash
# Compares KORVA871 with gforth-fast and pforth on the same work and prints a
# table of CPU seconds and ratios. Usage: bench/run.sh BUILD_DIR
# (./do bench builds the program and installs gforth and pforth first.)
# Every round runs each benchmark once on each system, start-up runs included, so
# the three systems share the machine's moods; a figure is the median of ROUNDS
# (default 9) rounds less the median start-up of its system.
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
ROUNDS=${ROUNDS:-9}

# Debian's pforth dictionary has room for about 156 more definitions of the
# compile benchmark: every pforth run uses a dictionary saved with more room.
printf '%s\n' '4000000 code-size !' '1000000 headers-size !' \
  "c\" $work/big.dic\" save-forth" 'bye' > "$work/mkdic.fs"
pforth -q "$work/mkdic.fs" >/dev/null 2>&1 || true
[ -s "$work/big.dic" ] || { echo "pforth did not save a larger dictionary" >&2; exit 2; }

# cpu CMD...: user + system seconds of the command
cpu() {
  { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{print $1 + $2}'
}

# One benchmark: a name, KORVA871's keyboard lines (or @FILE for a program file
# compiled at start) and the Forth text both peers run.
names=() kin=() fin=()
bench() { names+=("$1"); kin+=("$2"); fin+=("$3"); }

bench "empty loop, 100M turns" \
  $'//sublime lp 100000000 for// |next super|\nlp' \
  ': lp 100000000 0 do loop ; lp'
bench "loop calling an empty word, 100M" \
  $'//sublime ee super|\n//sublime lc 100000000 for// ee |next super|\nlc' \
  ': ee ; : lc 100000000 0 do ee loop ; lc'
bench "1 2 add rm / 1 2 + drop, 10M" \
  $'//sublime la 10000000 for// 1 2 add rm |next super|\nla' \
  ': la 10000000 0 do 1 2 + drop loop ; la'
# the function reaches itself through its warp address
bench "recursive fib 32" \
  $'var fw\n//sublime fib one 2 lessthan maybe// |or| one 1 sub fw var> h switch 2 sub fw var> h add |on super|\n:fib warpaddress fw >var\n32 fib rm' \
  ': fib dup 2 < if exit then dup 1- recurse swap 2 - recurse + ; 32 fib drop'

# compiling a program file of 5,000 definitions of 20 words each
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
bench "compile 5,000 definitions x 20 words" "@BIG" "$(cat "$work/big.fs")"

# the start-up alone
bench "start-up" "" ""
nb=${#names[@]}

for i in $(seq 0 $((nb - 1))); do
  if [ "${kin[$i]:0:1}" = "@" ]; then
    printf ' \nxo\n' > "$work/k$i.in"
  else
    printf ' %s\nxo\n' "${kin[$i]}" > "$work/k$i.in"
  fi
  printf '%s\nbye\n' "${fin[$i]}" > "$work/p$i.fs"
done
korva_run() {   # I
  local arg=""; [ "${kin[$1]:0:1}" = "@" ] && arg=${kin[$1]:1}
  ( cd "$work" && KORVA871_C="$work/drive_c" "$KORVA" $arg < "$work/k$1.in" )
}
pforth_run() { pforth -q "-d$work/big.dic" "$work/p$1.fs" < /dev/null; }
gforth_run() { gforth-fast "$work/p$1.fs" -e bye < /dev/null; }

# times/SYSTEM.I: one line a round
for r in $(seq 1 "$ROUNDS"); do
  for i in $(seq 0 $((nb - 1))); do
    cpu korva_run "$i" >> "$work/t.k.$i"
    cpu pforth_run "$i" >> "$work/t.p.$i"
    cpu gforth_run "$i" >> "$work/t.g.$i"
  done
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
last=$((nb - 1))
kb=$(median "$work/t.k.$last"); pb=$(median "$work/t.p.$last"); gb=$(median "$work/t.g.$last")

echo "CPU seconds (user + system, median of $ROUNDS interleaved rounds, start-up subtracted); ratio = KORVA871 / other"
echo "start-up: KORVA871 $kb, pforth $pb, gforth-fast $gb; pforth runs with a dictionary saved with room for the compile row"
printf '%-38s %9s %9s %11s %9s %10s\n' "benchmark" "KORVA871" "pforth" "gforth-fast" "/pforth" "/gforth"
for i in $(seq 0 $((last - 1))); do
  k=$(median "$work/t.k.$i"); p=$(median "$work/t.p.$i"); g=$(median "$work/t.g.$i")
  awk -v n="${names[$i]}" -v k="$k" -v p="$p" -v g="$g" -v kb="$kb" -v pb="$pb" -v gb="$gb" 'BEGIN {
    k -= kb; p -= pb; g -= gb
    if (k < 0.001) k = 0.001; if (p < 0.001) p = 0.001; if (g < 0.001) g = 0.001
    printf "%-38s %9.3f %9.3f %11.3f %9.2f %10.2f\n", n, k, p, g, k / p, k / g }'
done
