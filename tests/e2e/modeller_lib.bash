# Shared steps of the modeller's window tests (sourced, not a test itself): the
# program started with a line that enters the modeller, keys through XTest once a
# marker line is printed, and palette indices read from the dialog's "dump.pcx".
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"

# modeller_display: an Xvfb of our own; exits the test as passed when there is none.
modeller_display() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "no Xvfb or xdotool: these cases need ./do test"; exit 0
  fi
  own_display 1280x1024x24
  [ -n "${xvfb_pid:-}" ] && [ -s "$work/display" ] || { fail "Xvfb did not start"; exit 1; }
}

# modeller_start NAME LINE [INI [FILE...]]: a fresh drive (with INI as the first line of
# triangle.ini when not empty, and the FILEs copied into the platform folder as
# SOURCE:NAME pairs), KORVA871 started in the background on the standard input
# " LINE"; waits for the line "ready" (print it before entering). Sets $pid
# and $dir (the platform folder, where dump.pcx is written).
modeller_start() {
  local name=$1 line=$2 ini=${3:-}
  fresh_drive
  [ -n "$ini" ] && printf '%s\r\n' "$ini" > "$dir/triangle.ini"
  local f
  for f in "${@:4}"; do cp "${f%%:*}" "$dir/${f#*:}"; done
  printf ' %s\n' "$line" > "$work/$name.in"
  ( KORVA_TIMEOUT=60 korva_run "$work/$name.in" "$work/$name.raw"; echo $rc > "$work/$name.rc" ) &
  pid=$!
  wait_line "$name" ready
  # the pointer parked on the panel's lower right, away from the checked pixels
  xdotool mousemove 1015 760 2>/dev/null
  sleep 0.5
}

# wait_line NAME LINE: the line LINE in what the program printed, waited for while it runs.
wait_line() { wait_until "$pid" line_there "$@" || fail "$1: no line $2"; }
line_there() { tr -d '\f' < "$work/$1.raw" 2>/dev/null | grep -a -q -x "$2"; }

# key K...: keys through XTest (the window under the pointer has the focus).
key() { xdotool key --delay 80 "$@" 2>/dev/null; sleep 0.4; }
typeline() { xdotool type --delay 30 "$1" 2>/dev/null; xdotool key Return 2>/dev/null; sleep 0.3; }

# dump NAME: Ctrl-Z, then the dump decoded into $work/NAME.rows (one line a row of
# palette indices, top row first).
dump() {
  local f=$dir/dump.pcx
  rm -f "$f"
  # keys sent before the dialog runs are dropped: ask again a few times
  for _ in 1 2 3 4; do
    key ctrl+z
    for _ in $(seq 1 25); do [ -s "$f" ] && break 2; sleep 0.1; done
  done
  sleep 0.3
  [ -s "$f" ] || { fail "$1: no dump.pcx"; : > "$work/$1.rows"; return; }
  pcx_rows "$f" > "$work/$1.rows"
}

# pcx_rows FILE: an 8-bit run-length PCX file's pixels, one line a row.
pcx_rows() {
  local size bpl w
  size=$(stat -c %s "$1")
  bpl=$(od -An -v -tu2 -j 66 -N 2 "$1" | tr -d ' ')
  w=$(( $(od -An -v -tu2 -j 8 -N 2 "$1" | tr -d ' ') - $(od -An -v -tu2 -j 4 -N 2 "$1" | tr -d ' ') + 1 ))
  od -An -v -tu1 -j 128 -N $((size - 128 - 769)) "$1" |
    awk -v bpl="$bpl" -v w="$w" '
      function out(v) { n++; if (n <= w) row = row (n > 1 ? " " : "") v; if (n == bpl) { print row; row = ""; n = 0 } }
      { for (i = 1; i <= NF; i++) {
          b = $i
          if (run) { for (k = 0; k < run; k++) out(b); run = 0 }
          else if (b >= 192) run = b - 192
          else out(b)
        } }'
}

