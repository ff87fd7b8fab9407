#!/usr/bin/env bash
# tohtml: NAME.txt inside the fixed frame as NAME.htm with CR LF line ends, the
# paragraph rule for runs of line ends, text and title written as they are.
set -u
source "$(dirname "$0")/files_lib.bash"
head_of() {
  printf '<html>\r\n<head>\r\n<title>%s</title>\r\n' "$1"
  printf '<body bgcolor="#FFFFFF" text="#000000"\r\nlink="#0000FF" vlink="#0000FF"\r\n'
  printf 'alink="#0000FF">\r\n\r\n<font face="Courier New, Courier, Arial" size="3">\r\n'
}
tail_of() {
  printf '\r\n\r\n\r\n<p>&nbsp;</p><p>&nbsp;</p>\r\n<p>&nbsp;</p></font>\r\n</body>\r\n</html>\r\n\r\n\r\n'
}
P='\r\n<p>&nbsp;</p>\r\n'
# name|source bytes|body bytes
cases="page|first line\\r\\n\\r\\nsecond <b>bold</b> & more\\n|first line\\r\\n${P}second <b>bold</b> & more\\r\\n
runs|a\\n\\n\\n\\nb|a\\r\\n${P}\\r\\n${P}b
ends|a\\rb\\r\\nc\\n\\rd|a\\r\\nb\\r\\nc\\r\\n${P}d
ff|x\\ny\\377z\\n|x\\r\\ny
empty||
lead|\\n\\nx|\\r\\n${P}x
a<b>&c|<q>\\n|<q>\\r\\n"
line=''
while IFS='|' read -r name src body; do
  printf "$src" > "$dir/$name.txt"
  line="$line:$name tohtml "
done <<< "$cases"
# the title is the name as popped; the source is found whatever its case
printf 'T\n' > "$dir/mixcase.txt"
ln -s same.txt "$dir/same.htm"; printf 'keep\n' > "$dir/same.txt"
files_run "$line
:MixCase tohtml :nosuch tohtml :same tohtml
:end }} tohtml :x (ln (ln (ln"
while IFS='|' read -r name src body; do
  { head_of "$name"; printf "$body"; tail_of; } > "$work/want_$name.htm"
  cmp -s "$work/want_$name.htm" "$dir/$name.htm" || fail "tohtml_$name: $(od -c "$dir/$name.htm" 2>&1 | sed -n 9,14p | tr '\n' ' ')"
done <<< "$cases"
{ head_of MixCase; printf 'T\r\n'; tail_of; } > "$work/want_mix.htm"
cmp -s "$work/want_mix.htm" "$dir/MixCase.htm" || fail "tohtml_title: MixCase.htm differs"
expect_missing tohtml_missing "$dir/nosuch.htm"
expect_bytes tohtml_same_file "$dir/same.txt" 'keep\n'
expect_got tohtml_empty_name_stays x '' end
finish
