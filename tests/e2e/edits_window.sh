#!/usr/bin/env bash
# One edit of each family through its key and dialog in the 1024x768 window, on the
# square with a square hole that the polygon tool makes (8 points, 8 triangles, all
# selected). Each result is read from "undotri.txt", which meld coincident (Ctrl-W,
# Enter) writes before it melds: duplicate (Ctrl-P), delete selection (Del), the wave of
# the transform menu (Ctrl-D w, Enter) and snap (Ctrl-Y, Enter).
set -u
source "$(dirname "$0")/modeller_lib.bash"
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "no Xvfb, xdotool or xwininfo: these cases need ./do test"; exit 0
fi
own_display 1024x768x24
[ -n "${xvfb_pid:-}" ] && [ -s "$work/display" ] || { fail "Xvfb did not start"; exit 1; }

# The polygon tool's drawing area for views of 383: centre (289, 289).
C=289
origin() {
  local g
  g=$(xwininfo -root -tree 2>/dev/null | grep -o '1024x768+[0-9]*+[0-9]*' | grep -v '+0+0$' | head -n 1)
  ox=0; oy=0
  [ -n "$g" ] && { ox=$(echo "$g" | cut -d+ -f2); oy=$(echo "$g" | cut -d+ -f3); }
}
press() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.1; xdotool mousedown "${3:-1}"; sleep 0.15; xdotool mouseup "${3:-1}"; sleep 0.6; }
at() { press $((C + $1)) $((C + $2)) "${3:-1}"; }

# wait_undo NAME: up to 5 s for undotri.txt (removed before the command), kept as NAME.
wait_undo() {
  for _ in $(seq 1 50); do [ -s "$dir/undotri.txt" ] && break; sleep 0.1; done
  sleep 0.2
  if [ -s "$dir/undotri.txt" ]; then tr -d '\r' < "$dir/undotri.txt" > "$work/$1.txt"
  else fail "$1: no undotri.txt"; : > "$work/$1.txt"; fi
}
# mesh_now NAME: Ctrl-W and Enter; the mesh as it was, into NAME.txt
mesh_now() {
  rm -f "$dir/undotri.txt"
  xdotool mousemove 1015 760
  key ctrl+w
  key Return
  wait_undo "$1"
}
# counts NAME: "vertices triangles selected" of NAME.txt
counts() {
  awk '/^vert/ { s = "v"; next } /^tria/ { s = "t"; next } /^sele/ { s = "s"; next } /^mark/ { s = "m"; next }
       NF == 0 { next } { if (s == "s") n[s] += NF; else n[s]++ }
       END { printf "%d %d %d\n", n["v"], n["t"], n["s"] }' "$work/$1.txt"
}
# points NAME: the vertex lines of NAME.txt
points() { awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s && NF == 3' "$work/$1.txt"; }

modeller_start edits 'fgraph }ready} (ln triang }back} (ln'
origin
press 873 170; sleep 0.5          # NEW MESH
at -100 -100; at 100 -100; at 100 100; at -100 100; at 0 0 3
at -30 -30; at 30 -30; at 30 30; at -30 30; at 0 0 3
press 634 464; sleep 0.5          # Triangulate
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
