#!/usr/bin/env bash
# The polygon tool in the 1024x768 window: "NEW MESH" opens it over the modeller; a square
# outline with a square hole clicked in the drawing area and triangulated gives 8 points
# and 8 triangles of the current mesh, all new points selected; the lathe of an open
# profile gives its count of rings, after a refused count of 2 left the tool open; the
# pipe of a closed triangle adds its two copies with the first selected.
# The mesh is read from "undotri.txt", which Ctrl-W (meld coincident, Enter) writes
# before it melds.
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display

new_mesh() { press 873 170; sleep 0.5; }
triangulate() { press 634 464; sleep 0.5; }
lathe() { press 629 494; sleep 0.5; }
pipe() { press 629 524; sleep 0.5; }

# undo NAME: Ctrl-W and Enter; the undo file's sections counted as "V T S" into $work/NAME
undo_counts() {
  rm -f "$dir/undotri.txt"
  xdotool mousemove 1015 760
  key ctrl+w
  key Return
  for _ in $(seq 1 50); do [ -s "$dir/undotri.txt" ] && break; sleep 0.1; done
  [ -s "$dir/undotri.txt" ] || { fail "$1: no undotri.txt"; echo "- - -"; return; }
  tr -d '\r' < "$dir/undotri.txt" | awk '
    /^vert/ { s = "v"; next } /^tria/ { s = "t"; next } /^sele/ { s = "s"; next } /^mark/ { s = "m"; next }
    NF == 0 { next }
    { if (s == "s") n[s] += NF; else n[s]++ }
    END { printf "%d %d %d\n", n["v"], n["t"], n["s"] }'
}

# ---- Triangulate: a square with a square hole ------------------------------------------
modeller_start tri 'fgraph }ready} (ln triang }back} (ln'
window_origin
dump before
new_mesh
at -100 -100; at 100 -100; at 100 100; at -100 100; at 0 0 3
at -30 -30; at 30 -30; at 30 30; at -30 30; at 0 0 3
at 200 200   # outside the outline: ignored
triangulate
check tri_counts "$(undo_counts tri)" "8 8 8"
# the points, selected, show in the flat view x-y around its centre (191, 191), scaled by
# 383 / 574: the outline's corner (-100, -100) at about (124, 124)
dump after
[ "$(inked after 110 110 30 30 0)" -gt 0 ] || fail "x-y view: nothing drawn near the outline's corner"
check tool_closed "$(px after 289 500)" "$(px before 289 500)"
key Escape
typeline 'bye'
modeller_end tri
check tri_lines "$(grep -a -x -E 'ready|back' "$work/tri.out" | tr '\n' ' ')" "ready back "

# ---- BACK and Triangulate of an open outline add nothing; Lathe with 2 then 5 rings -----
modeller_start lathe 'fgraph }ready} (ln triang }back} (ln'
window_origin
new_mesh
at 50 -100; at 80 0
press 684 554   # BACK
new_mesh
at 50 -100; at 80 0; at 50 100
triangulate     # the outline is open: removed, nothing added
new_mesh
at 50 -100; at 80 0; at 50 100
lathe
# the settings dialog, centred: its edit field at (447, 359)
press 472 369
key End BackSpace BackSpace BackSpace
xdotool type --delay 60 2; sleep 0.3
key Return      # refused: the tool stays open with its cycles
lathe
press 472 369
key End BackSpace BackSpace BackSpace
xdotool type --delay 60 5; sleep 0.3
key Return
# 3 points in 5 rings: 15 points, 2 (3 - 1) 5 triangles, all selected
check lathe_counts "$(undo_counts lathe)" "15 20 15"

# Pipe of a closed triangle: two copies, 6 points and 6 triangles, the first copy selected
new_mesh
at -60 0; at 0 -60; at 60 0; at 0 0 3
pipe
check pipe_counts "$(undo_counts pipe)" "21 26 3"
key Escape
typeline 'bye'
modeller_end lathe
finish
