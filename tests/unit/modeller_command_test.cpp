// The command word @ at the language level: collection down to the marker, the
// registers, callbacks through integer arrays, and the codes that need no display.
#include <cmath>

#include "fixture.h"
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/at.h"
#include "modeller/view3d.h"
#include "words/storage.h"

namespace {

// Definitions outlive lang_clear, so the fixture notes the dictionary count before a test and
// forgets whatever the test added after it. The count is read after LangTest::SetUp because the
// first lang_clear is what sets the language up.
class AtTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    initcoming();
    base = present_funcdefinition;
  }
  void TearDown() override {
    forget_definitions(base, present_funcdefinition);
    initcoming();
    LangTest::TearDown();
  }
  int base = 0;
};

// The line run on a text stack that holds `below` (bottom first): what it prints.
std::string on(const Texts& below, const std::string& line) {
  // The stacks are cleared before the line and not after it, so a caller can still check texts()
  // for what the line left.
  lang_clear();
  put(below);
  return run_line(line);
}

// The text after running the lines, as @ 44 pushes it.
std::string reg_text(int r) {
  lang_clear();
  put({"-1", num(r), "44"});
  FUCK_ANA();
  return top();
}

TEST_F(AtTest, CollectionTakesEverythingDownToTheMarker) {
  struct row {
    Texts in;
    int count;
    // Slots fill from the top of the stack down: for x -1 5 7 28 they get 28, 7, 5, the marker is
    // taken off as well and x stays. So slot 1 holds the code of the call. The last row stops at
    // the nearer marker and reads 9z as 9 and q as 0.
    std::vector<int32_t> slots;  // slot 1 first
    Texts left;
  } rows[] = {
      {{"x", "-1", "5", "7", "28"}, 3, {28, 7, 5}, {"x"}},
      {{"5", "28"}, 1, {28}, {}},  // the last value is dropped as the stack runs out
      {{"-1"}, 0, {}, {}},
      {{}, 0, {}, {}},
      {{"keep", "-1", "28"}, 1, {28}, {"keep"}},
      {{"3", "2", "1"}, 2, {1, 2}, {}},  // no marker: all consumed, the deepest dropped
      {{"a", "-1", "1", "-1", "+4", "9z", "q", "44"}, 4, {44, 0, 9, 4}, {"a", "-1", "1"}},
  };
  for (const row& r : rows) {
    lang_clear();
    put(r.in);
    EXPECT_EQ(lovekorva(), r.count);
    EXPECT_EQ(std::vector<int32_t>(anastk + 1, anastk + 1 + r.count), r.slots);
    EXPECT_EQ(texts(), r.left);
    // Here the collection runs without the rest of the command word, so the test itself sets the
    // pointer back to 0 before the next row.
    anastkptr = 0;
  }
  // 679 values fit; one more and the call is dropped whole
  for (int n : {679, 680}) {
    lang_clear();
    put({"below", "-1"});
    for (int i = 0; i < n; i++) put({num(i)});
    // With 680 values the count is 0, yet the values and the marker are still taken off, so
    // "below" is all that remains in both cases.
    EXPECT_EQ(lovekorva(), n == 679 ? 679 : 0) << n;
    EXPECT_EQ(texts(), Texts{"below"}) << n;
    anastkptr = 0;
  }
}

