// Shuffles and copies, positional words, moves between stacks, and the
// simple and var stack arithmetic.
#include "tests/unit/fixture.h"
#include <cmath>
#include "core/arena.h"

// Runs the words that shuffle, copy, pick, move and calculate on the text, simple, var, rich and
// return stacks, and compares the stacks afterwards. Table cases go through check_simple,
// check_vars or the fixture's check_cases; longer scenes call words one after another, each step
// working on what the last one left. The stacks are shared globals, so a scene starts with
// lang_clear, and values set by hand on the return stack are put back at the end. Stack contents
// are written bottom first.
#define W(f) #f, SUPERLUCK##f

using Ints = std::vector<int32_t>;

// Items live in cells 1 to simplestkptr, so the pointer is both the count and the index of the
// top; 0 gives an empty list.
static Ints simple() { return Ints(simplestk + 1, simplestk + 1 + simplestkptr); }
static Ints vars() { return Ints(varstk + 1, varstk + 1 + varstkptr); }

static void put_simple(const Ints& v) {
  for (int32_t x : v) push_simple(x);
}
static void put_var(const Ints& v) {
  for (int32_t x : v) push_var(x);
}

// A word's effect on the simple or the var stack.
struct IntCase {
  const char* name;
  wordfn w;
  Ints in, out;
};

// Clearing before each case keeps leftovers of one word away from the next. Only the simple stack
// is compared, so a side effect on another stack goes unnoticed here.
static void check_simple(const std::vector<IntCase>& cases) {
  for (const auto& c : cases) {
    lang_clear();
    put_simple(c.in);
    c.w();
    EXPECT_EQ(simple(), c.out) << c.name;
  }
}

static void check_vars(const std::vector<IntCase>& cases) {
  for (const auto& c : cases) {
    lang_clear();
    put_var(c.in);
    c.w();
    EXPECT_EQ(vars(), c.out) << c.name;
  }
}

