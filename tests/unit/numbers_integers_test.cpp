// Integer words and integer tests on number texts.
#include "tests/unit/fixture.h"

// The name and the function must stay the first two fields of WordCase and of the local struct
// Short, since this macro fills both.
#define W(f) #f, SUPERLUCK##f

// Results wrap at 32 bits: 65536 squared is 2^32 and gives 0, and negate and abs return
// -2147483648 unchanged. The div words round down while the mod words keep the sign of the
// operand, so -7 gives -4 under div2 but -1 under mod2.
TEST_F(NumbersTest, IntegerOneOperandWords) {
  // The heal rows show how a number text is read: digits up to the first other character, 0 if
  // there are none, wrapped at 32 bits. 99999999999 less 23 times 2^32 is 1215752191.
  check_cases({
      {W(inc), {"41"}, {"42"}},
      {W(inc), {"2147483647"}, {"-2147483648"}},
      {W(dec), {"-2147483648"}, {"2147483647"}},
      {W(inc4), {"1"}, {"5"}},
      {W(add4), {"1"}, {"5"}},
      {W(inc48), {"2"}, {"50"}},
      {W(inc28), {"-30"}, {"-2"}},
      {W(dec4), {"1"}, {"-3"}},
      {W(sub4), {"1"}, {"-3"}},
      {W(twice), {"1073741824"}, {"-2147483648"}},
      {W(mul2), {"-5"}, {"-10"}},
      {W(mul16), {"3"}, {"48"}},
      {W(mul8bt), {"-1"}, {"-256"}},
      {W(mul16bt), {"32768"}, {"-2147483648"}},
      {W(div2), {"-7"}, {"-4"}},
      {W(div2), {"7"}, {"3"}},
      {W(div16), {"-1"}, {"-1"}},
      {W(div8bt), {"-300"}, {"-2"}},
      {W(div8bt), {"255"}, {"0"}},
      {W(div16bt), {"-2147483648"}, {"-32768"}},
      {W(mod2), {"-7"}, {"-1"}},
      {W(mod16), {"35"}, {"3"}},
      {W(mod8bt), {"-300"}, {"-44"}},
      {W(mod16bt), {"65537"}, {"1"}},
      {W(square), {"65536"}, {"0"}},
      {W(square), {"-12"}, {"144"}},
      {W(hundreth), {"-3"}, {"-300"}},
      {W(negate), {"5"}, {"-5"}},
      {W(negate), {"-2147483648"}, {"-2147483648"}},
      {W(abs), {"-2147483648"}, {"-2147483648"}},
      {W(abs), {"-9"}, {"9"}},
      {W(heal), {"007"}, {"7"}},
      {W(heal), {"+5"}, {"5"}},
      {W(heal), {"4x"}, {"4"}},
      {W(heal), {"x"}, {"0"}},
      {W(heal), {""}, {"0"}},
      {W(heal), {"-"}, {"0"}},
      {W(heal), {"99999999999"}, {"1215752191"}},
      {W(inc), {"a", "12xyz"}, {"a", "13"}},
  });
}

