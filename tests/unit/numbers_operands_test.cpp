// The operand rule of every text-stack number, real, shuffle and truth word:
// one text short changes nothing; with exactly its operands the count moves
// as the word's stack effect says and no other stack changes.
#include "tests/unit/fixture.h"
#include <cmath>

#define W(f) #f, SUPERLUCK##f

namespace {

struct Need {
  const char* name;
  wordfn w;
  // A text that is read but left in place counts too: lastchareq needs two although its first
  // operand stays.
  int need;   // texts the word takes or reads
  // This holds only for operands "1", because some effects depend on the values. test on two equal
  // texts leaves just "y", a change of -1, but on "7" and "8" it keeps the "7" and changes by 0.
  // tops on "1" swaps the count for a single "1".
  int delta;  // change of the count with `need` texts "1"
};

const std::vector<Need>& text_words() {
  static const std::vector<Need> t = {
      // one-operand integer words
      {W(inc), 1, 0},
      {W(dec), 1, 0},
      {W(inc4), 1, 0},
      {W(add4), 1, 0},
      {W(inc8), 1, 0},
      {W(inc12), 1, 0},
      {W(inc16), 1, 0},
      {W(inc20), 1, 0},
      {W(inc24), 1, 0},
      {W(inc28), 1, 0},
      {W(inc32), 1, 0},
      {W(inc36), 1, 0},
      {W(inc40), 1, 0},
      {W(inc44), 1, 0},
      {W(inc48), 1, 0},
      {W(dec4), 1, 0},
      {W(sub4), 1, 0},
      {W(twice), 1, 0},
      {W(mul2), 1, 0},
      {W(mul4), 1, 0},
      {W(mul8), 1, 0},
      {W(mul16), 1, 0},
      {W(mul8bt), 1, 0},
      {W(mul16bt), 1, 0},
      {W(div2), 1, 0},
      {W(div4), 1, 0},
      {W(div8), 1, 0},
      {W(div16), 1, 0},
      {W(div8bt), 1, 0},
      {W(div16bt), 1, 0},
      {W(mod2), 1, 0},
      {W(mod4), 1, 0},
      {W(mod8), 1, 0},
      {W(mod16), 1, 0},
      {W(mod8bt), 1, 0},
      {W(mod16bt), 1, 0},
      {W(square), 1, 0},
      {W(hundreth), 1, 0},
      {W(negate), 1, 0},
      {W(abs), 1, 0},
      {W(heal), 1, 0},
      {W(hex), 1, 0},
      {W(ascii), 1, 0},
      {W(hex2dec), 1, 0},
      {W(tops), 1, 0},
      {W(os), 1, 0},
      // two- and three-operand integer words
      {W(add), 2, -1},
      {W(sub), 2, -1},
      {W(mul), 2, -1},
      {W(div), 2, -1},
      {W(mod), 2, -1},
      {W(inc4th), 2, -1},
      {W(bitsleft), 2, -1},
      {W(bitsright), 2, -1},
      {W(bothadd), 3, -1},
      {W(bothsub), 3, -1},
      {W(bothmul), 3, -1},
      {W(bothdiv), 3, -1},
      {W(bothmod), 3, -1},
      // integer tests
      {W(intequal), 2, -1},
      {W(eqn), 2, -1},
      {W(not_intequal), 2, -1},
      {W(neqn), 2, -1},
      {W(intgreater), 2, -1},
      {W(intgtorequal), 2, -1},
      {W(intlessthan), 2, -1},
      {W(intltorequal), 2, -1},
      {W(test), 2, -1},
      {W(t), 2, -1},
      {W(noz), 1, 0},
      {W(f2y), 1, 0},
      {W(ispro), 1, 0},
      {W(issigned), 1, 0},
      {W(isbasis), 1, 0},
      {W(isdance), 1, 0},
      {W(equalstwo), 1, 0},
      {W(equalsfour), 1, 0},
      {W(fact), 1, 0},
      {W(affirm), 1, 1},
      {W(a), 1, 1},
      {W(range), 3, -1},
      {W(with), 3, -2},
      // real words on texts
      {"+", SUPERLUCKsign_plus, 2, -1},
      {"-", SUPERLUCKsign_minus, 2, -1},
      {"*", SUPERLUCKsign_asterix, 2, -1},
      {"\\", SUPERLUCKsign_unslash, 2, -1},
      {W(power), 2, -1},
      {W(sin), 1, 0},
      {W(cos), 1, 0},
      {W(tan), 1, 0},
      {W(arcsin), 1, 0},
      {W(arccos), 1, 0},
      {W(arctan), 1, 0},
      {W(sqrt), 1, 0},
      {W(exp), 1, 0},
      {W(isequal), 2, -1},
      {W(not_isequal), 2, -1},
      {W(greater), 2, -1},
      {W(lessthan), 2, -1},
      {W(gtorequal), 2, -1},
      {W(ltorequal), 2, -1},
      // shuffles and copies
      {W(rm), 1, -1},
      {W(switch), 2, 0},
      {W(angel), 3, 0},
      {W(bridge), 2, 1},
      {W(tantra), 3, 1},
      {W(yantra), 4, 1},
      {W(mantra), 5, 1},
      {W(dhyana), 6, 1},
      {W(purusha), 7, 1},
      {W(nirvana), 8, 1},
      {W(one), 1, 1},
      {W(two), 2, 2},
      {W(three), 3, 3},
      {W(four), 4, 4},
      {W(five), 5, 5},
      {W(six), 6, 6},
      // positional words: "1" is the depth, the texts below it the items
      {W(pick), 2, 0},
      {W(select), 2, -1},
      {W(remove), 2, -2},
      {W(severalrm), 2, -2},
      // truth logic and text comparisons
      {W(not ), 1, 0},
      {W(and), 2, -1},
      {W(orr), 2, -1},
      {W(xor), 2, -1},
      {W(tripleand), 3, -2},
      {W(tripleorr), 3, -2},
      {W(txtequal), 2, -1},
      {W(not_txtequal), 2, -1},
      {W(cfequal), 2, -1},
      {W(not_cfequal), 2, -1},
      {W(txtequal_spfree), 2, -1},
      {W(not_txtequal_spfree), 2, -1},
      {W(cfequal_spfree), 2, -1},
      {W(not_cfequal_spfree), 2, -1},
      {W(eq), 2, -1},
      {W(teq), 2, -1},
      {W(lastchareq), 2, 0},
      {W(hassuffix), 2, 0},
      {W(eqstart), 2, -1},
      {W(txtgreater), 2, -1},
      {W(txtlessthan), 2, -1},
      {W(txtgtorequal), 2, -1},
      {W(txtltorequal), 2, -1},
      {W(cfgreater), 2, -1},
      {W(cflessthan), 2, -1},
      {W(cfgtorequal), 2, -1},
      {W(cfltorequal), 2, -1},
      {W(txtcompare), 2, -1},
      {W(cfcompare), 2, -1},
  };
  return t;
}

// Puts marks on the other stacks so that a stray change shows.
void mark_other_stacks() {
  // 2.5 is exact in binary, so the later == comparison is reliable. The three marks differ, so a
  // value moved between stacks shows too.
  push_rich(2.5);
  push_simple(77);
  push_var(88);
}

bool other_stacks_marked() {
  return richstkptr == 1 && richstk[1] == 2.5 && simplestkptr == 1 && simplestk[1] == 77 && varstkptr == 1 &&
         varstk[1] == 88;
}

}  // namespace

