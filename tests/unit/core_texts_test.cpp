// Counted texts: the integer reader, the number writers, the shared helpers, and
// the text stack's capacity.
#include "tests/unit/fixture.h"
#include <cmath>
#include <limits>

// Builds a counted text: one length byte, then the characters, so "12" becomes 2, '1', '2'. The
// length must fit a byte. Callers keep the result in a variable while its data() pointer is in
// use.
static std::string ct(const std::string& v) {
  std::string r(1, (char)v.size());
  return r + v;
}

// Reading stops at the first character that is not a digit, and a leading blank already counts as
// one, so " 12" is 0. Too large values wrap modulo 2^32: 4294967297 gives 1, 2147483648 gives
// INT32_MIN, and 99999999999 gives 1215752191.
TEST_F(CoreTest, IntegerReaderTable) {
  struct {
    const char* in;
    int32_t out;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"xyz", 0},
      {" 12", 0},
      {" 5", 0},
      {"--5", 0},
      {"12xyz", 12},
      {"5abc", 5},
      {"-12", -12},
      {"+12", 12},
      {"+7", 7},
      {"-0", 0},
      {"1.9", 1},
      {"2147483648", INT32_MIN},
      {"-2147483648", INT32_MIN},
      {"4294967297", 1},
      {"99999999999", (int32_t)(uint32_t)(99999999999ull % 4294967296ull)},
      {"2147483647", INT32_MAX},
      {"007", 7},
  };
  for (auto& c : cases) {
    std::string t = ct(c.in);
    EXPECT_EQ(tolongint((const uchar*)t.data()), c.out) << "reading '" << c.in << "'";
  }
}

TEST_F(CoreTest, IntegerWriterGivesPercentD) {
  int32_t vals[] = {0, 1, -1, 9, 10, -10, 123456789, INT32_MAX, INT32_MIN, -2147483647, 1000000000};
  for (int32_t v : vals) {
    char want[16], got[16];
    snprintf(want, sizeof want, "%d", v);
    int n = fmt_int(v, got);
    EXPECT_EQ(std::string(got, n), want);
    totext(v, s);
    EXPECT_EQ(ct_str(s), want);
  }
  EXPECT_EQ(fmt_int(INT32_MIN, tt_temptxt), 11);
}

// Twelve significant digits are kept, so 123456789012 is written whole while one digit more turns
// into 1.23456789012e+12. Minus zero and a negative NaN lose their sign.
TEST_F(CoreTest, RealWriterTable) {
  double inf = std::numeric_limits<double>::infinity();
  struct {
    double in;
    const char* out;
  } cases[] = {
      {2.5, "2.5"},
      {1.0 / 3.0, "0.333333333333"},
      {1e20, "1e+20"},
      {0.0, "0"},
      {-0.0, "0"},
      {inf, "Inf"},
      {-inf, "-Inf"},
      {std::nan(""), "NaN"},
      {-std::nan(""), "NaN"},
      {100, "100"},
      {-1.5, "-1.5"},
      {1e-5, "1e-05"},
      {0.0001, "0.0001"},
      {123456789012.0, "123456789012"},
      {1234567890123.0, "1.23456789012e+12"},
      {2.0 / 3.0, "0.666666666667"},
      {1e300 * 10, "1e+301"},
  };
  for (auto& c : cases) {
    char b[40];
    int n = fmt_real(c.in, b);
    EXPECT_EQ(std::string(b, n), c.out);
    int m = richtotext(c.in, s);
    EXPECT_EQ(m, n);
    EXPECT_EQ(ct_str(s), c.out);
    // The characters stand at 1 to m and a zero follows them, so s + 1 also reads as a C string.
    EXPECT_EQ(s[m + 1], 0);
  }
  push_real(-0.0);
  push_real(0.1);
  EXPECT_EQ(texts(), (Texts{"0", "0.1"}));
}

// Fractions are cut toward zero. NaN and values out of range give INT32_MIN, which a caller cannot
// tell from a true -2147483648.
TEST_F(CoreTest, RealToIntConversion) {
  EXPECT_EQ(real_to_int(2.9), 2);
  EXPECT_EQ(real_to_int(-2.9), -2);
  EXPECT_EQ(real_to_int(std::nan("")), INT32_MIN);
  EXPECT_EQ(real_to_int(3e9), INT32_MIN);
  EXPECT_EQ(real_to_int(-3e9), INT32_MIN);
  EXPECT_EQ(real_to_int(2147483647.0), INT32_MAX);
  EXPECT_EQ(real_to_int(-2147483648.0), INT32_MIN);
}

