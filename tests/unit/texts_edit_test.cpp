// Text editing words, measured on the text stack.
#include "tests/unit/fixture.h"

namespace {

// Runs the text editing words from tables in which a row holds a label, the word, the texts before
// and the texts after, with the top of the stack last. Two parameterised suites feed the rows to
// check_case, one for ordinary behaviour and one for edges. Two plain tests follow: one gives
// words too few texts and expects an untouched stack, the other works on texts of 200 characters,
// whose length no longer fits a signed byte. Positions in the texts count from 1, and results that
// grow are held to 250 characters.
std::string rep(char c, int n) { return std::string(n, c); }

// Search rows count its positions from 1: o stands at 5 and 8, w at 7 and ld at 10. It must stay
// above the tables, because objects in one source file that need run-time construction are built
// in order of definition, and the rows copy this string.
const std::string hw = "hello world";

// Operands lie in reading order, so a substr row holds text, start and count. Start 2 and count 3
// cut qrs from pqrstu, leaving ptu below the piece. A start past the end falls back to the last
// character, and a start of 0 acts as 1, though with count 7 on six characters no piece is pushed.
// Text holding code 0 is built with an explicit length, since a plain literal would end at that
// code.
const WordCase cases[] = {
    // joining
    {"concat", SUPERLUCKconcat, {"ab", "cd"}, {"abcd"}},
    {"concat cut at 250", SUPERLUCKconcat, {rep('a', 200), rep('b', 100)}, {rep('a', 200) + rep('b', 50)}},
    {"concat of the empty text", SUPERLUCKconcat, {"", rep('c', 255)}, {rep('c', 250)}},
    {"concat needs two", SUPERLUCKconcat, {"x"}, {"x"}},
    // filters
    {"rmbl", SUPERLUCKrmbl, {" a b  c "}, {"abc"}},
    {"rmblupc", SUPERLUCKrmblupc, {" a B z"}, {"ABZ"}},
    {"rmbl2", SUPERLUCKrmbl2, {"a b", "c d"}, {"ab", "cd"}},
    {"rmbl2upc", SUPERLUCKrmbl2upc, {"a b", "c d"}, {"AB", "CD"}},
    {"extractnumber", SUPERLUCKextractnumber, {"a1b2-3.4"}, {"1234"}},
    {"extractletters", SUPERLUCKextractletters, {"a1 B\xe9z"}, {"a Bz"}},
    {"keepletters", SUPERLUCKkeepletters, {"a1 B\xe9z"}, {"a Bz"}},
    {"removedot", SUPERLUCKremovedot, {"a.b.c"}, {"abc"}},
    {"keepdigitsletters", SUPERLUCKkeepdigitsletters, {"a1 @_b"}, {"a1 b"}},
    {"keepdigitslettersalpha", SUPERLUCKkeepdigitslettersalpha, {"a1 @_b"}, {"a1 @b"}},
    {"filterspecchars", SUPERLUCKfilterspecchars, {"a.,-+_@!#$b"}, {"a.,-+_@b"}},
    {"extractnumberstuff", SUPERLUCKextractnumberstuff, {"x-1.5e+3"}, {"-1.5+3"}},
    {"tostandardspace", SUPERLUCKtostandardspace, {"a\tb\rc\nd\xc8"}, {"a b c d\xc8"}},
    {"reverse", SUPERLUCKreverse, {"abc"}, {"cba"}},
    {"leftadjust", SUPERLUCKleftadjust, {"  p q  "}, {"p q"}},
    {"leftadjust blanks only", SUPERLUCKleftadjust, {"   "}, {""}},
    // case, slashes, codes in place
    {"uppercase 200", SUPERLUCKuppercase, {rep('a', 200)}, {rep('A', 200)}},
    {"upcm", SUPERLUCKupcm, {"aZ1"}, {"AZ1"}},
    {"lowercase", SUPERLUCKlowercase, {"AbC\xc0"}, {"abc\xc0"}},
    {"lpcm", SUPERLUCKlpcm, {"AB"}, {"ab"}},
    {"bothup", SUPERLUCKbothup, {"a", "b", "c"}, {"a", "B", "C"}},
    {"threeup", SUPERLUCKthreeup, {"a", "b", "c", "d"}, {"a", "B", "C", "D"}},
    {"fourup", SUPERLUCKfourup, {"a", "b", "c", "d"}, {"A", "B", "C", "D"}},
    {"fourup needs four", SUPERLUCKfourup, {"a", "b", "c"}, {"a", "b", "c"}},
    {"getbslashes", SUPERLUCKgetbslashes, {"c:/a/b"}, {"c:\\a\\b"}},
    {"getfslashes", SUPERLUCKgetfslashes, {"c:\\a\\b"}, {"c:/a/b"}},
    {"addcase", SUPERLUCKaddcase, {"ABC", "32"}, {"abc"}},
    {"addcase wraps", SUPERLUCKaddcase, {"\xff", "2"}, {"\x01"}},
    // code arithmetic
    {"addcodes", SUPERLUCKaddcodes, {"XYZ", "  "}, {"xyZ"}},
    {"subcodes", SUPERLUCKsubcodes, {"xyz", "  "}, {"XYz"}},
    {"subcodes, the longer on top", SUPERLUCKsubcodes, {"  ", "xyz"}, {"XYz"}},
    {"mulcodes", SUPERLUCKmulcodes, {"\x03\x04", "\x02"}, {std::string("\x06\x04")}},
    {"divcodes by zero codes", SUPERLUCKdivcodes, {"abc", std::string("\0\0", 2)}, {"abc"}},
    {"divcodes", SUPERLUCKdivcodes, {"dd", "\x02"}, {"2d"}},
    // suffixes
    {"rmsuffix", SUPERLUCKrmsuffix, {"name.txt"}, {"name"}},
    {"rmsuffix long suffix", SUPERLUCKrmsuffix, {"archive.jpeg"}, {"archive.jpeg"}},
    {"rmsuffix x.y", SUPERLUCKrmsuffix, {"x.y"}, {"x"}},
    {"rmsuffix .bat", SUPERLUCKrmsuffix, {".bat"}, {""}},
    {"rmsuffix trailing blanks", SUPERLUCKrmsuffix, {"name  "}, {"name"}},
    {"rmsuffix blanks only", SUPERLUCKrmsuffix, {"   "}, {"   "}},
    {"fixsuffix", SUPERLUCKfixsuffix, {"photo.pcx", ".bmp"}, {"photo.bmp"}},
    {"fixsuffix of the empty name", SUPERLUCKfixsuffix, {"", ".bmp"}, {""}},
    // parts
    {"substr", SUPERLUCKsubstr, {"pqrstu", "2", "3"}, {"ptu", "qrs"}},
    {"substr start beyond", SUPERLUCKsubstr, {"pqrstu", "9", "2"}, {"pqrst", "u"}},
    {"substr count 0", SUPERLUCKsubstr, {"pqrstu", "2", "0"}, {"pqrstu", ""}},
    {"substr start 0", SUPERLUCKsubstr, {"pqrstu", "0", "7"}, {"pqrstu"}},
    {"substr start 0 short", SUPERLUCKsubstr, {"pqrstu", "0", "3"}, {"stu", "pqr"}},
    {"substr negative count", SUPERLUCKsubstr, {"pqrstu", "2", "-4"}, {"pqrstu", ""}},
    {"dell", SUPERLUCKdell, {"pqrstu", "2", "3"}, {"ptu"}},
    {"insert", SUPERLUCKinsert, {"pqrstu", "XY", "3"}, {"pqXYrstu"}},
    {"insert refuses appending", SUPERLUCKinsert, {"pqrstu", "XY", "7"}, {"pqrstu"}},
    {"insert into the empty text", SUPERLUCKinsert, {"", "XY", "1"}, {""}},
    {"insert past 250", SUPERLUCKinsert, {rep('a', 249), "XY", "1"}, {rep('a', 249)}},
    {"insert at 250", SUPERLUCKinsert, {rep('a', 248), "XY", "1"}, {"XY" + rep('a', 248)}},
    {"insert below 1 goes in front", SUPERLUCKinsert, {"pqr", "XY", "-3"}, {"XYpqr"}},
    {"insert at 0", SUPERLUCKinsert, {"pqr", "XY", "0"}, {"XYpqr"}},
    {"overwrite", SUPERLUCKoverwrite, {"pqrstu", "XYZ", "5"}, {"pqrsXY"}},
    {"overwrite beyond", SUPERLUCKoverwrite, {"pqrstu", "XYZ", "7"}, {"pqrstu"}},
    {"overwrite below 1 from the first", SUPERLUCKoverwrite, {"pqrstu", "XY", "-2"}, {"XYrstu"}},
    {"overwrite at 0", SUPERLUCKoverwrite, {"pqrstu", "XY", "0"}, {"XYrstu"}},
    {"setmaxlen", SUPERLUCKsetmaxlen, {"hello", "3"}, {"hel"}},
    {"setmaxlen longer", SUPERLUCKsetmaxlen, {"hello", "10"}, {"hello"}},
    {"setmaxlen negative", SUPERLUCKsetmaxlen, {"hello", "-1"}, {"hello"}},
    {"setmaxlen 0", SUPERLUCKsetmaxlen, {"hello", "0"}, {""}},
    {"makebl", SUPERLUCKmakebl, {"3"}, {"   "}},
    {"makebl 300", SUPERLUCKmakebl, {"300"}, {rep(' ', 250)}},
    {"makebl 0", SUPERLUCKmakebl, {"0"}, {""}},
    {"makebl negative", SUPERLUCKmakebl, {"-5"}, {""}},
    {"alignr", SUPERLUCKalignr, {"42", "5"}, {"   42"}},
    {"alignr wider text", SUPERLUCKalignr, {"hello", "3"}, {"hello"}},
    {"alignr 300", SUPERLUCKalignr, {"x", "300"}, {rep(' ', 249) + "x"}},
    // single characters
    {"ch", SUPERLUCKch, {"xyz", "2"}, {"xyz", "y"}},
    {"ch outside", SUPERLUCKch, {"xyz", "4"}, {"xyz", ""}},
    {"chn", SUPERLUCKchn, {"x\xe9z", "2"}, {"x\xe9z", "233"}},
    {"chn outside", SUPERLUCKchn, {"xyz", "4"}, {"xyz", "0"}},
    {"fromch", SUPERLUCKfromch, {"xyz", "1"}, {"xyz", "120"}},
    {"fromch outside", SUPERLUCKfromch, {"xyz", "4"}, {"xyz", "-1"}},
    {"fromch 0", SUPERLUCKfromch, {"xyz", "0"}, {"xyz", "-1"}},
    {"toch", SUPERLUCKtoch, {"xyz", "Qr", "2"}, {"xQz"}},
    {"toch empty character", SUPERLUCKtoch, {"xyz", "", "3"}, {"xy\n"}},
    {"toch outside", SUPERLUCKtoch, {"xyz", "Q", "0"}, {"xyz"}},
    {"tochn low byte", SUPERLUCKtochn, {"xyz", "256", "1"}, {std::string("\0yz", 3)}},
    {"tochn", SUPERLUCKtochn, {"xyz", "65", "3"}, {"xyA"}},
    {"intoch", SUPERLUCKintoch, {"xyz", "66", "1"}, {"Byz"}},
    {"intoch outside", SUPERLUCKintoch, {"xyz", "66", "4"}, {"xyz"}},
    // search and replace
    {"finl", SUPERLUCKfinl, {hw, "o", "1"}, {hw, "5"}},
    {"finl from 6", SUPERLUCKfinl, {hw, "o", "6"}, {hw, "8"}},
    {"finl is case-sensitive", SUPERLUCKfinl, {hw, "O", "1"}, {hw, "0"}},
    {"finl with a blank", SUPERLUCKfinl, {hw, "o w", "1"}, {hw, "5"}},
    {"finl start past last", SUPERLUCKfinl, {hw, "ld", "11"}, {hw, "0"}},
    {"finl last place", SUPERLUCKfinl, {hw, "ld", "10"}, {hw, "10"}},
    {"finl start below 1", SUPERLUCKfinl, {hw, "h", "-7"}, {hw, "1"}},
    {"finl empty pattern", SUPERLUCKfinl, {hw, "", "1"}, {hw, "0"}},
    {"repl", SUPERLUCKrepl, {hw, "world", "1", "there"}, {"hello there", "7"}},
    {"repl absent", SUPERLUCKrepl, {hw, "xyz", "1", "there"}, {hw, "0"}},
    {"repl first only", SUPERLUCKrepl, {"abab", "b", "1", "XX"}, {"aXXab", "2"}},
    {"repl shorter", SUPERLUCKrepl, {hw, "o w", "1", "-"}, {"hell-orld", "5"}},
    {"repl past 250", SUPERLUCKrepl, {rep('a', 250), "a", "1", "bb"}, {rep('a', 250), "1"}},
    {"repl same length in place", SUPERLUCKrepl, {"hello", "ll", "1", "LL"}, {"heLLo", "3"}},
    {"repl at the end", SUPERLUCKrepl, {"hello", "lo", "1", "p"}, {"help", "4"}},
    {"repl with the empty text", SUPERLUCKrepl, {"hello", "l", "1", ""}, {"helo", "3"}},
    {"repl from a later start", SUPERLUCKrepl, {"hello", "l", "4", "L"}, {"helLo", "4"}},
    {"repl start past last", SUPERLUCKrepl, {"hello", "l", "5", "X"}, {"hello", "0"}},
    {"repl up to 250", SUPERLUCKrepl, {rep('a', 249), "a", "1", "bb"}, {"bb" + rep('a', 248), "1"}},
    {"finl after a partial match", SUPERLUCKfinl, {"aab", "ab", "1"}, {"aab", "2"}},
    {"finl pattern longer than text", SUPERLUCKfinl, {"ab", "abc", "1"}, {"ab", "0"}},
    {"finl in the empty text", SUPERLUCKfinl, {"", "a", "1"}, {"", "0"}},
    {"finl reads start as a number", SUPERLUCKfinl, {hw, "o", "6xyz"}, {hw, "8"}},
};

// Edges of the cuts, the 250 cap, operands of 251..255 characters and the
// target choice of the code arithmetic.
const WordCase edge_cases[] = {
    {"concat of a 255-character text", SUPERLUCKconcat, {rep('a', 255), "b"}, {rep('a', 250)}},
    {"concat 250 and more", SUPERLUCKconcat, {rep('a', 250), "b"}, {rep('a', 250)}},
    {"subcodes tie: the lower text is the target", SUPERLUCKsubcodes, {"\x01\x01", "ab"}, {"\xa0\x9f"}},
    {"mulcodes longer on top wraps", SUPERLUCKmulcodes, {"\x10", "\x10\x01"}, {std::string("\0\x01", 2)}},
    {"divcodes longer on top", SUPERLUCKdivcodes, {"\x02", "dd"}, {"2d"}},
    {"addcodes 255 and 1", SUPERLUCKaddcodes, {rep('a', 255), "\x01"}, {"b" + rep('a', 254)}},
    {"addcase 200", SUPERLUCKaddcase, {rep('A', 200), "32"}, {rep('a', 200)}},
    {"addcase negative", SUPERLUCKaddcase, {"b", "-1"}, {"a"}},
    {"rmsuffix of the empty text", SUPERLUCKrmsuffix, {""}, {""}},
    {"rmsuffix suffix and blanks", SUPERLUCKrmsuffix, {"a.txt  "}, {"a"}},
    {"rmsuffix looks only behind the last non-blank", SUPERLUCKrmsuffix, {"ab.cdef  "}, {"ab.cdef"}},
    {"rmsuffix never below position 1", SUPERLUCKrmsuffix, {"  .x"}, {"  "}},
    {"fixsuffix of blanks", SUPERLUCKfixsuffix, {"   ", ".bmp"}, {"   "}},
    {"fixsuffix without a suffix", SUPERLUCKfixsuffix, {"photo  ", ".bmp"}, {"photo.bmp"}},
    {"fixsuffix cut at 250", SUPERLUCKfixsuffix, {rep('a', 248) + ".txt", ".bmp"}, {rep('a', 248) + ".b"}},
    {"substr of the empty text", SUPERLUCKsubstr, {"", "1", "1"}, {""}},
    {"substr of the empty text, count 0", SUPERLUCKsubstr, {"", "1", "0"}, {"", ""}},
    {"substr count above 250",
     SUPERLUCKsubstr,
     {rep('a', 250) + "bcdef", "1", "300"},
     {"bcdef", rep('a', 250)}},
    {"substr last character", SUPERLUCKsubstr, {"pqrstu", "6", "1"}, {"pqrst", "u"}},
    {"substr count past the end", SUPERLUCKsubstr, {"pqrstu", "4", "9"}, {"pqr", "stu"}},
    {"dell start beyond", SUPERLUCKdell, {"pqrstu", "9", "2"}, {"pqrst"}},
    {"dell start 0 pushes nothing", SUPERLUCKdell, {"pqrstu", "0", "7"}, {"pqrstu"}},
    {"dell count 0", SUPERLUCKdell, {"pqrstu", "3", "0"}, {"pqrstu"}},
    {"insert at 1", SUPERLUCKinsert, {"p", "XY", "1"}, {"XYp"}},
    {"insert before the last", SUPERLUCKinsert, {"pqr", "XY", "3"}, {"pqXYr"}},
    {"insert the empty text", SUPERLUCKinsert, {"pqr", "", "2"}, {"pqr"}},
    {"overwrite the last", SUPERLUCKoverwrite, {"pqr", "XYZ", "3"}, {"pqX"}},
    {"overwrite with the empty text", SUPERLUCKoverwrite, {"pqr", "", "1"}, {"pqr"}},
    {"overwrite of the empty text", SUPERLUCKoverwrite, {"", "XY", "1"}, {""}},
    {"alignr 255 characters", SUPERLUCKalignr, {rep('a', 255), "250"}, {rep('a', 255)}},
    {"alignr negative width", SUPERLUCKalignr, {"ab", "-4"}, {"ab"}},
    {"alignr of the empty text", SUPERLUCKalignr, {"", "2"}, {"  "}},
    {"setmaxlen of 255", SUPERLUCKsetmaxlen, {rep('a', 255), "254"}, {rep('a', 254)}},
    {"ch beyond 250", SUPERLUCKch, {rep('a', 252) + "Q", "253"}, {rep('a', 252) + "Q", "Q"}},
    {"chn beyond 250", SUPERLUCKchn, {rep('a', 252) + "\xfe", "253"}, {rep('a', 252) + "\xfe", "254"}},
    {"tochn negative code", SUPERLUCKtochn, {"xyz", "-1", "2"}, {"x\xffz"}},
    {"toch takes the first character", SUPERLUCKtoch, {"xyz", "AB", "3"}, {"xyA"}},
    {"reverse 255", SUPERLUCKreverse, {"a" + rep('b', 254)}, {rep('b', 254) + "a"}},
    {"leftadjust of the empty text", SUPERLUCKleftadjust, {""}, {""}},
    {"leftadjust keeps inner blanks and tabs", SUPERLUCKleftadjust, {" \ta  b\t "}, {"\ta  b\t"}},
    {"rmbl keeps tabs", SUPERLUCKrmbl, {"a\t b"}, {"a\tb"}},
    {"extractnumber of no digits", SUPERLUCKextractnumber, {"abc"}, {""}},
    {"tostandardspace of code 0 and 31",
     SUPERLUCKtostandardspace,
     {std::string("\0\x1f\x7f\x80", 4)},
     {"  \x7f\x80"}},
};

// Edge rows sit on both sides of a limit. Cutting applies to concat and fixsuffix: 248 letters
// plus .bmp keep only .b, which makes 250. In the code arithmetic the longer text is the target
// whichever lies on top, and on a tie the lower one is. Codes wrap at 256, so 1 - 97 = -96 becomes
// 0xa0 and 0x10 times 0x10 becomes 0. Positions with no partner in the shorter text keep their
// code.
class TextEditEdges : public ::testing::TestWithParam<WordCase> {};

// Suffix rows show the search starting at the last non-blank character: a.txt with trailing blanks
// becomes a, while ab.cdef loses only its blanks because four characters follow the dot. A text of
// blanks alone comes back unchanged, even from fixsuffix. Single-character words accept positions
// above 250, so position 253 of a 253-character text is found.
TEST_P(TextEditEdges, StackEffect) { check_case(GetParam()); }

// GoogleTest wants a unique name for each row within a suite, and WordCaseName supplies it, so
// give a new row a label that no other row in this table has.
INSTANTIATE_TEST_SUITE_P(Words, TextEditEdges, ::testing::ValuesIn(edge_cases), WordCaseName());

// Insert and repl refuse a result above 250 instead of cutting it. Inserting 2 characters into 249
// would give 251 and changes nothing, while 248 + 2 = 250 goes through. Repl on 250 letters with a
// pattern of 1 and a replacement of 2 also reaches 251: the text stays, but the position found, 1,
// is still reported. For finl the last possible start is length - pattern + 1, so ld in 11
// characters is found from 10 and not from 11.
class TextEdit : public ::testing::TestWithParam<WordCase> {};

// Each row becomes a test of its own, so one failing word doesn't hide the rows behind it. Failure
// values differ between similar words and must not be unified: outside the text, ch gives the
// empty text, chn gives 0 and fromch gives -1.
TEST_P(TextEdit, StackEffect) { check_case(GetParam()); }

// The prefix Words can serve both tables because the suite name after it tells them apart.
INSTANTIATE_TEST_SUITE_P(Words, TextEdit, ::testing::ValuesIn(cases), WordCaseName());

// Every word with too few texts leaves the stack as it was.
TEST(TextEditMissing, NothingChanges) {
  struct {
    void (*word)();
    // Number of texts the word takes; the loop supplies one fewer.
    int needs;
  } words[] = {
      {SUPERLUCKsubstr, 3},    {SUPERLUCKdell, 3},     {SUPERLUCKinsert, 3},    {SUPERLUCKoverwrite, 3},
      {SUPERLUCKsetmaxlen, 2}, {SUPERLUCKalignr, 2},   {SUPERLUCKch, 2},        {SUPERLUCKchn, 2},
      {SUPERLUCKfromch, 2},    {SUPERLUCKtoch, 3},     {SUPERLUCKtochn, 3},     {SUPERLUCKfinl, 3},
      {SUPERLUCKrepl, 4},      {SUPERLUCKaddcodes, 2}, {SUPERLUCKfixsuffix, 2}, {SUPERLUCKaddcase, 2},
      {SUPERLUCKrmbl2, 2},     {SUPERLUCKthreeup, 3},
  };
  for (auto& w : words) {
    // The previous word was meant to leave its texts behind, so they have to go before the next
    // round.
    lang_clear();
    std::vector<std::string> in;
    // Numeric texts would pass as starts, counts or codes, so the missing text is the only ground
    // for refusal. For repl, which needs 4, the stack gets 1, 2 and 3.
    for (int i = 1; i < w.needs; i++) in.push_back(std::to_string(i));
    for (auto& t : in) put({t});
    w.word();
    // Comparing the whole stack catches a word that drops, changes or reorders a text before
    // noticing that one is missing.
    EXPECT_EQ(texts(), in);
  }
  lang_clear();
  // These three need a single text, so the shortfall here is an empty stack, and nothing may be
  // pushed either.
  SUPERLUCKmakebl();
  SUPERLUCKrmbl();
  SUPERLUCKreverse();
  EXPECT_EQ(morenow, 0);
}

// In-place results keep their block sound: a text of 200 characters is read whole.
TEST(TextEditLong, LengthByteUnsigned) {
  lang_clear();
  // A length of 200 read as a signed byte would be -56, and a loop running up to it would change
  // no character.
  put({rep('/', 200)});
  SUPERLUCKgetbslashes();
  EXPECT_EQ(texts(), std::vector<std::string>{rep('\\', 200)});
  put({rep('a', 200)});
  // The upper operand has two characters, so only the first two codes of the long text change and
  // the other 198 stay.
  put({std::string(1, (char)0x80) + "x"});
  SUPERLUCKaddcodes();
  // The 200 backslashes were left below on purpose: 1 + 2 operands - 1 result makes 2. Stopping
  // here on failure also protects the index used next.
  ASSERT_EQ(morenow, 2);
  // texts() lists the stack from the bottom, so index 1 is the sum and index 0 the earlier result.
  std::string r = texts()[1];
  // 97 + 128 = 225 is above 127, so both sides are cast to unsigned char; plain char may be signed
  // and would then compare as -31.
  EXPECT_EQ((unsigned char)r[0], (unsigned char)('a' + 0x80));
  EXPECT_EQ(r[1], (char)('a' + 'x'));
  // The result keeps the length of the longer operand.
  EXPECT_EQ(r.size(), 200u);
  lang_clear();
}

}  // namespace
