// Text measures on the text stack.
#include "tests/unit/texts_fixture.h"

namespace {

const Case cases[] = {
    {"length", {"abc"}, SUPERLUCKlength, {"abc", "3"}},
    {"length empty", {""}, SUPERLUCKlength, {"", "0"}},
    {"length 200", {std::string(200, 'x')}, SUPERLUCKlength, {std::string(200, 'x'), "200"}},
    {"tolen 200", {std::string(200, 'x')}, SUPERLUCKtolen, {"200"}},
    {"countwords", {"  one two\tthree"}, SUPERLUCKcountwords, {"  one two\tthree", "3"}},
    {"countwords blanks", {"   "}, SUPERLUCKcountwords, {"   ", "0"}},
    {"countwords controls", {"a\x01" "b\nc"}, SUPERLUCKcountwords, {"a\x01" "b\nc", "3"}},
    {"countwords high codes", {"\xe9 \xff\xfe"}, SUPERLUCKcountwords, {"\xe9 \xff\xfe", "2"}},
    {"getascii", {"\xe9x"}, SUPERLUCKgetascii, {"233"}},
    {"getascii empty", {""}, SUPERLUCKgetascii, {"32"}},
    {"codes", {"AB"}, SUPERLUCKcodes, {"66", "65", "2"}},
    {"codes empty", {""}, SUPERLUCKcodes, {"0"}},
    {"codes keeps what lies below", {"z", "\xff"}, SUPERLUCKcodes, {"z", "255", "1"}},
    {"codes keeps order", {"abc"}, SUPERLUCKcodes, {"99", "98", "97", "3"}},
    {"length 255", {std::string(255, 'x')}, SUPERLUCKlength, {std::string(255, 'x'), "255"}},
    {"tolen empty", {""}, SUPERLUCKtolen, {"0"}},
    {"tolen only the top", {"abcd", "xy"}, SUPERLUCKtolen, {"abcd", "2"}},
    {"countwords empty", {""}, SUPERLUCKcountwords, {"", "0"}},
    {"countwords the spaced example", {"  one two\tthree"}, SUPERLUCKcountwords, {"  one two\tthree", "3"}},
    {"countwords 255 high codes", {std::string(255, '\xff')}, SUPERLUCKcountwords, {std::string(255, '\xff'), "1"}},
    {"countwords code 0 separates", {std::string("a\0b", 3)}, SUPERLUCKcountwords, {std::string("a\0b", 3), "2"}},
    {"countwords code 33 is a word", {"! !"}, SUPERLUCKcountwords, {"! !", "2"}},
    {"getascii of code 0", {std::string("\0", 1)}, SUPERLUCKgetascii, {"0"}},
    {"getascii of code 255", {"\xff" "a"}, SUPERLUCKgetascii, {"255"}},
    {"getascii takes the top only", {"q", "A"}, SUPERLUCKgetascii, {"q", "65"}},
};

class TextMeasure : public ::testing::TestWithParam<Case> {};

TEST_P(TextMeasure, StackEffect) {
  run_case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Words, TextMeasure, ::testing::ValuesIn(cases));

TEST(TextMeasureCodes, LongTextLastCharacterDeepest) {
  fresh_stacks();
  std::string t;
  for (int i = 0; i < 200; i++) t += (char)(i + 40);
  push(t);
  SUPERLUCKcodes();
  ASSERT_EQ(morenow, 201);
  auto v = stack();
  EXPECT_EQ(v[200], "200");
  EXPECT_EQ(v[199], "40");             // the first character, just below the count
  EXPECT_EQ(v[0], std::to_string(239));  // the last character, deepest
  fresh_stacks();
}

TEST(TextMeasureEmpty, NothingHappens) {
  fresh_stacks();
  void (*words[])() = {SUPERLUCKlength, SUPERLUCKtolen, SUPERLUCKcountwords,
                       SUPERLUCKgetascii, SUPERLUCKcodes, SUPERLUCK_signleftparen,
                       SUPERLUCKpops, SUPERLUCKspop, SUPERLUCKshowhex, SUPERLUCKshowcodes};
  for (auto w : words) {
    w();
    EXPECT_EQ(morenow, 0);
  }
}

}  // namespace
