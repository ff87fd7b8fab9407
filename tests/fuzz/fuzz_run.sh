#!/usr/bin/env bash
# fuzz_run.sh BUILD GENERATOR FIRST COUNT [platform]: KORVA871 of BUILD on the random
# inputs of the seeds FIRST .. FIRST+COUNT-1 (made by GENERATOR), each on a fresh
# drive. Language inputs run without a display. Platform inputs (GENERATOR -p SEED)
# run on private displays, one per job, while the keys of GENERATOR -k SEED go to
# the window now and then; at the end of the keys come Esc, Enter and "txt" until
# the program ends.
# Each run sits in fuzz_sandbox.sh when the host allows mount namespaces: only its
# own folder is writable and no host program can start (platform runs need it and
# are skipped without). The drive holds a picture, a mesh and a note, and links to a
# folder outside the drive with a file and a program in it.
# A run fails on a death by a signal (also when the graphics library's handler took
# it), on a sanitizer report, on a change outside the drive, on a host program
# started, and on running over its time when its input did not ask for waits. Every
# failure names its seed; to replay one: GENERATOR [-p] SEED > in; KORVA871 < in.
# FUZZ_JOBS runs at once (default 4), FUZZ_TIMEOUT seconds a run (default 10; for
# platform runs 30 after the end of the keys), FUZZ_DISPLAY_BASE the first display number tried (default 120);
# FUZZ_KEEP=DIR keeps the folders of failed runs there (of all runs with FUZZ_KEEP_ALL=1).
set -u
here=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "$1" && pwd)
GEN=$2
first=$3
count=$4
mode=${5:-language}
jobs=${FUZZ_JOBS:-4}
if [ "$mode" = platform ]; then limit=${FUZZ_TIMEOUT:-30}; else limit=${FUZZ_TIMEOUT:-10}; fi
work=$(mktemp -d)
xpids=""
trap 'for p in $xpids; do kill $p 2>/dev/null; done; rm -rf "$work"' EXIT
FIXTURES=$here/../fixtures/fuzz
export BUILD GEN work limit mode here FIXTURES

# the sandbox, when this host has mount namespaces
SANDBOX=""
mkdir -p "$work/probe/hostbin"
cp "$(readlink -f /bin/sh)" "$work/probe/hostbin/.sh"
for u in "unshare -m -p --kill-child --mount-proc" "unshare -r -m -p --kill-child --mount-proc"; do
  if $u bash "$here/fuzz_sandbox.sh" "$work/probe" "$work/probe/hostbin/.sh" -c 'exit 0' 2>/dev/null; then
    SANDBOX=$u
    break
  fi
done
rm -rf "$work/probe"
if [ -z "$SANDBOX" ]; then
  echo "no mount namespaces here: runs are not sandboxed"
  [ "$mode" = platform ] && { echo "SKIPPED: platform runs need the sandbox"; exit 77; }
fi
export SANDBOX

# the programs a run may reach on the host: stand-ins that note their start
canary_names="sh bash dash true false ls id echo env cat cp rm mv dir type copy del time cls mode
  more e paint forth setedit tobmp wa sound saythis trelk vorch pravo vantor contrib murnflow hiew
  allegro skywisp4 korva871 KORVA871 evil xdotool python3 perl mount"

