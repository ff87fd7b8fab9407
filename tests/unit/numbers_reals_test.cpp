// The real reader, real words on texts, and the rich-stack words.
#include "tests/unit/fixture.h"
#include <cmath>

// Feeds texts to the real reader and operand lists to the real words, then compares what comes
// back with fixed values. Reader tests go through rd. Text words run from tables through the
// fixture's check_cases and run, while rich-stack words go through rrun, which clears, pushes,
// calls and copies the stack out. W supplies two neighbouring table fields from one name: W(sin)
// becomes "sin", SUPERLUCKsin.
#define W(f) #f, SUPERLUCK##f

// Builds the counted form the reader takes: length byte first, then the characters. One byte holds
// the count, so texts must not exceed 255 characters. The bytes behind the text stay
// uninitialised, so a result may depend on counted ones only.
static double rd(const std::string& t) {
  uchar b[260];
  b[0] = (uchar)t.size();
  memcpy(b + 1, t.data(), t.size());
  return leanrichenlightened(b);
}

TEST_F(NumbersTest, RealReader) {
  struct C {
    const char* in;
    double want;
  };
  std::vector<C> cases = {
      {"1.5", 1.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+7", 7},
      {"12xyz", 12},
      {"1.2.3", 1.23},
      {"5.", 5},
      {"", 0},
      {"e5", 0},
      {"E", 0},
      {".", 0},
      {"5e", 5},
      {"2.5e-3", 0.0025},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"1e10", 1e10},
      {"1e-10", 1e-10},
      {"1e5e3", 100000},
      {"1ex", 1},
      {"12xyze5", 1200000},
      {"Inf", 0},
      {"NaN", 0},
      {"0x10", 0},
      {" 5", 0},
      {"xyz", 0},
      {"1e+20", 1e20},
      {"1e-05", 0.00001},
      {"3.14159265358979", 3.14159265358979},
      {"1.23456789012e+12", 1234567890120.0},
      {"2e-400", 0},
      {"-7.25", -7.25},
  };
  for (const auto& c : cases) {
    double got = rd(c.in);
    if (c.want == 0) EXPECT_EQ(got, 0.0) << c.in;
    else EXPECT_NEAR(got, c.want, std::fabs(c.want) * 1e-14) << c.in;
  }
  // a lone minus and -0 give negative zero
  EXPECT_TRUE(std::signbit(rd("-")));
  EXPECT_TRUE(std::signbit(rd("-0")));
  EXPECT_FALSE(std::signbit(rd("0")));
  // huge exponents do not trap
  EXPECT_TRUE(std::isinf(rd("1e999")) && rd("1e999") > 0);
  EXPECT_TRUE(std::isinf(rd("-1e2147483647")) && rd("-1e2147483647") < 0);
  EXPECT_EQ(rd("0e999"), 0.0);
  EXPECT_EQ(rd("1e-2147483648"), 0.0);
  // the given text is left as it was
  uchar t[8] = {3, '.', '5', 'x', 0};
  leanrichenlightened(t);
  EXPECT_EQ(memcmp(t, "\3.5x", 4), 0);
  // a point in front of a long mantissa keeps only 249 characters behind the "0"
  std::string longm = "." + std::string(248, '0') + "1";  // 250 characters
  EXPECT_EQ(rd(longm), 0.0);
  std::string shortm = "." + std::string(247, '0') + "1";  // 249 characters
  EXPECT_GT(rd(shortm), 0.0);
}

TEST_F(NumbersTest, RealWordsOnTexts) {
  check_cases({
      {"+", SUPERLUCKsign_plus, {"0.1", "0.2"}, {"0.3"}},
      {"-", SUPERLUCKsign_minus, {"3", "5"}, {"-2"}},
      {"*", SUPERLUCKsign_asterix, {"1e10", "1e10"}, {"1e+20"}},
      {"*", SUPERLUCKsign_asterix, {"-0", "1"}, {"0"}},
      {"*", SUPERLUCKsign_asterix, {"1e300", "1e300"}, {"Inf"}},
      {"*", SUPERLUCKsign_asterix, {"-1e300", "1e300"}, {"-Inf"}},
      {"\\", SUPERLUCKsign_unslash, {"1", "3"}, {"0.333333333333"}},
      {"\\", SUPERLUCKsign_unslash, {"10", "4"}, {"2.5"}},
      {"\\", SUPERLUCKsign_unslash, {"7", "0"}, {"7"}},
      {W(power), {"2", "10"}, {"1024"}},
      {W(power), {"-8", "0.5"}, {"NaN"}},
      {W(cos), {"0"}, {"1"}},
      {W(sin), {"0"}, {"0"}},
      {W(tan), {"1"}, {"1.55740772465"}},
      {W(arctan), {"1"}, {"0.785398163397"}},
      {W(arcsin), {"1"}, {"1.57079632679"}},
      {W(arccos), {"-1"}, {"3.14159265359"}},
      {W(arcsin), {"2"}, {"NaN"}},
      {W(sqrt), {"2"}, {"1.41421356237"}},
      {W(sqrt), {"-4"}, {"NaN"}},
      {W(exp), {"1"}, {"2.71828182846"}},
      {W(exp), {"1000"}, {"Inf"}},
      {W(exp), {"0.000001"}, {"1.000001"}},
      {W(isequal), {"1.50", "1.5"}, {"y"}},
      {W(isequal), {"-0", "0"}, {"y"}},
      {W(not_isequal), {"1", "2"}, {"y"}},
      {W(lessthan), {"2", "2.0000000000001"}, {"y"}},
      {W(gtorequal), {"3", "3"}, {"y"}},
      {W(ltorequal), {"3", "3"}, {"y"}},
      {W(greater), {"3", "3"}, {"n"}},
      {W(greater), {"x", "1e3", "999.5"}, {"x", "y"}},
      {W(isequal), {"NaN", "0"}, {"y"}},
  });
  for (wordfn w : {SUPERLUCKsign_plus, SUPERLUCKpower, SUPERLUCKisequal, SUPERLUCKlessthan})
    EXPECT_EQ(run(w, {"3"}), Texts{"3"});
  for (wordfn w : {SUPERLUCKsin, SUPERLUCKsqrt, SUPERLUCKexp}) EXPECT_EQ(run(w, {}), Texts{});
}

