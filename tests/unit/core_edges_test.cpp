// Edges of the reader, the dispatch order in both modes, and the interrupt handler.
#include "tests/unit/fixture.h"
#include "core/arena.h"

TEST_F(CoreTest, InterruptHandlerMessage) {
  EXPECT_EQ(capture([] { sig_catcher(2); }), "\r\nBACKGROUND ISSUE 2\r\n");
  EXPECT_EQ(capture([] { sig_catcher(15); }), "\r\nBACKGROUND ISSUE 15\r\n");
}

// The first rule that holds wins: the comma before every prefix, the colon before
// the number test, a brace word closed by the first brace that is not doubled.
TEST_F(CoreTest, InterpretRuleOrder) {
  struct {
    const char* line;
    Texts texts;
    int commas;
  } cases[] = {
      {":5 :-3", {"5", "-3"}, 0},
      {"~5, $1, ^2, :x, '65',", {"~5", "$1", "^2", ":x", "A", ""}, 5},
      {"}a}, }b c},", {"a", "", "b c", ""}, 2},
      {"-r, +r, 5,", {"-r", "+r", "5"}, 3},
      {"'' '0' '-0' '256' '+66' 'x'",
       {std::string(1, '\0'), std::string(1, '\0'), std::string(1, '\0'), std::string(1, '\0'), "B",
        std::string(1, '\0')},
       0},
  };
  for (auto& c : cases) {
    lang_clear();
    SUPERLUCKmakenewlist();
    run_line(c.line);
    EXPECT_EQ(texts(), c.texts) << c.line;
    EXPECT_EQ(commalistcounter, c.commas) << c.line;
  }
  EXPECT_EQ(richstkptr + simplestkptr + varstkptr, 0);
}

// Names that a prefix or the number test catches first: reached by name only
// inside a definition (prefixed names), or never (names passing the number test).
TEST_F(CoreTest, DefinedNamesBehindLiteralRules) {
  int base = present_funcdefinition;
  run_line("//sublime :q 7 super| //sublime 5x 8 super|");
  ASSERT_EQ(compilemode, 0);
  ASSERT_EQ(present_funcdefinition, base + 2);
  run_line(":q 5x");
  EXPECT_EQ(texts(), (Texts{"q", "5x"}));
  lang_clear();
  run_line("//sublime g :q 5x super| g");
  EXPECT_EQ(texts(), (Texts{"7", "5x"}));
  // leave the table as it was for the other tests
  forget_definitions(base, present_funcdefinition);
}

class CompileEdges : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    open();
  }
  void TearDown() override {
    compilemode = 0;
    healthygroupopenfreepornforall = 0;
    CoreTest::TearDown();
  }
  void open() {
    compilemode = 1;
    healthyopenopenfreepornforall[1] = startaddress;
    healthygroupopenfreepornforall = 1;
  }
  std::vector<int32_t> cells() {
    return std::vector<int32_t>(healthyopenopenfreepornforall + 2,
                                healthyopenopenfreepornforall + healthygroupopenfreepornforall + 1);
  }
};

TEST_F(CompileEdges, LiteralCellTable) {
  struct {
    const char* word;
    std::vector<int32_t> want;
  } cases[] = {
      {"~", {lovers_simple_num_func, 0}},
      {"^x", {lovers_var_num_func, 0}},
      {"~12abc", {lovers_simple_num_func, 12}},
      {"'ab'", {lovers_string_func, 1, (97 - 48) * 10 + (98 - 48)}},
      {"'6'", {lovers_string_func, 1, 6}},
      {"' '", {lovers_string_func, 1, 32 - 48}},
      {"5,", {lovers_number_func, 2, '5', ','}},
      {"+5", {lovers_number_func, 2, '+', '5'}},
      {".5", {lovers_number_func, 2, '.', '5'}},
      {":,", {lovers_string_func, 1, ','}},
      {"}a}}b}", {lovers_string_func, 3, 'a', '}', 'b'}},
      {"-R", {dict_entry_addr(word_entry("-r"))}},
      {"{", {dict_entry_addr(word_entry("{"))}},
      {"stkvar", {dict_entry_addr(word_entry("stkvar"))}},
  };
  for (auto& c : cases) {
    open();
    run_line(c.word);
    EXPECT_EQ(cells(), c.want) << c.word;
    EXPECT_EQ(compilemode, 1) << c.word;
  }
  // a number with a character of 128 or more: each character widened as signed
  open();
  run_line("9\xe9");
  EXPECT_EQ(cells(), (std::vector<int32_t>{lovers_number_func, 2, '9', -23}));
}

TEST_F(CompileEdges, UnknownFormsEndTheDefinition) {
  const std::string exited =
      "  EXITED DEFINE FUNC.  \n"
      "  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT \n";
  struct {
    const char* line;
    std::string out;
    int mode_after;
  } cases[] = {
      {"''", " \n ''  ?\n" + exited, 0},
      {"nosuch,", " \n nosuch,  ?\n" + exited, 0},
      {"..", " \n ..  ?\n" + exited, 0},
      {"1 a'b 2", " \n a'b  ?\n" + exited, 0},
      // the reader refuses these before the dispatch sees them
      {"}", "    }...WITHOUT }?  \n" + exited, 0},
      {"'a", "   '...WITHOUT ' ?  \n", 1},
  };
  for (auto& c : cases) {
    open();
    EXPECT_EQ(run_line(c.line), c.out) << c.line;
    EXPECT_EQ(compilemode, c.mode_after) << c.line;
  }
}

TEST_F(CoreTest, ReaderEdgeTable) {
  struct {
    const char* line;
    Texts words;
    const char* msg;
  } cases[] = {
      {"}x}*", {}, nullptr},
      {"}x}* ", {}, nullptr},
      {"7 }x}*8 9", {"7", "9"}, nullptr},
      {"a'b c}d", {"a'b", "c}d"}, nullptr},
      {"'a b'c d", {"'a b'", "c", "d"}, nullptr},
      {"1 '", {"1"}, "   '...WITHOUT ' ?  \n"},
      {"}a}b} z", {"}a}", "b}", "z"}, nullptr},
      {"x\x08y\rz", {"x", "y", "z"}, nullptr},
  };
  for (auto& c : cases) {
    lang_clear();
    Texts got;
    std::string out = capture([&] {
      set_line(c.line);
      while (next_line_word()) got.push_back(ct_str(nextword));
    });
    EXPECT_EQ(got, c.words) << c.line;
    if (c.msg) EXPECT_EQ(out, c.msg) << c.line;
    else EXPECT_EQ(out, "") << c.line;
  }
}
