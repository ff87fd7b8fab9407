// Dispatch of words in interpret and compile mode, and the comma-list counter.
#include "tests/unit/fixture.h"
#include "core/arena.h"
#include <cmath>

// Every literal here ends as a text, numbers included. A trailing comma is taken off, so a lone
// comma gives the empty text, while the comma inside a,b stays. A quoted number keeps its low
// eight bits: 300 - 256 = 44, the code of a comma, and -1 gives the byte 0xff.
TEST_F(CoreTest, InterpretLiterals) {
  struct {
    const char* line;
    Texts texts;
  } cases[] = {
      {"12 -5 .5 5abc +x", {"12", "-5", ".5", "5abc", "+x"}},
      {"a,b, ,", {"a,b", ""}},
      {"}hello world} }} :Hello :", {"hello world", "", "Hello", ""}},
      {"'65' '' '-1' '300'", {"A", std::string(1, '\0'), "\xff", ","}},
      {"0 9x +5,", {"0", "9x", "+5"}},
      {"1 2 3", {"1", "2", "3"}},
  };
  for (auto& c : cases) {
    lang_clear();
    run_line(c.line);
    EXPECT_EQ(texts(), c.texts) << c.line;
  }
}

// The prefixes $, ~ and ^ each fill a stack of their own, counted from index 1. A bare prefix
// pushes 0, and ~12x stops at the first character that is no digit, giving 12.
TEST_F(CoreTest, InterpretOtherStacks) {
  run_line("$1.5 $ $-2e3 ~-7 ~ ~12x ^ ^42");
  ASSERT_EQ(richstkptr, 3);
  EXPECT_EQ(richstk[1], 1.5);
  EXPECT_EQ(richstk[2], 0.0);
  EXPECT_EQ(richstk[3], -2000.0);
  ASSERT_EQ(simplestkptr, 3);
  EXPECT_EQ(simplestk[1], -7);
  EXPECT_EQ(simplestk[2], 0);
  EXPECT_EQ(simplestk[3], 12);
  ASSERT_EQ(varstkptr, 2);
  EXPECT_EQ(varstk[1], 0);
  EXPECT_EQ(varstk[2], 42);
  EXPECT_EQ(morenow, 0);
}

// An unknown word empties the stacks and drops the rest of its line: after xyz neither the earlier
// 1 and 2 nor the later 3 remains. The form -.5 is refused although .5 is a number.
TEST_F(CoreTest, UnknownWordsReset) {
  struct {
    const char* line;
  } cases[] = {{"1 2 xyz 3"}, {"7 -.5 8"}, {"7 .. 8"}, {"$2 ~3 ^4 4 nosuch"}};
  for (auto& c : cases) {
    lang_clear();
    std::string out = run_line(c.line);
    EXPECT_EQ(out, "     \nPLEASE TYPE DOCS FOR MANUAL  \n") << c.line;
    EXPECT_EQ(morenow, 0) << c.line;
    EXPECT_EQ(richstkptr + simplestkptr + varstkptr, 0) << c.line;
  }
}

TEST_F(CoreTest, CommaListCounter) {
  run_line("makenewlist x, y, listok");
  EXPECT_EQ(texts(), (Texts{"x", "y", "2"}));
  lang_clear();
  // Without makenewlist the count goes on from the 2 above; only the trailing comma adds to it, so
  // the result is 3.
  run_line("a,b, listok");
  EXPECT_EQ(texts(), (Texts{"a,b", "3"}));
  lang_clear();
  run_line("makenewlist listok");
  EXPECT_EQ(texts(), (Texts{"0"}));
}

TEST_F(CoreTest, InterpretFindsBuiltins) {
  // the display word runs whatever its case; a number-like built-in name reaches the dictionary
  std::string out = run_line("5 STK");
  EXPECT_EQ(out, " \n5\n");
  lang_clear();
  run_line("+r -r");
  EXPECT_EQ(morenow, 0);  // not pushed as texts
  lang_clear();
  run_line("+R");
  EXPECT_EQ(morenow, 0);
  // exit and rme at the prompt leave the return stack at its rest value
  lang_clear();
  // The 1 still arrives, so neither word drops the rest of the line.
  run_line("exit rme exit 1");
  EXPECT_EQ(returnstackptr, 1);
  EXPECT_EQ(texts(), (Texts{"1"}));
}

