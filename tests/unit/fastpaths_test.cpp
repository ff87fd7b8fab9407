// Fast paths of the text pool, the number writer and readers against plain references.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/arena.h"
#include "core/texts.h"

namespace {

// the reference writer: "%d"
std::string ref_int(int32_t v) {
  // Eleven characters for "-2147483648" and the closing zero make 12, so 16 bytes hold any value.
  char b[16];
  snprintf(b, sizeof b, "%d", v);
  return b;
}

}  // namespace

TEST(FastPaths, IntegerWriterMatchesPercentDAtEveryDigitBoundary) {
  std::vector<int32_t> vals = {0, INT32_MAX, INT32_MIN, INT32_MIN + 1, INT32_MAX - 1};
  // The powers run to 10000000000, beyond 32 bits, so they are formed in 64 bits and the range
  // check below drops what does not fit. With p = 1000, d = -1 and s = -1 the value is -999.
  int64_t p = 1;
  for (int k = 0; k <= 10; k++, p *= 10)
    for (int64_t d : {-2, -1, 0, 1, 2})
      for (int64_t s : {1, -1}) {
        int64_t v = s * (p + d);
        if (v >= INT32_MIN && v <= INT32_MAX) vals.push_back((int32_t)v);
      }
  for (int32_t v = -1000; v <= 1000; v++) vals.push_back(v);
  uint32_t x = 12345;
  for (int i = 0; i < 20000; i++) {
    // Unsigned arithmetic wraps by definition, so the sequence is the same on every run and a
    // failing value can be reproduced.
    x = x * 1103515245u + 12345u;
    vals.push_back((int32_t)x);
  }
  for (int32_t v : vals) {
    char out[16];
    // The filler makes the check of out[n] meaningful: a zero there must have been written by
    // fmt_int.
    memset(out, 'Z', sizeof out);
    int n = fmt_int(v, out);
    std::string want = ref_int(v);
    ASSERT_EQ(std::string(out, n), want) << v;
    ASSERT_EQ(out[n], 0) << v;
  }
}

TEST(FastPaths, PoolBlocksHoldEveryLengthAndComeBackReused) {
  for (int len = -3; len <= 260; len++) {
    ctext t = ct_alloc(len);
    // The length is kept in one byte, so requests are clamped to 0..255: -3 gives an empty text,
    // 260 gives 255.
    int want = len < 0 ? 0 : len > 255 ? 255 : len;
    ASSERT_EQ(t[0], want) << len;
    ASSERT_EQ(t[want + 1], 0) << len;
    memset(t + 1, 'a', want);  // the whole block is ours to write
    ct_free(t);
    ctext again = ct_alloc(len);  // the same class hands the block back
    // Only the address is compared; nothing may be allocated between the release and this request,
    // or the block could go elsewhere.
    EXPECT_EQ(again, t) << len;
    ct_free(again);
  }
}

TEST(FastPaths, CopiesKeepEveryByteAtEveryLength) {
  std::vector<char> src(300);
  // 37 is odd, so the first 256 bytes take every value once, zero included: a copy that stopped at
  // a zero byte would be caught.
  for (size_t i = 0; i < src.size(); i++) src[i] = (char)(i * 37 + 11);
  for (int len = -1; len <= 258; len++) {
    int want = len < 0 ? 0 : len > 255 ? 255 : len;
    ctext a = ct_from(src.data(), len);
    ASSERT_EQ(a[0], want) << len;
    ASSERT_EQ(std::string((const char*)a + 1, want), std::string(src.data(), want)) << len;
    ctext b = ct_copy(a);
    ASSERT_EQ(b[0], want) << len;
    ASSERT_EQ(std::string((const char*)b + 1, want), std::string(src.data(), want)) << len;
    ASSERT_EQ(b[want + 1], 0) << len;
    ct_free(a);
    ct_free(b);
  }
}

namespace {
// the reader digit by digit: sign, then digits until the first other byte, wrapping
int32_t ref_read(const std::string& s) {
  size_t i = 0;
  bool neg = false;
  // At most one sign is taken, and i moves past it whichever it is; "+-5" therefore stops at the
  // minus and reads as 0.
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) neg = s[i++] == '-';
  uint32_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; i++) v = v * 10u + (uint32_t)(s[i] - '0');
  // Negating as unsigned keeps the wrapping defined: "2147483648" and "-2147483648" both give
  // INT32_MIN, and "4294967296" gives 0.
  return (int32_t)(neg ? 0u - v : v);
}
int32_t read(const std::string& s) {
  // The length goes in front as a single byte, so s may have at most 255 characters.
  std::string t(1, (char)s.size());
  t += s;
  return tolongint((const uchar*)t.data());
}
}  // namespace