TEST_F(AtTest, RegisterCodesWrapAndCountFromTheDeepest) {
  struct row {
    Texts lines;  // each a whole call
    // Register numbers outside the first four, here 7, 0 and -3, land on the fifth: 6 stored
    // through 0 and 2 added through -3 give 8 in register 5.
    int reg;
    // Sums wrap at 32 bits. Code 40 adds a plain value and two registers into a fourth operand's
    // register: 1 + 10 + 20 is 31, while 2 + 2147483647 + 2147483647 is 2 to the power 32 and
    // leaves 0.
    std::string want;
  } rows[] = {
      {{"-1 5 7 28"}, 5, "5"},  // register 7 is the fifth
      {{"-1 5 7 28"}, 7, "5"},
      {{"-1 6 0 28", "-1 2 -3 36"}, 5, "8"},
      {{"-1 2147483647 1 28", "-1 1 1 36"}, 1, "-2147483648"},
      {{"-1 -2147483648 2 28", "-1 1 2 38"}, 2, "2147483647"},
      {{"-1 3 1 36", "-1 3 1 36"}, 1, "6"},
      {{"-1 10 3 28", "-1 20 2 28", "-1 1 3 2 4 40"}, 4, "31"},
      {{"-1 2147483647 3 28", "-1 2147483647 2 28", "-1 2 3 2 4 40"}, 4, "0"},
      {{"-1 9 1 28", "-1 9 4 28", "-1 42"}, 1, "0"},
      {{"-1 9 4 28", "-1 42"}, 4, "0"},
      {{"-1 9 1", "-1 9 28"}, 1, "0"},  // too few values: nothing
      {{"-1 9 1 5 6 28"}, 1, "9"},      // a1, a2 from the deepest; 5, 6 unused
  };
  for (const row& r : rows) {
    // The registers must start from 0 in each row: adding 3 twice to register 1 expects 6,
    // although an earlier row left -2147483648 there. Lines within a row share the registers.
    initcoming();
    for (const std::string& line : r.lines) {
      lang_clear();
      std::string out = run_line(line + " @");
      EXPECT_EQ(out, "") << line;
      EXPECT_EQ(morenow, 0) << line;
      EXPECT_EQ(anastkptr, 0) << line;
    }
    EXPECT_EQ(reg_text(r.reg), r.want) << r.lines.back();
  }
}

TEST_F(AtTest, PushAndPopThroughTheTextStack) {
  on({}, "-1 -77 3 28 @");
  on({"under"}, "-1 3 44 @");
  EXPECT_EQ(texts(), (Texts{"under", "-77"}));
  // The text 41 lies below the marker, so the collection does not reach it; code 46 pops it
  // afterwards into register 2.
  on({"deeper", "41"}, "-1 2 46 @");
  EXPECT_EQ(texts(), Texts{"deeper"});
  EXPECT_EQ(ananlondon2, 41);
  // With no text left to pop, the same call stores 0 in place of the old 41.
  lang_clear();
  run_line("-1 2 46 @");
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(ananlondon2, 0);
}

TEST_F(AtTest, CallbackPerformsAWordOfAnIntegerArray) {
  capture([] { feed_line("//sublime atcb 40 2 add super|"); });
  capture([] { feed_line("//sublime atnest -1 5 2 28 @ super|"); });
  push_cstr("atcb");
  SUPERLUCKwarpaddress();
  const int32_t cb = pop_int();
  push_cstr("atnest");
  SUPERLUCKwarpaddress();
  const int32_t nest = pop_int();
  ASSERT_TRUE(is_warp_address(cb));
  const int32_t h = array_make(3);
  ASSERT_NE(h, 0);
  elem_put(h, 1, cb);
  elem_put(h, 2, 7);     // not a warp address
  elem_put(h, 3, nest);  // a word that says @ itself
  // Cell 1 holds a real warp address, so a refusal must come from the kind of block and not from
  // its content. The row with h + 4 and index 0 is similar: that address is where element 1, also
  // a real one, is stored.
  const int32_t raw = arena_alloc(16, BK_RAW);
  arena_cells(raw)[1] = cb;

  struct row {
    const char* why;
    int32_t reg_value;
    int32_t index;
    Texts want;
  } rows[] = {
      {"a defined word", h, 1, {"k", "42"}},
      {"element 0 is the count, not a warp address", h, 0, {"k"}},
      {"a plain number in the array", h, 2, {"k"}},
      {"index past the array", h, 4, {"k"}},
      {"negative index", h, -5, {"k"}},
      {"a raw block is not an integer array", raw, 1, {"k"}},
      {"inside an array, not its handle", h + 4, 0, {"k"}},
      {"a plain number", 12345, 1, {"k"}},
  };
  for (const row& r : rows) {
    // The register is set directly; in the line, 3 names that register and the number before it is
    // the index into the array.
    ananlondon3 = r.reg_value;
    std::string out = on({"k"}, "-1 " + num(r.index) + " 3 32 @");
    EXPECT_EQ(out, "") << r.why;
    EXPECT_EQ(texts(), r.want) << r.why;
    EXPECT_EQ(anastkptr, 0) << r.why;
  }
  // The nested call sets register 2 and leaves the outer call whole
  lang_clear();
  ananlondon3 = h;
  ananlondon2 = 0;
  // Element 3 is atnest, whose own @ stores 5 in register 2 while the outer call is still running;
  // the second call then pushes that 5.
  run_line("-1 3 3 32 @ -1 2 44 @");
  EXPECT_EQ(texts(), Texts{"5"});
  EXPECT_EQ(ananlondon3, h);
  EXPECT_EQ(anastkptr, 0);
  arena_free(raw);
  arena_free(h);
}

