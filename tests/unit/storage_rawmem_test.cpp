// Raw memory words: blocks, cells, bytes, texts and runs, all checked.
#include "tests/unit/fixture.h"
#include <cstring>

// Drives the raw memory words through the text stack and checks what they leave in the arena. The
// helpers push operands as decimal texts with the address on top, or with source, destination and
// count for run words, then call the word and pop what it left, so each helper hands the stack
// back as it found it. Where sign or exact bytes matter, the tests bypass the words and look
// through arena_read8, arena_read32 or arena_ptr.
class RawMemTest : public StorageTest {
 protected:
  // The word leaves the size text in place and puts the address above it, so the address is popped
  // first and the size checked and dropped after.
  int32_t getmem(int32_t n) {
    put({num(n)});
    SUPERLUCKgetmem();
    int32_t a = pop_int();
    EXPECT_EQ(top(), num(n));
    pop_drop();
    return a;
  }
  void poke(int32_t v, int32_t a) {
    put({num(v), num(a)});
    SUPERLUCKpoke();
  }
  std::string peek(int32_t a) {
    put({num(a)});
    SUPERLUCKpeek();
    std::string t = top();
    pop_drop();
    return t;
  }
  void bytepoke(int32_t v, int32_t a) {
    put({num(v), num(a)});
    SUPERLUCKsign_tobytemem();
  }
  std::string bytepeek(int32_t a) {
    put({num(a)});
    SUPERLUCKbytememsign_to();
    std::string t = top();
    pop_drop();
    return t;
  }
  // The zero check holds only if the text stack was empty before the call, so clear it first.
  void run3(wordfn w, int32_t s, int32_t d, int32_t n) {
    put({num(s), num(d), num(n)});
    w();
    EXPECT_EQ(morenow, 0);
  }
};

TEST_F(RawMemTest, BlockRoundTrip) {
  int32_t a = getmem(16);
  EXPECT_NE(a, 0);
  poke(7, a);
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(peek(a), "7");
  poke(-9, a + 12);
  EXPECT_EQ(peek(a + 12), "-9");
  put({"16", num(a)});
  SUPERLUCKfreemem();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(peek(a), "0") << "a freed block reads 0";
  poke(5, a);
  put({"16", num(a)});
  SUPERLUCKfreemem();  // double free: ignored
  int32_t b = getmem(16);
  poke(3, b);
  put({"16", num(a)});
  SUPERLUCKfreemem();
  // The arena may hand out the same address again. Then the free of a just above really released
  // b, and its value can't be expected to survive.
  if (b != a) { EXPECT_EQ(peek(b), "3"); }
}

TEST_F(RawMemTest, GetmemOfZeroOrLessNamesTheTextStackReadOnly) {
  put({"0"});
  SUPERLUCKgetmem();
  ASSERT_EQ(morenow, 2);
  // Index 0 of a text is its length, so this is the first character. The size became 4 for one
  // text on the stack; below, three texts give 12.
  EXPECT_EQ(strstk[1][1], '4');
  int32_t a = pop_int();
  EXPECT_NE(a, 0);
  lang_clear();
  put({"x", "y", "abc"});
  SUPERLUCKgetmem();
  EXPECT_EQ(pop_int(), a);
  EXPECT_EQ(texts(), Texts({"x", "y", "12"}));
  lang_clear();
  // What the address holds isn't assumed, only that the writes leave it alone.
  std::string before = peek(a);
  poke(12345, a);
  bytepoke(1, a);
  put({"hello", num(a)});
  SUPERLUCKputtext();
  EXPECT_EQ(peek(a), before);
  put({"8", num(a)});
  SUPERLUCKfreemem();
  put({"-4"});
  SUPERLUCKgetmem();
  EXPECT_EQ(pop_int(), a) << "never released";
}

TEST_F(RawMemTest, SizesTheArenaCannotHoldGiveZero) {
  EXPECT_EQ(getmem(2147483647), 0);
  EXPECT_EQ(getmem(1 << 30), 0);
}

// A stored byte keeps the low 8 bits: 300 - 256 gives 44, and 200 reads back signed as 200 - 256 =
// -56.
TEST_F(RawMemTest, BytesSignedAndUnsigned) {
  int32_t a = getmem(8);
  struct {
    int32_t in;
    const char* back;
  } cases[] = {{300, "44"}, {-1, "-1"}, {200, "-56"}, {127, "127"}, {128, "-128"}};
  for (auto& c : cases) {
    bytepoke(c.in, a);
    EXPECT_EQ(bytepeek(a), c.back) << c.in;
  }
  bytepoke(200, a);
  bytepoke(7, a + 1);
  int32_t d = getmem(16);
  // Widening is unsigned, so the byte 200 arrives as 200 here, though bytepeek would show -56.
  run3(SUPERLUCKbytes2nums, a, d, 2);
  EXPECT_EQ(peek(d), "200");
  EXPECT_EQ(peek(d + 4), "7");
  poke(256, d);
  poke(-1, d + 4);
  run3(SUPERLUCKnums2bytes, d, a, 2);
  EXPECT_EQ(arena_read8(a, false), 0);
  EXPECT_EQ(arena_read8(a + 1, false), 255);
}

