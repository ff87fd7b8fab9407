#!/usr/bin/env bash
# cfolder: the tree listed page by page in name order, folders first with size 0,
# links not followed, the page keys, the entry xxxxx, and the clears.
set -u
source "$(dirname "$0")/files_lib.bash"
for d in 1 2 3 4 5; do
  mkdir -p "$dir/tree/D$d"
  for f in 1 2 3 4 5 6 7 8 9; do head -c $((d * 10 + f)) /dev/zero > "$dir/tree/D$d/f$f.txt"; done
done
mkdir -p "$dir/small/sub"
printf 'abc' > "$dir/small/B.txt"
ln -s ../tree "$dir/small/link"
printf '12345' > "$dir/small/sub/xxxxx"
printf 'z' > "$dir/small/sub/z.txt"
printf 'q' > "$dir/small/a.txt"

# listing FORMAT...: what KORVA871 printed from the first heading on, a clear as <FF>
listing() {
  strip_echo "$work/out.raw" | sed -e 's/\x0c/<FF>\n/g' | sed -n '/cfolder$/,/^:end/p' | sed -e '1d' -e '$d' > "$work/list.txt"
}
heading() { printf '<FF>\nCFOLDER: SEE FULL CONTENTS OF A FOLDER\n\n'; }
prompt='      t o u c h   s p a c e    f o r     m o r e '
tree_entries() {
  for d in 1 2 3 4 5; do
    printf '\t0\t  tree/D%d\n' $d
    for f in 1 2 3 4 5 6 7 8 9; do printf '\t%d\t  tree/D%d/f%d.txt\n' $((d * 10 + f)) $d $f; done
  done
}
expect_list() {
  diff -u "$work/want_list.txt" "$work/list.txt" > "$work/diff.txt" || { fail "$1: listing differs"; head -20 "$work/diff.txt"; }
}

# 50 entries: pages of 21, 21 and 8, a space at each prompt
printf ' :tree cfolder\n  :end (ln\nxo\n' > "$work/in.txt"
cd "$work"; korva_run in.txt out.raw
listing
tree_entries > "$work/entries.txt"
{ heading; sed -n 1,21p entries.txt; printf '%s' "$prompt"
  heading; sed -n 22,42p entries.txt; printf '%s' "$prompt"
  heading; sed -n 43,50p entries.txt; printf '<FF>\n'; } > want_list.txt
expect_list pages

# another key at the first prompt ends the listing after 21 entries
printf ' :tree cfolder\nq:end (ln\nxo\n' > "$work/in.txt"
korva_run in.txt out.raw
listing
{ heading; sed -n 1,21p entries.txt; printf '%s\n<FF>\n' "$prompt"; } > want_list.txt
expect_list other_key
grep -q '^end$' out.raw || fail "other_key: the program did not go on"

# the entry xxxxx ends the listing once printed; a link to a folder is not followed
printf ' :small cfolder :nosuch cfolder\n:end (ln\nxo\n' > "$work/in.txt"
korva_run in.txt out.raw
listing
{ heading; printf '\t1\t  small/a.txt\n\t3\t  small/B.txt\n\t0\t  small/link\n\t0\t  small/sub\n\t5\t  small/sub/xxxxx\n<FF>\n'
  heading; printf '<FF>\n'; } > want_list.txt
expect_list xxxxx_and_missing

# with an empty stack the walk starts at the current folder (spaces for any prompts)
printf ' cfolder\n                    \n:end (ln\nxo\n' > "$work/in.txt"
korva_run in.txt out.raw
grep -q -x -F "$(printf '\t3\t  ./small/B.txt')" out.raw || fail "current_folder: no ./small/B.txt entry"
grep -q -F "./tones" out.raw && fail "current_folder: went on after ./small/sub/xxxxx"

# on the text screen the selector does not open: framefolders pushes an empty text;
# framedir with an empty stack changes nothing
files_run ':x framefolders (ln (ln framedir resetframedir :end (ln'
expect_got selector_on_the_text_screen '' x end
finish
