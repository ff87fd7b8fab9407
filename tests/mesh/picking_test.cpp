// Picking and the single-click edits of the flat views.
#include "tests/mesh/mesh_fixture.h"
#include "mesh/picking.h"
#include "mesh/current.h"

namespace {

// Makes m the global current mesh for one scope and owns it: the destructor deletes whatever
// ananow holds by then and puts the earlier pointer back. Because the earlier one is saved, two
// can be alive in one test, the inner going first.
struct CurrentMesh {
  mesh_record* saved;
  explicit CurrentMesh(mesh_record* m) : saved(ananow) { ananow = m; }
  ~CurrentMesh() {
    delete_mesh(ananow);
    ananow = saved;
  }
};

// The two pointer values fill the axes the view shows: x and y in view 1, z and y in view 2, x and
// z in view 3. The remaining axis is 0, or comes from the vertex selected last.
TEST(MeshPicking, CreatedVertexTakesTheViewPlaneAndTheLastSelectedDepth) {
  struct row {
    int view;
    bool with_last;
    Pos want;
  } rows[] = {
      {1, false, {10, -20, 0}}, {2, false, {0, -20, 10}}, {3, false, {10, 0, -20}},
      {1, true, {10, -20, 9}},  {2, true, {7, -20, 10}},  {3, true, {10, 8, -20}},
  };
  for (const row& r : rows) {
    CurrentMesh cm(ed_mesh({{1, 1, 1}, {7, 8, 9}}, {}, {}));
    if (r.with_last) {
      // Vertex 1 is selected second, so the depth must be one of its 7, 8 or 9. A depth of 1 would
      // mean that the first selected vertex was used.
      add_to_selected(0, 0);
      add_to_selected(1, 0);
    }
    mouse_createvertex(ananow, r.view, 10, -20, 0);
    ASSERT_EQ(ananow->num_vertices, 3);
    const mesh_vertex& v = ananow->vertices[2];
    EXPECT_EQ(v.x, r.want.x) << r.view << r.with_last;
    EXPECT_EQ(v.y, r.want.y) << r.view << r.with_last;
    EXPECT_EQ(v.z, r.want.z) << r.view << r.with_last;
    EXPECT_EQ(v.flags, 0);
    // With the last argument 0 the new vertex replaces the selection, even when two vertices were
    // selected before.
    EXPECT_EQ(ed_selection(), std::vector<int32_t>{2});
  }
  // Ctrl keeps the selection: the new vertices collect in creation order
  CurrentMesh cm(ed_mesh({{1, 1, 1}}, {}, {0}));
  mouse_createvertex(ananow, 1, 5, 5, 1);
  mouse_createvertex(ananow, 1, 6, 6, 1);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{0, 1, 2}));
}

// A hit needs a squared distance below 10 from one pixel right and down of the vertex. In view 1
// the pointer (4, 1) gives 9 and hits; in view 2 (4, 2) gives 10 and misses. View 4 misses even at
// distance 0.
TEST(MeshPicking, PickingDiscIsOffByOnePixelAndStrict) {
  CurrentMesh cm(ed_mesh({{0, 0, 0}, {50, 50, 50}}, {}, {}));
  struct row {
    int dx, dy, view;
    int hit;
  } rows[] = {
      // distance squared from (1, 1): 0, 2, 9, 9 hit; 18, 10, 10 miss (strict)
      {1, 1, 1, 1}, {0, 0, 1, 1}, {4, 1, 1, 1}, {-2, 1, 1, 1}, {-2, -2, 1, 0}, {2, 4, 1, 0},
      {4, 2, 2, 0}, {4, 4, 3, 0}, {3, 3, 2, 1}, {1, 1, 4, 0},  {51, 51, 2, 1}, {51, 51, 3, 1},
  };
  for (const row& r : rows) {
    // The rows at (51, 51) are meant for vertex 1, which lies at (50, 50, 50); the others test
    // vertex 0.
    int32_t v = r.dx > 20 ? 1 : 0;
    EXPECT_EQ(mouse_in_this_vertex_p(ananow, r.view, v, r.dx, r.dy), r.hit)
        << r.dx << "," << r.dy << " view " << r.view;
  }
  // lowest index first, -1 when none
  CurrentMesh two(ed_mesh({{9, 9, 9}, {0, 0, 0}, {0, 0, 0}}, {}, {}));
  // Vertices 1 and 2 coincide, so the answer 1 shows that the lower index wins.
  EXPECT_EQ(mouse_in_vertex_number(ananow, 1, 1, 1), 1);
  EXPECT_EQ(mouse_in_vertex_number(ananow, 1, 30, 30), -1);
}

