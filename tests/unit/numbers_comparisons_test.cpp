// Text comparisons and truth logic.
#include "tests/unit/fixture.h"

// Gives the two leading fields of a row, the name as a string and the function: W(eq) becomes
// "eq", SUPERLUCKeq. It works for not, and and xor too, although they are operators in C++,
// because the preprocessor pastes their spelling.
#define W(f) #f, SUPERLUCK##f

TEST_F(NumbersTest, TruthLogic) {
  // A row holds the word, the stack before it and the stack after it, with the top at the right.
  // Only the exact text "y" counts as true, so "Y", "yes" and "1" are all false and not turns
  // "yes" into "y". With too few operands the stack stays as it was.
  check_cases({
      {W(yes), {}, {"y"}},
      {W(y), {"n"}, {"n", "y"}},
      {W(no), {}, {"n"}},
      {W(n), {}, {"n"}},
      {W(not ), {"y"}, {"n"}},
      {W(not ), {"n"}, {"y"}},
      {W(not ), {"x"}, {"y"}},
      {W(not ), {"yes"}, {"y"}},
      {W(not ), {""}, {"y"}},
      {W(not ), {}, {}},
      {W(and), {"y", "y"}, {"y"}},
      {W(and), {"y", "yes"}, {"n"}},
      {W(and), {"Y", "y"}, {"n"}},
      {W(and), {"y"}, {"y"}},
      {W(orr), {"Y", "n"}, {"n"}},
      {W(orr), {"n", "y"}, {"y"}},
      {W(xor), {"y", "y"}, {"n"}},
      {W(xor), {"y", "n"}, {"y"}},
      {W(xor), {"", "1"}, {"n"}},
      {W(tripleorr), {"n", "x", "y"}, {"y"}},
      {W(tripleorr), {"n", "x", "z"}, {"n"}},
      {W(tripleand), {"y", "y", "x"}, {"n"}},
      {W(tripleand), {"q", "y", "y", "y"}, {"q", "y"}},
      {W(tripleand), {"y", "y"}, {"y", "y"}},
      {W(tripleorr), {"y", "y"}, {"y", "y"}},
  });
}

TEST_F(NumbersTest, EqualityTests) {
  // The three long texts differ only in their last byte, b200 from a200 by case and c200 by
  // letter, so a comparison that stops early gives the wrong answer. A length of 200 also goes
  // wrong if the length byte is read as signed.
  std::string a200(200, 'k'), b200 = a200;
  b200[199] = 'K';
  std::string c200 = a200;
  c200[199] = 'm';
  // The pairs "_" with 0x7f and 0xe1 with 0xc1 differ by 0x20, just as "a" and "A" do, yet they
  // must stay unequal: case is ignored for the letters a to z only. The spfree words ignore spaces
  // at the ends but not inside, so "x y" is not "xy".
  check_cases({
      {W(cfequal), {"Xyz", "xYZ"}, {"y"}},
      {W(txtequal), {"Xyz", "xYZ"}, {"n"}},
      {W(not_txtequal), {"Xyz", "xYZ"}, {"y"}},
      {W(not_cfequal), {"Xyz", "xYZ"}, {"n"}},
      {W(txtequal), {"", ""}, {"y"}},
      {W(cfequal), {"", ""}, {"y"}},
      {W(txtequal_spfree), {"", ""}, {"y"}},
      {W(cfequal_spfree), {"", ""}, {"y"}},
      {W(eq), {"", ""}, {"y"}},
      {W(txtequal_spfree), {" x ", "x"}, {"y"}},
      {W(txtequal), {" x ", "x"}, {"n"}},
      {W(not_txtequal_spfree), {" x ", "x"}, {"n"}},
      {W(txtequal_spfree), {"x y", "xy"}, {"n"}},
      {W(txtequal_spfree), {"", "   "}, {"y"}},
      {W(txtequal_spfree), {"  ", "x"}, {"n"}},
      {W(cfequal_spfree), {"Xy", " xY"}, {"y"}},
      {W(not_cfequal_spfree), {"Xy", " xY"}, {"n"}},
      {W(eq), {" ABC  ", "abc"}, {"y"}},
      {W(eq), {"ab", "abc"}, {"n"}},
      {W(txtequal), {a200, b200}, {"n"}},
      {W(cfequal), {a200, c200}, {"n"}},
      {W(cfequal), {a200, b200}, {"y"}},
      {W(cfequal), {"_", "\x7f"}, {"n"}},
      {W(cfequal), {"\xe1", "\xc1"}, {"n"}},
      {W(txtequal), {"a"}, {"a"}},
  });
}