TEST_F(NumbersTest, EveryTextWordShortOfOperandsChangesNothing) {
  for (const auto& c : text_words()) {
    Texts in;
    // The texts are "2", "3" and so on, all different, so a swap shows as well as a drop. For a
    // word that needs one text the loop does not run and the stack stays empty.
    for (int k = 1; k < c.need; k++) in.push_back(std::to_string(k + 1));
    lang_clear();
    // The marks must go onto empty stacks, as they are later looked for at index 1. run cannot be
    // used in this test: its clear_stacks would zero these counters before the word is called.
    mark_other_stacks();
    put(in);  // exactly need - 1 texts
    c.w();
    EXPECT_EQ(texts(), in) << c.name << " with " << c.need - 1 << " texts";
    EXPECT_TRUE(other_stacks_marked()) << c.name;
  }
}

TEST_F(NumbersTest, EveryTextWordWithItsOperandsMovesTheCountAsItsEffectSays) {
  for (const auto& c : text_words()) {
    lang_clear();
    mark_other_stacks();
    push_bytes("keep", 4);
    // "1" serves as a number, a count and a depth alike, so one input suits every row. For the
    // positional words it reaches only the text directly below, never "keep".
    for (int k = 0; k < c.need; k++) push_bytes("1", 1);
    // Noted before the call, so that a replaced bottom entry shows even if the new one holds the
    // same bytes.
    ctext keep = strstk[1];
    c.w();
    // The leading 1 is "keep". For add this gives 1 + 2 - 1 = 2, "keep" and the sum.
    EXPECT_EQ(morenow, 1 + c.need + c.delta) << c.name;
    // the text below the operands is neither read into nor replaced
    EXPECT_EQ(strstk[1], keep) << c.name;
    // Five bytes are compared: the length byte 4 and the four letters.
    EXPECT_EQ(memcmp(strstk[1], "\4keep", 5), 0) << c.name;
    EXPECT_TRUE(other_stacks_marked()) << c.name;
  }
}