// Compile mode: cells appended to the open definition.
class CompileTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Slot 1 holds the start address and the count stands at 1, so the next cell goes to slot 2.
    compilemode = 1;
    healthyopenopenfreepornforall[1] = startaddress;
    healthygroupopenfreepornforall = 1;
  }
  void TearDown() override {
    compilemode = 0;
    healthygroupopenfreepornforall = 0;
    CoreTest::TearDown();
  }
  // Slot 1 is left out; a count of 1 gives an empty vector.
  std::vector<int32_t> cells() {
    return std::vector<int32_t>(healthyopenopenfreepornforall + 2,
                                healthyopenopenfreepornforall + healthygroupopenfreepornforall + 1);
  }
};

// Quoted numbers are worked out differently here than at the prompt: each character less 48 is
// added to ten times the sum so far, sign included. So '-1' gives (45 - 48) * 10 + 1 = -29.
TEST_F(CompileTest, LiteralCells) {
  double r = 1.5;
  int32_t rw[2];
  // A rich number takes two cells, the eight bytes of the double in memory order.
  memcpy(rw, &r, 8);
  struct {
    const char* word;
    std::vector<int32_t> want;
  } cases[] = {
      {"12", {lovers_number_func, 2, '1', '2'}},
      {"-5,", {lovers_number_func, 3, '-', '5', ','}},
      {":Hi", {lovers_string_func, 2, 'H', 'i'}},
      {":", {lovers_string_func, 0}},
      {"}a b}", {lovers_string_func, 3, 'a', ' ', 'b'}},
      {"}}", {lovers_string_func, 0}},
      {"$1.5", {lovers_rich_num_func, rw[0], rw[1]}},
      {"$", {lovers_rich_num_func, 0, 0}},
      {"~-7", {lovers_simple_num_func, -7}},
      {"^3", {lovers_var_num_func, 3}},
      {"'65'", {lovers_string_func, 1, 65}},
      {"'-1'", {lovers_string_func, 1, -29}},
      {"add", {dict_entry_addr(word_entry("add"))}},
      {"ADD", {dict_entry_addr(word_entry("add"))}},
      {"exit", {dict_entry_addr(297)}},
      {"rme", {dict_entry_addr(645)}},
      {"+r", {dict_entry_addr(word_entry("+r"))}},
      {"mul4", {dict_entry_addr(81)}},
  };
  for (auto& c : cases) {
    // Rewinding the count makes each word's cells start at slot 2 again.
    healthygroupopenfreepornforall = 1;
    run_line(c.word);
    EXPECT_EQ(cells(), c.want) << c.word;
    EXPECT_EQ(compilemode, 1) << c.word;
  }
  EXPECT_EQ(morenow, 0);
}

// The words between **** and { leave no cells, and neither do the two marks themselves.
TEST_F(CompileTest, CompileTimeWordsRun) {
  run_line("1 **** 2 3 { 4");
  EXPECT_EQ(cells(), (std::vector<int32_t>{lovers_number_func, 1, '1', lovers_number_func, 1, '4'}));
  EXPECT_EQ(a_long_remark, 0);
}

TEST_F(CompileTest, UnknownWordEndsDefinition) {
  int before = present_funcdefinition;
  // A name with no block yet is what marks this entry as still open, so the error gives its number
  // back.
  present_funcdefinition = before + 1;  // the open definition
  funcnames[before + 1] = ct_copy((const uchar*)"\x04open");
  functions[before + 1] = 0;
  std::string out = run_line("1 xyz 2");
  EXPECT_NE(out.find(" \n xyz  ?\n"), std::string::npos) << out;
  EXPECT_EQ(compilemode, 0);
  EXPECT_EQ(present_funcdefinition, before);
  EXPECT_EQ(morenow, 0);
  // The name outlives the returned number, so it is freed here and the index rebuilt without it.
  ct_free(funcnames[before + 1]);
  funcnames[before + 1] = nullptr;
  funcname_index_rebuild();
  // a word with a trailing comma that is no number is unknown here too
  compilemode = 1;
  healthygroupopenfreepornforall = 1;
  out = run_line("a,");
  EXPECT_NE(out.find(" a,  ?\n"), std::string::npos) << out;
}
