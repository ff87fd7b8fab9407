#!/usr/bin/env bash
# Mouse modes of the flat views in the 1024x768 screen (view 1 centred on 191,191):
# creating vertices, a quarter turn of the selection about the view centre, a scaling by
# dragging, dragging a vertex freely and with the Shift lock, deleting one, the drop
# meld; read from "dump.pcx" (a selected vertex is a filled disc of colour 2).
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display

# drag X Y DX,DY...: the left button pressed at X Y and moved by each step, then let go.
drag() {
  xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.3
  shift 2
  xdotool mousedown 1; sleep 0.2
  local s
  for s in "$@"; do xdotool mousemove_relative -- "${s%,*}" "${s#*,}"; sleep 0.12; done
  sleep 0.2; xdotool mouseup 1; sleep 0.3
}
park() { xdotool mousemove $((ox + 1015)) $((oy + 760)); sleep 0.3; }
# press X Y: a click of the left button held long enough for the dialog to see it.
press() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.2; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.5; }

modeller_start fm 'fgraph }ready} (ln triang }back} (ln'
window_origin
# "Create vertex" is the mode at start: (40, 0, 0), then Ctrl adds (80, 0, 0)
press 231 191
xdotool keydown ctrl; sleep 0.2
press 271 191
xdotool keyup ctrl; sleep 0.2
park
dump made
check made_xy "$(px made 231 191 271 191 191 191)" "2 2 0"
check made_zy "$(px made 576 191)" "2"
check made_xz "$(px made 231 576 271 576 191 576)" "2 2 0"

# "Rotate selected" about the view centre: from offset (100, 0) round to (0, 100) is a
# quarter turn that takes +x to +y
key alt+o
key r   # Options: "  &Rotations about view center"
key r   # the mode
drag 291 191 -2,20 -8,19 -14,15 -19,11 -22,6 -25,2 -10,27
park
dump turned
check turned_new "$(px turned 191 231 191 271)" "2 2"
check turned_old "$(px turned 231 191 271 191 191 151 191 111)" "0 0 0 0"
check turned_xz "$(px turned 191 576 231 576)" "2 0"

# "scaLe selected" without uniform scaling: 383 pixels down halves w about the centroid
key alt+o
key u   # Options: "  &Uniform scaling" off
key l
drag 300 20 0,38 0,38 0,38 0,38 0,38 0,38 0,38 0,38 0,38 0,38 0,3
park
dump scaled
check scaled "$(px scaled 191 241 191 261 191 231 191 271)" "2 2 0 0"

# "mousemoVe": grab (0, 50) one pixel right of and below it, drag by (30, 10)
key v
drag 192 242 6,2 6,2 6,2 6,2 6,2
park
dump moved
check moved "$(px moved 221 251 191 241 191 261)" "2 0 2"
check moved_zy "$(px moved 576 251 576 241)" "2 0"

# with Shift, 3 right and 1 down first locks the rest of the drag to horizontal
key v
xdotool keydown shift; sleep 0.2
drag 222 252 3,1 4,6 3,8
xdotool keyup shift; sleep 0.2
park
dump locked
check locked "$(px locked 231 251 231 266 221 251)" "2 0 0"

# "Delete vertex" on (0, 70); the other vertex stays selected
key d
press 192 262
park
dump deleted
check deleted "$(px deleted 191 261 231 251)" "0 2"
check deleted_zy "$(px deleted 576 261 576 251)" "0 2"

# the drop meld: a new vertex (-60, 60) dragged onto (40, 60) and the middle button held
# as the left one is let go; the kept vertex then moves away and nothing stays behind
key c
press 131 251
key v
xdotool mousemove $((ox + 132)) $((oy + 252)); sleep 0.3
xdotool mousedown 1; sleep 0.2
for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 20 0; sleep 0.12; done
sleep 0.2; xdotool mousedown 2; sleep 0.2; xdotool mouseup 1; sleep 0.3; xdotool mouseup 2; sleep 0.3
park
drag 232 252 0,10 0,10 0,10
park
dump melded
check melded "$(px melded 231 281 231 251 131 251)" "2 0 0"

key Escape
typeline '}after} (ln bye'
modeller_end fm
check fm_lines "$(grep -a -x -E 'ready|back|after' "$work/fm.out" | tr '\n' ' ')" "ready back after "
finish
