// Text editing words, measured on the text stack.
#include "tests/unit/texts_fixture.h"

namespace {

std::string rep(char c, int n) { return std::string(n, c); }

const std::string hw = "hello world";

const Case cases[] = {
    // joining
    {"concat", {"ab", "cd"}, SUPERLUCKconcat, {"abcd"}},
    {"concat cut at 250", {rep('a', 200), rep('b', 100)}, SUPERLUCKconcat, {rep('a', 200) + rep('b', 50)}},
    {"concat of the empty text", {"", rep('c', 255)}, SUPERLUCKconcat, {rep('c', 250)}},
    {"concat needs two", {"x"}, SUPERLUCKconcat, {"x"}},
    // filters
    {"rmbl", {" a b  c "}, SUPERLUCKrmbl, {"abc"}},
    {"rmblupc", {" a B z"}, SUPERLUCKrmblupc, {"ABZ"}},
    {"rmbl2", {"a b", "c d"}, SUPERLUCKrmbl2, {"ab", "cd"}},
    {"rmbl2upc", {"a b", "c d"}, SUPERLUCKrmbl2upc, {"AB", "CD"}},
    {"extractnumber", {"a1b2-3.4"}, SUPERLUCKextractnumber, {"1234"}},
    {"extractletters", {"a1 B\xe9z"}, SUPERLUCKextractletters, {"a Bz"}},
    {"keepletters", {"a1 B\xe9z"}, SUPERLUCKkeepletters, {"a Bz"}},
    {"removedot", {"a.b.c"}, SUPERLUCKremovedot, {"abc"}},
    {"keepdigitsletters", {"a1 @_b"}, SUPERLUCKkeepdigitsletters, {"a1 b"}},
    {"keepdigitslettersalpha", {"a1 @_b"}, SUPERLUCKkeepdigitslettersalpha, {"a1 @b"}},
    {"filterspecchars", {"a.,-+_@!#$b"}, SUPERLUCKfilterspecchars, {"a.,-+_@b"}},
    {"extractnumberstuff", {"x-1.5e+3"}, SUPERLUCKextractnumberstuff, {"-1.5+3"}},
    {"tostandardspace", {"a\tb\rc\nd\xc8"}, SUPERLUCKtostandardspace, {"a b c d\xc8"}},
    {"reverse", {"abc"}, SUPERLUCKreverse, {"cba"}},
    {"leftadjust", {"  p q  "}, SUPERLUCKleftadjust, {"p q"}},
    {"leftadjust blanks only", {"   "}, SUPERLUCKleftadjust, {""}},
    // case, slashes, codes in place
    {"uppercase 200", {rep('a', 200)}, SUPERLUCKuppercase, {rep('A', 200)}},
    {"upcm", {"aZ1"}, SUPERLUCKupcm, {"AZ1"}},
    {"lowercase", {"AbC\xc0"}, SUPERLUCKlowercase, {"abc\xc0"}},
    {"lpcm", {"AB"}, SUPERLUCKlpcm, {"ab"}},
    {"bothup", {"a", "b", "c"}, SUPERLUCKbothup, {"a", "B", "C"}},
    {"threeup", {"a", "b", "c", "d"}, SUPERLUCKthreeup, {"a", "B", "C", "D"}},
    {"fourup", {"a", "b", "c", "d"}, SUPERLUCKfourup, {"A", "B", "C", "D"}},
    {"fourup needs four", {"a", "b", "c"}, SUPERLUCKfourup, {"a", "b", "c"}},
    {"getbslashes", {"c:/a/b"}, SUPERLUCKgetbslashes, {"c:\\a\\b"}},
    {"getfslashes", {"c:\\a\\b"}, SUPERLUCKgetfslashes, {"c:/a/b"}},
    {"addcase", {"ABC", "32"}, SUPERLUCKaddcase, {"abc"}},
    {"addcase wraps", {"\xff", "2"}, SUPERLUCKaddcase, {"\x01"}},
    // code arithmetic
    {"addcodes", {"XYZ", "  "}, SUPERLUCKaddcodes, {"xyZ"}},
    {"subcodes", {"xyz", "  "}, SUPERLUCKsubcodes, {"XYz"}},
    {"subcodes, the longer on top", {"  ", "xyz"}, SUPERLUCKsubcodes, {"XYz"}},
    {"mulcodes", {"\x03\x04", "\x02"}, SUPERLUCKmulcodes, {std::string("\x06\x04")}},
    {"divcodes by zero codes", {"abc", std::string("\0\0", 2)}, SUPERLUCKdivcodes, {"abc"}},
    {"divcodes", {"dd", "\x02"}, SUPERLUCKdivcodes, {"2d"}},
    // suffixes
    {"rmsuffix", {"name.txt"}, SUPERLUCKrmsuffix, {"name"}},
    {"rmsuffix long suffix", {"archive.jpeg"}, SUPERLUCKrmsuffix, {"archive.jpeg"}},
    {"rmsuffix x.y", {"x.y"}, SUPERLUCKrmsuffix, {"x"}},
    {"rmsuffix .bat", {".bat"}, SUPERLUCKrmsuffix, {""}},
    {"rmsuffix trailing blanks", {"name  "}, SUPERLUCKrmsuffix, {"name"}},
    {"rmsuffix blanks only", {"   "}, SUPERLUCKrmsuffix, {"   "}},
    {"fixsuffix", {"photo.pcx", ".bmp"}, SUPERLUCKfixsuffix, {"photo.bmp"}},
    {"fixsuffix of the empty name", {"", ".bmp"}, SUPERLUCKfixsuffix, {""}},
    // parts
    {"substr", {"pqrstu", "2", "3"}, SUPERLUCKsubstr, {"ptu", "qrs"}},
    {"substr start beyond", {"pqrstu", "9", "2"}, SUPERLUCKsubstr, {"pqrst", "u"}},
    {"substr count 0", {"pqrstu", "2", "0"}, SUPERLUCKsubstr, {"pqrstu", ""}},
    {"substr start 0", {"pqrstu", "0", "7"}, SUPERLUCKsubstr, {"pqrstu"}},
    {"substr start 0 short", {"pqrstu", "0", "3"}, SUPERLUCKsubstr, {"stu", "pqr"}},
    {"substr negative count", {"pqrstu", "2", "-4"}, SUPERLUCKsubstr, {"pqrstu", ""}},
    {"dell", {"pqrstu", "2", "3"}, SUPERLUCKdell, {"ptu"}},
    {"insert", {"pqrstu", "XY", "3"}, SUPERLUCKinsert, {"pqXYrstu"}},
    {"insert refuses appending", {"pqrstu", "XY", "7"}, SUPERLUCKinsert, {"pqrstu"}},
    {"insert into the empty text", {"", "XY", "1"}, SUPERLUCKinsert, {""}},
    {"insert past 250", {rep('a', 249), "XY", "1"}, SUPERLUCKinsert, {rep('a', 249)}},
    {"insert at 250", {rep('a', 248), "XY", "1"}, SUPERLUCKinsert, {"XY" + rep('a', 248)}},
    {"insert below 1 goes in front", {"pqr", "XY", "-3"}, SUPERLUCKinsert, {"XYpqr"}},
    {"insert at 0", {"pqr", "XY", "0"}, SUPERLUCKinsert, {"XYpqr"}},
    {"overwrite", {"pqrstu", "XYZ", "5"}, SUPERLUCKoverwrite, {"pqrsXY"}},
    {"overwrite beyond", {"pqrstu", "XYZ", "7"}, SUPERLUCKoverwrite, {"pqrstu"}},
    {"overwrite below 1 from the first", {"pqrstu", "XY", "-2"}, SUPERLUCKoverwrite, {"XYrstu"}},
    {"overwrite at 0", {"pqrstu", "XY", "0"}, SUPERLUCKoverwrite, {"XYrstu"}},
    {"setmaxlen", {"hello", "3"}, SUPERLUCKsetmaxlen, {"hel"}},
    {"setmaxlen longer", {"hello", "10"}, SUPERLUCKsetmaxlen, {"hello"}},
    {"setmaxlen negative", {"hello", "-1"}, SUPERLUCKsetmaxlen, {"hello"}},
    {"setmaxlen 0", {"hello", "0"}, SUPERLUCKsetmaxlen, {""}},
    {"makebl", {"3"}, SUPERLUCKmakebl, {"   "}},
    {"makebl 300", {"300"}, SUPERLUCKmakebl, {rep(' ', 250)}},
    {"makebl 0", {"0"}, SUPERLUCKmakebl, {""}},
    {"makebl negative", {"-5"}, SUPERLUCKmakebl, {""}},
    {"alignr", {"42", "5"}, SUPERLUCKalignr, {"   42"}},
    {"alignr wider text", {"hello", "3"}, SUPERLUCKalignr, {"hello"}},
    {"alignr 300", {"x", "300"}, SUPERLUCKalignr, {rep(' ', 249) + "x"}},
    // single characters
    {"ch", {"xyz", "2"}, SUPERLUCKch, {"xyz", "y"}},
    {"ch outside", {"xyz", "4"}, SUPERLUCKch, {"xyz", ""}},
    {"chn", {"x\xe9z", "2"}, SUPERLUCKchn, {"x\xe9z", "233"}},
    {"chn outside", {"xyz", "4"}, SUPERLUCKchn, {"xyz", "0"}},
    {"fromch", {"xyz", "1"}, SUPERLUCKfromch, {"xyz", "120"}},
    {"fromch outside", {"xyz", "4"}, SUPERLUCKfromch, {"xyz", "-1"}},
    {"fromch 0", {"xyz", "0"}, SUPERLUCKfromch, {"xyz", "-1"}},
    {"toch", {"xyz", "Qr", "2"}, SUPERLUCKtoch, {"xQz"}},
    {"toch empty character", {"xyz", "", "3"}, SUPERLUCKtoch, {"xy\n"}},
    {"toch outside", {"xyz", "Q", "0"}, SUPERLUCKtoch, {"xyz"}},
    {"tochn low byte", {"xyz", "256", "1"}, SUPERLUCKtochn, {std::string("\0yz", 3)}},
    {"tochn", {"xyz", "65", "3"}, SUPERLUCKtochn, {"xyA"}},
    {"intoch", {"xyz", "66", "1"}, SUPERLUCKintoch, {"Byz"}},
    {"intoch outside", {"xyz", "66", "4"}, SUPERLUCKintoch, {"xyz"}},
    // search and replace
    {"finl", {hw, "o", "1"}, SUPERLUCKfinl, {hw, "5"}},
    {"finl from 6", {hw, "o", "6"}, SUPERLUCKfinl, {hw, "8"}},
    {"finl is case-sensitive", {hw, "O", "1"}, SUPERLUCKfinl, {hw, "0"}},
    {"finl with a blank", {hw, "o w", "1"}, SUPERLUCKfinl, {hw, "5"}},
    {"finl start past last", {hw, "ld", "11"}, SUPERLUCKfinl, {hw, "0"}},
    {"finl last place", {hw, "ld", "10"}, SUPERLUCKfinl, {hw, "10"}},
    {"finl start below 1", {hw, "h", "-7"}, SUPERLUCKfinl, {hw, "1"}},
    {"finl empty pattern", {hw, "", "1"}, SUPERLUCKfinl, {hw, "0"}},
    {"repl", {hw, "world", "1", "there"}, SUPERLUCKrepl, {"hello there", "7"}},
    {"repl absent", {hw, "xyz", "1", "there"}, SUPERLUCKrepl, {hw, "0"}},
    {"repl first only", {"abab", "b", "1", "XX"}, SUPERLUCKrepl, {"aXXab", "2"}},
    {"repl shorter", {hw, "o w", "1", "-"}, SUPERLUCKrepl, {"hell-orld", "5"}},
    {"repl past 250", {rep('a', 250), "a", "1", "bb"}, SUPERLUCKrepl, {rep('a', 250), "1"}},
    {"repl same length in place", {"hello", "ll", "1", "LL"}, SUPERLUCKrepl, {"heLLo", "3"}},
    {"repl at the end", {"hello", "lo", "1", "p"}, SUPERLUCKrepl, {"help", "4"}},
    {"repl with the empty text", {"hello", "l", "1", ""}, SUPERLUCKrepl, {"helo", "3"}},
    {"repl from a later start", {"hello", "l", "4", "L"}, SUPERLUCKrepl, {"helLo", "4"}},
    {"repl start past last", {"hello", "l", "5", "X"}, SUPERLUCKrepl, {"hello", "0"}},
    {"repl up to 250", {rep('a', 249), "a", "1", "bb"}, SUPERLUCKrepl, {"bb" + rep('a', 248), "1"}},
    {"finl after a partial match", {"aab", "ab", "1"}, SUPERLUCKfinl, {"aab", "2"}},
    {"finl pattern longer than text", {"ab", "abc", "1"}, SUPERLUCKfinl, {"ab", "0"}},
    {"finl in the empty text", {"", "a", "1"}, SUPERLUCKfinl, {"", "0"}},
    {"finl reads start as a number", {hw, "o", "6xyz"}, SUPERLUCKfinl, {hw, "8"}},
};

// Edges of the cuts, the 250 cap, operands of 251..255 characters and the
// target choice of the code arithmetic.
const Case edge_cases[] = {
    {"concat of a 255-character text", {rep('a', 255), "b"}, SUPERLUCKconcat, {rep('a', 250)}},
    {"concat 250 and more", {rep('a', 250), "b"}, SUPERLUCKconcat, {rep('a', 250)}},
    {"subcodes tie: the lower text is the target", {"\x01\x01", "ab"}, SUPERLUCKsubcodes, {"\xa0\x9f"}},
    {"mulcodes longer on top wraps", {"\x10", "\x10\x01"}, SUPERLUCKmulcodes, {std::string("\0\x01", 2)}},
    {"divcodes longer on top", {"\x02", "dd"}, SUPERLUCKdivcodes, {"2d"}},
    {"addcodes 255 and 1", {rep('a', 255), "\x01"}, SUPERLUCKaddcodes, {"b" + rep('a', 254)}},
    {"addcase 200", {rep('A', 200), "32"}, SUPERLUCKaddcase, {rep('a', 200)}},
    {"addcase negative", {"b", "-1"}, SUPERLUCKaddcase, {"a"}},
    {"rmsuffix of the empty text", {""}, SUPERLUCKrmsuffix, {""}},
    {"rmsuffix suffix and blanks", {"a.txt  "}, SUPERLUCKrmsuffix, {"a"}},
    {"rmsuffix looks only behind the last non-blank", {"ab.cdef  "}, SUPERLUCKrmsuffix, {"ab.cdef"}},
    {"rmsuffix never below position 1", {"  .x"}, SUPERLUCKrmsuffix, {"  "}},
    {"fixsuffix of blanks", {"   ", ".bmp"}, SUPERLUCKfixsuffix, {"   "}},
    {"fixsuffix without a suffix", {"photo  ", ".bmp"}, SUPERLUCKfixsuffix, {"photo.bmp"}},
    {"fixsuffix cut at 250", {rep('a', 248) + ".txt", ".bmp"}, SUPERLUCKfixsuffix, {rep('a', 248) + ".b"}},
    {"substr of the empty text", {"", "1", "1"}, SUPERLUCKsubstr, {""}},
    {"substr of the empty text, count 0", {"", "1", "0"}, SUPERLUCKsubstr, {"", ""}},
    {"substr count above 250", {rep('a', 250) + "bcdef", "1", "300"}, SUPERLUCKsubstr, {"bcdef", rep('a', 250)}},
    {"substr last character", {"pqrstu", "6", "1"}, SUPERLUCKsubstr, {"pqrst", "u"}},
    {"substr count past the end", {"pqrstu", "4", "9"}, SUPERLUCKsubstr, {"pqr", "stu"}},
    {"dell start beyond", {"pqrstu", "9", "2"}, SUPERLUCKdell, {"pqrst"}},
    {"dell start 0 pushes nothing", {"pqrstu", "0", "7"}, SUPERLUCKdell, {"pqrstu"}},
    {"dell count 0", {"pqrstu", "3", "0"}, SUPERLUCKdell, {"pqrstu"}},
    {"insert at 1", {"p", "XY", "1"}, SUPERLUCKinsert, {"XYp"}},
    {"insert before the last", {"pqr", "XY", "3"}, SUPERLUCKinsert, {"pqXYr"}},
    {"insert the empty text", {"pqr", "", "2"}, SUPERLUCKinsert, {"pqr"}},
    {"overwrite the last", {"pqr", "XYZ", "3"}, SUPERLUCKoverwrite, {"pqX"}},
    {"overwrite with the empty text", {"pqr", "", "1"}, SUPERLUCKoverwrite, {"pqr"}},
    {"overwrite of the empty text", {"", "XY", "1"}, SUPERLUCKoverwrite, {""}},
    {"alignr 255 characters", {rep('a', 255), "250"}, SUPERLUCKalignr, {rep('a', 255)}},
    {"alignr negative width", {"ab", "-4"}, SUPERLUCKalignr, {"ab"}},
    {"alignr of the empty text", {"", "2"}, SUPERLUCKalignr, {"  "}},
    {"setmaxlen of 255", {rep('a', 255), "254"}, SUPERLUCKsetmaxlen, {rep('a', 254)}},
    {"ch beyond 250", {rep('a', 252) + "Q", "253"}, SUPERLUCKch, {rep('a', 252) + "Q", "Q"}},
    {"chn beyond 250", {rep('a', 252) + "\xfe", "253"}, SUPERLUCKchn, {rep('a', 252) + "\xfe", "254"}},
    {"tochn negative code", {"xyz", "-1", "2"}, SUPERLUCKtochn, {"x\xffz"}},
    {"toch takes the first character", {"xyz", "AB", "3"}, SUPERLUCKtoch, {"xyA"}},
    {"reverse 255", {"a" + rep('b', 254)}, SUPERLUCKreverse, {rep('b', 254) + "a"}},
    {"leftadjust of the empty text", {""}, SUPERLUCKleftadjust, {""}},
    {"leftadjust keeps inner blanks and tabs", {" \ta  b\t "}, SUPERLUCKleftadjust, {"\ta  b\t"}},
    {"rmbl keeps tabs", {"a\t b"}, SUPERLUCKrmbl, {"a\tb"}},
    {"extractnumber of no digits", {"abc"}, SUPERLUCKextractnumber, {""}},
    {"tostandardspace of code 0 and 31", {std::string("\0\x1f\x7f\x80", 4)}, SUPERLUCKtostandardspace, {"  \x7f\x80"}},
};

class TextEditEdges : public ::testing::TestWithParam<Case> {};

TEST_P(TextEditEdges, StackEffect) {
  run_case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Words, TextEditEdges, ::testing::ValuesIn(edge_cases));

class TextEdit : public ::testing::TestWithParam<Case> {};

TEST_P(TextEdit, StackEffect) {
  run_case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Words, TextEdit, ::testing::ValuesIn(cases));

// Every word with too few texts leaves the stack as it was.
TEST(TextEditMissing, NothingChanges) {
  struct { void (*word)(); int needs; } words[] = {
      {SUPERLUCKsubstr, 3}, {SUPERLUCKdell, 3}, {SUPERLUCKinsert, 3}, {SUPERLUCKoverwrite, 3},
      {SUPERLUCKsetmaxlen, 2}, {SUPERLUCKalignr, 2}, {SUPERLUCKch, 2}, {SUPERLUCKchn, 2},
      {SUPERLUCKfromch, 2}, {SUPERLUCKtoch, 3}, {SUPERLUCKtochn, 3}, {SUPERLUCKfinl, 3},
      {SUPERLUCKrepl, 4}, {SUPERLUCKaddcodes, 2}, {SUPERLUCKfixsuffix, 2}, {SUPERLUCKaddcase, 2},
      {SUPERLUCKrmbl2, 2}, {SUPERLUCKthreeup, 3},
  };
  for (auto& w : words) {
    fresh_stacks();
    std::vector<std::string> in;
    for (int i = 1; i < w.needs; i++) in.push_back(std::to_string(i));
    for (auto& t : in) push(t);
    w.word();
    EXPECT_EQ(stack(), in);
  }
  fresh_stacks();
  SUPERLUCKmakebl();
  SUPERLUCKrmbl();
  SUPERLUCKreverse();
  EXPECT_EQ(morenow, 0);
}

// In-place results keep their block sound: a text of 200 characters is read whole.
TEST(TextEditLong, LengthByteUnsigned) {
  fresh_stacks();
  push(rep('/', 200));
  SUPERLUCKgetbslashes();
  EXPECT_EQ(stack(), std::vector<std::string>{rep('\\', 200)});
  push(rep('a', 200));
  push(std::string(1, (char)0x80) + "x");
  SUPERLUCKaddcodes();
  ASSERT_EQ(morenow, 2);
  std::string r = stack()[1];
  EXPECT_EQ((unsigned char)r[0], (unsigned char)('a' + 0x80));
  EXPECT_EQ(r[1], (char)('a' + 'x'));
  EXPECT_EQ(r.size(), 200u);
  fresh_stacks();
}

}  // namespace
