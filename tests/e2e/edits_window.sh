#!/usr/bin/env bash
# One edit of each family through its key and dialog in the 1024x768 window, on the
# square with a square hole that the polygon tool makes (8 points, 8 triangles, all
# selected). Each result is read from "undotri.txt", which meld coincident (Ctrl-W,
# Enter) writes before it melds: duplicate (Ctrl-P), delete selection (Del), the wave of
# the transform menu (Ctrl-D w, Enter) and snap (Ctrl-Y, Enter).
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display

# counts NAME: "vertices triangles selected" of NAME.txt
counts() {
  awk '/^vert/ { s = "v"; next } /^tria/ { s = "t"; next } /^sele/ { s = "s"; next } /^mark/ { s = "m"; next }
       NF == 0 { next } { if (s == "s") n[s] += NF; else n[s]++ }
       END { printf "%d %d %d\n", n["v"], n["t"], n["s"] }' "$work/$1.txt"
}

modeller_start edits 'fgraph }ready} (ln triang }back} (ln'
window_origin
square_with_hole
mesh_now start
check start "$(counts start)" "8 8 8"

# Duplicate: the 8 selected points and their 8 triangles again, the copies selected.
key ctrl+p
mesh_now dup
check dup "$(counts dup)" "16 16 8"
check dup_selection "$(awk '/^sele/ { s = 1; next } /^[a-z]/ { s = 0 } s' "$work/dup.txt" | tr '\n' ' ')" \
  "8 9 10 11 12 13 14 15 "
# that meld joined each copy into its original (the triangles repeated went with it)
mesh_now melded
check melded "$(counts melded)" "8 8 8"

# Delete selection: duplicate again, then Del takes the copies and their triangles.
key ctrl+p
key Delete
mesh_now deleted
check deleted "$(counts deleted)" "8 8 0"
check deleted_points "$(points deleted)" "$(points melded)"

# Wave with the opening values: x and z scaled by 1 + 0.1 sin(0.02 pi y), y as stored
# (the file holds -y).
rm -f "$dir/undotri.txt"
xdotool mousemove 100 100
key ctrl+d
key w
key Return
wait_undo before_wave
check before_wave "$(points before_wave)" "$(points deleted)"
mesh_now waved
bad=$(paste -d ' ' <(points before_wave) <(points waved) | awk '
  function abs(v) { return v < 0 ? -v : v }
  { s = 1 + 0.1 * sin(2 * 3.141592653589793 * 0.01 * (-$2))
    if (abs($4 - s * $1) > 2e-4 || abs($5 - $2) > 1e-6 || abs($6 - s * $3) > 2e-4) n++
    if (abs($4 - $1) > 1e-3) moved++ }
  END { print n + 0, moved + 0 }')
check wave "$bad" "0 $(points waved | awk '$1 != 0 && $2 != 0' | wc -l)"

# Snap with the opening values: every coordinate to the nearest multiple of 10.
key ctrl+y
key Return
mesh_now snapped
bad=$(paste -d ' ' <(points waved) <(points snapped) | awk '
  function abs(v) { return v < 0 ? -v : v }
  { for (k = 1; k <= 3; k++) {
      v = $(k + 3); if (abs(v / 10 - int(v / 10)) > 1e-6) n++
      if (abs(v - $k) > 5 + 1e-4) n++ } }
  END { print n + 0 }')
check snap "$bad" 0
check snap_counts "$(counts snapped)" "8 8 0"

key Escape
typeline 'bye'
modeller_end edits
check lines "$(grep -a -x -E 'ready|back' "$work/edits.out" | tr '\n' ' ')" "ready back "
finish
