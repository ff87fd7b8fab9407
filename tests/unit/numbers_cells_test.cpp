// Numbers and one-character texts kept in their text-stack slots read, measure,
// print and turn back into texts exactly as the texts they stand for.
#include "tests/unit/fixture.h"
#include <cmath>
#include <limits>
#include <random>
#include "words/numbers_util.h"

namespace {

std::string slot_bytes(const TextSlot& t) { return ct_str((const uchar*)t); }

// The text a kept value stands for, as a counted text of its own.
std::string counted(const std::string& v) { return std::string(1, (char)v.size()) + v; }

void expect_reads_as_text(const TextSlot& kept, const std::string& text) {
  // t points into c, so c has to live until the last comparison. The length is a single byte,
  // which limits such a text to 255 characters.
  std::string c = counted(text);
  const uchar* t = (const uchar*)c.data();
  EXPECT_EQ(ct_len(kept), (int)text.size()) << text;
  EXPECT_EQ(tolongint(kept), tolongint(t)) << text;
  EXPECT_EQ(nu::read_int(kept), tolongint(t)) << text;
  EXPECT_EQ(is_true(kept), is_true(t)) << text;
  double a = leanrichenlightened(kept), b = leanrichenlightened(t);
  // Comparing with == would take 0.0 and -0.0 for equal and would fail on two identical NaNs.
  EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << text;  // the same double, bit for bit
  // The bytes are read from a copy, which is dropped here. The slot passed in remains the caller's
  // to drop.
  TextSlot copy = kept;
  EXPECT_EQ(slot_bytes(copy), text);
  slot_drop(copy);
}

}  // namespace