TEST_F(RawMemTest, TextsInMemory) {
  int32_t a = getmem(300);
  // The 0x55 pattern makes bytes that a word didn't write recognisable.
  memset(arena_ptr(a), 0x55, 300);
  put({"", num(a)});
  SUPERLUCKputtext();
  EXPECT_EQ(arena_read8(a, false), 0);
  EXPECT_EQ(arena_read8(a + 1, false), 0x55) << "the empty text writes one byte";
  put({num(a)});
  SUPERLUCKgettext();
  EXPECT_EQ(texts(), Texts({""}));
  lang_clear();
  std::string t(255, 'k');
  // A distinct last character shows up a text cut by one.
  t[254] = '!';
  put({t, num(a)});
  SUPERLUCKputtext();
  EXPECT_EQ(arena_read8(a + 256, false), 0x55) << "256 bytes written";
  put({num(a)});
  SUPERLUCKgettext();
  EXPECT_EQ(texts(), Texts({t}));
  lang_clear();
  // a text that would leave the block is refused; one whose length passes the end reads empty
  int32_t small = getmem(4);
  // Text "abcd" needs a length byte and 4 characters, 5 bytes in a block of 4.
  poke(0x01020304, small);
  put({"abcd", num(small)});
  SUPERLUCKputtext();
  EXPECT_EQ(peek(small), num(0x01020304));
  bytepoke(200, small);
  put({num(small)});
  SUPERLUCKgettext();
  EXPECT_EQ(texts(), Texts({""}));
}

TEST_F(RawMemTest, CellRunsCopyOneCellAtATime) {
  int32_t a = getmem(64);
  auto fill = [&](std::vector<int32_t> v) {
    memset(arena_ptr(a), 0, 64);
    for (size_t i = 0; i < v.size(); i++) arena_write32(a + 4 * (int32_t)i, v[i]);
  };
  auto cells = [&](int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; i++) v.push_back(arena_read32(a + 4 * i));
    return v;
  };
  // Positions are cell numbers in a block of 16 cells. From 0 to 1 with count 3, copynums starts
  // at the lowest cell, so each copy reads the 1 just written, while copynumshigh starts at the
  // highest and reads cells not yet overwritten. The last row would end at cell 16, one past cell
  // 15.
  struct {
    wordfn w;
    int from, to, count;
    std::vector<int32_t> after;
  } cases[] = {
      {SUPERLUCKcopynums, 0, 1, 3, {1, 1, 1, 1, 5}},      // up with copynums smears
      {SUPERLUCKcopynumshigh, 0, 1, 3, {1, 1, 2, 3, 5}},  // copynumshigh moves up cleanly
      {SUPERLUCKcopynums, 1, 0, 3, {2, 3, 4, 4, 5}},      // down with copynums moves cleanly
      {SUPERLUCKcopynumshigh, 1, 0, 3, {4, 4, 4, 4, 5}},  // down with copynumshigh smears
      {SUPERLUCKcopynums, 0, 2, 0, {1, 2, 3, 4, 5}},     {SUPERLUCKcopynums, 0, 2, -3, {1, 2, 3, 4, 5}},
      {SUPERLUCKcopynums, 0, 10, 7, {1, 2, 3, 4, 5}},  // the run would pass the end: nothing
  };
  for (auto& c : cases) {
    fill({1, 2, 3, 4, 5});
    run3(c.w, a + 4 * c.from, a + 4 * c.to, c.count);
    EXPECT_EQ(cells(5), c.after) << c.from << "->" << c.to << " x" << c.count;
  }
}

TEST_F(RawMemTest, GuardsAndWildAddresses) {
  put({"7"});
  SUPERLUCKpoke();
  SUPERLUCKfreemem();
  SUPERLUCKputtext();
  EXPECT_EQ(texts(), Texts({"7"}));
  lang_clear();
  put({"1", "2"});
  SUPERLUCKcopynums();
  EXPECT_EQ(texts(), Texts({"1", "2"}));
  lang_clear();

  // code items, function blocks and unknown numbers: reads 0 and nothing changes
  laddr entry = dict_entry_addr(3);
  int32_t w0 = arena_read32(entry);
  int32_t a = getmem(16);
  poke(11, a);
  for (int32_t x : {0, 1, -1, 99999, (int32_t)ARENA_BASE, entry, (int32_t)0x7ffffff0}) {
    poke(1, x);
    bytepoke(1, x);
    put({"zz", num(x)});
    SUPERLUCKputtext();
    // The source is a valid block, so only the destination can make the word refuse.
    run3(SUPERLUCKcopynums, a, x, 1);
    run3(SUPERLUCKbytes2nums, a, x, 1);
    run3(SUPERLUCKnums2bytes, a, x, 1);
    put({"16", num(x)});
    SUPERLUCKfreemem();
    if (x != entry) {
      EXPECT_EQ(peek(x), "0");
      EXPECT_EQ(bytepeek(x), "0");
      put({num(x)});
      SUPERLUCKgettext();
      EXPECT_EQ(top(), "");
      pop_drop();
    }
    // Refused words must still take their operands.
    EXPECT_EQ(morenow, 0);
  }
  EXPECT_EQ(arena_read32(entry), w0);
  EXPECT_EQ(peek(a), "11");
  // freemem does not release an integer array
  put({"3"});
  SUPERLUCKsignarray_make();
  int32_t h = pop_int();
  put({"16", num(h)});
  SUPERLUCKfreemem();
  EXPECT_EQ(peek(h), "3");
}
