// The word reader: a line to its words.
#include "tests/unit/fixture.h"

// Every word the main loop would hand on, remarks skipped as it does.
static Texts words_of(const std::vector<std::string>& lines, std::string* out = nullptr) {
  Texts w;
  std::string o = capture([&] {
    for (const auto& l : lines) {
      set_line(l);
      while (next_line_word()) {
        w.push_back(ct_str(nextword));
        // The dispatch of **** opens the remark; without this call the a and b of "**** a b { 7"
        // would come back as words, where the table expects just **** and 7.
        if (w.back() == "****") SUPERLUCK_signstarstarstarstar();  // as its dispatch does
      }
    }
  });
  if (out) *out = o;
  return w;
}

// A }...} form is a word with its braces, and a doubled brace inside stands for one. Followed
// directly by * it is a remark, and the character after the star goes with it, so }x}*56 leaves 6.
// Carriage return, line feed and backspace part words; a tab does not.
TEST_F(CoreTest, ReaderTable) {
  struct {
    std::vector<std::string> lines;
    Texts words;
  } cases[] = {
      {{"  2   add "}, {"2", "add"}},
      {{"a\tb"}, {"a\tb"}},
      {{"}hello world} x"}, {"}hello world}", "x"}},
      {{"}} y"}, {"}}", "y"}},
      {{"}a}}b}"}, {"}a}b}"}},
      {{"}some remark}* 5"}, {"5"}},
      {{"}x}*56"}, {"6"}},
      {{"1\r\n2\b3"}, {"1", "2", "3"}},
      {{"ADD Stk"}, {"ADD", "Stk"}},
      {{"'65' '", "' x"}, {"'65'"}},
      {{"' ' z"}, {"' '", "z"}},
      {{"**** a b { 7"}, {"****", "7"}},
      {{"**** a", "b c", "d {7 8"}, {"****", "8"}},
      {{"****", "no brace here", "{ 9"}, {"****", "9"}},
      {{"a}b} c"}, {"a}b}", "c"}},
      {{"}x}"}, {"}x}"}},
      {{""}, {}},
      {{"   "}, {}},
  };
  for (auto& c : cases) {
    lang_clear();
    Texts got = words_of(c.lines);
    EXPECT_EQ(got, c.words) << c.lines[0];
  }
}

// The dispatch of **** is what opens the remark; emulate it between words.
TEST_F(CoreTest, LongRemarkAcrossLines) {
  Texts w;
  const char* lines[] = {"1 **** 2 3", "4 5", "x{ 6 7"};
  for (const char* l : lines) {
    set_ct(textline, l);
    currentpos_intextline = 1;
    for (;;) {
      if (a_long_remark) {
        textline_nextword();
        if (a_long_remark) break;
      } else {
        textline_nextword();
      }
      if (nextword[0] == 0) break;
      std::string word = ct_str(nextword);
      w.push_back(word);
      if (word == "****") SUPERLUCK_signstarstarstarstar();
    }
  }
  EXPECT_EQ(w, (Texts{"1", "****", "6", "7"}));
  EXPECT_EQ(a_long_remark, 0);
}

TEST_F(CoreTest, ReaderBraceEscapeShortensLine) {
  // The reader takes one } of the pair out of textline itself, so the positions after it move down
  // by one.
  set_ct(textline, "}a}}b} 1");
  currentpos_intextline = 1;
  textline_nextword();
  EXPECT_EQ(ct_str(nextword), "}a}b}");
  EXPECT_EQ(ct_str(textline), "}a}b} 1");
  EXPECT_EQ(ct_str(nextwordcf), "}a}b}");
}

TEST_F(CoreTest, ReaderFoldsOnlyAToZ) {
  set_ct(textline, "AbZ\xC4_");
  currentpos_intextline = 1;
  textline_nextword();
  EXPECT_EQ(ct_str(nextwordcf), "abz\xC4_");
  EXPECT_EQ(ct_str(nextword), "AbZ\xC4_");
}

TEST_F(CoreTest, ReaderUnclosedForms) {
  std::string out;
  put({"on the stack"});
  Texts w = words_of({"1 }open"}, &out);
  EXPECT_EQ(w, (Texts{"1"}));
  EXPECT_NE(out.find("    }...WITHOUT }?  \n"), std::string::npos);
  EXPECT_EQ(morenow, 0);  // the reset ran
  EXPECT_EQ(textline[0], 0);

  put({"kept"});
  // The last two braces read as one escaped brace, so this form is unclosed as well.
  w = words_of({"}xyz}}"}, &out);
  EXPECT_TRUE(w.empty());
  EXPECT_NE(out.find("}...WITHOUT }?"), std::string::npos);
  EXPECT_EQ(morenow, 0);

  put({"kept"});
  // An unclosed quote drops the rest of its line, 2 included, but leaves the stacks alone.
  w = words_of({"1 '65 2"}, &out);
  EXPECT_EQ(w, (Texts{"1"}));
  EXPECT_NE(out.find("   '...WITHOUT ' ?  \n"), std::string::npos);
  EXPECT_EQ(texts(), (Texts{"kept"}));  // no reset
}

TEST_F(CoreTest, ReaderLongestWordIsTheLine) {
  // 255 is the most a one-byte count can hold.
  std::string l(255, 'w');
  Texts w = words_of({l});
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].size(), 255u);
}
