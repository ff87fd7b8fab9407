#!/usr/bin/env bash
# When fgraph sets the modeller up: every time until the modeller has been entered
# (triangle.ini is read again), and not after triang (the layout stays).
set -u
source "$(dirname "$0")/modeller_lib.bash"
modeller_display

# layout NAME: "big" when the gap lies at x = 383..384 (1024x768), "small" at 299..300
# (800x600), else the pixels seen.
layout() {
  local big small
  big=$(px "$1" 382 10 383 10 384 10 385 10)
  small=$(px "$1" 298 10 299 10 300 10 301 10)
  if [ "$big" = "0 1 1 0" ]; then echo big
  elif [ "$small" = "0 1 1 0" ]; then echo small
  else echo "[$big] [$small]"; fi
}

# Two fgraph before the first triang: the second sets up again and reads the new size.
modeller_start twice 'fgraph }ready} (ln'
printf '800x600\r\n' > "$dir/triangle.ini"
typeline 'fgraph }second} (ln triang }back} (ln'
wait_line twice second
sleep 0.5
dump twice
check second_fgraph_sets_up "$(layout twice)" small
# after triang, fgraph only draws: the layout read before stays
printf '1024x768\r\n' > "$dir/triangle.ini"
key Escape
typeline 'fgraph }third} (ln triang }back2} (ln'
wait_line twice third
sleep 0.5
dump after
check fgraph_after_triang "$(layout after)" small
key Escape
typeline 'bye'
modeller_end twice
check twice_lines "$(grep -a -x -E 'ready|second|back|third|back2' "$work/twice.out" | tr '\n' ' ')" \
  "ready second back third back2 "

# triang with no set-up before it sets the modeller up itself, on the road of fgraph
# then triang: the same screen, the same palette
for road in direct fgraph; do
  if [ $road = direct ]; then modeller_start $road '}ready} (ln triang }back} (ln'
  else modeller_start $road 'fgraph }ready} (ln triang }back} (ln'; fi
  # the pointer parked again: the set-up of the direct road moves it after "ready"
  xdotool mousemove 1000 700 2>/dev/null; sleep 0.3; xdotool mousemove 1015 760 2>/dev/null; sleep 0.3
  dump $road
  cp "$dir/dump.pcx" "$work/$road.pcx" 2>/dev/null
  check "triang_after_$road" "$(layout $road)" big
  key Escape
  typeline 'bye'
  modeller_end $road
  check "${road}_lines" "$(grep -a -x -E 'ready|back' "$work/$road.out" | tr '\n' ' ')" "ready back "
done
cmp -s "$work/direct.pcx" "$work/fgraph.pcx" ||
  fail "triang alone: the screen differs from fgraph then triang in $(cmp -l "$work/direct.pcx" "$work/fgraph.pcx" 2>&1 | wc -l) bytes"

finish
