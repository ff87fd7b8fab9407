#!/usr/bin/env bash
# The joining, upper-casing, counting and filtering words on files with CR LF, LF
# and lone CR line ends: the exact bytes written, and what a failure leaves.
set -u
source "$(dirname "$0")/files_lib.bash"
printf 'one\r\ntwo\r\n' > "$dir/crlf.txt"
printf 'three\nfour\n' > "$dir/lf.txt"
printf 'five\rsix\r' > "$dir/cr.txt"
printf 'a\r\r\nb\n\rc' > "$dir/mixed.txt"
printf 'ab\377cd\n' > "$dir/ff.txt"
: > "$dir/empty.txt"
# line ends at every offset of the readers' buffers
for i in $(seq 1 3000); do printf 'ab\r\n'; done > "$dir/big.txt"
for i in $(seq 1 3000); do printf 'c\r'; done >> "$dir/big.txt"
big_out=$(for i in $(seq 1 3000); do printf 'ab\\r\\n'; done; for i in $(seq 1 3000); do printf 'c\\r\\n'; done)

# ---- joining: every line end of the sources becomes CR LF, 0xFF ends a source
files_run ':crlf.txt :lf.txt :j2.txt appendix
:CRLF.TXT :lf.txt :cr.txt :j3.txt tripendix
:mixed.txt :ff.txt :empty.txt :big.txt :j4.txt quadrupendix
:big.txt :nosuch.txt :j4big.txt appendix
:end (ln (ln'
expect_bytes appendix "$dir/j2.txt" 'one\r\ntwo\r\nthree\r\nfour\r\n'
expect_bytes tripendix "$dir/j3.txt" 'one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n'
expect_bytes quadrupendix "$dir/j4.txt" "a\\r\\nb\\r\\n\\r\\ncab$big_out"
expect_bytes missing_second_source "$dir/j4big.txt" "$big_out"
expect_got joining_takes_all_names 'end'

# ---- failures: a missing or folder first source writes nothing; the names are gone
files_run ':nosuch.txt :lf.txt :f1.txt appendix
:tones :lf.txt :f2.txt appendix
:TONES :f3.txt file2upc
}} :lf.txt :f4.txt appendix
:nosuch.txt :lf.txt :cr.txt :crlf.txt :f5.txt quadrupendix
:crlf.txt :lf.txt :nosuchdir/f6.txt appendix
:end (ln (ln'
for f in f1 f2 f3 f4 f5 f6; do expect_missing "no_source_$f" "$dir/$f.txt"; done
expect_got failures_take_all_names 'end'

# ---- a destination that is one of its sources, however spelt, is left intact
files_run ':crlf.txt :lf.txt :LF.TXT appendix
:crlf.txt :lf.txt :cr.txt :C:\MARLO\MARLOVAN\CRLF.TXT tripendix
:cr.txt :crlf.txt :lf.txt :empty.txt :./Cr.Txt quadrupendix
:mixed.txt :..\marlovan\MIXED.txt file2upc
:end (ln (ln'
expect_bytes same_lf "$dir/lf.txt" 'three\nfour\n'
expect_bytes same_crlf "$dir/crlf.txt" 'one\r\ntwo\r\n'
expect_bytes same_cr "$dir/cr.txt" 'five\rsix\r'
expect_bytes same_upc "$dir/mixed.txt" 'a\r\r\nb\n\rc'
expect_got same_file_takes_names 'end'

# ---- file2upc: a..z only
printf 'Hello, World! `az{ AZ\r\n\351x\n' > "$dir/up.txt"
files_run ':up.txt :upout.txt file2upc :cr.txt :upcr.txt file2upc'
expect_bytes file2upc "$dir/upout.txt" 'HELLO, WORLD! `AZ{ AZ\r\n\351X\r\n'
expect_bytes file2upc_cr "$dir/upcr.txt" 'FIVE\r\nSIX\r\n'

# ---- countlines: lines, words, characters (printed top first: chars, words, lines)
# file|content|lines words chars
cases='w2|abc defgh\n|1 2 10
lastword|abc defgh|0 1 9
ends|a\r\nb\rc\n|3 3 6
tab|a\tb c\n|1 2 6
blanks|  \n\n|2 0 4
ff|ab\377cd\n|0 0 2
empty||0 0 0'
line=''
while IFS='|' read -r name content want; do
  printf "$content" > "$dir/c_$name.txt"
  line="$line:c_$name.txt countlines (ln (ln (ln
"
done <<< "$cases"
files_run "$line:nosuch.txt countlines (ln (ln (ln
:tones countlines (ln (ln (ln"
want=()
while IFS='|' read -r name content counts; do
  read -r l w c <<< "$counts"; want+=("$c" "$w" "$l")
done <<< "$cases"
expect_got countlines "${want[@]}" 0 0 0 0 0 0

# ---- txt2new: each character through a word; NAME.TXT found whatever its case
files_run '//sublime up uppercase super|
//sublime gone rm super|
//sublime none rm 0 makebl super|
//sublime bad 5 h super|
:mixed :up warpaddress txt2new
:keep :crlf :gone warpaddress txt2new :keep (ln
:lf :none warpaddress txt2new
:big :up warpaddress txt2new
:cr :bad warpaddress txt2new
:empty 0 txt2new :ff -5 txt2new }} :up warpaddress txt2new :nosuch :up warpaddress txt2new
:end (ln (ln'
expect_bytes txt2new_upper "$dir/mixed.NEW" 'A\r\nB\r\n\r\nC'
expect_bytes txt2new_no_result "$dir/crlf.NEW" ''
expect_bytes txt2new_empty_result "$dir/lf.NEW" ''
big_up=$(printf "$big_out" | tr 'abc' 'ABC' | od -An -c | tr -d ' \n')
[ "$(od -An -c "$dir/big.NEW" | tr -d ' \n')" = "$big_up" ] || fail "txt2new_big: bytes differ"
expect_bytes txt2new_reset "$dir/cr.NEW" ''
for f in empty ff nosuch; do expect_missing "txt2new_$f" "$dir/$f.NEW"; done
expect_got txt2new keep '    NOT A WARP ADDRESS: NOTHING PERFORMED.  ' end

# ---- a word that txt2new performs may run a pump of its own, or fail to: the outer
# pump goes on into its own file
files_run '//sublime join :lf.txt :cr.txt :inner.txt appendix super|
//sublime nojoin :nosuch.txt :lf.txt :never.txt appendix uppercase super|
:crlf :join warpaddress txt2new
:lf :nojoin warpaddress txt2new
:end (ln'
expect_bytes txt2new_outer_after_a_join "$dir/crlf.NEW" 'one\r\ntwo\r\n'
expect_bytes txt2new_inner_join "$dir/inner.txt" 'three\r\nfour\r\nfive\r\nsix\r\n'
expect_bytes txt2new_outer_after_a_failed_join "$dir/lf.NEW" 'THREE\r\nFOUR\r\n'
expect_missing txt2new_failed_join "$dir/never.txt"
expect_got txt2new_nested end

# ---- a word that ends the program from inside txt2new: the old NAME.NEW stays and no
# temporary file is left
printf 'abc\r\n' > "$dir/quit.txt"
printf 'old\r\n' > "$dir/quit.NEW"
files_run '//sublime quit key super|
:quit :quit warpaddress txt2new'
expect_bytes txt2new_ended_keeps_old "$dir/quit.NEW" 'old\r\n'
[ -z "$(ls -a "$dir" | grep '^\.korva-')" ] || fail "txt2new_ended: a temporary file is left"

# ---- alreadyfile: a file (in any case) opens, a folder or a missing name does not
files_run ':crlf.txt alreadyfile (ln :CrLf.TXT alreadyfile (ln :C:\MARLO\MARLOVAN\LF.TXT alreadyfile (ln
:tones alreadyfile (ln :nosuch.txt alreadyfile (ln :nosuchdir\x.txt alreadyfile (ln :Z:\x.txt alreadyfile (ln
:end }} alreadyfile :end2 (ln (ln (ln'
expect_got alreadyfile y y y n n n n end2 '' end
finish