TEST_F(NumbersTest, TestsThatKeepAnOperand) {
  // teq keeps the first text only when the answer is "n"; lastchareq and hassuffix always keep it,
  // and eqstart takes both. lastchareq looks at the first character of its second text, so "zebra"
  // matches "xyz". An empty start fits any text, but an empty suffix or character never matches.
  check_cases({
      {W(teq), {"xyz", "q"}, {"xyz", "n"}},
      {W(teq), {" XY", "xy "}, {"y"}},
      {W(teq), {"xyz"}, {"xyz"}},
      {W(lastchareq), {"xyz", "z"}, {"xyz", "y"}},
      {W(lastchareq), {"xyz", "zebra"}, {"xyz", "y"}},
      {W(lastchareq), {"xyz", "Z"}, {"xyz", "n"}},
      {W(lastchareq), {"", "z"}, {"", "n"}},
      {W(lastchareq), {"xyz", ""}, {"xyz", "n"}},
      {W(hassuffix), {"notes.TXT", ".txt"}, {"notes.TXT", "y"}},
      {W(hassuffix), {"txt", "notes.txt"}, {"txt", "n"}},
      {W(hassuffix), {"xyz ", " yz"}, {"xyz ", "y"}},
      {W(hassuffix), {"", ""}, {"", "n"}},
      {W(eqstart), {"xyz", "xy"}, {"y"}},
      {W(eqstart), {"xy", "xyz"}, {"n"}},
      {W(eqstart), {"xy", ""}, {"y"}},
      {W(eqstart), {"Xyz", "xy"}, {"n"}},
      {W(eqstart), {std::string(200, 'p') + "q", std::string(150, 'p')}, {"y"}},
  });
}

TEST_F(NumbersTest, OrderTests) {
  // "_" lies between the capitals and the small letters, so it is less than "a" byte by byte but
  // greater once case is ignored, which shows that letters are compared as capitals. Byte 0x82
  // must sort after "z", so bytes are unsigned.
  check_cases({
      {W(txtgreater), {"b", "a"}, {"y"}},     {W(txtgreater), {"a", "a"}, {"n"}},
      {W(txtlessthan), {"a", "ab"}, {"y"}},   {W(txtlessthan), {"A", "a"}, {"y"}},
      {W(cflessthan), {"A", "a"}, {"n"}},     {W(cfgtorequal), {"A", "a"}, {"y"}},
      {W(cfltorequal), {"A", "a"}, {"y"}},    {W(txtlessthan), {"_", "a"}, {"y"}},
      {W(cfgreater), {"_", "a"}, {"y"}},      {W(txtgtorequal), {"pq", "pq"}, {"y"}},
      {W(txtltorequal), {"pr", "pq"}, {"n"}}, {W(txtgreater), {"\x82", "z"}, {"y"}},
      {W(cfgreater), {"\x82", "z"}, {"y"}},   {W(txtcompare), {"", "x"}, {"-1"}},
      {W(txtcompare), {"x", ""}, {"1"}},      {W(txtcompare), {"", ""}, {"0"}},
      {W(txtcompare), {"pqs", "pqr"}, {"1"}}, {W(txtcompare), {"XYZ", "xyz"}, {"-1"}},
      {W(cfcompare), {"XYZ", "xyz"}, {"0"}},  {W(cfcompare), {"xy", "XYZ"}, {"-1"}},
      {W(txtcompare), {"b"}, {"b"}},
  });
  // the order text is a number text the integer words read
  lang_clear();
  put({"", "x"});
  SUPERLUCKtxtcompare();
  EXPECT_EQ(tolongint(strstk[1]), -1);
  EXPECT_EQ(ct_len(strstk[1]), 2);
}
