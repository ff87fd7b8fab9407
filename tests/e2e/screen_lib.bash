# Shared steps of the graphics screen tests (sourced, not a test itself): a display
# of our own, program text files run on a fresh drive, pixels and palette entries
# read from the 8-bit BMP files the program saves.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
KORVA_TIMEOUT=30

# screen_display: a display of our own (no other test's window covers ours); exits
# the test as passed when there is no Xvfb.
screen_display() {
  command -v Xvfb >/dev/null || { echo "no Xvfb: these cases need ./do test"; exit 0; }
  own_display 1280x1024x24
  [ -n "${xvfb_pid:-}" ] && [ -s "$work/display" ] || { fail "Xvfb did not start"; exit 1; }
}

# run_program NAME TEXT [INPUT]: TEXT as the program file NAME.TXT on a fresh drive,
# KORVA871 started with it and standard input INPUT (default xo) after a blank; the
# output in $work/NAME.out, the working folder in $dir.
run_program() {
  local name=$1 input=${3:-xo}
  put_file "$name.TXT" "$2"$'\n'
  fresh_drive
  printf ' %s\n' "$input" > "$work/$name.in"
  KORVA_TIMEOUT=30 korva_run "$work/$name.in" "$work/$name.raw" "$name"
  tr -d '\f' < "$work/$name.raw" | strip_echo > "$work/$name.out"
}

# bmp_u32 FILE OFFSET: a little-endian 32-bit field.
bmp_u32() { od -An -v -tu4 -j "$2" -N 4 "$1" | tr -d ' '; }

# bmp_px FILE X Y...: the palette indices of the pixels (X, Y), (X2, Y2), ... of an
# 8-bit BMP (rows stored bottom-up, each padded to 4 bytes), blank-separated.
bmp_px() {
  local f=$1; shift
  local off w h stride out=""
  off=$(bmp_u32 "$f" 10); w=$(bmp_u32 "$f" 18); h=$(bmp_u32 "$f" 22)
  stride=$(( (w + 3) / 4 * 4 ))
  while [ $# -ge 2 ]; do
    out="$out $(od -An -v -tu1 -j $((off + (h - 1 - $2) * stride + $1)) -N 1 "$f" | tr -d ' ')"
    shift 2
  done
  echo "${out# }"
}

# bmp_size FILE: width and height.
bmp_size() { echo "$(bmp_u32 "$1" 18) $(bmp_u32 "$1" 22)"; }

# bmp_rows FILE X0 Y0 W H: the rectangle's indices, one line a row, top row first.
bmp_rows() {
  local f=$1 x0=$2 y0=$3 w=$4 h=$5 off fw fh stride y
  off=$(bmp_u32 "$f" 10); fw=$(bmp_u32 "$f" 18); fh=$(bmp_u32 "$f" 22)
  stride=$(( (fw + 3) / 4 * 4 ))
  for ((y = y0; y < y0 + h; y++)); do
    od -An -v -tu1 -j $((off + (fh - 1 - y) * stride + x0)) -N "$w" -w"$w" "$f" | sed 's/^ *//; s/  */ /g'
  done
}

# bmp_pal FILE I: entry I of the file's colour table as 6-bit red green blue (the
# file holds 8-bit channels).
bmp_pal() {
  od -An -v -tu1 -j $((54 + 4 * $2)) -N 3 "$1" |
    awk '{ printf "%d %d %d\n", int($3 * 63 / 255 + 0.5), int($2 * 63 / 255 + 0.5), int($1 * 63 / 255 + 0.5) }'
}

check() { [ "$2" = "$3" ] || fail "$1: got [$2] want [$3]"; }

# make_bmp FILE W H [S]: an 8-bit BMP whose pixel (x, y) is (x + 2y) mod 256 and whose
# colour entry i, with j = i + S (default 0), is red j mod 64, green 3j mod 64, blue
# 63 - j mod 64 (6-bit values).
make_bmp() {
  awk -v w="$2" -v h="$3" -v s="${4:-0}" '
    function u16(v) { printf "%c%c", v % 256, int(v / 256) % 256 }
    function u32(v) { u16(v % 65536); u16(int(v / 65536)) }
    BEGIN {
      stride = int((w + 3) / 4) * 4
      printf "BM"; u32(1078 + stride * h); u32(0); u32(1078)
      u32(40); u32(w); u32(h); u16(1); u16(8); u32(0); u32(stride * h); u32(2835); u32(2835); u32(256); u32(0)
      for (i = s; i < 256 + s; i++) printf "%c%c%c%c", (63 - i % 64) * 4, (3 * i % 64) * 4, (i % 64) * 4, 0
      for (y = h - 1; y >= 0; y--) {
        for (x = 0; x < w; x++) printf "%c", (x + 2 * y) % 256
        for (; x < stride; x++) printf "%c", 0
      }
    }' > "$1"
}

# start_program NAME TEXT: TEXT as NAME.TXT on a fresh drive, KORVA871 started with
# it in the background (standard input: xo after a blank); sets $pid.
start_program() {
  local name=$1
  put_file "$name.TXT" "$2"$'\n'
  fresh_drive
  printf ' xo\n' > "$work/$name.in"
  ( KORVA_TIMEOUT=60 korva_run "$work/$name.in" "$work/$name.raw" "$name" ) &
  pid=$!
}

# wait_for NAME TEXT: TEXT in the program's output, waited for while it runs; then its
# 1024x768 window in $win (empty, with a failure, when none came).
wait_for() {
  win=""
  wait_until "$pid" grep -a -q -F "$2" "$work/$1.raw" 2>/dev/null || { fail "$1: no $2"; return; }
  find_window '^KORVA871$' 1024x768 "$pid" || fail "$1: no 1024x768 window"
}

# typeline TEXT: TEXT and Enter typed into the focused window.
typeline() {
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool type --delay 15 "$1"
  xdotool key Return
  sleep 0.3
}

# stop_program: up to 20 s for the program to end by itself.
stop_program() {
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fail "still running"; fi
  wait "$pid"
}

# said NAME: the program's output without form feeds and echo, lines joined by ~.
said() { tr -d '\f\r' < "$work/$1.raw" | strip_echo | tr '\n' '~'; }
