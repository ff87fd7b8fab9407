#!/usr/bin/env bash
# Definitions, their literal cells, redefinition, compile-time functions.
set -u
source "$(dirname "$0")/compiler_lib.bash"

# a body calling a built-in twice; found at once
run $'//sublime quad twice twice super|\n3 quad (ln\nxo\n'
expect "quad of 3" "12"

# every literal form inside a definition pushes what it would at the prompt; the
# simple literal lies 11 cells above the prompt's top (which reads 1) after the call
run $'//sublime lits 12 -5 .5 5abc :Hello }two words} }} \'65\' \'-1\' $1.5 ~-7 ^9 super|\nlits (ln (ln (ln (ln (ln (ln (ln (ln (ln (lnr (lns (lnv\nxo\n'
expect "literals" $'\xe3' "A" "" "two words" "Hello" "5abc" ".5" "-5" "12" "1.5" "1" "9"

# '-1' is code 255 at the prompt and 227 inside a definition; 65 is A either way
run $'//sublime c1 \'-1\' codes \'65\' codes super|\nc1 stk\n\'-1\' codes stk\nxo\n'
contains "apostrophe codes" "65" "227"
contains "apostrophe code at the prompt" "255"

# a literal of 252 characters between braces: 250 are pushed, the walk goes on after it
long=$(printf 'x%.0s' $(seq 1 252))
run $'//sublime lng\n'"}${long}}"$'\n:after super|\nlng (ln length (ln\nxo\n'
expect "long literal cut to 250" "after" "250"

# the newer of two definitions is found; cells compiled earlier call the older one
run $'//sublime qa :old super|\n//sublime qb qa super|\n//sublime qa :new super|\nqa (ln qb (ln\nxo\n'
expect "redefinition" "new" "old"

# a definition named like a built-in word never hides it
run $'//sublime add :mine super|\n2 3 add (ln\nxo\n'
expect "built-in first" "5"

# super| at the prompt does nothing; //bt and bt| define as well
run $'super| 7 (ln\n//bt b2 :bt bt|\nb2 (ln\nxo\n'
expect "super| at the prompt, //bt" "7" "bt"

# compiletime: the function runs while later definitions are compiled
run $'//sublime now :atcompile (ln super| compiletime\n//sublime later now :atrun (ln super|\nlater\nxo\n'
expect "compile-time function" "atcompile" "atrun"

# the name handler survives the end of the line; the name keeps no capitals
run $'//sublime\nMiXed :m (ln super|\nmixed MIXED\nxo\n'
expect "name on the next line" "m" "m"

# an unknown word inside a definition drops it; its number is used again
run $'//sublime bad1 xyzzy super|\n//sublime good :g super|\ngood (ln news\nbad1\nxo\n'
contains "unknown word in a definition" " " " xyzzy  ?" "  EXITED DEFINE FUNC.  " \
  "  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT " "g" "good      "
contains "the dropped definition is unknown" "     " "PLEASE TYPE DOCS FOR MANUAL  "

# a function that calls itself by name is refused: its block does not exist yet
run $'//sublime self self super|\nxo\n'
contains "self reference" " " " self  ?" "  EXITED DEFINE FUNC.  "

finish