TEST_F(CoreTest, PushedTextsAreSeparateBlocks) {
  push_cstr("abc");
  push_copy(strstk[1]);
  // The copy must have its own block: element 1, the first character, is changed in the lower text
  // and the upper one stays abc.
  strstk[1][1] = 'X';
  EXPECT_EQ(texts(), (Texts{"Xbc", "abc"}));
  pop_drop();
  EXPECT_EQ(texts(), (Texts{"Xbc"}));
  push_truth(true);
  push_truth(false);
  push_int(-42);
  EXPECT_EQ(texts(), (Texts{"Xbc", "y", "n", "-42"}));
  EXPECT_EQ(pop_int(), -42);
  EXPECT_TRUE(is_true(strstk[2]));
  EXPECT_FALSE(is_true(strstk[3]));
  EXPECT_FALSE(is_true(strstk[1]));
}

// Blanks at either end are ignored, blanks inside count: "xy " equals "xy", "x y" does not. The cf
// forms ignore case too. A suffix is trimmed the same way, so " C " ends "abc", but an empty
// suffix does not match an empty text.
TEST_F(CoreTest, BlankBlindTests) {
  struct {
    const char* a;
    const char* b;
    bool eq, cfeq;
  } cases[] = {
      {"  ", "xy", false, false},   {"xy ", "xy", true, true},   {"  ", "  ", true, true},
      {"", "   ", true, true},      {"x y", "xy", false, false}, {"Xy", " xY", false, true},
      {"abc", "abd", false, false}, {"  q7 ", "q7", true, true},
  };
  for (auto& c : cases) {
    std::string a = ct(c.a), b = ct(c.b);
    EXPECT_EQ(except_blanks_equals((const uchar*)a.data(), (const uchar*)b.data()), c.eq)
        << c.a << "|" << c.b;
    EXPECT_EQ(cf_except_blanks_equals((const uchar*)a.data(), (const uchar*)b.data()), c.cfeq)
        << c.a << "|" << c.b;
  }
  struct {
    const char* a;
    const char* suf;
    bool yes;
  } sfx[] = {
      {"notes.TXT", ".txt", true}, {"xyz ", "yz", true}, {"yz", "xyz", false}, {"", "", false},
      {"  ", "a", false},          {"abc", " C ", true},
  };
  for (auto& c : sfx) {
    std::string a = ct(c.a), b = ct(c.suf);
    EXPECT_EQ(cf_except_blanks_equal_suffix((const uchar*)a.data(), (const uchar*)b.data()), c.yes) << c.a;
  }
  std::string sp = ct("   "), e = ct(""), x = ct(" x ");
  EXPECT_TRUE(check_if_spaces((const uchar*)sp.data()));
  EXPECT_TRUE(check_if_spaces((const uchar*)e.data()));
  EXPECT_FALSE(check_if_spaces((const uchar*)x.data()));
}

// A text that is the start of another comes first. The two orders disagree on _ (95) against a
// (97): it is smaller as it stands but larger in the case-blind order, which therefore compares as
// capitals (A is 65).
TEST_F(CoreTest, OrderOfTwoTexts) {
  // Code 130 must sort after z; compared as signed characters it would be negative and come first.
  std::string hi(1, (char)130);
  struct {
    std::string a, b;
    int txt, cf;
  } cases[] = {
      {"xy", "xyz", -1, -1}, {"y", "xyz", 1, 1}, {"XYZ", "xyz", -1, 0},
      {"", "", 0, 0},        {"", "x", -1, -1},  {"x", "", 1, 1},
      {"_", "a", -1, 1},     {hi, "z", 1, 1},    {"abc", "abc", 0, 0},
  };
  for (auto& c : cases) {
    std::string a = ct(c.a), b = ct(c.b);
    EXPECT_EQ(ASCIItxtcompare((const uchar*)a.data(), (const uchar*)b.data()), c.txt) << c.a << "|" << c.b;
    EXPECT_EQ(ASCIIcfcompare((const uchar*)a.data(), (const uchar*)b.data()), c.cf) << c.a << "|" << c.b;
  }
}

TEST_F(CoreTest, EditingHelpers) {
  set_ct(s1, "xyz");
  deletech(s1, 1);
  EXPECT_EQ(ct_str(s1), "yz");
  set_ct(s1, "xyz");
  deletech(s1, 3);
  EXPECT_EQ(ct_str(s1), "xy");
  set_ct(s1, "xyz");
  // Positions count from 1, so 4 lies past the end of xyz and nothing is removed.
  deletech(s1, 4);
  EXPECT_EQ(ct_str(s1), "xyz");
  set_ct(s1, "");
  deletech(s1, 1);
  EXPECT_EQ(ct_str(s1), "");
  set_ct(s1, ".5");
  preceedwithchar('0', s1);
  EXPECT_EQ(ct_str(s1), "0.5");
  // A text of 250 has no room to grow: the new character goes in front and the last one, the b,
  // falls off.
  std::string l250(250, 'a');
  l250[249] = 'b';
  set_ct(s1, l250);
  preceedwithchar('0', s1);
  EXPECT_EQ(ct_str(s1), "0" + l250.substr(0, 249));
  set_ct(s1, "hello world");
  printtext(s1, 7, 5);
  EXPECT_EQ(ct_str(s1), "world");
  set_ct(s1, "hello world");
  printtext2(s1, 2, 3, s2);
  EXPECT_EQ(ct_str(s2), "ell");
  set_ct(s1, "AbC_z");
  strtolowercase(s1, s2);
  EXPECT_EQ(ct_str(s2), "abc_z");
  inittext(s3, "abc");
  copyover(s3, s4);
  EXPECT_EQ(ct_str(s4), "abc");
}

