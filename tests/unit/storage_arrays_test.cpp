// Integer arrays by handle.
#include "tests/unit/fixture.h"
#include "dos/console.h"

// Exercises the words that make, fill, change, print and free integer arrays kept in the arena. A
// test puts operands on the text stack, calls a word directly, then compares the texts left over
// or reads the arena cells itself. A handle is the address of the array's count cell, and element
// i lies at handle + 4 * i. Texts left by one step stay for the next, so the tests pop them or
// call lang_clear() before comparing the whole stack again.
class ArraysTest : public StorageTest {
 protected:
  int32_t make(const std::vector<int32_t>& v) {
    put({num((int32_t)v.size())});
    SUPERLUCKsignarray_make();
    int32_t h = pop_int();
    for (size_t i = 0; i < v.size(); i++) arena_write32(h + 4 * (int32_t)(i + 1), v[i]);
    return h;
  }
  // Takes the count cell at its word and never asks for the block's size, so after a raised count
  // the result also covers cells outside the array.
  std::vector<int32_t> elems(int32_t h) {
    std::vector<int32_t> v;
    int32_t n = arena_read32(h);
    for (int32_t i = 1; i <= n; i++) v.push_back(arena_read32(h + 4 * i));
    return v;
  }
  std::string see(int32_t h) {
    // Text still buffered from earlier steps must go out before the capture starts, or it would
    // count as this word's output; the second flush hands over the word's own text before it is
    // collected.
    con_flush();
    testing::internal::CaptureStdout();
    put({num(h)});
    SUPERLUCK_pct_see();
    con_flush();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(ArraysTest, MakeLengthAndSee) {
  int32_t h = make({0, 0, 0});
  BlockInfo b;
  ASSERT_TRUE(arena_find(h, &b));
  EXPECT_EQ(b.kind, BK_ARRAY);
  // One count cell, three elements and three spare cells: 7 * 4 = 28 bytes.
  EXPECT_EQ(b.size, 4u * 3 + 16);
  put({num(h)});
  SUPERLUCK_pct_length();
  EXPECT_EQ(texts(), Texts({"3"}));
  lang_clear();
  EXPECT_EQ(see(h), "0, 0, 0\n");
  EXPECT_EQ(morenow, 0);
  int32_t e = make({});
  EXPECT_EQ(see(e), "") << "count 0 prints nothing, not even the new line";
  EXPECT_EQ(see(12345), "");
  EXPECT_EQ(see(make({-5, 2147483647})), "-5, 2147483647\n");
  // The size 4 * n + 16 is still 4 bytes at -3, room for the count alone, and reaches 0 at -4.
  put({"-9"});
  SUPERLUCKsignarray_make();
  EXPECT_EQ(texts(), Texts({"0"})) << "a size below -3 gives no block";
}

TEST_F(ArraysTest, TransformsInPlace) {
  // Division truncates toward zero and the remainder keeps the dividend's sign: -7 by 2 gives -3
  // and -1. Divisor 0 leaves the elements alone in factordiv and zeroes them in factormod. The
  // smallest integer divided by -1 has no 32-bit quotient, and the plain C++ operators are
  // undefined there, so it needs its own rows. Sums and products wrap: 65536 * 65536 is 2^32,
  // which leaves 0.
  struct {
    std::vector<int32_t> in;
    std::vector<std::string> ops;
    wordfn w;
    std::vector<int32_t> out;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {}, SUPERLUCK_pct_reverse, {5, 4, 3, 2, 1}},
      {{1, 2, 3, 4}, {}, SUPERLUCK_pct_reverse, {4, 3, 2, 1}},
      {{9}, {}, SUPERLUCK_pct_reverse, {9}},
      {{4, 5, 6}, {}, SUPERLUCK_pct_empty, {0, 0, 0}},
      {{-7, 7}, {"2"}, SUPERLUCK_pct_factordiv, {-3, 3}},
      {{-7, 7}, {"2"}, SUPERLUCK_pct_factormod, {-1, 1}},
      {{7}, {"-3"}, SUPERLUCK_pct_factormod, {1}},
      {{-7, 7}, {"0"}, SUPERLUCK_pct_factordiv, {-7, 7}},
      {{-7, 7}, {"0"}, SUPERLUCK_pct_factormod, {0, 0}},
      {{-2147483647 - 1}, {"-1"}, SUPERLUCK_pct_factordiv, {-2147483647 - 1}},
      {{-2147483647 - 1}, {"-1"}, SUPERLUCK_pct_factormod, {0}},
      {{2147483647}, {"1"}, SUPERLUCK_pct_factoradd, {-2147483647 - 1}},
      {{5, -5}, {"3"}, SUPERLUCK_pct_factorsub, {2, -8}},
      {{65536, 3}, {"65536"}, SUPERLUCK_pct_factormul, {0, 196608}},
  };
  for (auto& c : cases) {
    lang_clear();
    int32_t h = make(c.in);
    put(c.ops);
    put({num(h)});  // the handle is the top operand of these words
    c.w();
    EXPECT_EQ(morenow, 0);
    EXPECT_EQ(elems(h), c.out);
  }
  int32_t h = make({4, 5, 6});
  put({num(h), "5"});  // %levelbeneath: handle below the level
  SUPERLUCK_pct_levelbeneath();
  EXPECT_EQ(elems(h), std::vector<int32_t>({0, 5, 6}));
}

TEST_F(ArraysTest, GetPutSwitch) {
  int32_t h = make({10, 20, 30, 40, 50});
  put({"0", num(h)});
  SUPERLUCK_pct_get();
  put({"3", num(h)});
  SUPERLUCK_pct_get();
  put({"6", num(h)});
  SUPERLUCK_pct_get();
  put({"-1", num(h)});
  SUPERLUCK_pct_get();
  EXPECT_EQ(texts(), Texts({"5", "30", "0", "0"}));
  lang_clear();
  // Index 0 is the count cell, so storing 2 there shortens the array while elements 3 to 5 keep
  // their values; storing 5 again brings them back.
  put({"2", "0", num(h)});
  SUPERLUCK_pct_put();
  EXPECT_EQ(see(h), "10, 20\n");
  put({"5", "0", num(h)});
  SUPERLUCK_pct_put();
  put({"1", "4", num(h)});
  SUPERLUCK_pct_switch();
  EXPECT_EQ(elems(h), std::vector<int32_t>({40, 20, 30, 10, 50}));
  put({"2", "2", num(h)});
  SUPERLUCK_pct_switch();
  put({"1", "9", num(h)});  // outside: nothing
  SUPERLUCK_pct_switch();
  EXPECT_EQ(elems(h), std::vector<int32_t>({40, 20, 30, 10, 50}));

  int32_t g = make({1, 2});
  // The swap happens only if the element at the first index is greater than the one at the second:
  // 2, 1 turns {1, 2} into {2, 1}, and the repeat finds 1 > 2 false.
  put({"2", "1", num(g)});
  SUPERLUCK_pct_gtswitch();
  EXPECT_EQ(elems(g), std::vector<int32_t>({2, 1}));
  put({"2", "1", num(g)});
  SUPERLUCK_pct_gtswitch();
  EXPECT_EQ(elems(g), std::vector<int32_t>({2, 1}));
  put({"1", "2", num(g)});
  SUPERLUCK_pct_gtswitch();
  EXPECT_EQ(elems(g), std::vector<int32_t>({1, 2})) << "element 2 was less than element 1";
  put({"1", "2", num(g)});
  SUPERLUCK_pct_gtswitch();
  EXPECT_EQ(elems(g), std::vector<int32_t>({1, 2}));

  // a count raised above the block walks only what is there
  put({"1000", "0", num(g)});
  SUPERLUCK_pct_put();
  put({"1", num(g)});
  SUPERLUCK_pct_factoradd();
  EXPECT_EQ(elems(g).size(), 1000u);
  EXPECT_EQ(see(g), "2, 3, 1, 1, 1\n") << "elements 1..5 lie in the block of 2 + 4 cells";
}

TEST_F(ArraysTest, RandomFills) {
  put({"10", "1"});
  SUPERLUCK_pct_rffg();
  int32_t h = pop_int();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(elems(h), std::vector<int32_t>(10, 1));
  for (const char* max : {"0", "-5"}) {
    put({"10", max});
    SUPERLUCK_pct_rffg();
    EXPECT_EQ(elems(pop_int()), std::vector<int32_t>(10, 0));
  }
  put({num(h), "6"});
  SUPERLUCK_pct_newrffg();
  for (int32_t v : elems(h)) EXPECT_TRUE(v >= 1 && v <= 6) << v;
  // Reversed bounds are legal input. Counting the span as hi - lo + 1, 5..4 has span 0 and must
  // give 5 alone, while 10..7 has span -2 and may give 10 or 11.
  struct {
    const char* lo;
    const char* hi;
    int32_t min, max;
  } ranges[] = {
      {"3", "3", 3, 3}, {"1", "6", 1, 6}, {"5", "4", 5, 5}, {"-3", "-1", -3, -1}, {"10", "7", 10, 11},
  };
  for (auto& r : ranges) {
    put({num(h), r.lo, r.hi});
    SUPERLUCK_pct_rffgrange();
    EXPECT_EQ(morenow, 0);
    for (int32_t v : elems(h)) EXPECT_TRUE(v >= r.min && v <= r.max) << r.lo << ".." << r.hi << ": " << v;
  }
  // In 32 bits 4 * 2147483647 + 16 would wrap to 12, a size that looks easy to satisfy, so this
  // also catches a size computed too narrowly.
  put({"2147483647", "1"});
  SUPERLUCK_pct_rffg();
  EXPECT_EQ(texts(), Texts({"0"})) << "a size the arena cannot hold";
}

TEST_F(ArraysTest, TooFewTextsChangeNothing) {
  struct {
    wordfn w;
    int needs;
  } words[] = {
      {SUPERLUCKsignarray_make, 1}, {SUPERLUCK_pct_rffg, 2},      {SUPERLUCK_pct_newrffg, 2},
      {SUPERLUCK_pct_rffgrange, 3}, {SUPERLUCK_pct_empty, 1},     {SUPERLUCK_pct_levelbeneath, 2},
      {SUPERLUCK_pct_reverse, 1},   {SUPERLUCK_pct_factoradd, 2}, {SUPERLUCK_pct_factordiv, 2},
      {SUPERLUCK_pct_length, 1},    {SUPERLUCK_pct_get, 2},       {SUPERLUCK_pct_put, 3},
      {SUPERLUCK_pct_switch, 3},    {SUPERLUCK_pct_gtswitch, 3},  {SUPERLUCK_pct_see, 1},
      {SUPERLUCK_pct_free, 1},
  };
  for (auto& c : words) {
    int32_t h = make({1, 2});
    Texts in;
    // One text fewer than the word needs, with a real handle on top: a word that went ahead
    // without counting its operands would find an array to damage.
    for (int i = 1; i < c.needs; i++) in.push_back(i == c.needs - 1 ? num(h) : "1");
    EXPECT_EQ(run(c.w, in), in);
    EXPECT_EQ(elems(h), std::vector<int32_t>({1, 2}));
  }
}

TEST_F(ArraysTest, FreeAndWildHandles) {
  int32_t h = make({1, 2, 3});
  put({num(h)});
  SUPERLUCK_pct_free();
  EXPECT_FALSE(arena_find(h, nullptr));
  put({num(h)});
  SUPERLUCK_pct_free();  // double free: ignored
  laddr entry = dict_entry_addr(7);
  int32_t w1 = arena_read32(entry + 4);
  // In turn: zero, an unaligned low address, the freed handle, a dictionary entry and an address
  // near the top of the 32-bit range. Index 1 of the entry is the cell saved in w1, so a put that
  // got through would show there.
  for (int32_t x : {0, 3, h, entry, (int32_t)0x7fffff00}) {
    put({"1", num(x)});
    SUPERLUCK_pct_factoradd();
    put({"9", "1", num(x)});
    SUPERLUCK_pct_put();
    put({num(x)});
    SUPERLUCK_pct_reverse();
    put({num(x)});
    SUPERLUCK_pct_empty();
    put({num(x), "5"});
    SUPERLUCK_pct_newrffg();
    put({num(x)});
    SUPERLUCK_pct_free();
    EXPECT_EQ(morenow, 0);
    // What get and length answer for a dictionary entry is left open; only writes to it are ruled
    // out.
    if (x != entry) {
      put({"1", num(x)});
      SUPERLUCK_pct_get();
      put({num(x)});
      SUPERLUCK_pct_length();
      EXPECT_EQ(texts(), Texts({"0", "0"}));
      lang_clear();
    }
  }
  EXPECT_EQ(arena_read32(entry + 4), w1);
  EXPECT_TRUE(arena_is_code(entry));
}