// Unlike div2, div rounds toward zero, so -7 by 2 gives -3. A zero divisor leaves the dividend
// under div and gives 0 under mod. -2147483648 by -1 needs its own handling, because that quotient
// overflows and is undefined in C++.
TEST_F(NumbersTest, IntegerTwoAndThreeOperandWords) {
  // Shift counts are taken modulo 32, so 33 shifts by 1 and 32 by nothing. inc4th scales its
  // second operand: 1 + 4 * 2 = 9. The both words apply the top text to each of the two below it.
  check_cases({
      {W(add), {"2", "3"}, {"5"}},
      {W(add), {"2147483647", "1"}, {"-2147483648"}},
      {W(sub), {"7", "3"}, {"4"}},
      {W(mul), {"65536", "65536"}, {"0"}},
      {W(mul), {"-3", "7"}, {"-21"}},
      {W(div), {"7", "3"}, {"2"}},
      {W(div), {"-7", "2"}, {"-3"}},
      {W(div), {"9", "0"}, {"9"}},
      {W(div), {"-2147483648", "-1"}, {"-2147483648"}},
      {W(mod), {"-7", "2"}, {"-1"}},
      {W(mod), {"7", "-2"}, {"1"}},
      {W(mod), {"9", "0"}, {"0"}},
      {W(mod), {"-2147483648", "-1"}, {"0"}},
      {W(inc4th), {"1", "2"}, {"9"}},
      {W(bitsleft), {"1", "33"}, {"2"}},
      {W(bitsleft), {"1", "32"}, {"1"}},
      {W(bitsleft), {"1", "31"}, {"-2147483648"}},
      {W(bitsright), {"-8", "1"}, {"-4"}},
      {W(bitsright), {"-1", "31"}, {"-1"}},
      {W(add), {"x", "1", "2"}, {"x", "3"}},
      {W(bothadd), {"1", "2", "10"}, {"11", "12"}},
      {W(bothsub), {"1", "2", "10"}, {"-9", "-8"}},
      {W(bothmul), {"3", "-4", "5"}, {"15", "-20"}},
      {W(bothdiv), {"10", "20", "0"}, {"10", "20"}},
      {W(bothdiv), {"-7", "7", "2"}, {"-3", "3"}},
      {W(bothdiv), {"-2147483648", "4", "-1"}, {"-2147483648", "-4"}},
      {W(bothmod), {"10", "20", "0"}, {"0", "0"}},
      {W(bothmod), {"-7", "7", "2"}, {"-1", "1"}},
  });
}