class AtMeshTest : public AtTest {
 protected:
  void SetUp() override {
    AtTest::SetUp();
    mesh_ensure_current();
    select_init();
    // The current mesh is shared between tests, so it is made if absent and then emptied;
    // otherwise the new vertices would not be numbered 0 to 2 as the triangle and the tests
    // assume.
    mesh_empty(ananow);
    new_vertex(ananow, 10, 0, 5, 0);
    new_vertex(ananow, 0, 10, 0, 0);
    new_vertex(ananow, 3, 4, 5, 0);
    new_triangle(ananow, 0, 1, 2, 1);
  }
};

// The angle is in ten-thousandths of a radian: 15708 means 1.5708, about a quarter turn. Plane 1
// takes (x, y) to (-y, x), so (10, 0, 5) becomes (0, 10, 5). Plane 4 and the call without an angle
// change nothing.
TEST_F(AtMeshTest, QuarterTurnOfTheSelectionInEachPlane) {
  struct row {
    const char* call;
    float want[2][3];  // vertices 0 and 1 after the call
  } rows[] = {
      {"-1 1 15708 516", {{0, 10, 5}, {-10, 0, 0}}}, {"-1 2 15708 516", {{10, 5, 0}, {0, 0, -10}}},
      {"-1 3 15708 516", {{-5, 0, 10}, {0, 10, 0}}}, {"-1 4 15708 516", {{10, 0, 5}, {0, 10, 0}}},
      {"-1 1 516", {{10, 0, 5}, {0, 10, 0}}},
  };
  for (const row& r : rows) {
    // The turn changes the vertices in place, so both are restored before the next call.
    ananow->vertices[0] = {10, 0, 5, 0};
    ananow->vertices[1] = {0, 10, 0, 0};
    select_clear();
    add_to_selected(1, 0);
    add_to_selected(0, 0);
    lang_clear();
    run_line(std::string(r.call) + " @");
    for (int v = 0; v < 2; v++) {
      EXPECT_NEAR(ananow->vertices[v].x, r.want[v][0], 1e-3) << r.call << " vertex " << v;
      EXPECT_NEAR(ananow->vertices[v].y, r.want[v][1], 1e-3) << r.call << " vertex " << v;
      EXPECT_NEAR(ananow->vertices[v].z, r.want[v][2], 1e-3) << r.call << " vertex " << v;
    }
    EXPECT_EQ(ananow->vertices[2].x, 3.0f) << r.call;  // not selected
  }
  // With nothing selected the same call must leave the vertex exactly as it was, hence no
  // tolerance.
  select_clear();
  ananow->vertices[0] = {10, 0, 5, 0};
  run_line("-1 1 15708 516 @");
  EXPECT_EQ(ananow->vertices[0].x, 10.0f);
}