TEST(FastPaths, IntegerReaderMatchesDigitByDigitReading) {
  std::vector<std::string> cases = {"",
                                    "+",
                                    "-",
                                    " ",
                                    " 1",
                                    "1 ",
                                    "12345678 9",
                                    "-0",
                                    "+0",
                                    "0000000000000007",
                                    "00000000",
                                    "99999999",
                                    "999999999",
                                    "12345678",
                                    "123456789",
                                    "-12345678",
                                    "+123456789012",
                                    "2147483647",
                                    "2147483648",
                                    "-2147483648",
                                    "-2147483649",
                                    "4294967295",
                                    "4294967296",
                                    "99999999999",
                                    "12345678901",
                                    "-12345678901",
                                    "1234567890123456",
                                    "12345678901234567",
                                    "1234567:",
                                    "1234567/",
                                    "1234567\xff",
                                    "\xff"
                                    "2345678",
                                    "123456789abcdefg",
                                    "9999999999999999999999999999",
                                    "1.5e3",
                                    "16777220"};
  // every non-digit byte at every place of a sixteen-digit text
  for (int pos = 0; pos < 16; pos++)
    for (int c : std::vector<int>{0, ' ', '+', '-', '.', '/', ':', 'e', 0x7f, 0x80, 0xb0, 0xf9, 0xfa, 0xff}) {
      std::string s = "9876543210123456";
      s[pos] = (char)c;
      cases.push_back(s);
      // The minus shifts every digit by one place, so the odd byte is also met one position later.
      cases.push_back("-" + s);
    }
  uint32_t x = 777;
  for (int i = 0; i < 5000; i++) {
    x = x * 1103515245u + 12345u;
    // Up to nine digits followed by up to ten give texts long enough to overflow; the cut below
    // leaves between one character and the whole text.
    std::string s = std::to_string(x % 1000000000u) + std::to_string(x);
    cases.push_back(s.substr(0, 1 + x % s.size()));
  }
  for (const auto& s : cases) ASSERT_EQ(read(s), ref_read(s)) << "'" << s << "'";
}

TEST(FastPaths, CellReadsNearBlockEdgesAndAfterFree) {
  arena_init();
  laddr a = arena_alloc(10, BK_RAW), b = arena_alloc(16, BK_RAW);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  for (int i = 0; i < 10; i++) arena_write8(a + i, (uint8_t)(i + 1));
  for (int i = 0; i < 16; i++) arena_write8(b + i, (uint8_t)(0x40 + i));
  for (int round = 0; round < 2; round++) {  // the second round reads from the cache
    for (int d = -4; d <= 12; d++) {
      int32_t want = 0;
      // A cell is read only when all four bytes lie in the block, lowest byte first. At d = 6 the
      // bytes 7, 8, 9, 10 give 0x0a090807; d = 7 would need an eleventh byte and gives 0.
      if (d >= 0 && d + 4 <= 10) want = (d + 1) | (d + 2) << 8 | (d + 3) << 16 | (d + 4) << 24;
      EXPECT_EQ(arena_read32(a + d), want) << d;
    }
    EXPECT_EQ(arena_read32(b + 12), 0x4f4e4d4c);
    EXPECT_EQ(arena_read32(b + 13), 0);
  }
  // This read must stay directly before the release: it makes a the block found last, which is the
  // state the next check needs.
  EXPECT_EQ(arena_read32(a), 0x04030201);
  arena_free(a);
  EXPECT_EQ(arena_read32(a), 0);  // freed: the block found last is forgotten
  EXPECT_EQ(arena_read32((laddr)(ARENA_BASE - 4)), 0);
  // Four bytes from here end exactly at 2 to the 32nd, where a 32-bit end address wraps to 0 and a
  // plain "end within block" comparison could be fooled.
  EXPECT_EQ(arena_read32((laddr)0xfffffffc), 0);
  arena_free(b);
  // blocks of fewer than 4 bytes hold no cell, even as the block found last
  for (uint32_t size = 1; size <= 5; size++) {
    laddr c = arena_alloc(size, BK_RAW);
    ASSERT_NE(c, 0);
    for (uint32_t i = 0; i < size; i++) arena_write8(c + i, (uint8_t)(0x61 + i));
    for (int d = -1; d <= (int)size; d++) {
      ASSERT_TRUE(arena_find(c, nullptr));
      // Each step of d raises all four bytes by one: size 5 at d = 1 gives 0x65646362. Sizes 1 to
      // 3 expect 0 at every offset.
      int32_t want = d >= 0 && d + 4 <= (int)size ? 0x64636261 + 0x01010101 * d : 0;
      EXPECT_EQ(arena_read32(c + d), want) << size << " " << d;
    }
    arena_free(c);
  }
}

// The real reader's short cut for plain integers gives the general steps' value:
// a trailing point sends the same digits through them.
TEST(FastPaths, RealReaderIntegersMatchTheGeneralSteps) {
  auto real = [](const std::string& s) {
    uchar t[260];
    t[0] = (uchar)s.size();
    // No closing zero is written, so the reader has to go by the length byte.
    memcpy(t + 1, s.data(), s.size());
    return leanrichenlightened(t);
  };
  std::vector<std::string> cases = {"0",          "-0",          "00",        "-00",
                                    "7",          "-7",          "007",       "-007",
                                    "123456789",  "-123456789",  "999999999", "-999999999",
                                    "1234567890", "-1234567890", "000000001", "-000000001"};
  uint32_t x = 12345;
  for (int i = 0; i < 5000; i++) {
    x = x * 1103515245u + 12345u;
    // The cut keeps between one and nine characters, so these texts stay within nine digits; the
    // ten-digit ones are in the list above.
    std::string s = std::to_string(x % 1000000000u).substr(0, 1 + x % 9);
    cases.push_back((x & 0x100) ? "-" + s : s);
  }
  for (const auto& s : cases) {
    double fast = real(s), slow = real(s + ".");
    ASSERT_EQ(fast, slow) << s;
    // 0.0 and -0.0 compare equal, so the sign is checked apart; "-0" and "-00" depend on it.
    ASSERT_EQ(std::signbit(fast), std::signbit(slow)) << s;
  }
  // Texts the short cut must leave to the general steps.
  EXPECT_EQ(real("-"), 0.0);
  // The comparison above passes for either zero; this one settles that a lone minus reads as -0.0.
  EXPECT_TRUE(std::signbit(real("-")));
  EXPECT_EQ(real("+5"), 5.0);
  EXPECT_EQ(real("12a"), 12.0);
  EXPECT_EQ(real("1e3"), 1000.0);
}
