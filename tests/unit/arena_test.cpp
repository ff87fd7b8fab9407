// The arena: checked access through numbers a user gives never reaches outside a live block.
#include <gtest/gtest.h>
#include "core/arena.h"

#include <cstring>

namespace {

struct ArenaTest : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(arena_init()); }
};

TEST_F(ArenaTest, AddressesArePositiveAndAboveTheBase) {
  laddr a = arena_alloc(40, BK_RAW);
  ASSERT_NE(a, 0);
  EXPECT_GT(a, 0);
  EXPECT_GE((uint32_t)a, ARENA_BASE);
  BlockInfo b;
  ASSERT_TRUE(arena_find(a + 39, &b));
  EXPECT_EQ(b.start, a);
  EXPECT_EQ(b.size, 40u);
  EXPECT_EQ(b.kind, BK_RAW);
  EXPECT_FALSE(arena_find(a + 40, &b));  // the class is larger than the block
  arena_free(a);
}

TEST_F(ArenaTest, NewBlocksAreZeroEvenWhenReused) {
  laddr a = arena_alloc(64, BK_ARRAY);
  for (int i = 0; i < 16; i++) ASSERT_TRUE(arena_write32(a + 4 * i, -1));
  ASSERT_TRUE(arena_free(a));
  laddr b = arena_alloc(64, BK_ARRAY);
  for (int i = 0; i < 16; i++) EXPECT_EQ(arena_read32(b + 4 * i), 0);
  arena_free(b);
}

TEST_F(ArenaTest, ReadsOutsideLiveBlocksGiveZero) {
  // 12-byte blocks in 16-byte classes: the last 4 bytes of each class belong to no block
  laddr a = arena_alloc(12, BK_RAW);
  ASSERT_TRUE(arena_write32(a, 1234));
  ASSERT_TRUE(arena_write32(a + 8, 77));
  laddr freed = arena_alloc(12, BK_RAW);
  ASSERT_TRUE(arena_write32(freed, 99));
  ASSERT_TRUE(arena_free(freed));
  const laddr outside[] = {
      0,     1,      -1,     -2147483647 - 1, 2147483647, (laddr)ARENA_BASE,
      a + 9, a + 12, a + 15, freed,           freed + 4,  (laddr)(ARENA_BASE + (1u << 30) - 4)};
  for (laddr x : outside) {
    SCOPED_TRACE(x);
    EXPECT_EQ(arena_read32(x), 0);
    EXPECT_FALSE(arena_valid(x, 4, false));
  }
  const laddr outside8[] = {0, -1, a + 12, a + 15, freed, (laddr)ARENA_BASE};
  for (laddr x : outside8) EXPECT_EQ(arena_read8(x, true), 0) << x;
  EXPECT_EQ(arena_read32(a), 1234);
  EXPECT_EQ(arena_read32(a + 8), 77);
  EXPECT_EQ(arena_read8(a + 8, false), 77);
  arena_free(a);
}

TEST_F(ArenaTest, WritesCopiesAndFreesOutsideChangeNothing) {
  // 24-byte blocks in 32-byte classes: the last 8 bytes of each class belong to no block
  laddr a = arena_alloc(24, BK_RAW);
  laddr b = arena_alloc(24, BK_RAW);
  laddr ro = arena_alloc(24, BK_TEXT, false);
  for (int i = 0; i < 6; i++) {
    arena_write32(a + 4 * i, 100 + i);
    arena_write32(b + 4 * i, 200 + i);
  }
  uint8_t before_a[24], before_b[24], before_ro[24];
  memcpy(before_a, arena_ptr(a), 24);
  memcpy(before_b, arena_ptr(b), 24);
  memcpy(before_ro, arena_ptr(ro), 24);
  uint64_t live = arena_live_bytes();

  EXPECT_FALSE(arena_write32(a + 21, 5));  // straddles the end
  EXPECT_FALSE(arena_write32(0, 5));
  EXPECT_FALSE(arena_write8(a + 24, 5));
  EXPECT_FALSE(arena_write32(ro, 5));  // not writable
  EXPECT_FALSE(arena_write8(ro + 3, 5));

  struct Copy {
    laddr dst, src;
    uint64_t len;
  };
  const Copy copies[] = {
      {b, a, 25},      // longer than the source
      {b + 1, a, 24},  // runs past the end of the target
      {a, b + 22, 4},
      {0, a, 4},
      {a, 0, 4},
      {b, a, ~0ull},  // a huge length must not wrap around
      {b, a, (uint64_t)(int64_t)-5},
      {b, a, 1ull << 40},
      {ro, a, 4},  // target not writable
      {a + 8, a, 1ull << 32},
  };
  for (const Copy& c : copies) {
    SCOPED_TRACE(c.len);
    EXPECT_FALSE(arena_copy(c.dst, c.src, c.len));
  }
  EXPECT_FALSE(arena_valid(a, ~0ull, false));
  EXPECT_FALSE(arena_valid(a + 4, (uint64_t)-4, true));

  const laddr bad_frees[] = {0, 7, -1, a + 4, b + 23, a + 28, (laddr)ARENA_BASE, 2147483647};
  for (laddr x : bad_frees) EXPECT_FALSE(arena_free(x));
  EXPECT_EQ(arena_live_bytes(), live);

  EXPECT_EQ(memcmp(before_a, arena_ptr(a), 24), 0);
  EXPECT_EQ(memcmp(before_b, arena_ptr(b), 24), 0);
  EXPECT_EQ(memcmp(before_ro, arena_ptr(ro), 24), 0);

  EXPECT_TRUE(arena_copy(b, a, 24));
  EXPECT_EQ(arena_read32(b + 20), 105);
  EXPECT_TRUE(arena_copy(a + 4, a, 16));  // overlapping copy inside one block
  EXPECT_EQ(arena_read32(a + 4), 100);
  EXPECT_EQ(arena_read32(a + 16), 103);

  EXPECT_TRUE(arena_free(a));
  EXPECT_FALSE(arena_free(a));  // twice: nothing happens
  EXPECT_FALSE(arena_write32(a, 1));
  arena_free(b);
  arena_free(ro);
}

TEST_F(ArenaTest, OnlyMarkedLiveCodeItemsArePerformTargets) {
  laddr f = arena_alloc(64, BK_FUNCTION);
  laddr raw = arena_alloc(64, BK_RAW);
  arena_mark_code(f + 4, true);
  EXPECT_TRUE(arena_is_code(f + 4));
  const laddr not_code[] = {f, f + 8, raw, raw + 4, 0, -8, 2147483647, (laddr)ARENA_BASE};
  for (laddr x : not_code) EXPECT_FALSE(arena_is_code(x)) << x;
  ASSERT_TRUE(arena_free(f));
  EXPECT_FALSE(arena_is_code(f + 4));     // a freed function is no target
  laddr again = arena_alloc(64, BK_RAW);  // the same place reused for data
  EXPECT_FALSE(arena_is_code(f + 4));
  arena_mark_code(raw + 4, false);
  arena_free(again);
  arena_free(raw);
}

TEST_F(ArenaTest, ImpossibleSizesAreRefused) {
  EXPECT_EQ(arena_alloc(1ull << 40, BK_RAW), 0);
  EXPECT_EQ(arena_alloc(~0ull, BK_RAW), 0);
  laddr z = arena_alloc(0, BK_RAW);  // an empty request still gets a block
  EXPECT_NE(z, 0);
  arena_free(z);
}

}  // namespace
