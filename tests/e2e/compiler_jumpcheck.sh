#!/usr/bin/env bash
# super| checks every jump, test and loop offset of the definition it closes: one
# that does not land on a cell of the definition drops it with a message.
set -u
source "$(dirname "$0")/compiler_lib.bash"

flow="  PLS CHECK FLOW WORDS. TKS.  "
exited="  EXITED DEFINE FUNC.  "
hint="  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT "

# constructs left open, crossed, or fed with values the user left on the stacks;
# each definition is refused and the name stays unknown
cases=(
  "maybe// :a (ln"                 # the test offset is still a placeholder
  "goforward1 :a (ln"              # the label never came
  "for// :a (ln"                   # a loop without its end
  "onwards// :c |check| :a (ln"    # a head-test loop without its jump back
  "for// maybe// |next |on"        # crossed: |next takes the branch's position
)
for body in "${cases[@]}"; do
  run "//sublime jx $body super|"$'\njx\nnews\nxo\n'
  expect "refused: $body" "$flow" "$exited" "$hint" "     " "PLEASE TYPE DOCS FOR MANUAL  "
done

# positions taken from values left on the text, var and simple stacks
run $'2 3 //sublime jy :x |on super|\njy\nxo\n'
expect "user positions on the text stack" "$flow" "$exited" "$hint" "     " "PLEASE TYPE DOCS FOR MANUAL  "
run $'^400 ~0 //sublime jz :x |gototrust super|\njz\nxo\n'
expect "user position on the var stack" "$flow" "$exited" "$hint" "     " "PLEASE TYPE DOCS FOR MANUAL  "

# the number of a refused definition is used again; sound jumps to the end pass
run $'//sublime jw maybe// super|\n//sublime ok1 goforward1 :a (ln golabel1: super|\n//sublime ok2 5 for// |next :b (ln super|\nok1 ok2 news\nxo\n'
expect "sound definitions pass" "$flow" "$exited" "$hint" "b" " " "ok2     ok1      "

finish
