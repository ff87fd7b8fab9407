// The selection commands and try Orient as the dialog calls them: the list after each,
// the counts refreshed where the command refreshes them, the mesh made after a reset.
#include <allegro.h>
#include <string>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "mesh/walks.h"
#include "modeller/current.h"
#include "modeller/dialog.h"
#include "modeller/orient.h"
#include "modeller/select.h"
#include "modeller/setup.h"
#include <gtest/gtest.h>

namespace {
std::vector<int32_t> sel() { return std::vector<int32_t>(unusual, unusual + num_selected); }

struct SelectionCommands : ::testing::Test {
  void SetUp() override {
    mesh_forget_current();
    mesh_record* m = mesh_ensure_current();
    for (int i = 0; i < 5; i++) new_vertex(m, (float)i, 0, 0, 0);
    bigactualsales = 0;
    key_shifts = 0;
  }
  void TearDown() override {
    key_shifts = 0;
    mesh_forget_current();
  }
  static void set_sel(const std::vector<int32_t>& v) {
    select_clear();
    for (int32_t x : v) add_to_selected(x, 0);
  }
};
}  // namespace

TEST_F(SelectionCommands, WholeListCommandsAndTheirCounts) {
  struct Case {
    int (*command)();
    std::vector<int32_t> before, after;
    const char* count;  // the panel's text after the command, "" when it is not refreshed
  } cases[] = {
      {do_select_all, {3, 1}, {0, 1, 2, 3, 4}, "selected:          5"},
      {do_unselect_all, {3, 1}, {}, "selected:          0"},
      {do_invert_selection, {3, 1}, {0, 2, 4}, "selected:          3"},
      {do_invert_selection, {}, {0, 1, 2, 3, 4}, "selected:          5"},
      {tabbedshiftselected, {0, 4}, {1, 0}, ""},
      {tabbedshiftselected, {}, {}, ""},
      {do_mark_selected, {3, 1}, {3, 1}, ""},
  };
  for (const Case& c : cases) {
    set_sel(c.before);
    strcpy(numseltxt, "");
    EXPECT_EQ(c.command(), 0);
    EXPECT_EQ(sel(), c.after);
    EXPECT_STREQ(numseltxt, c.count);
  }
}

TEST_F(SelectionCommands, ShiftTabStepsBackAndMarksFollowTheList) {
  set_sel({1, 0});
  key_shifts = KB_SHIFT_FLAG;
  tabbedshiftselected();
  EXPECT_EQ(sel(), (std::vector<int32_t>{0, 4}));
  ananow->vertices[2].flags = 4;
  set_sel({2, 3});
  do_mark_selected();
  EXPECT_EQ(ananow->vertices[2].flags, 5);
  EXPECT_EQ(ananow->vertices[3].flags, 1);
  EXPECT_EQ(ananow->vertices[0].flags, 0);
  set_sel({3});
  do_unmark_selected();
  EXPECT_EQ(ananow->vertices[2].flags, 5);
  EXPECT_EQ(ananow->vertices[3].flags, 0);
}

// After the reset has forgotten the mesh, a command makes an empty one first.
TEST_F(SelectionCommands, AfterTheResetACommandMakesTheMesh) {
  set_sel({1, 2});
  mesh_forget_current();
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(do_select_all(), 0);
  ASSERT_NE(ananow, nullptr);
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(ananow->max_vertices, mesh_vtx_alloc_size);
  EXPECT_EQ(sel(), std::vector<int32_t>{});
}

// After the reset forgot the mesh, the distance walk makes an empty one and finds nothing.
TEST_F(SelectionCommands, AfterTheResetTheDistanceWalkMakesTheMesh) {
  mesh_forget_current();
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  ASSERT_NE(ananow, nullptr);
  EXPECT_EQ(ananow->num_vertices, 0);
  free_connected_distances();
}

TEST_F(SelectionCommands, TryOrientEachPieceAfterItsFirstTriangle) {
  mesh_record* m = ananow;
  for (int i = 0; i < 3; i++) new_vertex(m, (float)i, 1, 0, 0);
  new_triangle(m, 0, 1, 2, 0);
  new_triangle(m, 1, 2, 3, 1);  // runs 1 -> 2 as the first does: reversed
  new_triangle(m, 5, 6, 7, 0);
  new_triangle(m, 6, 5, 4, 0);  // runs 6 -> 5 against 5 -> 6: kept
  EXPECT_EQ(do_try_orient(), 0);
  const int32_t expect[4][3] = {{0, 1, 2}, {3, 2, 1}, {5, 6, 7}, {6, 5, 4}};
  for (int t = 0; t < 4; t++) {
    EXPECT_EQ(m->triangles[t].corner0, expect[t][0]) << t;
    EXPECT_EQ(m->triangles[t].corner1, expect[t][1]) << t;
    EXPECT_EQ(m->triangles[t].corner2, expect[t][2]) << t;
    EXPECT_EQ(m->triangles[t].orient, 1) << t;
  }
}
