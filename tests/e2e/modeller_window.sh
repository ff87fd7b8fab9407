#!/usr/bin/env bash
# The modeller's dialog in the 1024x768 window: the layout of an empty mesh at the
# default size and with triangle.ini at 800x600, the counts, an Options toggle
# redrawing the 3D view, Esc back to the prompt with the program going on; read from
# the "dump.pcx" that Ctrl-Z writes.
set -u
source "$(dirname "$0")/modeller_lib.bash"
modeller_display

# counts NAME P: for the three count lines (y 60 POINTS, 74 selected, 88 SHAPES) at
# x = P + 10, the inked pixels of character 7, of characters 12 to 18 and of 19.
counts() {
  local y x=$(( $2 + 10 )) out=""
  for y in 60 74 88; do
    out="$out $(inked "$1" $((x + 56)) "$y" 8 8 1)/$(inked "$1" $((x + 96)) "$y" 56 8 1)/$(inked "$1" $((x + 152)) "$y" 8 8 1)"
  done
  echo "${out# }"
}
# nonzero A/B/C...: each count reduced to 0 or 1.
nonzero() { echo "$1" | sed -E 's/[1-9][0-9]*/1/g'; }

# ---- 1024x768: V = 383, P = 768 --------------------------------------------------------
modeller_start big 'fgraph }ready} (ln triang }back} (ln'
dump big
# the gap of two columns and rows between the views, in the layout's colour 1
check gap_columns "$(px big 382 10 383 10 384 10 385 10 384 766)" "0 1 1 0 1"
check gap_rows "$(px big 10 382 10 383 10 384 10 385 700 384)" "0 1 1 0 1"
check views_empty "$(px big 100 100 600 100 100 600 760 767)" "0 0 0 0"
# the markers of views 1, 2, 3 placed from the view's centre
check marker_xy "$(px big 195 191 191 195)" "10 11"
check marker_zy "$(px big 580 191 576 195)" "12 11"
check marker_xz "$(px big 195 576 191 579)" "10 12"
# the 3D view's axes from the origin at the quadrant's centre (z axis at the origin)
check axes "$(px big 576 576 620 576 576 540 576 600 540 576)" "12 10 11 0 0"
# the panel: box of colour 1 framed in 0 right of x = 768
check panel "$(px big 900 400 1023 400 900 767 768 400 769 400)" "1 0 0 0 1"
check counts_big "$(nonzero "$(counts big 768)")" "0/0/1 1/0/1 0/0/1"
[ "$(inked big 770 1 60 8 0)" -gt 0 ] || fail "menu bar: no text"

# Options "show 3d &Axes": the axes go, the quadrant is redrawn at once
key alt+o
key a
dump noaxes
check axes_off "$(px noaxes 576 576 620 576 576 540)" "0 0 0"
check rest_kept "$(px noaxes 195 191 384 10 900 400)" "10 1 1"
key alt+o
key a
dump axesback
check axes_on_again "$(px axesback 576 576 620 576)" "12 10"

# "Rotate (1)": dragging right in the 3D view turns the model about y, so the x axis
# comes out shorter and the z axis shows to the left of the origin
xdotool mousemove 576 640; sleep 0.3
xdotool mousedown 1; sleep 0.2
for _ in $(seq 1 8); do xdotool mousemove_relative 5 0; sleep 0.05; done
sleep 0.2; xdotool mouseup 1; sleep 0.3
xdotool mousemove 1015 760; sleep 0.3
dump turned
check turned_x_axis "$(px turned 590 576 625 576)" "10 0"
z_left=$(awk 'NR == 577 { for (x = 386; x <= 570; x++) if ($x == 12) n++ } END { print n + 0 }' "$work/turned.rows")
[ "$z_left" -gt 5 ] || fail "turned: the z axis not left of the origin ($z_left pixels)"

# Esc ends the dialog; the language goes on, reading keys from the window
key Escape
typeline '}after} (ln bye'
modeller_end big
check big_lines "$(grep -a -x -E 'ready|back|after' "$work/big.out" | tr '\n' ' ')" "ready back after "
check big_rc "$(cat "$work/big.rc" 2>/dev/null)" "0"

# ---- triangle.ini 800x600: V = 299, P = 600; the mode stays 1024x768 -------------------
modeller_start small 'fgraph }ready} (ln triang }back} (ln' '800x600'
dump small
check small_size "$(head -n 1 "$work/small.rows" | wc -w) $(wc -l < "$work/small.rows")" "1024 768"
check small_gap "$(px small 298 10 299 10 300 10 301 10 10 299 10 301)" "0 1 1 0 1 0"
check small_views "$(px small 10 599 10 600 450 10 10 450)" "0 1 0 0"
check small_axes "$(px small 450 450 480 450)" "12 10"
check small_panel "$(px small 700 300 799 300 700 599 900 300 700 700)" "1 0 0 1 1"
check counts_small "$(nonzero "$(counts small 600)")" "0/0/1 1/0/1 0/0/1"
key Escape
typeline 'bye'
modeller_end small
check small_lines "$(grep -a -x -E 'ready|back' "$work/small.out" | tr '\n' ' ')" "ready back "

# ---- triang2: the 3D view fills the screen; the Mesh menu's Quit ends it ------------
modeller_start full 'fgraph }ready} (ln triang2 }back} (ln'
dump full
# no flat views: the full-screen picture after its second frame (the first, all 255,
# is drawn over at once by the dialog's first pass): dark, a few sparkles; the panel
# on top with the counts' first texts, never refreshed
ink=$(inked full 0 0 760 760 0)
[ "$ink" -gt 0 ] && [ "$ink" -lt 400 ] || fail "full-screen frame: $ink pixels not 0"
check full_no_flat_views "$(px full 384 10 10 384)" "0 0"
check counts_full "$(nonzero "$(counts full 768)")" "1/0/0 1/0/0 1/0/0"
key alt+m
key q
typeline 'bye'
modeller_end full
check full_lines "$(grep -a -x -E 'ready|back' "$work/full.out" | tr '\n' ' ')" "ready back "

finish