// The rich, simple and var words that test their stack do nothing one item short;
// the text words of the same Parts that take from other stacks leave the text alone.
TEST_F(NumbersTest, TestedNumberStackWordsShortOfItemsChangeNothing) {
  struct R {
    const char* name;
    wordfn w;
    int need;
  };
  std::vector<R> rich = {
      {W(negater), 1},
      {W(sinr), 1},
      {W(cosr), 1},
      {W(tanr), 1},
      {W(arcsinr), 1},
      {W(arccosr), 1},
      {W(arctanr), 1},
      {W(expr), 1},
      {W(sqrtr), 1},
      {W(logr), 1},
      {W(log10r), 1},
      {W(log2r), 1},
      {W(log1pr), 1},
      {"+r", SUPERLUCKsign_plus_r, 2},
      {"-r", SUPERLUCKsign_minus_r, 2},
      {"*r", SUPERLUCKsign_asterix_r, 2},
      {"\\r", SUPERLUCKsign_unslash_r, 2},
      {W(powerr), 2},
      {"(r", SUPERLUCK_signleftparen_r, 1},
      {"(lnr", SUPERLUCK_signleftparen_lnr, 1},
      {W(rmr), 1},
      {W(switchr), 2},
      {W(angelr), 3},
      {W(bridger), 2},
      {W(tantrar), 3},
      {W(yantrar), 4},
      {W(mantrar), 5},
      {W(dhyanar), 6},
      {W(purushar), 7},
      {W(nirvanar), 8},
      {W(oner), 1},
      {W(twor), 2},
      {W(threer), 3},
      {W(fourr), 4},
      {W(fiver), 5},
      {W(sixr), 6},
      {W(richtosimple), 1},
      {W(richtovar), 1},
      {W(richtostk), 1},
  };
  for (const auto& c : rich) {
    lang_clear();
    for (int k = 1; k < c.need; k++) push_rich(k + 0.5);
    std::vector<double> before(richstk + 1, richstk + 1 + richstkptr);
    c.w();
    EXPECT_EQ(std::vector<double>(richstk + 1, richstk + 1 + richstkptr), before) << c.name;
    EXPECT_EQ(morenow + simplestkptr + varstkptr, 0) << c.name;
  }
  struct I {
    const char* name;
    wordfn w;
    int need;
    bool simple;
  };
  std::vector<I> ints = {
      {W(negates), 1, true},        {W(abss), 1, true},        {W(adds), 2, true},
      {W(subs), 2, true},           {W(muls), 2, true},        {W(divs), 2, true},
      {W(mods), 2, true},           {W(bitslefts), 2, true},   {W(bitsrights), 2, true},
      {W(simpleaddsub), 7, true},   {W(simplemul), 7, true},   {W(simpleaddadd), 6, true},
      {W(simplesubs), 8, true},     {W(rms), 1, true},         {W(switchs), 2, true},
      {W(angels), 3, true},         {W(bridges), 2, true},     {W(nirvanas), 8, true},
      {W(sixs), 6, true},           {W(simpletovar), 1, true}, {W(simpletorich), 1, true},
      {W(simpletoreturn), 1, true}, {W(negatev), 1, false},    {W(absv), 1, false},
      {W(upc), 1, false},           {W(lpc), 1, false},        {W(addv), 2, false},
      {W(rmv), 1, false},           {W(switchv), 2, false},    {W(angelv), 3, false},
      {W(bridgev), 2, false},       {W(nirvanav), 8, false},   {W(sixv), 6, false},
      {W(vartosimple), 1, false},   {W(vartorich), 1, false},  {W(vartostk), 1, false},
      {W(getv), 1, false},
  };
  for (const auto& c : ints) {
    lang_clear();
    for (int k = 1; k < c.need; k++) {
      if (c.simple) push_simple(100 + k);
      else push_var(100 + k);
    }
    std::vector<int32_t> sb(simplestk + 1, simplestk + 1 + simplestkptr);
    std::vector<int32_t> vb(varstk + 1, varstk + 1 + varstkptr);
    c.w();
    EXPECT_EQ(std::vector<int32_t>(simplestk + 1, simplestk + 1 + simplestkptr), sb) << c.name;
    EXPECT_EQ(std::vector<int32_t>(varstk + 1, varstk + 1 + varstkptr), vb) << c.name;
    EXPECT_EQ(morenow + richstkptr, 0) << c.name;
    EXPECT_EQ(returnstackptr, 1) << c.name;
  }
}

