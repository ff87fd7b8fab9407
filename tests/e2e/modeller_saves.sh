#!/usr/bin/env bash
# The Mesh menu's saves and the undo file on a full disk: under a file size limit that
# the mesh does not fit in, Save, Save As and Save selected each show their failure
# alert over the existing file, which keeps its bytes, and meld coincident leaves the
# old undo file as it was; no temporary file stays. Without the limit the same keys
# write the mesh exactly as it was read.
set -u
source "$(dirname "$0")/modeller_lib.bash"
window_display

# A grid of 40 x 40 vertices, every vertex selected: about 100 KB.
awk 'BEGIN {
  n = 40
  printf "vertices:\r\n"
  for (y = 0; y < n; y++) for (x = 0; x < n; x++) printf "%d.000000 %d.000000 0.000000\r\n", 4 * x, 4 * y
  printf "triangles:\r\n"
  for (y = 0; y < n - 1; y++) for (x = 0; x < n - 1; x++) {
    a = y * n + x
    printf "%d %d %d\r\n%d %d %d\r\n", a, a + 1, a + n, a + 1, a + n + 1, a + n
  }
  printf "selected:\r\n"
  for (i = 0; i < n * n; i++) printf "%d\r\n", i
}' > "$work/BIG.TXT"
sed '/^selected:/,$d' "$work/BIG.TXT" > "$work/saved.tri"   # what a save writes: flags 0
target=""
shot() { import -window root -crop 1024x768+$ox+$oy "$work/$1.png" 2>/dev/null; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
# The failure alerts (two lines, the second the path C:/yourtext/OLD.TRI, one button)
# cover (425, 360) and (598, 410) but not (400, 390), which the wider overwrite alert
# covers; the views are black there.
alert_at() {  # alert_at NAME: "failure", "overwrite" or "none" on the shot NAME
  if [ "$(pixel "$1" 400 390)" != "$(pixel "$1" 10 300)" ]; then echo overwrite
  elif [ "$(pixel "$1" 425 360)" != "$(pixel "$1" 10 300)" ] && [ "$(pixel "$1" 598 410)" != "$(pixel "$1" 10 300)" ]; then echo failure
  else echo none; fi
}
# wait_alert NAME KIND: up to 5 s for the alert KIND on the screen, shot as NAME
wait_alert() {
  for _ in $(seq 1 25); do shot "$1"; [ "$(alert_at "$1")" = "$2" ] && return 0; sleep 0.2; done
  fail "$1: no $2 alert (saw $(alert_at "$1"))"; return 1
}
# save NAME LETTER: the Mesh menu's entry LETTER to C:\YOURTEXT\OLD.TRI, which exists:
# the selector (the name typed into the first one; the next ones start there), Yes to
# the overwrite question.
typed=""
save() {
  printf 'old\r\n' > "$target"
  key alt+m; key "$2"; sleep 0.8
  [ -z "$typed" ] && xdotool type --delay 30 OLD.TRI 2>/dev/null
  typed=y
  key Return
  wait_alert "$1_question" overwrite || return
  key y; sleep 0.5
}
# left NAME: no temporary file in the two folders the program writes to
left() {
  local extra
  extra=$(ls -a "$dir" "$work/drive_c/yourtext" | grep -c '^\.korva-')
  [ "$extra" = 0 ] || fail "$1: $extra temporary file(s) left"
}

# ---- the full disk: 64 KB ----
korva_fsize=64
modeller_start full 'fgraph }BIG} -1 0 5 52 @ }ready} (ln triang }back} (ln' '' "$work/BIG.TXT:BIG.TXT"
window_origin
target=$work/drive_c/yourtext/OLD.TRI
printf 'old undo\r\n' > "$dir/undotri.txt"
for entry in s:save a:save_as l:save_selected; do
  save "${entry#*:}" "${entry%%:*}" || continue
  wait_alert "${entry#*:}" failure && key Return
  shot "${entry#*:}_closed"
  check "${entry#*:}_alert_closed" "$(alert_at "${entry#*:}_closed")" none
  check "${entry#*:}_old_file" "$(od -An -c "$target" | tr -s ' ')" ' o l d \r \n'
done
# meld coincident writes the undo file first; a save after it shows that it has run
xdotool mousemove $((ox + 1015)) $((oy + 760)); key ctrl+w; key Return
save sync s && wait_alert sync failure && key Return
check undo_old_file "$(od -An -c "$dir/undotri.txt" | tr -s ' ')" ' o l d u n d o \r \n'
left full
key Escape
typeline '}after} (ln bye'
modeller_end full
check full_went_on "$(grep -a -x -E 'ready|back|after' "$work/full.out" | tr '\n' ' ')" "ready back after "
check full_rc "$(cat "$work/full.rc" 2>/dev/null)" 0

# ---- no limit: the same keys write the mesh as it was read ----
korva_fsize=
typed=""
modeller_start free 'fgraph }BIG} -1 0 5 52 @ }ready} (ln triang }back} (ln' '' "$work/BIG.TXT:BIG.TXT"
window_origin
target=$work/drive_c/yourtext/OLD.TRI
for entry in s:save a:save_as l:save_selected; do
  save "free_${entry#*:}" "${entry%%:*}" || continue
  sleep 1; shot "free_${entry#*:}"
  check "free_${entry#*:}_no_alert" "$(alert_at "free_${entry#*:}")" none
  cmp -s "$target" "$work/saved.tri" || fail "free_${entry#*:}: the saved mesh differs"
done
rm -f "$dir/undotri.txt"
xdotool mousemove $((ox + 1015)) $((oy + 760)); key ctrl+w; key Return
for _ in $(seq 1 50); do [ -s "$dir/undotri.txt" ] && break; sleep 0.1; done
sleep 0.3
cmp -s "$dir/undotri.txt" "$work/BIG.TXT" || fail "free_undo: the undo file differs from the mesh read"
left free
key Escape
typeline bye
modeller_end free
finish
