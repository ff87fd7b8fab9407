#!/usr/bin/env bash
# Ctrl-Q and smooth subdivision through their keys in the 1024x768 window, on the square
# with a square hole that the polygon tool makes (8 points, 8 triangles, all selected).
# Results are read from "undotri.txt": meld coincident (Ctrl-W, Enter) writes the mesh
# as it is, and the subdivision writes it just before it changes it.
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display

# counts NAME: "vertices triangles edges selected" of NAME.txt
counts() {
  awk '/^vert/ { s = "v"; next } /^tria/ { s = "t"; next } /^sele/ { s = "s"; next } /^mark/ { s = "m"; next }
       NF == 0 { next }
       s == "t" { for (k = 1; k <= 3; k++) { a = $k; b = $(k % 3 + 1); e[a < b ? a " " b : b " " a] = 1 } }
       { if (s == "s") n[s] += NF; else n[s]++ }
       END { for (x in e) ne++; printf "%d %d %d %d\n", n["v"], n["t"], ne, n["s"] }' "$work/$1.txt"
}

modeller_start refine 'fgraph }ready} (ln triang }back} (ln'
window_origin
square_with_hole
mesh_now start
check start "$(counts start)" "8 8 16 8"

# Ctrl-Q: one vertex less, the selection emptied, no undo file of its own.
rm -f "$dir/undotri.txt"
key ctrl+q
sleep 0.5
[ -e "$dir/undotri.txt" ] && fail "Ctrl-Q wrote the undo file"
mesh_now reduced
read -r v t e s <<< "$(counts reduced)"
check reduced_points "$v $s" "7 0"
[ "$t" -lt 8 ] || fail "Ctrl-Q left $t triangles"

# Ctrl-H, BACK: nothing changes and no undo file
rm -f "$dir/undotri.txt"
xdotool mousemove 100 100
key ctrl+h
sleep 0.5
press $((362 + 90)) $((309 + 125))
sleep 0.5
[ -e "$dir/undotri.txt" ] && fail "BACK wrote the undo file"

# Ctrl-H, Enter: the undo file holds the mesh before; after it V + E points and 4T shapes
rm -f "$dir/undotri.txt"
xdotool mousemove 100 100
key ctrl+h
key Return
wait_undo before_smooth
check before_smooth "$(points before_smooth)" "$(points reduced)"
mesh_now smoothed
check smoothed "$(counts smoothed)" "$((v + e)) $((4 * t)) $((2 * e + 3 * t)) 0"

key Escape
typeline 'bye'
modeller_end refine
check lines "$(grep -a -x -E 'ready|back' "$work/refine.out" | tr '\n' ' ')" "ready back "
finish
