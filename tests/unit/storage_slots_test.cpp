// Slots n1..n11 and v1..v11, slot groups and var frames.
#include "tests/unit/fixture.h"

// Exercises the slot words on two integer stacks, simplestk and varstk, whose items start at index
// 1 and whose pointer gives the index of the top. Helpers load a whole stack from a vector and
// copy it back out, bottom first, so a test can compare everything a word did. Slots count down
// from the top: n1 or v1 is the last vector element. Texts carry values in and out.
class SlotsTest : public StorageTest {};

// Incrementing before the store puts the first item at index 1; a pointer of 0 means empty.
static void set_simple(const std::vector<int32_t>& v) {
  simplestkptr = 0;
  for (int32_t x : v) simplestk[++simplestkptr] = x;
}
static std::vector<int32_t> simple_items() {
  return std::vector<int32_t>(simplestk + 1, simplestk + 1 + simplestkptr);
}
static void set_var(const std::vector<int32_t>& v) {
  varstkptr = 0;
  for (int32_t x : v) varstk[++varstkptr] = x;
}
static std::vector<int32_t> var_items() { return std::vector<int32_t>(varstk + 1, varstk + 1 + varstkptr); }

TEST_F(SlotsTest, ReadsCountFromTheTopAndGiveZeroBelowTheBottom) {
  struct {
    std::vector<int32_t> stack;
    wordfn w;
    const char* out;
  } cases[] = {
      {{}, SUPERLUCKn1, "0"},
      {{}, SUPERLUCKn11, "0"},
      {{10, 20, 30}, SUPERLUCKn1, "30"},
      {{10, 20, 30}, SUPERLUCKn3, "10"},
      {{10, 20, 30}, SUPERLUCKn4, "0"},
      {{-5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, SUPERLUCKn11, "-5"},
  };
  for (auto& c : cases) {
    lang_clear();
    // Loading comes after lang_clear, so the word sees just this case's stack.
    set_simple(c.stack);
    c.w();
    EXPECT_EQ(texts(), Texts({c.out}));
    EXPECT_EQ(simple_items(), c.stack) << "a read changes nothing";
  }
}

// Missing slots are filled with 1 below the existing items, which keep their distance from the
// top. Writing 9 to n3 of {5} gives {9, 1, 5}. Text "12xy" counts as 12 and the empty text as 0.
TEST_F(SlotsTest, WritesDeepenTheStackFirst) {
  struct {
    std::vector<int32_t> before;
    wordfn w;
    std::string text;
    std::vector<int32_t> after;
  } cases[] = {
      {{}, SUPERLUCKsign_to_n3, "7", {7, 1, 1}},
      {{5}, SUPERLUCKsign_to_n3, "9", {9, 1, 5}},
      {{5}, SUPERLUCKsign_to_n2, "9", {9, 5}},
      {{}, SUPERLUCKsign_to_n2, "9", {9, 1}},
      {{}, SUPERLUCKsign_to_n1, "4", {4}},
      {{1, 2, 3}, SUPERLUCKsign_to_n2, "12xy", {1, 12, 3}},
      {{1, 2, 3}, SUPERLUCKsign_to_n1, "", {1, 2, 0}},
      {{1, 2, 3}, SUPERLUCKsign_to_n1, "-7", {1, 2, -7}},
      {{1, 2}, SUPERLUCKsign_to_n11, "3", {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
  };
  for (auto& c : cases) {
    lang_clear();
    set_simple(c.before);
    put({c.text});
    c.w();
    EXPECT_EQ(morenow, 0);
    EXPECT_EQ(simple_items(), c.after) << "text " << c.text;
  }
  // no text: nothing happens, not even the deepening
  lang_clear();
  SUPERLUCKsign_to_n3();
  EXPECT_EQ(simplestkptr, 0);
}

// Unlike a write, a step on a missing slot doesn't deepen the stack. The smallest int is spelled
// -2147483647 - 1 because 2147483648 doesn't fit an int literal.
TEST_F(SlotsTest, StepsWrapAndNeedTheirSlot) {
  struct {
    std::vector<int32_t> before;
    wordfn w;
    std::vector<int32_t> after;
  } cases[] = {
      {{2147483647}, SUPERLUCKincn1, {-2147483647 - 1}},
      {{1}, SUPERLUCKinc4n1, {5}},
      {{-2147483647 - 1, 0}, SUPERLUCKdecn2, {2147483647, 0}},
      {{1, 2}, SUPERLUCKdecn3, {1, 2}},
      {{}, SUPERLUCKincn1, {}},
  };
  for (auto& c : cases) {
    lang_clear();
    set_simple(c.before);
    c.w();
    EXPECT_EQ(simple_items(), c.after);
    EXPECT_EQ(morenow, 0);
  }
}

TEST_F(SlotsTest, VarSlotsWorkTheSameOnTheVarStack) {
  set_var({10, 20, 30});
  SUPERLUCKv1();
  // The hash words read the same slots as their neighbours: one hash gives v1 again, three give
  // v3.
  SUPERLUCK_hash();
  SUPERLUCKv3();
  SUPERLUCK_hash_hash_hash();
  SUPERLUCKv4();
  EXPECT_EQ(texts(), Texts({"30", "30", "10", "10", "0"}));
  lang_clear();
  set_var({5});
  put({"9"});
  SUPERLUCKtov3();
  EXPECT_EQ(var_items(), std::vector<int32_t>({9, 1, 5}));
  SUPERLUCKincv3();
  SUPERLUCKdecv1();
  // Only three items exist, so v4 is missing and the step does nothing.
  SUPERLUCKincv4();
  EXPECT_EQ(var_items(), std::vector<int32_t>({10, 1, 4}));
}

TEST_F(SlotsTest, GroupsCopyOutAndBackIn) {
  set_simple({10, 20, 30});
  SUPERLUCKslots3_signto();
  // Slot 1 goes out first, which leaves the deepest slot on top; the way back takes them in
  // reverse.
  EXPECT_EQ(texts(), Texts({"30", "20", "10"}));
  // Zeroing the slots proves that the copy back wrote them.
  simplestk[1] = simplestk[2] = simplestk[3] = 0;
  SUPERLUCK_signto_slots3();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(simple_items(), std::vector<int32_t>({10, 20, 30}));

  // too few texts or too few simple items: nothing changes
  put({"1", "2"});
  SUPERLUCK_signto_slots3();
  EXPECT_EQ(texts(), Texts({"1", "2"}));
  EXPECT_EQ(simple_items(), std::vector<int32_t>({10, 20, 30}));
  lang_clear();
  set_simple({1, 2});
  put({"7", "8", "9"});
  SUPERLUCK_signto_slots3();
  // With two simple items both directions refuse, so the three texts stay.
  SUPERLUCKslots3_signto();
  EXPECT_EQ(texts(), Texts({"7", "8", "9"}));
  EXPECT_EQ(simple_items(), std::vector<int32_t>({1, 2}));

  lang_clear();
  std::vector<int32_t> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  set_simple(eleven);
  SUPERLUCKslots11_signto();
  EXPECT_EQ(morenow, 11);
  EXPECT_EQ(top(), "1");
  SUPERLUCK_signto_slots11();
  EXPECT_EQ(simple_items(), eleven);
}

TEST_F(SlotsTest, VarFrames) {
  set_var({1, 2, 3});
  SUPERLUCKvlots();
  // A frame is 11 items: 3 + 11 = 14, and vfree takes 11 off again.
  EXPECT_EQ(varstkptr, 14);
  SUPERLUCKvfree();
  EXPECT_EQ(var_items(), std::vector<int32_t>({1, 2, 3}));
  set_var({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  SUPERLUCKfreev1_signdotdot_v11();
  SUPERLUCKvfree();
  EXPECT_EQ(varstkptr, 10) << "fewer than 11 items: the frame words do nothing";
  set_var({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  SUPERLUCKfreev1_signdotdot_v11();
  EXPECT_EQ(varstkptr, 0);
}

TEST_F(SlotsTest, FrameThatWouldPassTheVarStackResets) {
  put({"keep"});
  // Eleven more items would bring the pointer to VARSTK_SLOTS + 5.
  varstkptr = VARSTK_SLOTS - 1 - 5;
  SUPERLUCKvlots();
  EXPECT_EQ(varstkptr, 0);
  EXPECT_EQ(morenow, 0) << "the reset empties the stacks";
}
