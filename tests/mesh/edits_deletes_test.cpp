// Deletes of triangles and vertices and the cleanup of loose vertices, on small
// fixtures and against one-at-a-time references on random meshes.
#include "tests/mesh/mesh_fixture.h"
#include "mesh/deletes.h"

namespace {

// Removes vertex k as one vertex at a time: its triangles, the renumbering, the selection.
void ref_delete_vertex(mesh_record* m, int32_t k) {
  // The count is read before delete_vertex runs, because the table below needs one entry for each
  // index of the old numbering.
  int32_t nv = m->num_vertices;
  std::vector<int32_t> new_index(nv);
  // For k = 2 and five vertices the table is 0, 1, -1, 2, 3: indices below k stay, those above
  // drop by one, and -1 marks the vertex that goes. The loop over the selection ends only because
  // the renumbering drops that -1 entry.
  for (int32_t v = 0; v < nv; v++) new_index[v] = v < k ? v : v == k ? -1 : v - 1;
  delete_vertex(m, k);
  select_renumber(new_index.data(), nv);
}

// Takes the head of the list until nothing is selected. The indices still waiting are renumbered
// after each delete, so unusual[0] is valid in the mesh as it then stands.
void ref_delete_selected(mesh_record* m) {
  while (num_selected > 0) ref_delete_vertex(m, unusual[0]);
}

// One pass is enough: a vertex without triangles takes none with it, so its removal cannot make
// another vertex loose.
void ref_cleanup(mesh_record* m) {
  for (int32_t v = 0; v < m->num_vertices;) {
    // After a delete v stays put, because the next vertex has moved down into this index; stepping
    // on would skip it.
    if (!vertex_used_p(m, v)) ref_delete_vertex(m, v);
    else v++;
  }
}

void ref_delete_selected_triangles(mesh_record* m) {
  for (int32_t t = 0; t < m->num_triangles;) {
    int32_t p0, p1, p2;
    // t is held after a delete for the same reason. The three outputs are needed only for the call
    // and are not read.
    if (num_selected > 0 && triangle_in_selected(&m->triangles[t], &p0, &p1, &p2)) delete_triangle(m, t);
    else t++;
  }
}

// A strip: 0-1-2-3 on top, 4-5-6-7 below, triangles (0,4,1) (1,4,5) (1,5,2) (2,5,6)
// (2,6,3) (3,6,7), and a loose vertex 8.
mesh_record* strip(std::initializer_list<int32_t> sel) {
  // ed_mesh starts the selection afresh, so a test that calls strip({}) and then adds vertices
  // does not inherit what an earlier row selected.
  return ed_mesh(
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {9, 9, 9}},
      {{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}}, sel);
}

