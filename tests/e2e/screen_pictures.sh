#!/usr/bin/env bash
# Picture words: a fixture BMP flashed centred, at a place and at the right edge,
# checked in saved screens; xyscreenbmp's rectangle clipped to the screen; flash
# ends in text mode, also when its picture is missing.
set -u
source "$(dirname "$0")/screen_lib.bash"
screen_display

# pic X Y: the fixture's index at (X, Y)
pic() { echo $(( ($1 + 2 * $2) % 256 )); }

fresh_drive
make_bmp "$dir/PIC.BMP" 100 50 7
cat > "$dir/PICS.TXT" <<'TXT'
0 }PIC} flashsec getpal }CENTRE} screenbmp
graph 0 }PIC} 1 1 xyflash }XY} screenbmp
}R1} 1 1 11 6 xyscreenbmp }R2} 1020 765 100 100 xyscreenbmp }R3} 1 1 1 9 xyscreenbmp
}R4} 2000 1 9 9 xyscreenbmp }R5} 2147483647 2147483647 2147483647 2147483647 xyscreenbmp
}R6} -5 -5 20 20 xyscreenbmp }R7} 1 1 9 1 xyscreenbmp
graph 0 }PIC} 1000 1 xyflash }EDGE} screenbmp
0 }NOPE} 1 1 xyflash }NOPE} screenbmp
}left} 0 }} 1 1 xyflash }<} (ln (ln (ln (ln
txt
TXT
printf ' xo\n' > "$work/pics.in"
KORVA_TIMEOUT=30 korva_run "$work/pics.in" "$work/pics.raw" PICS
f=$dir/CENTRE.BMP
# centred at ((1024 - 100) / 2, (768 - 50) / 2) = (462, 359), with the picture's palette
check flashsec_centred "$(bmp_px "$f" 462 359 561 408 500 380 461 359 462 358 562 408)" \
  "$(pic 0 0) $(pic 99 49) $(pic 38 21) 0 0 0"
check flashsec_palette "$(bmp_pal "$f" 5)" "12 36 51"
# xyflash at 1 1: 99 by 49 pixels from the top-left corner
f=$dir/XY.BMP
check xyflash_corner "$(bmp_px "$f" 0 0 98 48 50 10 99 0 0 49 99 49)" "$(pic 0 0) $(pic 98 48) $(pic 50 10) 0 0 0"
# xyflash at 1000: 23 columns from screen column 999
f=$dir/EDGE.BMP
check xyflash_edge "$(bmp_px "$f" 999 0 1021 0 1021 48 1022 0 998 0 999 49)" "$(pic 0 0) $(pic 22 0) $(pic 22 48) 0 0 0"
check xyflash_missing_picture "$(ls "$dir" | grep -c '^NOPE')" 1
check xyflash_empty_name "$(tr -d '\f' < "$work/pics.raw" | strip_echo | grep -a -A3 -x '<' | tr '\n' ,)" "<,,0,left,"
# xyscreenbmp: the rectangle at (x - 1, y - 1), w - 1 by h - 1, clipped to the screen
check rect_sizes "$(for r in R1 R2 R6; do bmp_size "$dir/$r.BMP"; done | tr '\n' ,)" "10 5,5 4,13 13,"
check rect_pixels "$(bmp_px "$dir/R1.BMP" 0 0 9 4) $(bmp_px "$dir/R6.BMP" 0 0 12 12)" \
  "$(pic 0 0) $(pic 9 4) $(pic 0 0) $(pic 12 12)"
for r in R3 R4 R5 R7; do [ -e "$dir/$r.BMP" ] && fail "xyscreenbmp $r: an empty or outside rectangle was saved"; done

# flash: the picture for about 4 seconds without keys, then text mode (screenbmp
# then leaves its name); with a missing picture straight back
fresh_drive
make_bmp "$dir/PIC.BMP" 100 50
printf '%s\n' '}X} }NOPE} flash }S} screenbmp (ln (ln' '}Y} }PIC} flash }T} screenbmp (ln (ln' > "$dir/FL.TXT"
start=$(date +%s%N)
KORVA_TIMEOUT=30 korva_run "$work/pics.in" "$work/fl.raw" FL
took=$(( ($(date +%s%N) - start) / 1000000 ))
check flash_ends_in_text_mode "$(tr -d '\f' < "$work/fl.raw" | strip_echo | grep -a -x -e '[STXY]' | tr '\n' ' ')" "S X T Y "
[ "$took" -ge 3000 ] && [ "$took" -lt 9000 ] || fail "flash took $took ms, not about 4 s"
[ -e "$dir/S.BMP" ] || [ -e "$dir/T.BMP" ] && fail "flash: a screen saved after it"

finish