// The toggle changes each vertex under the pointer, while the unselect drops one per call. Both
// return 1 when they found something to act on, so a toggle that switches vertices off still
// returns 1.
TEST(MeshPicking, ToggleUnselectAndDeleteUnderThePointer) {
  // vertices 1 and 3 coincide at the pointer
  CurrentMesh cm(ed_mesh({{9, 9, 0}, {0, 0, 0}, {20, 0, 0}, {0, 0, 0}}, {}, {}));
  EXPECT_EQ(select_mouse_vertex_selection(ananow, 1, 1, 1), 1);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{1, 3}));
  add_to_selected(0, 0);
  EXPECT_EQ(select_mouse_vertex_selection(ananow, 1, 1, 1), 1);  // both toggled off
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{0}));
  EXPECT_EQ(select_mouse_vertex_selection(ananow, 1, 40, 40), 0);
  select_clear();
  // Selecting 3 before 1 sets the selection order against the index order, so dropping 3 shows
  // which of them the search follows.
  for (int32_t v : {3, 0, 1}) add_to_selected(v, 0);
  EXPECT_EQ(unselect_mouse_vertex_selection(ananow, 1, 1, 1), 1);  // first in selection order: 3
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(unselect_mouse_vertex_selection(ananow, 1, 40, 40), 0);
}

// Vertex 9 sits in three triangles, at a different corner in each, and all three must go. Higher
// indices move down by one: triangle 10, 11, 12 becomes 9, 10, 11, and of the selection 5 stays, 9
// goes and 12 becomes 11.
TEST(MeshPicking, DeleteRemovesTheVertexItsTrianglesAndRenumbersTheSelection) {
  std::initializer_list<Pos> pts = {{0, 0, 0},  {1, 0, 0},  {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                                    {5, 0, 0},  {6, 0, 0},  {7, 0, 0}, {8, 0, 0}, {100, 100, 0},
                                    {10, 0, 0}, {11, 0, 0}, {12, 0, 0}};
  CurrentMesh cm(ed_mesh(pts, {{9, 1, 2}, {3, 9, 4}, {5, 6, 9}, {10, 11, 12}}, {5, 9, 12}));
  mouse_delete(ananow, 1, 101, 101);
  EXPECT_EQ(ananow->num_vertices, 12);
  EXPECT_EQ(mesh_tris(ananow), (std::vector<Tri>{{9, 10, 11}}));
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{5, 11}));
  mouse_delete(ananow, 1, 300, 300);
  EXPECT_EQ(ananow->num_vertices, 12);
}

TEST(MeshPicking, NearestEdgeTakesTheEarliestAmongEqualsAndInsertSplitsIt) {
  // Square 0-1-2-3 in view 1, two triangles sharing the diagonal 0-2
  CurrentMesh cm(ed_mesh({{0, 0, 0}, {10, 0, 2}, {10, 10, 4}, {0, 10, 6}}, {{0, 1, 2}, {0, 2, 3}}, {}));
  struct row {
    int view, dx, dy;
    int32_t a, b;
  } rows[] = {
      {1, 5, -3, 0, 1},     // below the bottom side
      {1, 13, 5, 1, 2},     // right of the right side
      {1, 5, 5, 2, 0},      // on the shared diagonal: triangle 0 runs it 2-0 first
      {1, -50, -50, 0, 1},  // nearest corner 0: the first edge that has it wins
      {3, 10, 3, 1, 2},     // view 3: (x, z)
  };
  for (const row& r : rows) {
    // The value -9 is no vertex index, so a result that was not written shows up. The mesh without
    // triangles below relies on this too.
    int32_t a = -9, b = -9;
    EXPECT_EQ(mouse_nearest_edge(ananow, r.view, r.dx, r.dy, &a, &b), 0);
    EXPECT_EQ(a, r.a) << r.dx << "," << r.dy;
    EXPECT_EQ(b, r.b) << r.dx << "," << r.dy;
  }
  // Edge 0-1 belongs to triangle 0 alone, so splitting it turns that triangle into two and the
  // count goes from 2 to 3. The new z is the mean of 0 and 2.
  mouse_insertvertex(ananow, 1, 5, -3);
  ASSERT_EQ(ananow->num_vertices, 5);
  EXPECT_EQ(ananow->vertices[4].x, 5.0f);
  EXPECT_EQ(ananow->vertices[4].y, -3.0f);
  EXPECT_EQ(ananow->vertices[4].z, 1.0f);  // mean of the ends' z
  EXPECT_EQ(ananow->num_triangles, 3);

  CurrentMesh bare(ed_mesh({{0, 0, 0}, {10, 0, 0}}, {}, {}));
  int32_t a = -9, b = -9;
  mouse_nearest_edge(ananow, 1, 0, 0, &a, &b);
  EXPECT_EQ(a, -9);
  // Without triangles there is no edge to split, so the insert adds no vertex.
  mouse_insertvertex(ananow, 1, 3, 3);
  EXPECT_EQ(ananow->num_vertices, 2);
}

}  // namespace
