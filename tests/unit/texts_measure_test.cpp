// Text measures on the text stack.
#include "tests/unit/fixture.h"

namespace {

const WordCase cases[] = {
    {"length", SUPERLUCKlength, {"abc"}, {"abc", "3"}},
    {"length empty", SUPERLUCKlength, {""}, {"", "0"}},
    {"length 200", SUPERLUCKlength, {std::string(200, 'x')}, {std::string(200, 'x'), "200"}},
    {"tolen 200", SUPERLUCKtolen, {std::string(200, 'x')}, {"200"}},
    {"countwords", SUPERLUCKcountwords, {"  one two\tthree"}, {"  one two\tthree", "3"}},
    {"countwords blanks", SUPERLUCKcountwords, {"   "}, {"   ", "0"}},
    {"countwords controls",
     SUPERLUCKcountwords,
     {"a\x01"
      "b\nc"},
     {"a\x01"
      "b\nc",
      "3"}},
    {"countwords high codes", SUPERLUCKcountwords, {"\xe9 \xff\xfe"}, {"\xe9 \xff\xfe", "2"}},
    {"getascii", SUPERLUCKgetascii, {"\xe9x"}, {"233"}},
    {"getascii empty", SUPERLUCKgetascii, {""}, {"32"}},
    {"codes", SUPERLUCKcodes, {"AB"}, {"66", "65", "2"}},
    {"codes empty", SUPERLUCKcodes, {""}, {"0"}},
    {"codes keeps what lies below", SUPERLUCKcodes, {"z", "\xff"}, {"z", "255", "1"}},
    {"codes keeps order", SUPERLUCKcodes, {"abc"}, {"99", "98", "97", "3"}},
    {"length 255", SUPERLUCKlength, {std::string(255, 'x')}, {std::string(255, 'x'), "255"}},
    {"tolen empty", SUPERLUCKtolen, {""}, {"0"}},
    {"tolen only the top", SUPERLUCKtolen, {"abcd", "xy"}, {"abcd", "2"}},
    {"countwords empty", SUPERLUCKcountwords, {""}, {"", "0"}},
    {"countwords the spaced example", SUPERLUCKcountwords, {"  one two\tthree"}, {"  one two\tthree", "3"}},
    {"countwords 255 high codes",
     SUPERLUCKcountwords,
     {std::string(255, '\xff')},
     {std::string(255, '\xff'), "1"}},
    {"countwords code 0 separates",
     SUPERLUCKcountwords,
     {std::string("a\0b", 3)},
     {std::string("a\0b", 3), "2"}},
    {"countwords code 33 is a word", SUPERLUCKcountwords, {"! !"}, {"! !", "2"}},
    {"getascii of code 0", SUPERLUCKgetascii, {std::string("\0", 1)}, {"0"}},
    {"getascii of code 255",
     SUPERLUCKgetascii,
     {"\xff"
      "a"},
     {"255"}},
    {"getascii takes the top only", SUPERLUCKgetascii, {"q", "A"}, {"q", "65"}},
};

class TextMeasure : public ::testing::TestWithParam<WordCase> {};

TEST_P(TextMeasure, StackEffect) { check_case(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Words, TextMeasure, ::testing::ValuesIn(cases), WordCaseName());

TEST(TextMeasureCodes, LongTextLastCharacterDeepest) {
  lang_clear();
  std::string t;
  for (int i = 0; i < 200; i++) t += (char)(i + 40);
  put({t});
  SUPERLUCKcodes();
  ASSERT_EQ(morenow, 201);
  auto v = texts();
  EXPECT_EQ(v[200], "200");
  EXPECT_EQ(v[199], "40");               // the first character, just below the count
  EXPECT_EQ(v[0], std::to_string(239));  // the last character, deepest
  lang_clear();
}

TEST(TextMeasureEmpty, NothingHappens) {
  lang_clear();
  void (*words[])() = {SUPERLUCKlength,  SUPERLUCKtolen,          SUPERLUCKcountwords, SUPERLUCKgetascii,
                       SUPERLUCKcodes,   SUPERLUCK_signleftparen, SUPERLUCKpops,       SUPERLUCKspop,
                       SUPERLUCKshowhex, SUPERLUCKshowcodes};
  for (auto w : words) {
    w();
    EXPECT_EQ(morenow, 0);
  }
}

}  // namespace