TEST(MeshDeletes, DeleteTriangleFindsTheFirstOneWithTheSelectedCornersInAnyOrder) {
  struct row {
    std::vector<int32_t> sel;
    // Expected return: 1 when a triangle was deleted, 0 when three vertices are selected but no
    // triangle has them as corners, as with (0,1,2), and -1 when the selection does not hold
    // three, here two or four.
    int32_t result;
    std::vector<Tri> tris;
  } rows[] = {
      {{1, 5, 2}, 1, {{0, 4, 1}, {1, 4, 5}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
      {{2, 1, 5}, 1, {{0, 4, 1}, {1, 4, 5}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
      {{5, 2, 1}, 1, {{0, 4, 1}, {1, 4, 5}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
      {{0, 1, 2}, 0, {{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
      {{0, 1}, -1, {{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
      {{0, 1, 4, 5}, -1, {{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}, {2, 1, 5}}},
  };
  for (const row& r : rows) {
    mesh_record* m = strip({});
    new_triangle(m, 2, 1, 5, 1);  // a second triangle with the corners of (1,5,2)
    for (int32_t v : r.sel) add_to_selected(v, 0);
    EXPECT_EQ(delete_selected_triangle(m), r.result);
    // Only (1,5,2) may go. The later (2,1,5) has the same corners and must remain at the end,
    // whichever order the corners were selected in.
    EXPECT_EQ(mesh_tris(m), r.tris);
    EXPECT_EQ(m->num_vertices, 9);
    EXPECT_EQ(ed_selection(), r.sel);
    delete_mesh(m);
  }
}

// A triangle goes only if all three corners are selected: (1,4,5), (1,5,2) and (2,5,6) do. (0,4,1)
// stays because 0 is not selected, (2,6,3) and (3,6,7) because 3 is not.
TEST(MeshDeletes, DeleteSelectedTrianglesKeepsVerticesAndSelection) {
  mesh_record* m = strip({1, 5, 2, 6, 4});
  EXPECT_EQ(delete_selected_triangles(m), 3);
  EXPECT_EQ(mesh_tris(m), (std::vector<Tri>{{0, 4, 1}, {2, 6, 3}, {3, 6, 7}}));
  EXPECT_EQ(m->num_vertices, 9);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{1, 5, 2, 6, 4}));
  delete_mesh(m);
}

// Deleting 5 takes its three triangles, then 6 becomes 5 and 7 becomes 6, so (2,6,3) turns into
// (2,5,3) and (3,6,7) into (3,5,6).
TEST(MeshDeletes, DeleteSelectionRemovesVerticesWithTheirTrianglesAndRenumbers) {
  struct row {
    const char* why;
    std::vector<int32_t> sel;
    int32_t vertices;
    std::vector<Tri> tris;
  } rows[] = {
      {"one vertex of three triangles", {5}, 8, {{0, 4, 1}, {2, 5, 3}, {3, 5, 6}}},
      {"the order of the list does not matter", {6, 0}, 7, {{0, 3, 4}, {0, 4, 1}}},
      {"the same two, the other way round", {0, 6}, 7, {{0, 3, 4}, {0, 4, 1}}},
      {"the loose vertex only", {8}, 8, {{0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {3, 6, 7}}},
      {"every vertex", {8, 7, 6, 5, 4, 3, 2, 1, 0}, 0, {}},
  };
  for (const row& r : rows) {
    mesh_record* m = strip({});
    for (int32_t v : r.sel) add_to_selected(v, 0);
    delete_selected_vertices(m);
    EXPECT_EQ(m->num_vertices, r.vertices) << r.why;
    EXPECT_EQ(mesh_tris(m), r.tris) << r.why;
    EXPECT_EQ(num_selected, 0) << r.why;
    delete_mesh(m);
  }
}

TEST(MeshDeletes, DeleteSelectionMovesMarksWithTheirVertices) {
  mesh_record* m = strip({2});
  // The mark is put on the last strip vertex, at (3,1,0). Deleting 2 moves it from index 7 to 6,
  // and mark and position must arrive there together.
  m->vertices[7].flags = 1;
  delete_selected_vertices(m);
  EXPECT_EQ(m->vertices[6].flags, 1);
  EXPECT_EQ(m->vertices[6].x, 3.0f);
  EXPECT_EQ(m->vertices[6].y, 1.0f);
  delete_mesh(m);
}

TEST(MeshDeletes, CleanupRemovesLooseVerticesAndRenumbersTheSelection) {
  // Loose 0 and 8 (inserted at the front and the end): the rest drop by one.
  mesh_record* m = ed_mesh({{7, 7, 7}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {9, 9, 9}},
                           {{1, 2, 3}, {3, 2, 4}}, {5, 3, 0, 1});
  // Vertices 0 and 5 are the ones no triangle uses. Both leave the selection [5, 3, 0, 1], and the
  // remaining 3 and 1 become 2 and 0 in their old order.
  EXPECT_EQ(cleanup_loose_vertices(m), 2);
  EXPECT_EQ(m->num_vertices, 4);
  EXPECT_EQ(mesh_tris(m), (std::vector<Tri>{{0, 1, 2}, {2, 1, 3}}));
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(m->vertices[3].x, 5.0f);
  delete_mesh(m);
}

// Without triangles all vertices are loose, the selected one included. In the tetrahedron all four
// are corners, so the count returned is 0 and the selection stays.
TEST(MeshDeletes, CleanupOnOnlyVerticesEmptiesAndOnAClosedSurfaceKeepsAll) {
  mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {}, {1});
  cleanup_loose_vertices(m);
  EXPECT_EQ(m->num_vertices, 0);
  EXPECT_EQ(num_selected, 0);
  delete_mesh(m);
  mesh_record* t = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                           {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}}, {3});
  EXPECT_EQ(cleanup_loose_vertices(t), 0);
  EXPECT_EQ(t->num_vertices, 4);
  EXPECT_EQ(t->num_triangles, 4);
  EXPECT_EQ(ed_selection(), std::vector<int32_t>{3});
  delete_mesh(t);
}

template <typename Batch, typename Ref>
void compare_deletes(Batch batch, Ref ref, unsigned seed_base) {
  // Vertices, triangles and selected picks. The row with 0 triangles makes all vertices loose,
  // while 80 triangles over 50 vertices leave few loose.
  const int32_t sizes[][3] = {{30, 20, 10}, {60, 20, 40}, {50, 80, 5}, {40, 0, 20}, {20, 60, 20}};
  for (unsigned seed = 0; seed < 60; seed++) {
    for (const auto& s : sizes) {
      // The first sizes differ by 10 to 40, never by a multiple of 31, so no two meshes of one
      // call start from the same seed.
      std::mt19937 g(seed_base + seed * 31 + (unsigned)s[0]);
      mesh_record* a = random_mesh(g, s[0], s[1], s[2], 100, 1.0f);
      std::vector<int32_t> sel = ed_selection();
      mesh_record* b = clone_mesh(a);
      ref(b);
      std::vector<int32_t> ref_sel = ed_selection();
      // The selection is global, not part of the mesh. The reference has changed it, so its result
      // is saved first and the original list is put back, in order, before the batch runs on the
      // other copy.
      select_clear();
      for (int32_t v : sel) add_to_selected(v, 0);
      batch(a);
      ed_expect_same_mesh(a, b);
      EXPECT_EQ(ed_selection(), ref_sel);
      delete_mesh(a);
      delete_mesh(b);
      // Stops at the first mesh that differs; an ASSERT inside the comparison leaves only that
      // helper, not this loop.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(MeshDeletesReference, DeleteSelectionMatchesOneVertexAtATime) {
  compare_deletes([](mesh_record* m) { delete_selected_vertices(m); }, ref_delete_selected, 1);
}

TEST(MeshDeletesReference, CleanupMatchesOneVertexAtATime) {
  compare_deletes([](mesh_record* m) { cleanup_loose_vertices(m); }, ref_cleanup, 2);
}

TEST(MeshDeletesReference, DeleteSelectedTrianglesMatchesOneTriangleAtATime) {
  compare_deletes([](mesh_record* m) { delete_selected_triangles(m); }, ref_delete_selected_triangles, 3);
}

}  // namespace
