#!/usr/bin/env bash
# A program loads a strip with @ 52 (register 5 holds no array: no callback) and drives the modeller; the results are read from
# "undotri.txt", which meld coincident (Ctrl-W, Enter) writes before it melds.
# Run 1: the strip loaded twice, "Get back, maybe", extrude and detach.
# Run 2: @ 516 turns the selection, Ctrl-T on three picked vertices, a vertex created
# with the mouse and one dragged, the flat divide.
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display
strip="$SRC/tests/fixtures/modeller/strip.tri:STRIP.TXT"

# View 1 (x-y) of 383 pixels: model (x, y) is picked at screen (192 + x, 192 + y).
pick() {  # pick X Y [ctrl [BUTTON]]
  local b=${4:-1}
  xdotool mousemove $((ox + 192 + $1)) $((oy + 192 + $2)); sleep 0.1
  [ "${3:-}" = ctrl ] && xdotool keydown ctrl
  xdotool mousedown "$b"; sleep 0.15; xdotool mouseup "$b"
  [ "${3:-}" = ctrl ] && xdotool keyup ctrl
  sleep 0.6
}
drag() {  # drag X0 Y0 X1 Y1: in 5 steps
  local i
  xdotool mousemove $((ox + 192 + $1)) $((oy + 192 + $2)); sleep 0.1
  xdotool mousedown 1; sleep 0.15
  for i in 1 2 3 4 5; do
    xdotool mousemove $((ox + 192 + $1 + ($3 - $1) * i / 5)) $((oy + 192 + $2 + ($4 - $2) * i / 5)); sleep 0.1
  done
  sleep 0.2; xdotool mouseup 1; sleep 0.6
}
wait_undo() {
  for _ in $(seq 1 50); do [ -s "$dir/undotri.txt" ] && break; sleep 0.1; done
  sleep 0.2
  if [ -s "$dir/undotri.txt" ]; then cp "$dir/undotri.txt" "$work/$1.raw.txt"; tr -d '\r' < "$dir/undotri.txt" > "$work/$1.txt"
  else fail "$1: no undotri.txt"; : > "$work/$1.txt"; : > "$work/$1.raw.txt"; fi
}
mesh_now() {
  rm -f "$dir/undotri.txt"
  xdotool mousemove $((ox + 1015)) $((oy + 760))
  key ctrl+w
  key Return
  wait_undo "$1"
}
get_back() { xdotool mousemove $((ox + 1015)) $((oy + 760)); key alt+m; key g; sleep 0.3; }
section() { awk -v s="$2" '/^[a-z]/ { on = (substr($0, 1, 4) == s); next } on' "$work/$1.txt" | tr '\n' '|'; }
counts() {
  awk '/^vert/ { s = "v"; next } /^tria/ { s = "t"; next } /^sele/ { s = "s"; next } /^mark/ { s = "m"; next }
       NF == 0 { next } { n[s]++ } END { printf "%d %d %d\n", n["v"], n["t"], n["s"] }' "$work/$1.txt"
}

# ---- run 1 ----
modeller_start twice 'fgraph }STRIP} -1 0 5 52 @ }STRIP} -1 0 5 52 @ }ready} (ln triang }back} (ln -1 222 @ }STRIP} -1 0 5 52 @ triang }again} (ln' '' "$strip"
window_origin
mesh_now loaded
# the second copy follows the first: indices from 4; its first triangle has no oriented
# neighbour, so it keeps its order, as the second one does
{
  printf 'vertices:\r\n'
  for _ in 1 2; do
    printf '0.000000 0.000000 0.000000\r\n40.000000 0.000000 0.000000\r\n'
    printf '0.000000 40.000000 0.000000\r\n40.000000 40.000000 0.000000\r\n'
  done
  printf 'triangles:\r\n0 1 2\r\n3 2 1\r\n4 5 6\r\n5 6 7\r\n'
  printf 'selected:\r\n2\r\n0\r\n6\r\n4\r\n'
  printf 'marked:\r\n3\r\n7\r\n'
} > "$work/want_loaded.txt"
cmp -s "$work/loaded.raw.txt" "$work/want_loaded.txt" || fail "loaded: undotri.txt differs: $(diff <(tr -d '\r' < "$work/want_loaded.txt") "$work/loaded.txt" | head -8 | tr '\n' '|')"

# the meld joined the copies; Get back brings the file's mesh again, byte for byte
get_back
mesh_now back
cmp -s "$work/back.raw.txt" "$work/loaded.raw.txt" || fail "back: differs from the first undo file"

# detach of the file's selection [2 0 6 4]: each gets one copy, in selection order
get_back
key ctrl+b
mesh_now detached
check detached "$(counts detached)" "12 4 4"
check detached_triangles "$(section detached tria)" "9 1 8|3 8 1|11 5 10|5 10 7|"
check detached_selection "$(section detached sele)" "2|0|6|4|"
key Escape