// Every step, scaling and remainder word of the integer family against its own
// constant, at values where a wrong constant, a division in place of a shift or
// a shift in place of a truncating remainder shows.
TEST_F(NumbersTest, EveryIntegerStepWordHasItsOwnConstant) {
  struct K {
    const char* name;
    wordfn w;
    int64_t add;
    int mulshift;
    int divshift;
    int mod;
  };
  std::vector<K> ks = {
      {W(inc), 1, 0, 0, 0},    {W(dec), -1, 0, 0, 0},     {W(inc4), 4, 0, 0, 0},
      {W(add4), 4, 0, 0, 0},   {W(inc8), 8, 0, 0, 0},     {W(inc12), 12, 0, 0, 0},
      {W(inc16), 16, 0, 0, 0}, {W(inc20), 20, 0, 0, 0},   {W(inc24), 24, 0, 0, 0},
      {W(inc28), 28, 0, 0, 0}, {W(inc32), 32, 0, 0, 0},   {W(inc36), 36, 0, 0, 0},
      {W(inc40), 40, 0, 0, 0}, {W(inc44), 44, 0, 0, 0},   {W(inc48), 48, 0, 0, 0},
      {W(dec4), -4, 0, 0, 0},  {W(sub4), -4, 0, 0, 0},    {W(twice), 0, 1, 0, 0},
      {W(mul2), 0, 1, 0, 0},   {W(mul4), 0, 2, 0, 0},     {W(mul8), 0, 3, 0, 0},
      {W(mul16), 0, 4, 0, 0},  {W(mul8bt), 0, 8, 0, 0},   {W(mul16bt), 0, 16, 0, 0},
      {W(div2), 0, 0, 1, 0},   {W(div4), 0, 0, 2, 0},     {W(div8), 0, 0, 3, 0},
      {W(div16), 0, 0, 4, 0},  {W(div8bt), 0, 0, 8, 0},   {W(div16bt), 0, 0, 16, 0},
      {W(mod2), 0, 0, 0, 2},   {W(mod4), 0, 0, 0, 4},     {W(mod8), 0, 0, 0, 8},
      {W(mod16), 0, 0, 0, 16}, {W(mod8bt), 0, 0, 0, 256}, {W(mod16bt), 0, 0, 0, 65536},
  };
  for (int64_t x :
       {int64_t(-1), int64_t(-77777), int64_t(12345), int64_t(2147483647), int64_t(-2147483647 - 1)}) {
    for (const auto& k : ks) {
      int64_t want;
      if (k.mulshift) want = (int64_t)(int32_t)((uint32_t)x << k.mulshift);
      else if (k.divshift)
        want = (x - (((x % (1 << k.divshift)) + (1 << k.divshift)) % (1 << k.divshift))) / (1 << k.divshift);
      else if (k.mod) want = x % k.mod;  // truncating: the sign of x
      else want = (int64_t)(int32_t)(uint32_t)(x + k.add);
      EXPECT_EQ(run(k.w, {std::to_string(x)}), Texts{std::to_string(want)}) << k.name << " on " << x;
    }
  }
}
