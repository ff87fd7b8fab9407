#!/usr/bin/env bash
# Palette words seen in the palette of the BMP that screenbmp saves (the user
# palette, masked to 6 bits) and through readpal (the stored bytes): ramps,
# transformations, readpal and writepal orders, colour searches, picture palettes
# read in text mode.
set -u
source "$(dirname "$0")/screen_lib.bash"
screen_display

# ramps and ramp-and-transform words: each saved with getpal
run_program RAMPS '
graph
setpal2 getpal }P2} screenbmp ^25 readpal
abnwpal getpal }BW} screenbmp ^25 readpal
abpal getpal }AB} screenbmp ^25 readpal
setbw getpal }SB} screenbmp
setpal3 getpal }P3} screenbmp finddeep findlucid
}A} 0 0 lucidwrite }A} 8 0 deepwrite
setpal1 getpal }P1} screenbmp
}ALL} screenbmp
txt
(ln (ln
(lnv (lnv (lnv (lnv (lnv (lnv (lnv (lnv (lnv'
check searches_and_readpal "$(grep -a -x '[0-9][0-9]*' "$work/RAMPS.out" | tr '\n' ' ')" \
  "255 0 14 0 0 250 250 250 250 0 0 "
check setpal2 "$(bmp_pal "$dir/P2.BMP" 25) / $(bmp_pal "$dir/P2.BMP" 26) / $(bmp_pal "$dir/P2.BMP" 3)" \
  "0 0 58 / 0 0 26 / 0 0 30"
check abnwpal "$(bmp_pal "$dir/BW.BMP" 25) / $(bmp_pal "$dir/BW.BMP" 200)" "58 58 58 / 8 8 8"
check abpal "$(bmp_pal "$dir/AB.BMP" 25) / $(bmp_pal "$dir/AB.BMP" 1)" "0 0 14 / 0 0 10"
check setbw "$(for i in 76 77 90 0 108 109 153 154; do bmp_pal "$dir/SB.BMP" $i; done | tr '\n' /)" \
  "0 0 0/1 1 1/63 63 63/63 63 63/0 0 0/1 1 1/1 1 1/63 63 63/"
check setpal3 "$(for i in 0 63 64 95 96 128 255; do bmp_pal "$dir/P3.BMP" $i; done | tr '\n' /)" \
  "3 2 7/3 2 7/0 2 3/0 2 14/0 2 3/0 2 3/0 2 46/"
check setpal1 "$(for i in 10 64 70 100 255; do bmp_pal "$dir/P1.BMP" $i; done | tr '\n' /)" \
  "3 2 10/0 0 3/0 6 5/0 2 5/0 2 46/"
# lucidwrite in 255, deepwrite in 0 (on the colour-0 background: nothing shows)
check lucid_and_deep "$(bmp_rows "$dir/ALL.BMP" 0 0 16 8 | tr ' ' '\n' | sort -un | tr '\n' ' ')" "0 255 "

# transformations of an entry set with writepal, and readpal and writepal orders
run_program TRANS '
graph
^10 ^20 ^250 ^7 writepal putpal
palrenew1 getpal }R1} screenbmp
^10 ^20 ^250 ^7 writepal putpal
palrenew2 getpal }R2} screenbmp
^10 ^20 ^250 ^7 writepal putpal
palrenew3 getpal }R3} screenbmp
^10 ^20 ^250 ^7 writepal putpal
reversepal getpal }RV} screenbmp
reversepal getpal }RR} screenbmp
^10 ^20 ^250 ^7 writepal putpal
intobpal getpal }IB} screenbmp
^10 ^20 ^250 ^7 writepal putpal
intoypal getpal }IY} screenbmp
^5 ^20 ^40 ^200 writepal ^200 readpal ^9 writepal }OR} screenbmp
txt'
check palrenew "$(bmp_pal "$dir/R1.BMP" 7) / $(bmp_pal "$dir/R2.BMP" 7) / $(bmp_pal "$dir/R3.BMP" 7)" \
  "58 58 10 / 5 5 10 / 20 20 5"
check reversepal "$(bmp_pal "$dir/RV.BMP" 7) / $(bmp_pal "$dir/RR.BMP" 7)" "53 43 5 / 10 20 58"
check into "$(bmp_pal "$dir/IB.BMP" 7) / $(bmp_pal "$dir/IY.BMP" 7)" "0 0 14 / 58 58 0"
check readpal_writepal_orders "$(bmp_pal "$dir/OR.BMP" 9) / $(bmp_pal "$dir/OR.BMP" 200)" "5 20 40 / 5 20 40"

# picture palettes in text mode: setpal reads THEPAL.BMP, loadpal NAME.BMP, without
# the graphics library; loadpal takes its name also when the file is missing
fresh_drive
make_bmp "$dir/THEPAL.BMP" 4 4
make_bmp "$dir/OTHER.BMP" 3 2 1
printf '%s\n' 'setpal getpal ^5 readpal ^70 readpal' '}keep} }NOSUCH} loadpal (ln' \
  '^5 ^5 ^5 ^5 writepal }OTHER} loadpal getpal ^5 readpal' \
  '(lnv (lnv (lnv (lnv (lnv (lnv (lnv (lnv (lnv' > "$dir/PICPAL.TXT"
printf ' xo\n' > "$work/picpal.in"
korva_env=(-u DISPLAY)
korva_run "$work/picpal.in" "$work/picpal.raw" PICPAL
korva_env=()
[ "$rc" = 0 ] || fail "picture palettes: exit code $rc"
# entry 5 is (5, 15, 58), entry 70 (6, 18, 57); in OTHER entry 5 is (6, 18, 57)
check picture_palettes_in_text_mode "$(tr -d '\f' < "$work/picpal.raw" | strip_echo | grep -a -x -e '[0-9][0-9]*' -e keep | tr '\n' ' ')" \
  "keep 57 18 6 57 18 6 58 15 5 "
finish
