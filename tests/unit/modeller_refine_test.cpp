// Ctrl-Q and smooth subdivision as the dialog runs them (without a screen): the mesh,
// the selection and the counts after the command, the undo file, the confirmation and
// the component mode.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/reduce.h"
#include "modeller/setup.h"
#include "modeller/subdivide.h"
#include "tests/unit/dos_fixture.h"

namespace {

// Copies the list in its stored order, so comparisons check the order as well as the members.
std::vector<int32_t> sel() { return std::vector<int32_t>(unusual, unusual + num_selected); }

int confirms = 0;
int confirm_answer = 0;
std::string overwrite;  // written over the undo file while the alert is up
// Takes the place of the overfull-edge alert: it counts the calls and returns the prepared answer,
// 0 for back and 1 to go on. When overwrite names a file, its content is replaced at this moment,
// so any write after the alert would show.
int count_confirm() {
  confirms++;
  if (!overwrite.empty()) {
    std::ofstream f(overwrite, std::ios::binary);
    f << "earlier\r\n";
  }
  return confirm_answer;
}

// The base SetUp has to run first, because the folder change and the undo path build on it.
// TearDown goes in the opposite order. confirm_answer and overwrite are not reset here, so a test
// that uses them sets them itself.
struct RefineCommands : DosDriveTest {
  std::string undo;
  void SetUp() override {
    DosDriveTest::SetUp();
    ASSERT_TRUE(change_dos_folder("\\YourText"));
    undo = c + "/YourText/undotri.txt";
    mesh_forget_current();
    mesh_ensure_current();
    smoothing = 1.0f;
    smoothingavg = 0;
    smooth_selected_p = 0;
    confirms = 0;
    smoothing_confirm = count_confirm;
    bigactualsales = 0;  // the panel shows the counts
  }
  void TearDown() override {
    mesh_forget_current();
    DosDriveTest::TearDown();
  }
  static void add(std::initializer_list<std::array<float, 3>> pts,
                  std::initializer_list<std::array<int32_t, 3>> tris) {
    for (auto& p : pts) new_vertex(ananow, p[0], p[1], p[2], 0);
    for (auto& t : tris) new_triangle(ananow, t[0], t[1], t[2], 1);
  }
};

TEST_F(RefineCommands, ReduceOneCollapsesEmptiesTheSelectionAndRefreshes) {
  // An octahedron: 6 vertices, 8 triangles. The selected vertices 3 and 1 share an edge;
  // collapsing it removes one vertex and the two triangles on that edge, leaving 5 and 6.
  add({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
      {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}});
  add_to_selected(3, 0);
  add_to_selected(1, 0);
  EXPECT_EQ(0, do_reduce_one());
  EXPECT_EQ(5, ananow->num_vertices);
  EXPECT_EQ(6, ananow->num_triangles);
  EXPECT_EQ(std::vector<int32_t>{}, sel());
  EXPECT_STREQ("POINTS:            5", numverticestxt);
  EXPECT_STREQ("SHAPES:            6", numtouchtxt);
  EXPECT_STREQ("selected:          0", numseltxt);
  EXPECT_FALSE(std::ifstream(undo).good());  // reduction writes no undo file
}

TEST_F(RefineCommands, SliderCoversZeroToThree) {
  struct Row {
    int position;
    float want;
    const char* text;
  } rows[] = {{0, 0.0f, "0.000"},
              {33, 33 * 0.030303031f, "1.000"},
              {99, 99 * 0.030303031f, "3.000"},
              {50, 50 * 0.030303031f, "1.515"}};
  for (const Row& r : rows) {
    EXPECT_EQ(0, smoothingslidercallback(nullptr, r.position));
    // Exact equality is possible because the expected value repeats the same float multiplication;
    // 0.030303031 is 3 / 99.
    EXPECT_EQ(r.want, smoothing) << r.position;
    EXPECT_STREQ(r.text, smoothingstring) << r.position;
  }
}

TEST_F(RefineCommands, WholeMeshWritesTheUndoFileFirst) {
  add({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, {{0, 1, 2}});
  // Old content is put in place so that the test proves it is replaced.
  write_file(undo, "earlier\r\n");
  EXPECT_EQ(0, smoothsubdivide_run());
  // Each of the three edges gains one vertex, 3 + 3 = 6, and the triangle is split into 4.
  EXPECT_EQ(6, ananow->num_vertices);
  EXPECT_EQ(4, ananow->num_triangles);
  // Position 0 means the file starts with this text, so nothing of the old content is left. It
  // holds the mesh before subdivision, with y negated, hence -0.000000.
  EXPECT_EQ(0u, read_file(undo).find("vertices:\r\n0.000000 -0.000000 0.000000\r\n8.000000"));
  EXPECT_STREQ("POINTS:            6", numverticestxt);
}

TEST_F(RefineCommands, OverfullEdgeAsksAndTheUndoFileIsWrittenOnce) {
  // All three triangles use edge 0-1, one more than the two an edge normally has, and this is what
  // raises the question.
  add({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}, {0, -4, 0}}, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  confirm_answer = 0;  // back
  EXPECT_EQ(0, smoothsubdivide_run());
  EXPECT_EQ(1, confirms);
  EXPECT_EQ(5, ananow->num_vertices);
  // The command was declined and the mesh is unchanged, yet the undo file already exists, so it is
  // written before the question is asked.
  std::string first = read_file(undo);
  confirm_answer = 1;  // ON: subdivided anyway, the undo file not written again
  // The file is replaced while the alert is up. Finding "earlier" afterwards shows that going on
  // did not write it a second time.
  overwrite = undo;
  EXPECT_EQ(0, smoothsubdivide_run());
  overwrite.clear();
  EXPECT_EQ(2, confirms);
  // The triangles have 7 distinct edges, the shared one counted once, and each gains one vertex.
  EXPECT_EQ(5 + 7, ananow->num_vertices);
  EXPECT_EQ("earlier\r\n", read_file(undo));
  EXPECT_NE(std::string::npos, first.find("triangles:\r\n0 1 2\r\n1 0 3\r\n0 1 4\r\n"));
}

TEST_F(RefineCommands, ComponentModeAppendsThePartWithItsMarks) {
  // Two separate triangles, so selecting vertex 4 picks out the piece 3, 4, 5 and leaves 0, 1, 2
  // alone.
  add({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}}, {{0, 1, 2}, {3, 4, 5}});
  ananow->vertices[4].flags = 1;
  smooth_selected_p = 1;
  // nothing selected: nothing changes and no undo file
  EXPECT_EQ(0, smoothsubdivide_run());
  EXPECT_EQ(6, ananow->num_vertices);
  EXPECT_FALSE(std::ifstream(undo).good());
  add_to_selected(4, 0);
  EXPECT_EQ(0, smoothsubdivide_run());
  // The other piece keeps its 3 vertices and 1 triangle; the chosen one grows from 3 to 6 vertices
  // and from 1 to 4 triangles.
  EXPECT_EQ(3 + 6, ananow->num_vertices);
  EXPECT_EQ(1 + 4, ananow->num_triangles);
  // One vertex was selected before; afterwards the piece's three original corners are, without the
  // new edge vertices.
  EXPECT_EQ((std::vector<int32_t>{3, 4, 5}), sel());
  EXPECT_EQ(1, ananow->vertices[4].flags);  // the marked vertex kept its mark and place
  EXPECT_EQ(6.0f, ananow->vertices[4].x);
  EXPECT_EQ(0, ananow->vertices[3].flags);
  EXPECT_EQ(0, ananow->triangles[0].corner0);  // the other piece is untouched
  EXPECT_EQ(2, ananow->triangles[0].corner2);
  EXPECT_TRUE(std::ifstream(undo).good());
}

}  // namespace
