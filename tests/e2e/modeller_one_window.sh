#!/usr/bin/env bash
# Every way onto the graphics screen opens a window of the mode's size: none takes
# the whole display (a full-screen mode switch on a desktop larger than the mode).
set -u
source "$(dirname "$0")/modeller_lib.bash"
command -v xwininfo >/dev/null || { echo "no xwininfo: these cases need ./do test"; exit 0; }
modeller_display

# windows: the sizes of the display's top-level windows, one a line.
windows() {
  xwininfo -root -children 2>/dev/null |
    sed -n -E 's/^ +0x[0-9a-f]+ .*[ )] ([0-9]+x[0-9]+)\+-?[0-9]+\+-?[0-9]+ .*$/\1/p' | sort | uniq
}

n=0
for line in "graph" "fgraph" "-1 14 @" "txt2" "fgraph graph" "txt2 fgraph"; do
  n=$((n + 1))
  want=1024x768
  [ "$line" = txt2 ] && want=320x200
  modeller_start "w$n" "$line }ready} (ln"
  got=$(windows | tr '\n' ' ')
  check "$line: windows" "$got" "$want "
  xdotool mousemove 100 100 2>/dev/null   # inside the window, which takes the keys
  typeline 'bye'
  modeller_end "w$n"
done
finish
