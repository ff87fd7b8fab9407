#!/usr/bin/env bash
# Every code of @ in every state the screen and the modeller can be in: text mode,
# graphics without the modeller's set-up, the small screen, the set-up made and the
# library shut down since, and the modeller set up. The program never dies; each line
# after a code runs (its marker is printed) and the program ends through bye.
set -u
source "$(dirname "$0")/modeller_lib.bash"
source "$(dirname "$0")/screen_lib.bash"
modeller_display

# The codes with enough arguments for each; the interactive loops (10, 12) wait for
# the user and have their own tests. A 5x5 picture for 76, a mesh file for 52.
codes=(
  "-1 5 1 28 @" "-1 0 1 32 @" "-1 3 1 36 @" "-1 3 1 38 @" "-1 1 2 3 4 40 @" "-1 42 @"
  "-1 1 44 @ pop" ":7 -1 1 46 @" ":strip -1 0 1 52 @" ":nomesh -1 0 1 52 @" "-1 58 @"
  "-1 62 @" "-1 64 @" "-1 64 @" "-1 72 @" "-1 74 @" ":pic -1 0 1 76 @" ":nopic -1 0 1 76 @"
  ":pic -1 0 1 76 @" "-1 58 @" "-1 78 @" "-1 80 @" "-1 82 @" "-1 84 @" "-1 86 @" "-1 88 @"
  "-1 90 @" "-1 92 @" "-1 94 @" "-1 96 @" "-1 98 @" "-1 58 @" "-1 102 @" "-1 104 @"
  "-1 108 @" "-1 112 @" "-1 114 @" "-1 116 @" "-1 1 252 @" "-1 1 262 @"
  "-1 10000 10000 10000 512 @" "-1 20000 514 @" "-1 1 100 516 @" "-1 518 @" "-1 612 @"
  "-1 999 @" "-1 1 222 @" "-1 222 @" "-1 62 @" "-1 22 @" "-1 62 @" "-1 24 @" "-1 62 @"
  "-1 18 @" "-1 64 @" "-1 62 @" "-1 1 222 @" ":pic -1 0 1 76 @" "-1 14 @" "-1 62 @"
  "-1 64 @")

# The states, each reached by the words of its line.
declare -A states=(
  [text]=""
  [graph]="graph"
  [affirmgraph]="affirmgraph"
  [txt2]="txt2"
  [channel_closed]="-1 14 @ -1 18 @"
  [channel_txt]="-1 14 @ txt"
  [channel_txt2]="-1 14 @ txt2"
  [channel_back]="-1 14 @ -1 18 @ graph"
  [open_closed]="-1 14 @ -1 62 @ -1 18 @"
  [open_txt]="-1 14 @ -1 62 @ txt"
  [words_txt]="fgraph txt"
  [words]="fgraph"
  [channel]="-1 14 @"
)

for s in "${!states[@]}"; do
  program="${states[$s]} }state} (ln"$'\n'
  want="state"
  for i in "${!codes[@]}"; do
    program+="${codes[$i]} }c$i} (ln"$'\n'
    want+=" c$i"
  done
  program+="}end} (ln"$'\n'"bye"
  want+=" end"
  put_file "$s.TXT" "$program"
  fresh_drive
  make_bmp "$dir/pic.BMP" 5 5
  cp "$SRC/tests/fixtures/modeller/strip.tri" "$dir/strip.TXT"
  printf ' xo\n' > "$work/$s.in"
  KORVA_TIMEOUT=120 korva_run "$work/$s.in" "$work/$s.raw" "$s"
  check "${s}_rc" "$rc" 0
  got=$(tr -d '\f' < "$work/$s.raw" | strip_echo | tr -d '\r' |
        grep -a -x -E 'state|c[0-9]+|end' | tr '\n' ' ')
  check "${s}_lines" "$got" "$want "
done

finish
