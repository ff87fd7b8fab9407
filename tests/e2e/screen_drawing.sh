#!/usr/bin/env bash
# Drawing words on the 1024x768 screen, checked in the BMP that screenbmp saves:
# 1-based shapes, 0-based text, the var-stack words' orders, and the mode rules
# (a second graph clears the screen, affirmgraph keeps it).
set -u
source "$(dirname "$0")/screen_lib.bash"
screen_display

# shapes: a pixel, a reversed hline, a dotted rectangle, a circle, a triangle, the
# square brush of paintlinev, a quarter arc and texts
run_program SHAPES '
graph
1 1 1 1 15 line
10 5 1 3 hline
0 0 14 putpixel
1 11 6 14 7 9 dotted_rect
105 5 4 2 circle
^5 ^2 ^3 ^51 ^111 ^51 ^101 paintlinev
^10 ^10 ^30 ^10 ^10 ^30 ^5 triangle
^201 ^201 ^0 ^4194304 ^20 ^6 arc
}A%d} 0 300 writetext
}A} 100 320 writetext
}%} 200 340 writetext
}d} 208 340 writetext
}Q} 40 300 12 writetextcol
}WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW}
}WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW} concat -1920 400 writetext
301 51 305 55 8 rect 311 51 315 55 8 rectfill 321 51 55 8 vline 341 61 3 8 circlefill
351 81 361 81 8 broadline 371 101 371 101 4 1 8 paintline
1 2 3 4 line
}SHOTS} screenbmp
txt
(ln (ln (ln (ln'
f=$dir/SHOTS.BMP
if [ ! -f "$f" ]; then
  fail "no SHOTS.BMP"
else
  check bmp_size "$(bmp_size "$f")" "1024 768"
  check pixel_and_reversed_hline "$(bmp_px "$f" 0 0 1 0 0 1  0 4 9 4 10 4 4 3 4 5)" "15 0 0 3 3 0 0 0"
  # dotted_rect 1 11 6 14: corners (0,10) and (5,13) after the shift
  check dotted_rect "$(bmp_rows "$f" 0 10 7 4)" "7 9 7 9 7 9 0
9 0 0 0 0 7 0
7 0 0 0 0 9 0
9 7 9 7 9 7 0"
  # circle of radius 4 around (104, 4)
  check circle "$(bmp_px "$f" 108 4 100 4 104 0 104 8 104 4 107 4)" "2 2 2 2 0 0"
  # paintlinev: (100,50) to (110,50), square brush 3 in colour 5: x 100..113, y 50..53
  check paintlinev "$(bmp_px "$f" 100 50 113 53 113 50 100 53 114 50 99 50 100 54 100 49)" "5 5 5 5 0 0 0 0"
  # triangle (9,9) (29,9) (9,29) in colour 5
  check triangle "$(bmp_px "$f" 9 9 29 9 9 29 15 15 18 18 25 25 8 9)" "5 5 5 5 5 0 0"
  # rect, rectfill, vline and circlefill with their 1-based corners and centres
  check rect "$(bmp_px "$f" 300 50 304 54 302 50 302 52 305 50)" "8 8 8 0 0"
  check rectfill "$(bmp_px "$f" 310 50 314 54 312 52 315 50 310 55)" "8 8 8 0 0"
  check vline "$(bmp_px "$f" 320 50 320 54 320 55 321 52 319 52)" "8 8 0 0 0"
  check circlefill "$(bmp_px "$f" 340 60 343 60 340 57 344 60 340 64)" "8 8 8 0 0"
  # broadline: a filled circle of radius 2 at every point; paintline type 1: radius = size
  check broadline "$(bmp_px "$f" 350 82 348 80 362 80 355 78 350 83 347 80 363 80)" "8 8 8 8 0 0 0"
  check paintline_circle "$(bmp_px "$f" 374 100 370 104 366 100 375 100 370 105)" "8 8 8 0 0"
  # arc centred on (200,200), radius 20, from angle 0 to 64 units: the upper right quarter
  # (pixels off the centre row and column, counted by quarter)
  quarters=$(bmp_rows "$f" 178 178 45 45 | awk '{ for (i = 1; i <= NF; i++) if ($i == 6 && NR != 23 && i != 23) {
      q = (NR < 23 ? "n" : "s") (i < 23 ? "w" : "e"); n[q]++ } }
      END { printf "%d %d %d %d", n["ne"], n["nw"], n["se"], n["sw"] }')
  read -r ne nw se sw <<< "$quarters"
  [ "$ne" -gt 20 ] && [ "$nw" -eq 0 ] && [ "$se" -eq 0 ] && [ "$sw" -eq 0 ] || fail "arc: quarters $quarters"
  check arc_ends "$(bmp_px "$f" 220 200 200 180)" "6 6"
  # texts: "A%d" at (0,300) is "A" and then "%", "d" as drawn one by one
  a0=$(bmp_rows "$f" 0 300 8 8); a1=$(bmp_rows "$f" 100 320 8 8)
  check text_at_0_based_place "$a0" "$a1"
  check text_percent_plain "$(bmp_rows "$f" 8 300 16 8)" "$(bmp_rows "$f" 200 340 16 8)"
  echo "$a0" | grep -q 1 || fail "writetext: no pixel in colour 1"
  [ -z "$(echo "$a0" | tr ' ' '\n' | grep -v -x -e 0 -e 1)" ] || fail "writetext: colours other than 0 and 1"
  q=$(bmp_rows "$f" 40 300 8 8 | tr ' ' '\n' | sort -u | tr '\n' ' ')
  check writetextcol_colours "$q" "0 12 "
  # 300 W's, cut to 250, from x = -1920: characters 240..249 show at x 0..79, nothing from x 80
  w_left=$(bmp_rows "$f" 0 400 80 8 | tr ' ' '\n' | grep -c -x 1)
  w_right=$(bmp_rows "$f" 80 400 100 8 | tr ' ' '\n' | grep -c -x 1)
  [ "$w_left" -gt 100 ] || fail "long text: the first 250 characters ($w_left lit)"
  check long_text_cut_at_250 "$w_right" 0
fi
# line with four texts takes nothing
check four_texts_stay "$(grep -a -x -e 1 -e 2 -e 3 -e 4 "$work/SHAPES.out" | tr '\n' ' ')" "4 3 2 1 "

# a second graph clears the screen and sets the library's palette again;
# affirmgraph keeps both
run_program MODES '
setpal2
5 5 9 putpixel
affirmgraph
getpal
}KEEP} screenbmp
graph
getpal
}CLEAR} screenbmp
txt2 5 5 9 putpixel affirmgraph }SMALL} screenbmp
graph }BIG} screenbmp
txt'
check affirmgraph_keeps "$(bmp_px "$dir/KEEP.BMP" 4 4) $(bmp_pal "$dir/KEEP.BMP" 3)" "9 0 0 30"
check graph_clears "$(bmp_px "$dir/CLEAR.BMP" 4 4) $(bmp_pal "$dir/CLEAR.BMP" 1)" "0 0 0 42"
# affirmgraph leaves the small screen of txt2 alone; graph returns to 1024x768
check affirmgraph_on_txt2 "$(bmp_size "$dir/SMALL.BMP") $(bmp_px "$dir/SMALL.BMP" 4 4)" "320 200 9"
check graph_after_txt2 "$(bmp_size "$dir/BIG.BMP") $(bmp_px "$dir/BIG.BMP" 4 4)" "1024 768 0"
# the console on the screen scrolls: 100 lines, every even one XXXXXXXX, then the
# cursor's line: 101 rows of 96, so five scrolls and line 6 in the top row
run_program SCROLL '
//sublime many 50 for// crln }XXXXXXXX} (ln |next super|
graph many }S} screenbmp
txt'
lit_row() { bmp_rows "$dir/S.BMP" 0 $(( $1 * 8 )) 64 8 | tr ' ' '\n' | grep -c -v -x 0; }
check console_scrolls "$(lit_row 0) $(lit_row 1) $(lit_row 94) $(lit_row 95)" "$(lit_row 0) 0 $(lit_row 0) 0"
[ "$(lit_row 0)" -gt 20 ] || fail "console_scrolls: the top row is empty"
finish