TEST_F(NumbersTest, MissingOperandsChangeNothing) {
  struct Short {
    const char* name;
    wordfn w;
    Texts in;
  };
  std::vector<Short> cases = {
      {W(inc), {}},
      {W(heal), {}},
      {W(hex), {}},
      {W(ascii), {}},
      {W(hex2dec), {}},
      {W(tops), {}},
      {W(add), {"5"}},
      {W(div), {"5"}},
      {W(bitsleft), {"5"}},
      {W(bothadd), {"1", "2"}},
      {W(bothmod), {"1", "2"}},
      {W(eqn), {"3"}},
      {W(test), {"3"}},
      {W(t), {"3"}},
      {W(noz), {}},
      {W(fact), {}},
      {W(affirm), {}},
      {W(range), {"5", "1"}},
      {W(with), {"5", "1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.w, c.in), c.in) << c.name;
}

TEST_F(NumbersTest, RunsAndRandom) {
  // The count itself is consumed even when it is zero or negative; then nothing is pushed and only
  // "x" remains.
  check_cases({
      {W(tops), {"x", "3"}, {"x", "1", "1", "1"}},
      {W(os), {"2"}, {"0", "0"}},
      {W(os), {"x", "0"}, {"x"}},
      {W(os), {"x", "-2"}, {"x"}},
  });
  for (int k = 0; k < 50; k++) {
    Texts r = run(SUPERLUCKrffg, {});
    // The assertion ends the test at once, because the lines below read strstk[1] and r[0], which
    // need a text on the stack.
    ASSERT_EQ(r.size(), 1u);
    int32_t v = tolongint(strstk[1]);
    EXPECT_GE(v, 0);
    // Turning the value back into text also checks the spelling: "007" would read as 7 but fail
    // against "7".
    EXPECT_EQ(r[0], std::to_string(v));
  }
}

TEST_F(NumbersTest, HexAndCharacterConversions) {
  // hex2dec rejects no character: "G" is 71 - 55 = 16, " " is 32 - 48 = -16, and "\x80" is read as
  // signed, -128 - 48 = -176. Digits beyond 32 bits fall off the top, so "1200000010" leaves 0x10.
  // ascii keeps the low byte: 321 - 256 = 65.
  check_cases({
      {W(hex), {"255"}, {"FF"}},
      {W(hex), {"-255"}, {"-FF"}},
      {W(hex), {"0"}, {"0"}},
      {W(hex), {"-2147483648"}, {"-80000000"}},
      {W(hex), {"-1"}, {"-1"}},
      {W(hex), {"3054"}, {"BEE"}},
      {W(hex2dec), {"ff"}, {"255"}},
      {W(hex2dec), {"FF"}, {"255"}},
      {W(hex2dec), {"00FF"}, {"255"}},
      {W(hex2dec), {"-1a"}, {"-26"}},
      {W(hex2dec), {"FFFFFFFF"}, {"-1"}},
      {W(hex2dec), {"1200000010"}, {"16"}},
      {W(hex2dec), {"G"}, {"16"}},
      {W(hex2dec), {" "}, {"-16"}},
      {W(hex2dec), {"+"}, {"-5"}},
      {W(hex2dec), {"{"}, {"68"}},
      {W(hex2dec), {"\x80"}, {"-176"}},
      {W(hex2dec), {""}, {"0"}},
      {W(hex2dec), {"-"}, {"0"}},
      {W(ascii), {"65"}, {"A"}},
      {W(ascii), {"321"}, {"A"}},
      {W(ascii), {"-191"}, {"A"}},
      {W(ascii), {"0"}, {std::string(1, '\0')}},
  });
}

// Operands compare by value, so "12xyz" equals "12", yet a kept operand retains its spelling, as
// "07" does under t. Deciding order by a 32-bit subtraction would fail on -2147483648 and
// 2147483647, whose difference wraps to 1.
TEST_F(NumbersTest, IntegerTests) {
  // range and with include both bounds, and reversed bounds give "n" under range. range keeps the
  // value below the verdict, with drops it. fact gives "1" for 5 but "-1" for both 0 and -5.
  check_cases({
      {W(eqn), {"3", "3"}, {"y"}},
      {W(intequal), {"12xyz", "12"}, {"y"}},
      {W(intequal), {"xyz", "0"}, {"y"}},
      {W(intequal), {"3", "4"}, {"n"}},
      {W(neqn), {"3", "4"}, {"y"}},
      {W(not_intequal), {"3", "3"}, {"n"}},
      {W(intgreater), {"5", "3"}, {"y"}},
      {W(intgreater), {"-5", "3"}, {"n"}},
      {W(intgtorequal), {"3", "3"}, {"y"}},
      {W(intlessthan), {"3", "3"}, {"n"}},
      {W(intlessthan), {"-2147483648", "2147483647"}, {"y"}},
      {W(intltorequal), {"3", "3"}, {"y"}},
      {W(test), {"7", "7"}, {"y"}},
      {W(test), {"7", "8"}, {"7", "n"}},
      {W(t), {"07", "8"}, {"07", "n"}},
      {W(t), {"q", "07", "7"}, {"q", "y"}},
      {W(noz), {"0"}, {"n"}},
      {W(noz), {"-3"}, {"y"}},
      {W(f2y), {"0"}, {"n"}},
      {W(f2y), {"4"}, {"y"}},
      {W(ispro), {"-4"}, {"n"}},
      {W(issigned), {"-1"}, {"y"}},
      {W(isbasis), {"0"}, {"y"}},
      {W(isdance), {"1"}, {"y"}},
      {W(equalstwo), {"2"}, {"y"}},
      {W(equalsfour), {"5"}, {"n"}},
      {W(fact), {"5"}, {"1"}},
      {W(fact), {"0"}, {"-1"}},
      {W(fact), {"-5"}, {"-1"}},
      {W(affirm), {"5"}, {"5", "y"}},
      {W(a), {"+05"}, {"+05", "y"}},
      {W(affirm), {"0"}, {"n"}},
      {W(range), {"5", "1", "10"}, {"5", "y"}},
      {W(range), {"11", "1", "10"}, {"11", "n"}},
      {W(range), {"5", "10", "1"}, {"5", "n"}},
      {W(range), {"005", "5", "5"}, {"005", "y"}},
      {W(with), {"5", "1", "10"}, {"y"}},
      {W(with), {"10", "1", "10"}, {"y"}},
      {W(with), {"0", "1", "10"}, {"n"}},
  });
}
