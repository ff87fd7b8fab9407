// The cells and byte offsets that the control-flow words lay, construct by construct.
#include "tests/unit/fixture.h"
#include "core/arena.h"

namespace {

class FlowCellsTest : public CoreTest {
 protected:
  void TearDown() override {
    capture([] { chichi(); });
    CoreTest::TearDown();
  }
};

TEST_F(FlowCellsTest, CellsAndOffsets) {
  const int32_t S = R_START, FIN = finishaddress, J = condomsaregood, M = lovers_maybe_func,
                O = lovers_onwards_func, F1 = lovers_for1_func, F2 = lovers_for2_func, NX = lovers_next_func,
                N = lovers_number_func;
  struct Case {
    std::string body;
    std::vector<int32_t> cells;
  };
  // cell 1 first; a jump and a loop end count from their own cell, a test from its offset cell
  std::vector<Case> cases = {
      // 3: test -> 7 (after the loop); 5: loop end -> 3 (the test)
      {"for// |next", {S, F1, F2, 12, NX, -8, FIN}},
      // 3: test, on no -> 6; 4: jump -> 2 (the start)
      {"onwards// |check| |afresh", {S, O, 12, J, -8, FIN}},
      // 3: test, on no -> 4 (the finish)
      {"maybe// |on", {S, M, 4, FIN}},
      // 3: test, on no -> 9 (the second branch); 7: jump -> 12 (after it)
      {"maybe// 1 |or| 2 |on", {S, M, 24, N, 1, '1', J, 20, N, 1, '2', FIN}},
      // 2: exit -> 8; 4: |newtrust| -> 2; 6: |gototrust -> 2
      {"trust// |gotonexttrust| |newtrust| |gototrust", {S, J, 24, J, -8, J, -16, FIN}},
      // two exits, both after the loop (cell 8)
      {"t// |gnt| |gnt| |gt", {S, J, 24, J, 16, J, -16, FIN}},
      // 2: forward jump -> 4 (the label); 4: jump back -> 4
      {"goforward1 golabel1: goup1", {S, J, 8, J, 0, FIN}},
      // the second placing of the label moves the forward jump: 2 -> 7
      {"goforward2 golabel2: 5 golabel2:", {S, J, 20, N, 1, '5', FIN}},
      // a label at the start: the jump back goes to cell 2
      {"golabel3: 1 goup3", {S, N, 1, '1', J, -12, FIN}},
  };
  for (const Case& c : cases) {
    std::string out = capture([&] { feed_line("//sublime fl " + c.body + " super|"); });
    int n = present_funcdefinition;
    ASSERT_EQ(out, "") << c.body;
    ASSERT_NE(functions[n], 0) << c.body;
    ASSERT_EQ(sizes[n], (int)c.cells.size()) << c.body;
    int32_t* cells = arena_cells(functions[n]);
    EXPECT_EQ(std::vector<int32_t>(cells + 1, cells + 1 + sizes[n]), c.cells) << c.body;
    EXPECT_EQ(morenow, 0) << c.body << ": the text stack is left as it was";
    EXPECT_EQ(varstkptr, 0) << c.body;
    EXPECT_EQ(simplestkptr, 0) << c.body;
  }
}

// Placeholders left in the buffer by constructs that are not closed.
TEST_F(FlowCellsTest, Placeholders) {
  struct Case {
    std::string body;
    std::vector<int32_t> open;
  };
  std::vector<Case> cases = {
      {"for//", {lovers_for1_func, lovers_for2_func, 11111}},
      {"maybe// |or|", {lovers_maybe_func, 11111, condomsaregood, 11111}},
      {"onwards// |check|", {lovers_onwards_func, 11111}},
      {"trust// |gnt|", {condomsaregood, 1111}},
      {"goforward4", {condomsaregood, condomsaregood}},
  };
  for (const Case& c : cases) {
    capture([&] { feed_line("//sublime ph " + c.body); });
    std::vector<int32_t> got(healthyopenopenfreepornforall + 2,
                             healthyopenopenfreepornforall + 1 + healthygroupopenfreepornforall);
    EXPECT_EQ(got, c.open) << c.body;
    capture([] { chichi(); });
  }
}

}  // namespace