// Every text the real words write reads back as the value written.
TEST_F(NumbersTest, RealTextsReadBack) {
  for (double d : {1e20, 1234567890120.0, 0.00001, 0.1, -2.5e-7, 123456.789, 1e300}) {
    char b[64];
    int n = fmt_real(d, b);
    double back = rd(std::string(b, n));
    // Rounding to 12 significant digits can shift a value by up to 5e-12 of its size, which this
    // tolerance covers.
    EXPECT_NEAR(back, d, std::fabs(d) * 1e-11) << b;
  }
}

static std::vector<double> rich() { return std::vector<double>(richstk + 1, richstk + 1 + richstkptr); }

// The last element of in becomes the top. Callers that index the result with [0] rely on the word
// leaving at least one item.
static std::vector<double> rrun(wordfn w, std::vector<double> in) {
  lang_clear();
  for (double d : in) push_rich(d);
  w();
  return rich();
}

TEST_F(NumbersTest, RichStackWords) {
  struct C {
    const char* name;
    wordfn w;
    std::vector<double> in, out;
  };
  std::vector<C> cases = {
      {W(incr), {1.5}, {2.5}},
      {W(inc4r), {1}, {5}},
      {W(decr), {0}, {-1}},
      {W(dec4r), {0}, {-4}},
      {W(twicer), {1.25}, {2.5}},
      {W(squarer), {-3}, {9}},
      {W(hundrethr), {0.5}, {50}},
      {W(roundr), {2.5}, {3}},
      {W(roundr), {-2.5}, {-2}},
      {W(roundr), {2.4999999996}, {3}},
      {W(roundr), {2.4999999994}, {2}},
      {W(roundr), {-0.5}, {0}},
      {W(floorr), {-2.5}, {-3}},
      {W(absr), {-2.7}, {2}},
      {W(absr), {3.9}, {3}},
      {W(absr), {3e9}, {-2147483648.0}},
      {W(absr), {-2147483648.0}, {-2147483648.0}},
      {W(negater), {2}, {-2}},
      {W(tanr), {0}, {1}},
      {W(tanr), {1}, {std::cos(1.0) / std::sin(1.0)}},
      {W(log10r), {100}, {2}},
      {W(log2r), {8}, {3}},
      {W(logr), {1}, {0}},
      {W(expr), {0}, {1}},
      {W(sqrtr), {9}, {3}},
      {"\\r", SUPERLUCKsign_unslash_r, {7, 0}, {7}},
      {"\\r", SUPERLUCKsign_unslash_r, {1, 4}, {0.25}},
      {W(powerr), {2, 10}, {1024}},
      {"-r", SUPERLUCKsign_minus_r, {10, 3}, {7}},
      {"+r", SUPERLUCKsign_plus_r, {5, 10, 3}, {5, 13}},
      {"*r", SUPERLUCKsign_asterix_r, {4, 2.5}, {10}},
      {"*r", SUPERLUCKsign_asterix_r, {4}, {4}},
      {W(powerr), {2}, {2}},
      {W(negater), {}, {}},
      {W(sinr), {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rrun(c.w, c.in), c.out) << c.name;
  // not-a-number and infinities stay as such
  EXPECT_TRUE(std::isnan(rrun(SUPERLUCKsqrtr, {-1})[0]));
  EXPECT_TRUE(std::isnan(rrun(SUPERLUCKarcsinr, {2})[0]));
  EXPECT_TRUE(std::isinf(rrun(SUPERLUCKlogr, {0})[0]));
  // log1p keeps the precision of small values
  EXPECT_DOUBLE_EQ(rrun(SUPERLUCKlog1pr, {1e-10})[0], 1e-10 - 5e-21);
  EXPECT_DOUBLE_EQ(rrun(SUPERLUCKlog1pr, {1.0})[0], std::log(2.0));
}

TEST_F(NumbersTest, FastRichStepsOnAnEmptyStack) {
  for (wordfn w : {SUPERLUCKincr, SUPERLUCKinc4r, SUPERLUCKdecr, SUPERLUCKdec4r, SUPERLUCKtwicer,
                   SUPERLUCKsquarer, SUPERLUCKhundrethr, SUPERLUCKfloorr, SUPERLUCKroundr, SUPERLUCKabsr}) {
    lang_clear();
    w();
    EXPECT_EQ(richstkptr, 0);
  }
}
