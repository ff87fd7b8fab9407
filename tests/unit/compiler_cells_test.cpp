// The compiler's cells, the blocks super| makes, the check of a closed body, and
// warp addresses.
#include "tests/unit/fixture.h"
#include "core/arena.h"

namespace {

// The counter holds the index of the last cell laid, and cells count from 1, so element i of the
// result is cell i + 1 of the open body.
std::vector<int32_t> buffer_cells() {
  return std::vector<int32_t>(healthyopenopenfreepornforall + 1,
                              healthyopenopenfreepornforall + 1 + healthygroupopenfreepornforall);
}

// Reads a closed body back from its arena block, so functions[n] must be a live block. Cell 0 is
// skipped; the sizes[n] cells after it include the start routine and the finish cell.
std::vector<int32_t> block_cells(int n) {
  int32_t* c = arena_cells(functions[n]);
  return std::vector<int32_t>(c + 1, c + 1 + sizes[n]);
}

class CompilerTest : public CoreTest {
 protected:
  void TearDown() override {
    capture([] { chichi(); });
    CoreTest::TearDown();
  }
};

// Each literal form compiled inside an open definition, as the cells it appends.
TEST_F(CompilerTest, LiteralCells) {
  double d = 1.5;
  uint64_t bits;
  // The bits of 1.5 are 0x3FF8000000000000, so the low half is 0 and the high half 0x3FF80000. The
  // case below expects the low half in the first cell after the routine.
  memcpy(&bits, &d, 8);
  struct Case {
    std::string word;
    std::vector<int32_t> cells;
  };
  // Plain numbers are kept as text, a length and then one character per cell, while ~ and ^ lay
  // the value itself. ^9x stops at the first character that is no digit. Characters are
  // sign-extended: \xe9 is 233, laid as 233 - 256 = -23.
  std::vector<Case> cases = {
      {"12", {lovers_number_func, 2, '1', '2'}},
      {"-5", {lovers_number_func, 2, '-', '5'}},
      {":Hi", {lovers_string_func, 2, 'H', 'i'}},
      {":", {lovers_string_func, 0}},
      {"}a b}", {lovers_string_func, 3, 'a', ' ', 'b'}},
      {"}}", {lovers_string_func, 0}},
      {"$1.5", {lovers_rich_num_func, (int32_t)(uint32_t)bits, (int32_t)(uint32_t)(bits >> 32)}},
      {"$", {lovers_rich_num_func, 0, 0}},
      {"~-7", {lovers_simple_num_func, -7}},
      {"~", {lovers_simple_num_func, 0}},
      {"^9x", {lovers_var_num_func, 9}},
      {"'65'", {lovers_string_func, 1, 65}},
      {"'-1'", {lovers_string_func, 1, -29}},
      {":\xe9", {lovers_string_func, 1, -23}},
  };
  for (const Case& c : cases) {
    feed_line("//sublime lit");
    // Opening the definition already lays cells. Their count is taken here so that erasing that
    // many from the front leaves just what the word under test appended.
    int opened = healthygroupopenfreepornforall;
    feed_line(c.word);
    std::vector<int32_t> got = buffer_cells();
    got.erase(got.begin(), got.begin() + opened);
    EXPECT_EQ(got, c.cells) << c.word;
    feed_line("super|");
    EXPECT_EQ(compilemode, 0) << c.word;
  }
}

TEST_F(CompilerTest, BlockOfAFinishedDefinition) {
  feed_line("//sublime Blk 7 twice super|");
  int n = present_funcdefinition;
  ASSERT_GT(n, 0);
  EXPECT_EQ(ct_str(funcnames[n]), "blk");
  EXPECT_EQ(sizes[n], 6);
  // The literal 7 takes three cells (routine, length, character) and the call of twice one; with
  // the start routine and the finish cell that makes 6. match1 takes a counted string, hence the
  // length byte \x05 before the name.
  std::vector<int32_t> want = {
      R_START, lovers_number_func, 1, '7', dict_entry_addr(match1((const uchar*)"\x05twice")), finishaddress};
  EXPECT_EQ(block_cells(n), want);
  // Cell 1, the start routine, lies 4 bytes into the block and is the address to perform. The
  // write below aims at cell 2, inside the live block, so it is refused for being read-only and
  // not for its range.
  laddr w = functions[n] + 4;
  EXPECT_TRUE(is_warp_address(w));
  EXPECT_FALSE(arena_write32(w + 4, 0)) << "compiled cells cannot be written by words";
  EXPECT_EQ(healthygroupopenfreepornforall, 0);

  // an empty definition: the start routine and the finish cell
  feed_line("//sublime nothing super|");
  n = present_funcdefinition;
  EXPECT_EQ(sizes[n], 2);
  EXPECT_EQ(block_cells(n), (std::vector<int32_t>{R_START, finishaddress}));
}

TEST_F(CompilerTest, CompiletimeMarksTheNewest) {
  feed_line("//sublime ct1 super| compiletime");
  int n = present_funcdefinition;
  EXPECT_EQ(compileword2[n], 255);
  // ct1 runs while ct2 is being compiled and leaves no cell in it, so ct2 has just its start and
  // finish cells. The mark stays with ct1 and does not pass to its user.
  feed_line("//sublime ct2 ct1 super|");
  EXPECT_EQ(sizes[present_funcdefinition], 2) << "a compile-time function is performed, not compiled";
  EXPECT_EQ(compileword2[present_funcdefinition], 0);
}

// Bodies laid straight into the compile buffer, closed by super|.
TEST_F(CompilerTest, SuperChecksEveryOffset) {
  // Offsets are in bytes, 4 to a cell. J counts from its own cell, M from the cell that holds its
  // offset. With J in cell 2, an offset of 20 leads to cell 2 + 20 / 4 = 7, and 4 leads to cell 3,
  // the offset itself, which is no place to land.
  const laddr J = condomsaregood, M = lovers_maybe_func, N = lovers_number_func;
  const laddr T = dict_entry_addr(match1((const uchar*)"\x05twice"));
  struct Case {
    const char* what;
    std::vector<int32_t> body;
    bool sound;
  };
  // cells from 2 on; the finish cell follows the body
  std::vector<Case> cases = {
      {"jump to the finish", {J, 8}, true},  // 2: J, 3: +8 -> cell 4
      {"jump to the next item", {J, 8, T}, true},
      {"jump back to itself", {J, 0}, true},
      {"jump into its own offset", {J, 4}, false},
      {"jump not on a cell", {J, 6}, false},
      {"jump to cell 1", {J, -4}, false},
      {"jump past the finish", {J, 12}, false},
      {"jump into a literal", {J, 12, N, 1, 'x'}, false},  // cell 5 is the length
      {"jump over a literal", {J, 20, N, 1, 'x'}, true},   // cell 7 is the finish
      {"test to the finish", {M, 4}, true},                // from cell 3: +4 -> 4
      {"placeholder", {M, 11111}, false},
      {"placeholder of a forward jump", {J, J}, false},
      {"literal longer than the body", {N, 5, 'a'}, false},
      {"negative length", {N, -1}, false},
      {"not a code item", {12345}, false},
      {"an offset with no cell", {J}, false},
  };
  for (const Case& c : cases) {
    feed_line("//sublime chk");
    // The number is given out when the definition opens, so it must be read before super|, which
    // takes it back if the body is refused.
    int n = present_funcdefinition;
    // The start routine is already in cell 1 and the counter points at it, so the increment comes
    // first and the body begins at cell 2. Without it the first value would overwrite the start
    // routine.
    for (int32_t v : c.body) healthyopenopenfreepornforall[++healthygroupopenfreepornforall] = v;
    std::string out = capture([] { feed_line("super|"); });
    if (c.sound) {
      EXPECT_NE(functions[n], 0) << c.what;
      EXPECT_EQ(out, "") << c.what;
    } else {
      EXPECT_EQ(functions[n], 0) << c.what;
      EXPECT_EQ(present_funcdefinition, n - 1) << c.what << ": the number is used again";
      EXPECT_NE(out.find("  PLS CHECK FLOW WORDS. TKS.  \n"), std::string::npos) << c.what;
    }
    EXPECT_EQ(compilemode, 0) << c.what;
  }
}

TEST_F(CompilerTest, WarpAddresses) {
  feed_line("//sublime wf super|");
  laddr f = functions[present_funcdefinition];
  struct Case {
    laddr w;
    bool ok;
  };
  // Dictionary entries count from 1 to amount_in_names, both included, and an address must fall
  // exactly on an entry. In a compiled block cell 1 alone qualifies: f is the cell before it and f
  // + 8 the finish cell. Routines that may stand inside a body are still no warp addresses.
  std::vector<Case> cases = {
      {dict_entry_addr(1), true},
      {dict_entry_addr(amount_in_names), true},
      {dict_entry_addr(0), false},
      {dict_entry_addr(amount_in_names + 1), false},
      {dict_entry_addr(5) + 4, false},
      {f + 4, true},
      {f, false},
      {f + 8, false},
      {condomsaregood, false},
      {finishaddress, false},
      {a_finishfunction, false},
      {0, false},
      {-8, false},
      {12345, false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_warp_address(c.w), c.ok) << c.w;

  // dothis refuses anything else with a message and the reset
  push_cstr("kept");
  std::string out = capture([] { dothis(condomsaregood); });
  EXPECT_NE(out.find("NOT A WARP ADDRESS"), std::string::npos);
  // The reset empties the text stack, so the pushed text is gone too.
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(performingaddress, 0);
  // and does nothing for 0
  push_cstr("kept");
  // 77 is just a marker: had dothis(0) performed or reset anything, it would not survive.
  performingaddress = 77;
  dothis(0);
  EXPECT_EQ(morenow, 1);
  EXPECT_EQ(performingaddress, 77);
}

// dothis leaves performingaddress where it was, and the return stack as it was.
TEST_F(CompilerTest, DothisRestoresThePosition) {
  feed_line("//sublime dt 3 super|");
  laddr w = functions[present_funcdefinition] + 4;
  // Both markers differ from 0, so a dothis that merely cleared the position or the stack would be
  // caught.
  returnstackptr = 5;
  performingaddress = 4242;
  dothis(w);
  EXPECT_EQ(performingaddress, 4242);
  EXPECT_EQ(returnstackptr, 5);
  EXPECT_EQ(texts(), Texts{"3"});
  // The second call takes the dictionary path instead of a compiled block. twice replaces the 3
  // left by the first call with 6.
  dothis(dict_entry_addr(match1((const uchar*)"\x05twice")));
  EXPECT_EQ(performingaddress, 4242);
  EXPECT_EQ(returnstackptr, 5);
  EXPECT_EQ(texts(), Texts{"6"});
}

}  // namespace
