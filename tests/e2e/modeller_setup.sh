#!/usr/bin/env bash
# The modeller's set-up when it cannot go on: no graphics mode (the message on
# standard output, exit 1) and a datafile that is missing, unreadable or short of
# objects (the fatal alert, then the report naming "qx.dat", exit 1).
set -u
source "$(dirname "$0")/modeller_lib.bash"

# setup_run NAME: KORVA871 on the drive as it is, "fgraph" and a line after it.
setup_run() {
  printf ' fgraph\n}after} (ln\nbye\n' > "$work/$1.in"
  ( KORVA_TIMEOUT=30 korva_run "$work/$1.in" "$work/$1.raw"; echo $rc > "$work/$1.rc" )
  tr -d '\f' < "$work/$1.raw" | strip_echo > "$work/$1.out"
}

# setup_run_alert NAME: the same while Enter is pressed for the fatal alert (every
# 0.3 s, the pointer on the window but parked away from the alert's button: Enter
# ends the alert wherever the pointer is) until the program ends.
setup_run_alert() {
  printf ' fgraph\n}after} (ln\nbye\n' > "$work/$1.in"
  ( KORVA_TIMEOUT=30 korva_run "$work/$1.in" "$work/$1.raw"; echo $rc > "$work/$1.rc" ) &
  local p=$!
  for _ in $(seq 1 90); do
    kill -0 "$p" 2>/dev/null || break
    xdotool mousemove 1015 760 key Return 2>/dev/null
    sleep 0.3
  done
  wait "$p"
  tr -d '\f' < "$work/$1.raw" | strip_echo > "$work/$1.out"
}

# No display: every mode set fails.
fresh_drive
( unset DISPLAY; setup_run nodisplay )
check nodisplay_rc "$(cat "$work/nodisplay.rc")" "1"
check nodisplay_message "$(grep -a -A1 -x 'Error setting video mode 1024x768x8:' "$work/nodisplay.out" | wc -l)" "2"
grep -a -q -x after "$work/nodisplay.out" && fail "nodisplay: the program went on"

modeller_display
dat_tool=$(command -v dat || true)
dat_cases="missing garbage"
[ -n "$dat_tool" ] && [ -d "$BUILD/qxdat" ] && dat_cases="$dat_cases short wrongkind"
for c in $dat_cases; do
  fresh_drive
  f=$dir/qx.dat
  case $c in
    missing) rm -f "$f" ;;
    garbage) head -c 3000 /dev/urandom > "$f" ;;
    short|wrongkind)
      rm -rf "$work/imgs"; mkdir "$work/imgs"; cp "$BUILD"/qxdat/*.bmp "$work/imgs/"
      rm -f "$f"
      if [ "$c" = short ]; then
        # thirteen objects, every kind in its place
        (cd "$work/imgs" && "$dat_tool" "$f" -s1 -bpp 8 -t BMP -a $(ls [0-9]*.bmp | grep -v -e '^03_' -e '^13_') >/dev/null &&
          "$dat_tool" "$f" -s1 -t PAL -a 03_*.bmp >/dev/null)
      else
        # fourteen objects, but object 3 a bitmap
        (cd "$work/imgs" && "$dat_tool" "$f" -s1 -bpp 8 -t BMP -a $(ls [0-9]*.bmp) >/dev/null)
      fi ;;
  esac
  setup_run_alert "$c"
  check "${c}_rc" "$(cat "$work/$c.rc")" "1"
  grep -a -q -x 'qx.dat' "$work/$c.out" || fail "$c: no report naming qx.dat"
  grep -a -q -x after "$work/$c.out" && fail "$c: the program went on"
done

finish