TEST_F(NumbersTest, TextShufflesAndCopies) {
  // Words that reach down need the full depth: nirvana copies the eighth text from the top, so
  // eight texts give a ninth, while seven stay as they are.
  check_cases({
      {W(rm), {"a", "b"}, {"a"}},
      {W(switch), {"1", "2", "3"}, {"1", "3", "2"}},
      {W(angel), {"1", "2", "3"}, {"2", "3", "1"}},
      {W(bridge), {"7", "8"}, {"7", "8", "7"}},
      {W(tantra), {"a", "b", "c"}, {"a", "b", "c", "a"}},
      {W(nirvana), {"1", "2", "3", "4", "5", "6", "7", "8"}, {"1", "2", "3", "4", "5", "6", "7", "8", "1"}},
      {W(one), {""}, {"", ""}},
      {W(two), {"a", "b"}, {"a", "b", "a", "b"}},
      {W(three), {"a", "b", "c"}, {"a", "b", "c", "a", "b", "c"}},
      {W(six), {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6", "1", "2", "3", "4", "5", "6"}},
      // too few items: nothing changes
      {W(rm), {}, {}},
      {W(two), {"a"}, {"a"}},
      {W(angel), {"a", "b"}, {"a", "b"}},
      {W(nirvana), {"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "6", "7"}},
      {W(six), {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
  });
  // a copy is a separate block, a 255-character text is copied whole
  std::string big(255, 'q');
  lang_clear();
  put({big});
  SUPERLUCKone();
  ASSERT_EQ(morenow, 2);
  // The copy needs its own block because rm releases the top one; with a shared block the
  // remaining entry would point to released memory.
  EXPECT_NE(strstk[1], strstk[2]);
  SUPERLUCKrm();
  EXPECT_EQ(texts(), Texts{big});
  // rmgently drops without releasing
  lang_clear();
  put({"keep"});
  ctext t = strstk[1];
  SUPERLUCKrmgently();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(memcmp(t, "\4keep", 5), 0);
  // After rmgently no stack entry names the block, so the pointer saved beforehand is the only way
  // left to release it.
  ct_free(t);
}

TEST_F(NumbersTest, NumberStackShufflesAndCopies) {
  std::vector<IntCase> sc = {
      {W(rms), {1, 2}, {1}},
      {W(switchs), {1, 2}, {2, 1}},
      {W(angels), {1, 2, 3}, {2, 3, 1}},
      {W(bridges), {7, 8}, {7, 8, 7}},
      {W(yantras), {1, 2, 3, 4}, {1, 2, 3, 4, 1}},
      {W(twos), {1, 2}, {1, 2, 1, 2}},
      {W(fours), {1, 2, 3, 4}, {1, 2, 3, 4, 1, 2, 3, 4}},
      {W(ones), {}, {}},
      {W(mantras), {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  check_simple(sc);
  std::vector<IntCase> vc = {
      {W(rmv), {1, 2}, {1}},
      {W(switchv), {1, 2}, {2, 1}},
      {W(angelv), {1, 2}, {1, 2}},
      {W(angelv), {1, 2, 3}, {2, 3, 1}},
      {W(purushav), {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 1}},
      {W(threev), {5, 6, 7}, {5, 6, 7, 5, 6, 7}},
      {W(sixv), {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
  };
  check_vars(vc);
  // rich items are copied bit for bit
  lang_clear();
  push_rich(-0.0);
  push_rich(std::nan("7"));
  SUPERLUCKswitchr();
  SUPERLUCKoner();
  // The stack now holds NaN, -0.0, -0.0: switchr swapped the two items and oner doubled the new
  // top.
  ASSERT_EQ(richstkptr, 3);
  EXPECT_TRUE(std::signbit(richstk[3]) && richstk[3] == 0);
  EXPECT_TRUE(std::isnan(richstk[1]));
  uint64_t b1, b0;
  double n7 = std::nan("7");
  // NaN compares unequal even to itself, so the raw 64 bits are compared. The payload 7 would
  // reveal a copy that turned it into some other NaN.
  memcpy(&b1, &richstk[1], 8);
  memcpy(&b0, &n7, 8);
  EXPECT_EQ(b1, b0);
  lang_clear();
  // Five items are one short of what sixr needs.
  for (int i = 0; i < 5; i++) push_rich(i);
  SUPERLUCKsixr();
  EXPECT_EQ(richstkptr, 5);
  // freshsimple empties the simple stack but keeps the cells
  lang_clear();
  put_simple({4, 5});
  SUPERLUCKfreshsimple();
  EXPECT_EQ(simplestkptr, 0);
  EXPECT_EQ(simplestk[2], 5);
  // The old 4 and 5 still lie above the pointer; ones must go by the pointer and not take them for
  // items.
  SUPERLUCKones();
  EXPECT_EQ(simplestkptr, 0);
}

TEST_F(NumbersTest, PositionalTextWords) {
  // The number on top is taken off first, and 1 then means the text beneath it. With "a", "b"
  // below, 2 reaches "a", while 3, 0, -1 and an empty text name nothing: the number is gone and
  // the rest stays. A number with no text beneath it is left where it is.
  check_cases({
      {W(pick), {"a", "b", "1"}, {"a", "b", "b"}},
      {W(pick), {"a", "b", "2"}, {"a", "b", "a"}},
      {W(pick), {"a", "b", "3"}, {"a", "b"}},
      {W(pick), {"a", "b", "0"}, {"a", "b"}},
      {W(pick), {"a", "b", "-1"}, {"a", "b"}},
      {W(pick), {"a", "b", ""}, {"a", "b"}},
      {W(pick), {"a", "b", "2abc"}, {"a", "b", "a"}},
      {W(pick), {"1"}, {"1"}},
      {W(select), {"a", "b", "2"}, {"b", "a"}},
      {W(select), {"a", "b", "c", "3"}, {"b", "c", "a"}},
      {W(select), {"a", "b", "1"}, {"a", "b"}},
      {W(remove), {"a", "b", "1"}, {"a"}},
      {W(remove), {"a", "b", "c", "2"}, {"a", "c"}},
      {W(remove), {"a", "b", "9"}, {"a", "b"}},
      {W(severalrm), {"a", "b", "c", "2"}, {"a"}},
      {W(severalrm), {"a", "b", "2"}, {}},
      {W(severalrm), {"a", "b", "3"}, {"a", "b"}},
      {W(severalrm), {"2"}, {"2"}},
  });
}

TEST_F(NumbersTest, PositionalTwins) {
  // simple stack
  lang_clear();
  // The positions come from the text stack, the items from the simple stack. Each step builds on
  // the last: 3 copies the 10 at the bottom to the top, 4 moves the bottom 10 up, 2 removes the
  // item under the top, and 7 is out of range, so only the number is used up.
  put_simple({10, 20, 30});
  put({"3"});
  SUPERLUCKpicks();
  EXPECT_EQ(simple(), (Ints{10, 20, 30, 10}));
  put({"4"});
  SUPERLUCKselects();
  EXPECT_EQ(simple(), (Ints{20, 30, 10, 10}));
  put({"2"});
  SUPERLUCKremoves();
  EXPECT_EQ(simple(), (Ints{20, 30, 10}));
  put({"7"});
  SUPERLUCKremoves();
  EXPECT_EQ(simple(), (Ints{20, 30, 10}));
  EXPECT_EQ(morenow, 0);
  // var stack
  lang_clear();
  // Traced: pickv with 2 gives 1 2 3 2, selectv with 4 gives 2 3 2 1, and removev with 1 drops the
  // top.
  put_var({1, 2, 3});
  put({"2"});
  SUPERLUCKpickv();
  put({"4"});
  SUPERLUCKselectv();
  put({"1"});
  SUPERLUCKremovev();
  EXPECT_EQ(vars(), (Ints{2, 3, 2}));
  // rich stack: pickr and remover take n on an empty stack, selectr leaves it
  lang_clear();
  put({"1"});
  SUPERLUCKpickr();
  EXPECT_EQ(morenow, 0);
  put({"1"});
  SUPERLUCKremover();
  EXPECT_EQ(morenow, 0);
  put({"1"});
  SUPERLUCKselectr();
  EXPECT_EQ(texts(), Texts{"1"});
  lang_clear();
  push_rich(1.5);
  push_rich(2.5);
  put({"2"});
  SUPERLUCKselectr();
  EXPECT_EQ(richstk[1], 2.5);
  EXPECT_EQ(richstk[2], 1.5);
  put({"1"});
  SUPERLUCKpickr();
  EXPECT_EQ(richstkptr, 3);
  put({"3"});
  SUPERLUCKremover();
  EXPECT_EQ(richstkptr, 2);
  EXPECT_EQ(richstk[1], 1.5);
}

TEST_F(NumbersTest, MovesBetweenStacks) {
  lang_clear();
  for (double d : {2.9, -2.9, 1e10, std::nan("")}) push_rich(d);
  SUPERLUCKrichtosimple();
  SUPERLUCKrichtosimple();
  SUPERLUCKrichtovar();
  SUPERLUCKrichtovar();
  EXPECT_EQ(simple(), (Ints{INT32_MIN, INT32_MIN}));
  EXPECT_EQ(vars(), (Ints{-2, 2}));
  EXPECT_EQ(richstkptr, 0);

  for (double d : {0.1, 2.0, 1e20, 1.0 / 3}) {
    lang_clear();
    push_rich(d);
    SUPERLUCKrichtostk();
    EXPECT_EQ(richstkptr, 0);
    ASSERT_EQ(morenow, 1);
  }
  check_cases({
      {W(stktorich), {"-12", "2.5"}, {"-12"}},
  });
  EXPECT_EQ(richstk[1], 2.5);
  lang_clear();
  push_rich(1.0 / 3);
  SUPERLUCKrichtostk();
  EXPECT_EQ(texts(), Texts{"0.333333333333"});
  lang_clear();
  push_rich(1e20);
  SUPERLUCKrichtostk();
  EXPECT_EQ(texts(), Texts{"1e+20"});

  lang_clear();
  push_var(-5);
  SUPERLUCKvartostk();
  push_var(6);
  SUPERLUCKgetv();
  EXPECT_EQ(texts(), (Texts{"-5", "6"}));
  EXPECT_EQ(varstkptr, 0);
  put({"-12"});
  SUPERLUCKstktovar();
  put({"3"});
  SUPERLUCK_gt_gt_v();
  put({"4x"});
  SUPERLUCK_amp();
  EXPECT_EQ(vars(), (Ints{-12, 3, 4}));
  EXPECT_EQ(texts(), (Texts{"-5", "6"}));

  lang_clear();
  put({"7"});
  SUPERLUCKpushv1_signdotdot_v11();
  EXPECT_EQ(vars(), Ints(11, 7));
  EXPECT_EQ(morenow, 0);

  lang_clear();
  for (int32_t v : {INT32_MIN, -1, 0, 123456789, INT32_MAX}) {
    push_simple(v);
    SUPERLUCKsimpletorich();
    SUPERLUCKrichtosimple();
    EXPECT_EQ(simple(), Ints{v});
    SUPERLUCKsimpletovar();
    SUPERLUCKvartorich();
    SUPERLUCKrichtovar();
    SUPERLUCKvartosimple();
    EXPECT_EQ(simple(), Ints{v});
    simplestkptr = 0;
  }
  // missing operands change nothing
  lang_clear();
  for (wordfn w :
       {SUPERLUCKsimpletovar, SUPERLUCKvartosimple, SUPERLUCKsimpletorich, SUPERLUCKvartorich,
        SUPERLUCKrichtosimple, SUPERLUCKrichtovar, SUPERLUCKrichtostk, SUPERLUCKstktorich, SUPERLUCKvartostk,
        SUPERLUCKstktovar, SUPERLUCKpushv1_signdotdot_v11, SUPERLUCKsimpletoreturn})
    w();
  EXPECT_EQ(morenow + richstkptr + varstkptr + simplestkptr, 0);
  EXPECT_EQ(returnstackptr, 1);
}

TEST_F(NumbersTest, ReturnStackMoves) {
  // at the prompt: simpletoreturn takes the simple top, returntosimple moves the base
  lang_clear();
  // 4242 marks the base entry so that it can be recognised when returntosimple moves it. With the
  // pointer at 1, simpletoreturn accepts 99 although it is no cell address.
  returnstack[1] = 4242;
  push_simple(99);
  SUPERLUCKsimpletoreturn();
  EXPECT_EQ(simplestkptr, 0);
  EXPECT_EQ(returnstackptr, 2);
  EXPECT_EQ(returnstack[2], 99);
  returnstackptr = 1;
  SUPERLUCKreturntosimple();
  EXPECT_EQ(returnstackptr, 0);
  EXPECT_EQ(simple(), Ints{4242});
  // inside a walk a value that names no cell is refused with the reset
  lang_clear();
  returnstackptr = 2;
  // 7 is the value refused; 12345 lies beneath it to show that the reset empties the whole simple
  // stack.
  push_simple(12345);
  push_simple(7);
  SUPERLUCKsimpletoreturn();
  EXPECT_EQ(returnstackptr, 1);
  EXPECT_EQ(simplestkptr, 0);
  // a cell of a live function is accepted
  laddr f = arena_alloc(64, BK_FUNCTION);
  ASSERT_NE(f, 0);
  lang_clear();
  returnstackptr = 2;
  returnstack[2] = f + 8;
  // f + 12 lies on the four-byte grid inside the 64-byte block, with more cells behind it, so it
  // passes where f + 13 and f + 60 do not.
  push_simple(f + 12);
  SUPERLUCKsimpletoreturn();
  EXPECT_EQ(returnstackptr, 3);
  EXPECT_EQ(returnstack[3], f + 12);
  SUPERLUCKreturntosimple();
  EXPECT_EQ(returnstackptr, 2);
  EXPECT_EQ(simple(), Ints{f + 12});
  // a cell address off the cell grid, or the last cell of a block, is refused
  for (laddr bad : {f + 13, f + 60, f}) {
    // A refusal resets the stacks, so each address gets a fresh setup with the pointer at 2. The
    // start of the block, f, is refused as well.
    lang_clear();
    returnstackptr = 2;
    push_simple(bad);
    SUPERLUCKsimpletoreturn();
    EXPECT_EQ(returnstackptr, 1) << bad - f;
  }
  // The block is released only after the last check, since the addresses tested must belong to a
  // live function.
  arena_free(f);
  // the finish body is a place to go on as well
  lang_clear();
  returnstackptr = 2;
  push_simple(a_finishfunction - 4);
  SUPERLUCKsimpletoreturn();
  EXPECT_EQ(returnstackptr, 3);
  // rme: the own entry replaces the caller's
  lang_clear();
  returnstackptr = 3;
  returnstack[2] = 111;
  returnstack[3] = 222;
  // 222 moves from cell 3 down to cell 2 over 111, and performingaddress is set to
  // a_finishfunction.
  SUPERLUCKrme();
  EXPECT_EQ(returnstackptr, 2);
  EXPECT_EQ(returnstack[2], 222);
  EXPECT_EQ(performingaddress, a_finishfunction);
  // Both globals go back to their idle values so that later tests do not start inside a walk.
  performingaddress = 0;
  returnstackptr = 1;
}

TEST_F(NumbersTest, SimpleAndVarArithmetic) {
  std::vector<IntCase> sc = {
      {W(adds), {2147483647, 1}, {INT32_MIN}},
      {W(squares), {65536}, {0}},
      {W(subs), {10, 3}, {-7}},
      {W(divs), {2, 7}, {3}},
      {W(divs), {0, 7}, {7}},
      {W(divs), {4, -7}, {-1}},
      {W(divs), {-1, INT32_MIN}, {INT32_MIN}},
      {W(mods), {7, 2}, {1}},
      {W(mods), {-7, 2}, {-1}},
      {W(mods), {7, 0}, {0}},
      {W(mods), {INT32_MIN, -1}, {0}},
      {W(muls), {-3, 5}, {-15}},
      {W(bitslefts), {1, 33}, {2}},
      {W(bitslefts), {1, 32}, {1}},
      {W(bitsrights), {-8, 1}, {-4}},
      {W(incs), {5}, {6}},
      {W(inc4s), {5}, {9}},
      {W(decs), {INT32_MIN}, {INT32_MAX}},
      {W(dec4s), {5}, {1}},
      {W(twices), {-4}, {-8}},
      {W(hundreths), {3}, {300}},
      {W(negates), {5}, {-5}},
      {W(negates), {}, {}},
      {W(abss), {INT32_MIN}, {INT32_MIN}},
      {W(abss), {-3}, {3}},
      {W(adds), {5}, {5}},
      {W(subs), {}, {}},
      {W(simpleaddsub), {7, 6, 5, 4, 3, 2, 1}, {2, 6, 4, 4, 3, 2, 1}},
      {W(simpleaddsub), {6, 5, 4, 3, 2, 1}, {6, 5, 4, 3, 2, 1}},
      {W(simplemul), {0, 6, 5, 4, 3, 2, 1}, {15, 6, 5, 4, 3, 2, 1}},
      {W(simpleaddadd), {0, 5, 4, 3, 2, 1}, {15, 5, 4, 3, 2, 1}},
      {W(simplesubs), {7, 6, 5, 4, 3, 2, 1, 100}, {7, 6, 86, 4, 3, 2, 1, 100}},
      {W(simplesubs), {6, 5, 4, 3, 2, 1, 100}, {6, 5, 4, 3, 2, 1, 100}},
  };
  check_simple(sc);
  std::vector<IntCase> vc = {
      {W(addv), {2, 3}, {5}},
      {W(addv), {3}, {3}},
      {W(negatev), {INT32_MIN}, {INT32_MIN}},
      {W(negatev), {}, {}},
      {W(absv), {INT32_MIN}, {INT32_MIN}},
      {W(absv), {-4}, {4}},
      {W(div16btv), {-1}, {-1}},
      {W(div16btv), {65536}, {1}},
      {W(div8btv), {-257}, {-2}},
      {W(mul16btv), {65536}, {0}},
      {W(mul8btv), {-1}, {-256}},
      {W(upc), {97}, {65}},
      {W(upc), {65}, {65}},
      {W(upc), {123}, {123}},
      {W(lpc), {90}, {122}},
      {W(lpc), {91}, {91}},
      {W(upc), {}, {}},
      {W(fastrffg), {1}, {1}},
      {W(fastrffg), {0}, {0}},
      {W(fastrffg), {-5}, {-5}},
  };
  check_vars(vc);
  for (int k = 0; k < 200; k++) {
    lang_clear();
    push_var(6);
    SUPERLUCKfastrffg();
    EXPECT_GE(varstk[1], 1);
    EXPECT_LE(varstk[1], 6);
  }
  // fast words on empty stacks stay inside the block
  lang_clear();
  for (wordfn w : {SUPERLUCKincs, SUPERLUCKsquares, SUPERLUCKmul8btv, SUPERLUCKdiv16btv, SUPERLUCKfastrffg})
    w();
  EXPECT_EQ(simplestkptr + varstkptr, 0);
  simplestk[0] = 1;
  varstk[0] = 0;
}