// Operands are divided by 10000 as integers, cutting toward zero: 9999 gives 0 and -39999 gives
// -3. Code 514 multiplies the scale by the quotient, so 30000 turns 1.5 into 4.5 and 5000 turns it
// into 0.
TEST_F(AtMeshTest, RotationAndScaleTakeIntegerQuotients) {
  struct row {
    const char* call;
    float r[3];
    float scale;
  } rows[] = {
      {"-1 9999 0 0 512", {0, 0, 0}, 1.5f}, {"-1 20000 -39999 10000 512", {2, -3, 1}, 1.5f},
      {"-1 10000 514", {0, 0, 0}, 1.5f},    {"-1 5000 514", {0, 0, 0}, 0.0f},
      {"-1 30000 514", {0, 0, 0}, 4.5f},    {"-1 20000 512", {0, 0, 0}, 1.5f},  // too few values
  };
  for (const row& r : rows) {
    // Emptying also brings back the starting scale of 1.5 and the zero angles that the expected
    // values build on.
    mesh_empty(ananow);
    lang_clear();
    run_line(std::string(r.call) + " @");
    for (int k = 0; k < 3; k++) EXPECT_EQ(ananow->r[k], r.r[k]) << r.call;
    EXPECT_EQ(ananow->scale, r.scale) << r.call;
  }
}

TEST_F(AtMeshTest, LoadTakesTheNameOnlyWithRegisterAndIndexAndAlwaysSpins) {
  struct row {
    const char* call;
    Texts left;
  } rows[] = {{"-1 52", {"NOSUCHMESH"}}, {"-1 3 52", {"NOSUCHMESH"}}, {"-1 0 5 52", {}}};
  for (const row& r : rows) {
    // The expected angles are those of a single step from zero, so the mesh is emptied before each
    // call.
    mesh_empty(ananow);
    EXPECT_EQ(on({"NOSUCHMESH"}, std::string(r.call) + " @"), "") << r.call;
    EXPECT_EQ(texts(), r.left) << r.call;
    EXPECT_FLOAT_EQ(ananow->r[0], 0.1f) << r.call;
    EXPECT_FLOAT_EQ(ananow->r[1], 0.05f) << r.call;
    EXPECT_FLOAT_EQ(ananow->r[2], 0.3f) << r.call;
  }
  // a forgotten mesh is made again for the step
  mesh_forget_current();
  on({}, "-1 58 @");
  ASSERT_NE(ananow, nullptr);
  EXPECT_FLOAT_EQ(ananow->r[2], 0.3f);
}

TEST_F(AtMeshTest, PaintCodesAndNewWithoutASpin) {
  struct row {
    const char* call;
    int riorunthis;
  } rows[] = {{"-1 74", 1}, {"-1 72", 0},  {"-1 78", 3},  {"-1 80", 5},
              {"-1 82", 6}, {"-1 90", 10}, {"-1 98", 14}, {"-1 99", 14}};
  // riorunthis carries over from row to row; code 72, which sets 0, therefore follows a row that
  // left 1.
  for (const row& r : rows) {
    run_line(std::string(r.call) + " @");
    EXPECT_EQ(riorunthis, r.riorunthis) << r.call;
  }
  run_line("-1 104 @");
  EXPECT_EQ(colorizingway, 1);
  run_line("-1 102 @");
  EXPECT_EQ(colorizingway, 2);
  // 76: the name is popped and a missing bitmap leaves no texture, type 7 all the same;
  // too few values take nothing
  EXPECT_EQ(on({"NOSUCHTEXTURE"}, "-1 76 @"), "");
  EXPECT_EQ(texts(), Texts{"NOSUCHTEXTURE"});
  // The short call changed nothing, so this is still the 14 left by the last row above.
  EXPECT_EQ(riorunthis, 14);
  EXPECT_EQ(on({"NOSUCHTEXTURE"}, "-1 0 5 76 @"), "");
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(riorunthis, 7);
  EXPECT_EQ(texture, nullptr);
  // The paint type is a global that outlives the test, so it is put back by hand.
  riorunthis = 0;

  // A vertex is selected first to show that code 222 empties the selection along with the mesh; an
  // index kept from before would point at a vertex that no longer exists.
  add_to_selected(2, 0);
  run_line("-1 222 @");
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(ananow->num_triangles, 0);
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(morenow, 0);
}

}  // namespace
