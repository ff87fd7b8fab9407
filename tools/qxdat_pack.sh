#!/bin/sh
# Packs the images drawn by qxdat_draw into qx.dat in object order (names sorted),
# object 3 as the palette, every other one as an 8-bit bitmap.
# Usage: qxdat_pack.sh DAT_TOOL FOLDER
set -e
dat=$1
cd "$2"
rm -f qx.dat
bitmaps=$(ls [0-9][0-9]_*.bmp | grep -v '^03_')
"$dat" qx.dat -n1 -s1 -bpp 8 -t BMP -a $bitmaps >/dev/null
"$dat" qx.dat -n1 -s1 -t PAL -a 03_*.bmp >/dev/null