TEST_F(CoreTest, SlashConversionPush) {
  produce2mainstk_slashconv("C:\\A\\B");
  produce2mainstk_slashconv("");
  EXPECT_EQ(texts(), (Texts{"C:/A/B", ""}));
}

TEST_F(CoreTest, PopsToZeroTerminatedStrings) {
  // Between a ctype call and its finale the buffers read as zero-terminated strings. The finale
  // puts the pointers back to these values, and s20 reads as a counted text again, so each call is
  // paired with its finale.
  ctext r18 = s18, r19 = s19, r20 = s20;
  put({"keep", "a", "bb", "ccc"});
  // Three texts are popped, the top one into s20, so s18 to s20 hold them in the order they were
  // pushed.
  ctype_s18_s20();
  EXPECT_EQ(morenow, 1);
  EXPECT_STREQ((char*)s18, "a");
  EXPECT_STREQ((char*)s19, "bb");
  EXPECT_STREQ((char*)s20, "ccc");
  ctype_s18_s20_finale();
  EXPECT_EQ(s18, r18);
  EXPECT_EQ(s19, r19);
  EXPECT_EQ(s20, r20);
  EXPECT_EQ(ct_str(s20), "ccc");
  lang_clear();
  // A text of 255 is cut to 250 characters; the next one, of just 250, keeps them all.
  std::string l255(255, 'q');
  put({l255});
  ctype_s18();
  EXPECT_EQ(strlen((char*)s18), 250u);
  ctype_s18_finale();
  put({std::string(250, 'r')});
  ctype_s18();
  EXPECT_EQ(strlen((char*)s18), 250u);
  ctype_s18_finale();
  put({"1", "2", "3", "4", "5", "6"});
  ctype_s18_s23();
  EXPECT_STREQ((char*)s18, "1");
  EXPECT_STREQ((char*)s23, "6");
  ctype_s18_s23_finale();
  EXPECT_EQ(s18, r18);
}

TEST_F(CoreTest, TextStackCapacityIsChecked) {
  for (int i = 1; i <= 2223; i++) ASSERT_TRUE(push_int(i));
  EXPECT_EQ(morenow, 2223);
  std::string out = capture([] { EXPECT_FALSE(push_cstr("one too many")); });
  EXPECT_NE(out.find("MAIN STACK FULL"), std::string::npos);
  EXPECT_EQ(morenow, 0);  // the reset emptied the stacks
  // a kept value copied onto a full stack: the same message and reset
  for (void (*copy)() : {SUPERLUCKone, SUPERLUCKbridge, SUPERLUCKtwo}) {
    for (int i = 1; i <= 2223; i++) ASSERT_TRUE(push_int(i));
    out = capture(copy);
    EXPECT_NE(out.find("MAIN STACK FULL"), std::string::npos);
    EXPECT_EQ(morenow, 0);
  }
}

TEST_F(CoreTest, OtherStacksCapacityIsChecked) {
  for (int i = 1; i <= 1111; i++) ASSERT_TRUE(push_rich(i));
  capture([] { EXPECT_FALSE(push_rich(0)); });
  EXPECT_EQ(richstkptr, 0);
  for (int i = 1; i <= 10000; i++) ASSERT_TRUE(push_simple(i));
  capture([] { EXPECT_FALSE(push_simple(0)); });
  EXPECT_EQ(simplestkptr, 0);
  EXPECT_EQ(simplestk[9999], 1);  // preset again
  for (int i = 1; i <= 2223; i++) ASSERT_TRUE(push_var(i));
  std::string out = capture([] { EXPECT_FALSE(push_var(0)); });
  EXPECT_NE(out.find("    VARIABLE STACK FULL.  "), std::string::npos);
  EXPECT_EQ(varstkptr, 0);
  // The pointer rests at 1, so indexes 2 to 1112 are the 1111 entries that fit.
  for (int i = 2; i <= 1112; i++) ASSERT_TRUE(push_return(i));
  capture([] { EXPECT_FALSE(push_return(0)); });
  EXPECT_EQ(returnstackptr, 1);
}

TEST_F(CoreTest, PoolReusesFreedBlocks) {
  ctext a = ct_alloc(10);
  ct_free(a);
  ctext b = ct_alloc(12);
  EXPECT_EQ(a, b);  // same size class
  ct_free(b);
  ctext big = ct_alloc(255);
  // With 255 characters, index 0 is the length and 1 to 255 the text, so 256 is the place for an
  // ending zero.
  big[256] = 1;  // L + 3 bytes are there
  ct_free(big);
  ct_free(nullptr);
}
