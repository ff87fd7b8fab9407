#!/usr/bin/env bash
# KORVA871 on a full disk (a file size limit, without SIGXFSZ ignored by the caller):
# the words that replace a whole file fail, each old file keeps its bytes, no
# temporary file stays, the matrix words say "n" and the program goes on to its end.
# Without the limit the same program replaces every file.
set -u
source "$(dirname "$0")/files_lib.bash"

big=$(for i in $(seq 1 1500); do printf 'line %d of a long source\r\n' "$i"; done)
{
  echo 'var m'
  echo '40 %make m >var'
  echo '//sublime row 250 %make super|'
  for r in $(seq 1 40); do echo "row $r m var> %put"; done
  echo '}wide.txt} m var> file2pm rm'
  echo '}page.txt} m var> pm2file (ln'
  echo '}nums.txt} m var> pm2filenum (ln'
  echo '}big.txt} }big.txt} }out.txt} appendix'
  echo '}big.txt} }up.txt} file2upc'
  echo '}big} }uppercase} warpaddress txt2new'
  echo '}big} tohtml'
  echo '}end} (ln'
} > "$work/FULL.TXT"

# full_run LIMIT: the program on a fresh drive whose targets hold "old", under a file
# size limit of LIMIT blocks of 1024 bytes (none when empty).
full_run() {
  fresh_drive
  printf '%s' "$big" > "$dir/big.txt"
  for i in $(seq 1 40); do printf '%0240d\r\n' "$i"; done > "$dir/wide.txt"
  cp "$work/FULL.TXT" "$dir/FULL.TXT"
  for f in page.txt nums.txt out.txt up.txt big.NEW big.htm; do printf 'old\r\n' > "$dir/$f"; done
  ls -a "$dir" > "$work/names.before"
  printf ' xo\n' > "$work/in.txt"
  korva_fsize=$1 KORVA_TIMEOUT=30 korva_run "$work/in.txt" "$work/out.raw" FULL
  strip_echo -e 's/\x0c//g' "$work/out.raw" | tr -d '\r' | grep -a -x -e '[yn]' -e end | tr '\n' ' ' > "$work/got.txt"
  ls -a "$dir" > "$work/names.after"
}

full_run 8
[ "$rc" = 0 ] || fail "full disk: exit code $rc"
[ "$(cat "$work/got.txt")" = "n n end " ] || fail "full disk: printed [$(cat "$work/got.txt")]"
for f in page.txt nums.txt out.txt up.txt big.NEW big.htm; do
  [ "$(cat "$dir/$f")" = $'old\r' ] || fail "full disk: $f was cut"
done
cmp -s "$work/names.before" "$work/names.after" || fail "full disk: files left: $(diff "$work/names.before" "$work/names.after" | tr '\n' ' ')"

full_run ''
[ "$rc" = 0 ] || fail "no limit: exit code $rc"
[ "$(cat "$work/got.txt")" = "y y end " ] || fail "no limit: printed [$(cat "$work/got.txt")]"
for f in page.txt nums.txt out.txt up.txt big.NEW big.htm; do
  [ "$(cat "$dir/$f")" != $'old\r' ] || fail "no limit: $f was not written"
done
cmp -s "$work/names.before" "$work/names.after" || fail "no limit: files left: $(diff "$work/names.before" "$work/names.after" | tr '\n' ' ')"
finish
