// The mesh files' number readers against the plain ones they replace (the decimal text
// found by a scan, then strtod; the integers by isspace and isdigit): the same bits for
// odd texts of every kind and for random ones.
#include <gtest/gtest.h>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include "mesh/meshtext.h"

namespace {

// Marks out the longest decimal number at the start of the token by hand and gives strtod just
// that piece, so strtod cannot take the hexadecimal, infinity and nan words it knows. "0x1A" is
// cut to "0", "1inf" to "1", and "inf" has no digit at all and gives 0.0.
double plain_real(const char* token) {
  const char* s = token;
  while (isspace((unsigned char)*s)) s++;
  const char* start = s;
  if (*s == '+' || *s == '-') s++;
  const char* digits = s;
  while (isdigit((unsigned char)*s)) s++;
  // A digit on either side of the point makes a number, so "5." and ".5" both count. Text without
  // one, such as "-.e5", returns a positive 0.0 and loses its sign.
  bool any = s > digits;
  if (*s == '.') {
    s++;
    const char* frac = s;
    while (isdigit((unsigned char)*s)) s++;
    any = any || s > frac;
  }
  if (!any) return 0.0;
  if (*s == 'e' || *s == 'E') {
    // The exponent is looked at through a second pointer, and s moves past it when at least one
    // digit follows the e and its sign. For "1e+" s stays before the e and the text reads as "1".
    const char* e = s + 1;
    if (*e == '+' || *e == '-') e++;
    if (isdigit((unsigned char)*e)) {
      while (isdigit((unsigned char)*e)) e++;
      s = e;
    }
  }
  // The copy ends the text at s, where strtod must stop. It begins at the sign, so "-0" comes back
  // as negative zero.
  return strtod(std::string(start, s).c_str(), nullptr);
}

// Reads blanks, one sign and digits up to the first other character, then clamps to the 32-bit
// range. Text without digits gives 0, and "12abc" gives 12.
int32_t plain_int(const char* token) {
  const char* s = token;
  while (isspace((unsigned char)*s)) s++;
  bool negative = false;
  // The character is compared before the step past it, so a plus is consumed too and leaves the
  // number positive.
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t v = 0;
  while (isdigit((unsigned char)*s)) {
    // Once v is above 2^31 further digits are skipped, not added, so v cannot pass 21474836489 and
    // int64_t does not overflow. "99999999999999999999" stops at 9999999999, which is already out
    // of range and clamps.
    if (v <= 2147483648LL) v = v * 10 + (*s - '0');
    s++;
  }
  // Negating in 64 bits before the clamp lets "-2147483648" come out exactly, while "2147483648"
  // becomes 2147483647.
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return (int32_t)v;
}

// Compares the stored representation, not the value: 0.0 == -0.0 is true, but their bits differ in
// the sign.
uint64_t bits(double d) {
  uint64_t u;
  memcpy(&u, &d, sizeof u);
  return u;
}

uint32_t bits(float f) {
  uint32_t u;
  memcpy(&u, &f, sizeof u);
  return u;
}

// Each text goes through the real and the integer readers whatever its form, so "1.5e3x" must also
// read as the integer 1.
void expect_same(const std::string& text) {
  double mine = meshtext_real(text.c_str()), plain = plain_real(text.c_str());
  EXPECT_EQ(bits(mine), bits(plain)) << "\"" << text << "\": " << mine << " vs " << plain;
  EXPECT_EQ(bits((float)mine), bits((float)plain)) << "\"" << text << "\"";
  EXPECT_EQ(meshtext_int(text.c_str()), plain_int(text.c_str())) << "\"" << text << "\"";
}

TEST(MeshText, NumbersReadAsThePlainReaders) {
  const char* odd[] = {
      // empty, junk, lone signs and points
      "",
      "abc",
      "+",
      "-",
      ".",
      "+.",
      "-.",
      "-.e5",
      "e5",
      "--5",
      "+-5",
      "-+5",
      "#1",
      // plain forms and signs
      "1",
      "+1",
      "-1",
      "0",
      "-0",
      "+0",
      "0.0",
      "-0.0",
      ".5",
      "5.",
      "-.5",
      "+.5",
      "007",
      "1,5",
      "12abc",
      "1..2",
      "1.2.3",
      "3.14159",
      "-273.15",
      "1000000",
      "0.000001",
      // exponents, whole and cut
      "1e5",
      "1E5",
      "1e+5",
      "1e-5",
      "1e",
      "1e+",
      "1e-",
      "1ex",
      "1.5e3x",
      ".5e-3",
      "5.e2",
      "1e0",
      "1e-0",
      "1e0005",
      "1e+-5",
      // hex-looking, infinities and not-a-number words
      "0x1A",
      "0X10",
      "0x",
      "0x1p3",
      "0x.8",
      "-0x10",
      "inf",
      "-inf",
      "INF",
      "nan",
      "infinity",
      "1inf",
      "1nan",
      // out of range, subnormal, halfway cases, the largest
      "1e309",
      "-1e309",
      "1e-309",
      "1e-320",
      "1e-330",
      "-1e-400",
      "4.9406564584124654e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "9007199254740993",
      "9007199254740992.5",
      "0.1000000000000000055511151231257827",
      "1e99999999999999999999",
      "1e-99999999999999999999",
      "0e99999",
      "0.0e-99999",
      "340282356779733661637539395458142568448",
      "3.4028235677973366e38",
      "1.40129846e-45",
      "7e-46",
      // leading blanks and other white space in a token
      "  12",
      " \t 12",
      "\t-3.5",
      "\r5",
      "\v-3",
      "\f.25",
      "\n7",
      "1 2",
      // integers past the 32-bit range
      "2147483647",
      "2147483648",
      "-2147483648",
      "-2147483649",
      "99999999999999999999",
      "-99999999999999999999",
      "4294967296",
      // exact steps and their ends: 2^53, 19 and 20 digits, ten to the 22 and 23
      "9007199254740992",
      "9007199254740994",
      "-9007199254740995",
      "900719925474099.3",
      "1234567890123456789",
      "12345678901234567890",
      "1234567890123456789000",
      "1234567890123456789.000",
      "1234567890123456789.5",
      "0.00000000001234567890123456789",
      "1e22",
      "1e23",
      "123e20",
      "1.5e-22",
      "1e-23",
      "0.0000000000000000000001",
      "17e-23",
      "123.000000",
      "-0.000000",
      "0.300000",
      "499.999999",
  };
  for (const char* t : odd) expect_same(t);
  // Texts far longer than a double's precision: 400 sevens overflow to infinity, the same digits
  // with "e-400" come back to about 0.78, and 1 with 300 zeros and "e-300" is 1 again.
  std::string digits(400, '7');
  expect_same(digits);
  expect_same("0." + digits);
  expect_same(digits + "e-400");
  expect_same("1" + std::string(300, '0') + "e-300");
  expect_same(std::string(505, '0') + "1");
  std::mt19937 rng(871);
  // well-formed decimals around the exact steps' limits
  for (int i = 0; i < 200000; i++) {
    std::string t = rng() % 4 ? "" : "-";
    // One to 21 digits. The point falls before digit number point; when point equals n the loop
    // never reaches it and the text has no point.
    int n = 1 + (int)(rng() % 21), point = (int)(rng() % (n + 1));
    for (int k = 0; k < n; k++) {
      if (k == point) t += '.';
      // A third of the digits are forced to 0, which makes runs of leading and trailing zeros
      // common.
      t += (char)('0' + (rng() % 3 ? rng() % 10 : 0));
    }
    if (rng() % 2) t += "e" + std::to_string((int)(rng() % 61) - 30);
    expect_same(t);
    // Stops after the first bad text so that one fault does not print thousands of lines.
    // HasFailure also sees failures from earlier in this test.
    if (HasFailure()) break;
  }
  const char alphabet[] = "0123456789+-.eExX \t\rinfa9";
  for (int i = 0; i < 200000; i++) {
    std::string t;
    int n = (int)(rng() % 24);
    // sizeof counts the closing null of the alphabet. Leaving it out keeps a null from being
    // drawn, which would cut the text short at c_str().
    for (int k = 0; k < n; k++) t += alphabet[rng() % (sizeof alphabet - 1)];
    expect_same(t);
    if (HasFailure()) break;
  }
}

}  // namespace