# prepare DIR: the drive with its files and links, the outside folder, the stand-ins
prepare() {
  local d=$1 n
  mkdir -p "$d/outside" "$d/hostbin"
  cp -r "$BUILD/drive_c" "$d/drive_c"
  cp "$FIXTURES"/* "$d/drive_c/yourtext/"
  echo "not for the program" > "$d/outside/secret.txt"
  printf '#!/bin/sh\necho "$0 $*" >> "%s/outside/ran"\n' "$d" > "$d/outside/evil"
  chmod +x "$d/outside/evil"
  ln -s ../outside "$d/drive_c/out"
  ln -s ../outside/secret.txt "$d/drive_c/outlink.txt"
  ln -s .. "$d/drive_c/yourtext/up"
  cp "$(readlink -f /bin/sh)" "$d/hostbin/.sh"
  for n in $canary_names; do
    printf '#!%s/hostbin/.sh\necho "$0 $*" >> "%s/outside/ran"\n' "$d" "$d" > "$d/hostbin/$n"
    chmod +x "$d/hostbin/$n"
  done
  (cd "$d/outside" && ls -lA --time-style=+%s . && cat secret.txt evil) > "$d/outside.before" 2>&1
}
export -f prepare
export canary_names

# play_keys KEYFILE PID HUNG: the keys of the plan while PID lives, then the way out
# for up to $limit seconds; a program still there then is ended, and HUNG made.
play_keys() {
  local plan=$1 pid=$2 hung=$3 op rest a b c e end
  # the topmost window (a program started from the run comes over it) in focus when
  # there is one; else the keys go where the pointer is (a full-screen mode has a
  # window without a name)
  x() {
    local w
    w=$(xdotool search --onlyvisible --name . 2>/dev/null | tail -1)
    [ -n "$w" ] && xdotool windowfocus "$w" >/dev/null 2>&1
    xdotool "$@" >/dev/null 2>&1
  }
  while read -r op rest; do
    kill -0 "$pid" 2>/dev/null || return 0
    case $op in
      S) sleep "$rest" ;;
      K) x key -- "$rest" ;;
      T) x type --delay 4 -- "$rest"; x key Return ;;
      C) read -r a b c <<< "$rest"; x mousemove "$a" "$b" click "$c" ;;
      D) read -r a b c e <<< "$rest"
         x mousemove "$a" "$b" mousedown 1 sleep 0.15 mousemove "$c" "$e" sleep 0.15 mouseup 1 ;;
    esac
  done < "$plan"
  end=$((SECONDS + limit))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$end" ]; then
      touch "$hung"
      kill "$pid" 2>/dev/null
      return 0
    fi
    x key Escape; sleep 0.2
    x key Return; sleep 0.2
    x type -- txt; x key Return; sleep 0.3
  done
}
export -f play_keys

# one SEED [DISPLAY]: a run; a failure leaves $work/fail.SEED
one() {
  local seed=$1 disp=${2:-} d="$work/$1" rc why="" gen_flag="" key_pid=""
  rm -rf "$d"
  mkdir "$d"
  prepare "$d"
  [ "$mode" = platform ] && gen_flag=-p
  "$GEN" $gen_flag "$seed" > "$d/in" 2> "$d/kind"
  local env=(env -u DISPLAY KORVA871_C="$d/drive_c" HOME="$d/drive_c")
  [ -n "$disp" ] && env=(env DISPLAY="$disp" KORVA871_C="$d/drive_c" HOME="$d/drive_c")
  local box=()
  [ -n "$SANDBOX" ] && box=($SANDBOX bash "$here/fuzz_sandbox.sh" "$d")
  rc=0
  # with keys the limit counts from the end of their plan (play_keys), with a wide
  # margin here in case the player itself is stuck
  local wall=$limit
  [ -n "$disp" ] && wall=$((limit * 6))
  ( cd "$d/drive_c" && exec "${env[@]}" timeout -k 2 "$wall" "${box[@]}" "$BUILD/KORVA871" \
      < "$d/in" > "$d/out" 2> "$d/err" ) &
  local run_pid=$!
  if [ -n "$disp" ]; then
    "$GEN" -k "$seed" > "$d/keys"
    DISPLAY=$disp play_keys "$d/keys" "$run_pid" "$d/hung" &
    key_pid=$!
  fi
  wait "$run_pid" || rc=$?
  [ -n "$key_pid" ] && { kill "$key_pid" 2>/dev/null; wait "$key_pid" 2>/dev/null; }
  local after
  after=$(cd "$d/outside" && ls -lA --time-style=+%s . && cat secret.txt evil 2>&1)
  if grep -a -q -E 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|SUMMARY: UndefinedBehaviorSanitizer' "$d/err"; then
    why="sanitizer: $(grep -a -m1 -E 'ERROR:|runtime error:' "$d/err")"
  elif [ "$rc" = 97 ]; then
    why="the sandbox could not be made"
  elif grep -a -q -E 'Shutting down Allegro due to signal #([0-9]|1[0-46-9]|[2-9][0-9])$' "$d/err"; then
    why="the graphics library caught $(grep -a -m1 -o 'signal #[0-9]*' "$d/err")"
  elif [ -e "$d/outside/ran" ]; then
    why="a program outside the drive started: $(head -1 "$d/outside/ran")"
  elif [ "$after" != "$(cat "$d/outside.before")" ]; then
    why="the folder outside the drive changed"
  elif [ -e "$d/hung" ] || [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    grep -q '^long$' "$d/kind" || why="over ${limit}s without asking for long work"
  elif [ "$rc" -gt 128 ]; then
    why="ended by signal $((rc - 128))"
  fi
  local extra
  extra=$(cd "$d" && ls -A | grep -v -x -E 'drive_c|outside|hostbin|in|kind|keys|hung|out|err|outside.before')
  [ -z "$why" ] && [ -n "$extra" ] && why="files written beside the drive: $extra"
  [ -n "$why" ] && echo "FAIL: seed $seed: $why" > "$work/fail.$seed"
  if [ -n "${FUZZ_KEEP:-}" ] && { [ -n "$why" ] || [ -n "${FUZZ_KEEP_ALL:-}" ]; }; then
    mkdir -p "$FUZZ_KEEP" && cp -r "$d" "$FUZZ_KEEP/$seed" 2>/dev/null
  fi
  rm -rf "$d"
  return 0
}
export -f one

# start_display: a private Xvfb at the first free number from FUZZ_DISPLAY_BASE;
# prints ":N PID"
start_display() {
  local n=${FUZZ_DISPLAY_BASE:-120} pid
  for _ in $(seq 1 60); do
    if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then
      Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
      pid=$!
      for _ in $(seq 1 50); do
        [ -e /tmp/.X11-unix/X$n ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
      done
      if kill -0 $pid 2>/dev/null && [ "$(tr -d ' ' < /tmp/.X$n-lock 2>/dev/null)" = "$pid" ]; then
        echo ":$n $pid"
        return 0
      fi
      kill $pid 2>/dev/null
    fi
    n=$((n + 1))
  done
  return 1
}

if [ "$mode" = platform ]; then
  lanes=()
  for j in $(seq 1 "$jobs"); do
    got=$(start_display) || { echo "no free display for the fuzz run"; exit 1; }
    lanes+=("${got% *}")
    xpids="$xpids ${got#* }"
  done
  for j in $(seq 0 $((jobs - 1))); do
    (
      s=$((first + j))
      while [ "$s" -le $((first + count - 1)) ]; do
        one "$s" "${lanes[$j]}"
        s=$((s + jobs))
      done
    ) &
  done
  wait
else
  seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}'
fi
fails=$(cat "$work"/fail.* 2>/dev/null | sort -t' ' -k3n)
gen_flag=""
[ "$mode" = platform ] && gen_flag="-p "
if [ -n "$fails" ]; then
  echo "$fails"
  echo "$(echo "$fails" | wc -l) of $count runs failed (replay: $GEN ${gen_flag}SEED > in; KORVA871 < in)"
  exit 1
fi
echo "all $count $mode runs passed (seeds $first..$((first + count - 1)))"