# px NAME X Y...: the indices of the pixels of the decoded dump, blank-separated.
px() {
  local rows=$work/$1.rows; shift
  local out=""
  while [ $# -ge 2 ]; do
    out="$out $(awk -v x="$1" -v y="$2" 'NR == y + 1 { print $(x + 1); exit }' "$rows")"
    shift 2
  done
  echo "${out# }"
}

# inked NAME X0 Y0 W H BG: how many pixels of the rectangle differ from BG.
inked() {
  awk -v x0="$2" -v y0="$3" -v w="$4" -v h="$5" -v bg="$6" '
    NR > y0 && NR <= y0 + h { for (x = x0 + 1; x <= x0 + w; x++) if ($x != bg) n++ }
    END { print n + 0 }' "$work/$1.rows"
}

check() { [ "$2" = "$3" ] || fail "$1: got [$2] want [$3]"; }

# modeller_end NAME: up to 20 s for the program to end; its output without the echo.
modeller_end() {
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "$1: still running"; fi
  wait "$pid" 2>/dev/null
  tr -d '\f' < "$work/$1.raw" | strip_echo > "$work/$1.out"
}

# window_display: an Xvfb of the screen's own size (1024x768); exits the test as passed
# when the tools are missing.
window_display() {
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
    echo "no Xvfb, xdotool or xwininfo: these cases need ./do test"; exit 0
  fi
  own_display 1024x768x24
  [ -n "${xvfb_pid:-}" ] && [ -s "$work/display" ] || { fail "Xvfb did not start"; exit 1; }
}

# window_origin: $ox, $oy, the library's screen inside a window of the display's size.
window_origin() {
  local g
  g=$(xwininfo -root -tree 2>/dev/null | grep -o '1024x768+[0-9]*+[0-9]*' | grep -v '+0+0$' | head -n 1)
  ox=0; oy=0
  [ -n "$g" ] && { ox=$(echo "$g" | cut -d+ -f2); oy=$(echo "$g" | cut -d+ -f3); }
}

# ---- the polygon tool in that window and the mesh read from undotri.txt ----------------
# The tool's layout for views of 383: drawing area at (2, 2), 574 x 574, centre (289, 289).
C=289
press() { xdotool mousemove $((ox + $1)) $((oy + $2)); sleep 0.1; xdotool mousedown "${3:-1}"; sleep 0.15; xdotool mouseup "${3:-1}"; sleep 0.6; }
# at X Y [BUTTON]: a click in the drawing area at (X, Y) from its centre
at() { press $((C + $1)) $((C + $2)) "${3:-1}"; }
# square_with_hole: NEW MESH, a square outline with a square hole, Triangulate: 8 points
# and 8 triangles, all selected
square_with_hole() {
  press 873 170; sleep 0.5
  at -100 -100; at 100 -100; at 100 100; at -100 100; at 0 0 3
  at -30 -30; at 30 -30; at 30 30; at -30 30; at 0 0 3
  press 634 464; sleep 0.5
}
# wait_undo NAME: up to 5 s for undotri.txt (removed before the command), kept as NAME.txt.
wait_undo() {
  for _ in $(seq 1 50); do [ -s "$dir/undotri.txt" ] && break; sleep 0.1; done
  sleep 0.2
  if [ -s "$dir/undotri.txt" ]; then tr -d '\r' < "$dir/undotri.txt" > "$work/$1.txt"
  else fail "$1: no undotri.txt"; : > "$work/$1.txt"; fi
}
# mesh_now NAME: Ctrl-W (meld coincident) and Enter; the mesh as it was, into NAME.txt
mesh_now() {
  rm -f "$dir/undotri.txt"
  xdotool mousemove 1015 760
  key ctrl+w
  key Return
  wait_undo "$1"
}
# points NAME: the vertex lines of NAME.txt
points() { awk '/^vert/ { s = 1; next } /^[a-z]/ { s = 0 } s && NF == 3' "$work/$1.txt"; }
