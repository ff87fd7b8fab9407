#!/usr/bin/env bash
# Console words on the screen model (stream back-end, KORVA871_SCREEN_DUMP):
# cursor placement, scrolling, inserted and removed lines, clears, repeats.
set -u
source "$(dirname "$0")/texts_lib.bash"

# screen ROW:TEXT ...: the 25 rows of a screen holding those texts ('#' is the cursor glyph).
screen() {
  local r line
  for r in $(seq 1 25); do
    line=""
    for a in "$@"; do [ "${a%%:*}" = "$r" ] && line="${a#*:}"; done
    printf '%s\n' "$line"
  done
}

# case NAME LINE ROW:TEXT ...: type LINE, compare the screen at the next key wait.
case_screen() {
  local name=$1 line=$2; shift 2
  printf ' %s\n' "$line" > "$work/$name.in"
  run "$name"
  sed -e 's/\xb2/#/g' "$work/$name.dump" > "$work/$name.scr"
  screen "$@" > "$work/$name.want"
  expect "$name" "$work/$name.want" "$work/$name.scr"
}

case_screen gotoxy 'cls 3 5 gotoxy }hello} ( 1 1 gotoxy }A} (' '1:A#' '5:  hello'
case_screen gotoxy_outside 'cls 81 1 gotoxy }x} ( 1 26 gotoxy }y} (' '1:xy#'
case_screen gotoxy_one_item 'cls 7 gotoxy stk' '2:7' '3:#'
case_screen scrolltext 'cls }r1} ( crln }r2} ( 1 25 gotoxy }last} ( scrolltext 1 10 gotoxy' \
  '1:r2' '10:#' '24:last' '25:last'
case_screen scrolltext_cursor_stays 'cls }abc} ( scrolltext }d} (' '1:   d#'
case_screen instextline 'cls }a} ( crln }b} ( crln }c} ( 1 2 gotoxy instextline 1 6 gotoxy' \
  '1:a' '3:b' '4:c' '6:#'
case_screen removetextline 'cls }a} ( crln }b} ( crln }c} ( 1 1 gotoxy removetextline 1 6 gotoxy' \
  '1:b' '2:c' '6:#'
case_screen cls '}junk} ( crln }more} ( cls' '1:#'
case_screen lighter_clears '}junk} ( lighter' '1:#'
case_screen darker_clears '}junk} ( darker' '1:#'
case_screen l_blank_glyph '}junk} ( l' '1:'
case_screen several 'cls }ab} 3 several( crln 3 spaces }x} ( 2 crlns }y} ( -3 spaces 0 crlns }z} (' \
  '1:ababab' '2:   x' '4:yz#'
case_screen spaces_capped 'cls 300 spaces }x} (' '4:          x#'
case_screen hi 'cls hi thanks' '1:HI. THE KORVA871 PROGRAMMING LANGUAGE IS ON.' '3:YOU'"'"'RE WELCOME.' '4:#'
finish