# @ 222 with its code alone empties the mesh (no spin); the strip again, then extrude of
# all of it: 4 copies, 2 + 2 triangles and 2 walls for each of the 4 border edges
wait_line twice back
sleep 1
mesh_now extruded_before
check extruded_before "$(counts extruded_before)" "4 2 2"
key ctrl+s
key ctrl+x
mesh_now extruded
check extruded "$(counts extruded)" "8 12 4"
check extruded_selection "$(section extruded sele)" "4|5|6|7|"
# Ctrl-E swaps the first and third corners of the triangles whose corners are all selected
key ctrl+e
mesh_now everted
want=$(section extruded tria | tr '|' '\n' | awk 'NF == 3 { if ($1 >= 4 && $2 >= 4 && $3 >= 4) print $3, $2, $1; else print }' | tr '\n' '|')
check everted "$(section everted tria)" "$want"
check everted_changed "$(section extruded tria | tr '|' '\n' | awk '$1 >= 4 && $2 >= 4 && $3 >= 4' | wc -l)" 2
key Escape
typeline 'bye'
modeller_end twice
check twice_lines "$(grep -a -x -E 'ready|back|again' "$work/twice.out" | tr '\n' ' ')" "ready back again "

# ---- run 2 ----
modeller_start turn 'fgraph }STRIP} -1 0 5 52 @ -1 1 -15708 516 @ }ready} (ln triang }back} (ln' '' "$strip"
window_origin
mesh_now turned
# a quarter turn of [2 0] in the x-y plane: (0, -40) to (-40, 0); the file holds -y
bad=$(awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s { v[n++] = $0 }
  function far(a, b) { return a - b > 1e-3 || b - a > 1e-3 }
  END { split(v[2], p, " "); if (far(p[1], -40) || far(p[2], 0) || far(p[3], 0)) print "v2 " v[2]
        split(v[0], q, " "); if (far(q[1], 0) || far(q[2], 0) || far(q[3], 0)) print "v0 " v[0]
        if (v[1] != "40.000000 0.000000 0.000000") print "v1 " v[1]
        if (v[3] != "40.000000 40.000000 0.000000") print "v3 " v[3] }' "$work/turned.txt" | tr '\n' '|')
check turned "$bad" ""

# Ctrl-T on the picked 2, 0, 3: it shares the side 2-0 with triangle 0, which runs it
# the same way, so it is reversed; the selection stays
key s
pick -40 0
pick 0 0 ctrl
pick 40 -40 ctrl
key ctrl+t
mesh_now made
check made "$(section made tria)" "0 1 2|3 2 1|3 0 2|"
check made_selection "$(section made sele)" "2|0|3|"

# Create vertex at offset (10, 20) takes z from the last selected vertex; then drag it
key c
pick 9 19
mesh_now created
check created "$(counts created) $(section created sele)" "5 3 1 4|"
check created_point "$(awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s' "$work/created.txt" | sed -n 5p)" \
  "10.000000 -20.000000 0.000000"
key v
drag 10 20 30 20
mesh_now dragged
check dragged_point "$(awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s' "$work/dragged.txt" | sed -n 5p)" \
  "30.000000 -20.000000 0.000000"

# Ctrl-F, Enter divides the whole mesh: its undo file holds the mesh before, then the
# 3 triangles with 6 sides give 6 midpoints and 12 triangles; the selection stays
rm -f "$dir/undotri.txt"
key ctrl+f
key Return
wait_undo before_divide
cmp -s "$work/before_divide.txt" "$work/dragged.txt" || fail "before_divide: not the mesh before"
mesh_now divided
check divided "$(counts divided) $(section divided sele)" "11 12 1 4|"

# g empties the selection and takes the rectangle from the press to the release offsets,
# bounds included (all but the dragged vertex 4); Alt-g takes 1 and its midpoint 9 out
key g
drag -50 -50 45 10
key alt+g
drag 45 5 35 -25
mesh_now rectangles
check rectangles "$(section rectangles sele)" "0|2|3|5|6|7|8|10|"

# mousemoVe with the middle button alone on vertex 0 and the midpoint 6 at the same place:
# 6 is melded into 0, so the old 7 (-20, 0) comes next
key v
pick 0 0 - 2
mesh_now melded
check melded "$(counts melded | cut -d' ' -f1) $(awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s' "$work/melded.txt" |
  sed -n 7p | awk '{ print ($1 + 20 < 1e-3 && $1 + 20 > -1e-3 && $2 * $2 < 1e-6) ? "at -20 0" : $0 }')" "10 at -20 0"

key Escape
typeline 'bye'
modeller_end turn
check turn_lines "$(grep -a -x -E 'ready|back' "$work/turn.out" | tr '\n' ' ')" "ready back "
finish