TEST_F(CoreTest, KeptNumbersReadAsTheirPercentDText) {
  if (!number_cache) GTEST_SKIP() << "the number cache is off";
  // These are the places where the text gains a digit, 9 to 10 or 99 to 100, with and without a
  // sign, and the ends of the 32-bit range. INT32_MIN needs care because its negative doesn't fit
  // an int32_t. Its 11 characters are the longest text, so the 16 bytes of b are enough.
  std::vector<int32_t> vals = {
      0,   1,         -1,         9,          10,          -9,        -10,       99,
      100, 999999999, 1000000000, -999999999, -1000000000, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  for (int32_t v = -20000; v <= 20000; v += 7) vals.push_back(v);
  std::mt19937 rng(871);
  for (int i = 0; i < 20000; i++) vals.push_back((int32_t)rng());
  for (int32_t v : vals) {
    char b[16];
    expect_reads_as_text(TextSlot::of_int(v), std::string(b, fmt_int(v, b)));
  }
  for (int c = 0; c < 256; c++) {
    if (c >= '0' && c <= '9') continue;  // digits are kept as numbers
    expect_reads_as_text(TextSlot::of_char((uchar)c), std::string(1, (char)c));
  }
}

TEST_F(CoreTest, OnlyExactPercentDBytesAreKeptAsNumbers) {
  if (!number_cache) GTEST_SKIP() << "the number cache is off";
  std::vector<std::string> cases = {
      "0",           "-0",          "00",         "007", "+5",         "5",  "-5", "2147483647", "2147483648",
      "-2147483648", "-2147483649", "4294967296", "12x", "1e3",        " 1", "1 ", "-",          "",
      "y",           "99999999999", "-02",        "1.0", "10000000000"};
  std::mt19937 rng(25);
  for (int i = 0; i < 5000; i++) {
    std::string t = rng() % 3 == 0 ? "-" : "";
    int n = 1 + rng() % 11;
    // The first digit is 0, 1 or 2, so many texts have a leading zero, and many of those with ten
    // digits lie close to 2147483647, on either side of it.
    for (int k = 0; k < n; k++) t += (char)('0' + rng() % (k == 0 ? 3 : 10));
    cases.push_back(t);
  }
  for (const auto& t : cases) {
    TextSlot v = slot_of_bytes((const uchar*)t.data(), (int)t.size());
    std::string c = counted(t);
    char b[16];
    int32_t x = tolongint((const uchar*)c.data());
    // A text may be kept as a number only if reading it and writing it again gives the same bytes.
    // "007" comes back as "7" and "-0" as "0", so both must stay texts, and 2147483648 has no
    // int32_t to come back from.
    bool exact = std::string(b, fmt_int(x, b)) == t;
    EXPECT_EQ(v.is_int(), exact) << t;
    // A single character is kept even when it isn't a number, such as "-" or "y". The empty text
    // is neither.
    EXPECT_EQ(v.is_kept(), exact || t.size() == 1) << t;
    expect_reads_as_text(v, t);
    slot_drop(v);
  }
}

TEST_F(CoreTest, WholeRealResultsAreKeptWithTheRealWritersText) {
  double inf = std::numeric_limits<double>::infinity();
  std::vector<double> vals = {0.0,          -0.0,          1.0,           -1.0,         2.5,
                              -2.5,         2147483647.0,  -2147483648.0, 2147483648.0, -2147483649.0,
                              2147483647.5, -2147483648.5, 1e15,          -1e12,        1e11,
                              0.1 + 0.2,    inf,           -inf,          std::nan("")};
  std::mt19937 rng(2103);
  // Odd rounds give whole numbers in the int32_t range. Even rounds halve them, so about half of
  // those end in .5 and can't be kept as an integer.
  for (int i = 0; i < 5000; i++) vals.push_back((double)(int32_t)rng() * (i % 2 ? 1 : 0.5));
  for (double d : vals) {
    char want[40];
    std::string text(want, fmt_real(d, want));
    lang_clear();
    push_real(d);
    // The "x" only makes a second slot for set_real to overwrite, so the pushed value and the
    // replaced one are both checked against the writer's text.
    push_bytes("x", 1);
    nu::set_real(2, d);
    EXPECT_EQ(slot_bytes(strstk[1]), text) << d;
    EXPECT_EQ(slot_bytes(strstk[2]), text) << d;
    expect_reads_as_text(strstk[1], text);
    lang_clear();
  }
}

TEST_F(CoreTest, CopiesOfKeptValuesAreSeparateTexts) {
  push_int(-42);
  push_truth(true);
  SUPERLUCKone();
  SUPERLUCKtantra();
  EXPECT_EQ(texts(), (Texts{"-42", "y", "y", "-42"}));
  ctext a = strstk[1], b = strstk[4];  // each made on its own
  EXPECT_NE(a, b);
  // a[0] is the length and a[1] the minus sign, so this turns "-42" into "-72" in slot 1. Slot 4
  // must not follow, and a later read of slot 1 must see the changed bytes, not the number it was
  // made from.
  a[2] = '7';
  EXPECT_EQ(texts(), (Texts{"-72", "y", "y", "-42"}));
  EXPECT_EQ(tolongint(strstk[1]), -72);
}

// The two-operand words give the same texts whether their operands are kept values
// (as typed numbers are) or texts: at the wrap edges, and with one-character texts.
TEST_F(NumbersTest, TwoOperandWordsOnKeptValuesGiveTheTextsResults) {
  const std::vector<std::pair<const char*, wordfn>> words = {
      {"add", SUPERLUCKadd},
      {"sub", SUPERLUCKsub},
      {"mul", SUPERLUCKmul},
      {"div", SUPERLUCKdiv},
      {"mod", SUPERLUCKmod},
      {"inc4th", SUPERLUCKinc4th},
      {"bitsleft", SUPERLUCKbitsleft},
      {"bitsright", SUPERLUCKbitsright},
      {"lessthan", SUPERLUCKlessthan},
      {"greater", SUPERLUCKgreater},
      {"isequal", SUPERLUCKisequal},
      {"ltorequal", SUPERLUCKltorequal},
      {"intlessthan", SUPERLUCKintlessthan},
      {"intequal", SUPERLUCKintequal},
  };
  // Besides the ends of the range there are 31 and 32 for the shifts, 0 as a divisor, and
  // 1073741824, whose double no longer fits an int32_t. "12x" is neither a number's exact text nor
  // a single character, so it stays a text in both runs.
  const Texts vals = {"2147483647", "-2147483648", "-2147483647", "-1", "0", "1", "2",
                      "31",         "32",          "1073741824",  "a",  "y", "-", "12x"};
  auto kept_run = [](wordfn w, const Texts& in) {
    lang_clear();
    for (const auto& t : in) push_slot(slot_of_bytes((const uchar*)t.data(), (int)t.size()));
    w();
    return texts();
  };
  for (const auto& w : words)
    for (const auto& a : vals)
      for (const auto& b : vals) {
        // The "z" underneath shows that a word takes its two operands and nothing below them.
        Texts want = run(w.second, {"z", a, b});
        EXPECT_EQ(kept_run(w.second, {"z", a, b}), want) << w.first << " " << a << " " << b;
        EXPECT_EQ(kept_run(w.second, {b}), (Texts{b})) << w.first;  // one operand: nothing
      }
  lang_clear();
}
