// Fast paths of the text pool and the number writer against plain references.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "core/korva.h"

namespace {

// the reference writer: "%d"
std::string ref_int(int32_t v) {
  char b[16];
  snprintf(b, sizeof b, "%d", v);
  return b;
}

}  // namespace

TEST(FastPaths, IntegerWriterMatchesPercentDAtEveryDigitBoundary) {
  std::vector<int32_t> vals = {0, INT32_MAX, INT32_MIN, INT32_MIN + 1, INT32_MAX - 1};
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
    x = x * 1103515245u + 12345u;
    vals.push_back((int32_t)x);
  }
  for (int32_t v : vals) {
    char out[16];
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
    int want = len < 0 ? 0 : len > 255 ? 255 : len;
    ASSERT_EQ(t[0], want) << len;
    ASSERT_EQ(t[want + 1], 0) << len;
    memset(t + 1, 'a', want);             // the whole block is ours to write
    ct_free(t);
    ctext again = ct_alloc(len);          // the same class hands the block back
    EXPECT_EQ(again, t) << len;
    ct_free(again);
  }
}

TEST(FastPaths, CopiesKeepEveryByteAtEveryLength) {
  std::vector<char> src(300);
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
