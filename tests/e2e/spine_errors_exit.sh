#!/usr/bin/env bash
# The unknown word and the error reset; the exit words, their command order; bye.
source "$(dirname "$0")/spine_lib.bash"

START='MODE K OK
MODE K OK
c:
cd \marlo\marlovan'

# the interpreter's command lines, up to the start of the exit batch file
cmds() { awk '/^RUN .*KORVAEND/ {exit} /^CMD / {sub(/^CMD /, ""); print}' "$work/log"; }
expect_cmds() {
  local what=$1 want=$2
  if [ "$(cmds)" != "$want" ]; then
    fail "$what: commands were"; cmds | cat -A
  fi
}

# an unknown word: the manual message, the stack emptied, the rest of the line dropped
korva ' 1 2 xyz 3 stk
stk
xo
'
cat > "$work/want" <<'WANT'
HI 1 2 xyz 3 stk
     
PLEASE TYPE DOCS FOR MANUAL  
stk
 
xo
WANT
cp "$work/out" "$work/got"; expect_block "unknown word" "$(cat "$work/want")
"

# an error inside a definition typed at the keyboard
korva ' //sublime onef 1 super| //sublime f 2 nosuch
//sublime }abc
onef stk
xo
'
cat > "$work/want" <<'WANT'
HI //sublime onef 1 super| //sublime f 2 nosuch
 
 nosuch  ?
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT 
//sublime }abc
    }...WITHOUT }?  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT 
onef stk
 
1
xo
WANT
cp "$work/out" "$work/got"; expect_block "errors while defining" "$(cat "$work/want")
"

# the exit words: the exit tone, then the batch file, "u" or "b"
for w in xo u menu b r w; do
  korva " $w
5 (ln
"
  [ "$rc" = 0 ] || fail "$w: exit code $rc"
  lacks_line "5"
  case $w in
    xo|r|w) expect_cmds "$w" "$START
sing 3333 0" ;;
    u|menu) expect_cmds "$w" "$START
sing 3333 0
u" ;;
    b) expect_cmds "$w" "$START
sing 3333 0
b" ;;
  esac
  case $w in
    r|w) grep -a -q '^RUN .*KORVAEND.BAT' "$work/log" || fail "$w: the exit batch file did not start" ;;
    *) ! grep -a -q 'KORVAEND' "$work/log" || fail "$w: the exit batch file started" ;;
  esac
done

# flags gathered in one definition: the exit batch file goes before u, u before b
korva ' //sublime ub b u super| ub 5 (ln
'
lacks_line "5"
expect_cmds "b then u in a definition" "$START
sing 3333 0
u"
korva ' //sublime ux u xo super| ux
'
expect_cmds "u then xo" "$START
sing 3333 0"
korva ' //sublime ru u r b super| ru
'
grep -a -A99 '^CMD sing 3333 0' "$work/log" | grep -a -q '^RUN .*KORVAEND.BAT' || fail "r after the tone"
! grep -a -q '^CMD [ub]$' "$work/log" || fail "u or b ran after r"

# resound plays the exit tone and the program goes on
korva ' resound 6 (ln
xo
'
has_line "6"
expect_cmds "resound" "$START
sing 3333 0
sing 3333 0"

# bye: the farewell, then the end; the rest of the line is never read
korva ' 2 3 bye 4 (ln
7 (ln
'
cat > "$work/want" <<'WANT'
HI 2 3 bye 4 (ln
 
 
SEE YOU SOON!
 
WANT
cp "$work/out" "$work/got"; expect_block "bye" "$(cat "$work/want")
"
expect_cmds "bye" "$START
mode k ok
c:
cd \marlo\marlovan
blue
sing 3333 0"

# the end of the input ends the program as xo does
korva ' 8 (ln
'
[ "$rc" = 0 ] || fail "end of input: exit code $rc"
has_line "8"
expect_cmds "end of input" "$START
sing 3333 0"

# the interrupt signal is blocked for the whole run: the program goes on, silently
fresh_drive
mkfifo "$work/fifo"
( cd "$work" && exec env KORVA871_C="$work/drive_c" "$BUILD/KORVA871" < "$work/fifo" > "$work/out.raw" 2>/dev/null ) &
kpid=$!
exec 7> "$work/fifo"
printf ' 1 (ln\n' >&7
for _ in $(seq 1 50); do grep -a -q '^1' "$work/out.raw" 2>/dev/null && break; sleep 0.1; done
kill -INT "$kpid" 2>/dev/null
sleep 0.3
printf '2 (ln\nxo\n' >&7
exec 7>&-
krc=0; wait "$kpid" || krc=$?
sed -e 's/\xb2\x08//g' -e 's/ \x08//g' -e 's/\x0c//g' "$work/out.raw" > "$work/out"
[ "$krc" = 0 ] || fail "after SIGINT: exit code $krc"
has_line "2"
lacks "BACKGROUND ISSUE"

finish
