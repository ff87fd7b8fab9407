// The selection copy, the part copy, paste and duplicate.
#include "tests/mesh/mesh_fixture.h"
#include "mesh/copies.h"
#include "mesh/current.h"
#include "mesh/meshops.h"

namespace {

// Two pieces: triangles (0,1,2) and (1,3,2) joined, and (4,5,6) apart; vertex 7 loose.
mesh_record* two_pieces(std::initializer_list<int32_t> sel) {
  mesh_record* m =
      ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {9, 9, 9}},
              {{0, 1, 2}, {1, 3, 2}, {4, 5, 6}}, sel);
  // One marked vertex lets the tests tell copies that keep the flags from copies that clear them.
  m->vertices[1].flags = 1;
  return m;
}

TEST(MeshCopies, SelectionCopyHoldsSelectedVerticesInOrderAndWholeTrianglesRenumbered) {
  struct row {
    const char* why;
    // The order decides the new numbers. With {3, 0, 1, 2}, vertex 3 becomes 0, 0 becomes 1, 1
    // becomes 2 and 2 becomes 3, so (1, 3, 2) turns into (2, 0, 3).
    std::vector<int32_t> sel;
    std::vector<Tri> tris;
  } rows[] = {
      {"one triangle, listed backwards", {2, 1, 0}, {{2, 1, 0}}},
      {"both joined triangles", {3, 0, 1, 2}, {{1, 2, 3}, {2, 0, 3}}},
      {"no whole triangle", {0, 1, 4}, {}},
      {"parts of both pieces", {6, 1, 5, 2, 4, 0}, {{5, 1, 3}, {4, 2, 0}}},
  };
  for (const row& r : rows) {
    mesh_record* m = two_pieces({});
    for (int32_t v : r.sel) add_to_selected(v, 0);
    mesh_record* c = copy_selected_to_new_mesh(m);
    ASSERT_NE(c, nullptr) << r.why;
    ASSERT_EQ(c->num_vertices, (int32_t)r.sel.size()) << r.why;
    for (size_t i = 0; i < r.sel.size(); i++) {
      EXPECT_EQ(c->vertices[i].x, m->vertices[r.sel[i]].x) << r.why;
      EXPECT_EQ(c->vertices[i].flags, m->vertices[r.sel[i]].flags) << r.why;  // marks copied
    }
    EXPECT_EQ(mesh_tris(c), r.tris) << r.why;
    for (int32_t t = 0; t < c->num_triangles; t++) EXPECT_EQ(c->triangles[t].orient, 0);
    // The copy is sized to its content plus one, not for further editing.
    EXPECT_EQ(c->max_vertices, (int32_t)r.sel.size() + 1);
    EXPECT_EQ(c->max_triangles, (int32_t)r.tris.size() + 1);
    EXPECT_EQ(c->edges, nullptr);
    EXPECT_EQ(c->projected, nullptr);
    EXPECT_EQ(ed_selection(), r.sel) << "the selection does not change";
    delete_mesh(c);
    delete_mesh(m);
  }
  mesh_record* m = two_pieces({});
  EXPECT_EQ(copy_selected_to_new_mesh(m), nullptr);
  delete_mesh(m);
}

TEST(MeshCopies, PartCopySelectsTheWholePieceOfTheFirstEntry) {
  // The first entry, 3, picks the piece 0 to 3. Entries 5 and 6 lie in the other piece and drop
  // out of the selection.
  mesh_record* m = two_pieces({3, 5, 6});
  ananow = m;
  mesh_record* c = transform_connected_selection_copy(ananow);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(c->num_vertices, 4);
  EXPECT_EQ(mesh_tris(c), (std::vector<Tri>{{0, 1, 2}, {1, 3, 2}}));
  // Unlike the selection copy, this one gets the general allocation sizes and storage for edges.
  EXPECT_EQ(c->max_vertices, mesh_vtx_alloc_size);
  EXPECT_EQ(c->max_edges, mesh_edge_alloc_size);
  EXPECT_NE(c->edges, nullptr);
  delete_mesh(c);
  select_clear();
  EXPECT_EQ(transform_connected_selection_copy(ananow), nullptr);
  // Cleared before the delete, or the global would still point at the released mesh.
  ananow = nullptr;
  delete_mesh(m);
}

TEST(MeshCopies, PasteAppendsTheClipboardUnmarkedAndSelectsItInOrder) {
  mesh_record* m = two_pieces({0, 1, 2});
  // Clipboard vertices are numbered 0 to 2, so pasting adds the old vertex count to each corner: 8
  // the first time, 11 the second.
  mesh_record* clip = copy_selected_to_new_mesh(m);
  ASSERT_EQ(paste_mesh_copy(m, clip), 0);
  EXPECT_EQ(m->num_vertices, 11);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{8, 9, 10}));
  EXPECT_EQ(m->vertices[9].flags, 0);  // the mark stays in the clipboard
  EXPECT_EQ(clip->vertices[1].flags, 1);
  EXPECT_EQ(m->vertices[9].x, 1.0f);  // on the place it was copied from
  // The clipboard is not used up; pasting again adds another copy and moves the selection to it.
  ASSERT_EQ(paste_mesh_copy(m, clip), 0);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(mesh_tris(m), (std::vector<Tri>{{0, 1, 2}, {1, 3, 2}, {4, 5, 6}, {8, 9, 10}, {11, 12, 13}}));
  EXPECT_EQ(m->triangles[3].orient, 0);
  delete_mesh(clip);
  delete_mesh(m);
}

TEST(MeshCopies, PasteAndDuplicateChangeNothingWhenTheRoomIsShort) {
  struct row {
    const char* why;
    // An edit is refused once the count after it reaches the capacity less one. In the last row 8
    // + 3 = 11 stays below 12 and 3 + 1 = 4 below 5.
    int32_t cap_v, cap_t, paste, dup;
  } rows[] = {
      {"vertices: 8 + 3 reaches 12 - 1", 12, 64, -1, -1},
      {"triangles: 3 + 1 reaches 5 - 1", 64, 5, -2, -2},
      {"just room", 13, 6, 0, 0},
  };
  for (const row& r : rows) {
    for (int dup = 0; dup < 2; dup++) {
      mesh_record* src = two_pieces({0, 1, 2});
      mesh_record* clip = copy_selected_to_new_mesh(src);
      // two_pieces takes no capacity, so the mesh with the row's limits is made apart and filled
      // from src.
      mesh_record* m = new_mesh(r.cap_v, r.cap_t, 64, Initial_v, Initial_r, Initial_scale);
      add_mesh_to_mesh(m, src);
      // The selection is shared by all meshes, so it is set afresh for m. Duplicate works from it,
      // and a refusal must leave it as it is.
      select_clear();
      for (int32_t v : {0, 1, 2}) add_to_selected(v, 0);
      int32_t got = dup ? dup_selected(m) : paste_mesh_copy(m, clip);
      EXPECT_EQ(got, dup ? r.dup : r.paste) << r.why;
      if (got < 0) {
        EXPECT_EQ(m->num_vertices, 8) << r.why;
        EXPECT_EQ(m->num_triangles, 3) << r.why;
        EXPECT_EQ(ed_selection(), (std::vector<int32_t>{0, 1, 2})) << r.why;
      } else {
        EXPECT_EQ(m->num_vertices, 11) << r.why;
      }
      delete_mesh(m);
      delete_mesh(clip);
      delete_mesh(src);
    }
  }
}

TEST(MeshCopies, DuplicateCopiesSelectedVerticesAndWholeTrianglesWithTheirWinding) {
  struct row {
    const char* why;
    std::vector<int32_t> sel;
    // Corners are 8 plus the place in the selection. For {1, 3, 2, 0}, triangle (0, 1, 2) becomes
    // (11, 8, 10).
    std::vector<Tri> added;
  } rows[] = {
      {"a whole triangle listed backwards", {2, 1, 0}, {{10, 9, 8}}},
      {"two joined triangles", {1, 3, 2, 0}, {{11, 8, 10}, {8, 9, 10}}},
      {"no whole triangle: loose vertices only", {4, 5}, {}},
      {"a single vertex", {7}, {}},
  };
  for (const row& r : rows) {
    mesh_record* m = two_pieces({});
    // A value unlike that of the other triangles, so an orient that is not taken from the source
    // shows up.
    m->triangles[1].orient = 2;
    for (int32_t v : r.sel) add_to_selected(v, 0);
    ASSERT_EQ(dup_selected(m), 0);
    ASSERT_EQ(m->num_vertices, 8 + (int32_t)r.sel.size()) << r.why;
    std::vector<Tri> tris = mesh_tris(m);
    EXPECT_EQ(std::vector<Tri>(tris.begin() + 3, tris.end()), r.added) << r.why;
    std::vector<int32_t> want;
    for (size_t p = 0; p < r.sel.size(); p++) {
      want.push_back(8 + (int32_t)p);
      EXPECT_EQ(m->vertices[8 + p].x, m->vertices[r.sel[p]].x) << r.why;
      // Vertex 1 is marked, yet its duplicate is not.
      EXPECT_EQ(m->vertices[8 + p].flags, 0) << r.why;
    }
    EXPECT_EQ(ed_selection(), want) << r.why;
    // Corner c of a new triangle comes from sel[c - 8], which leads back to the source: (11, 8,
    // 10) gives sel[3], sel[0], sel[2], that is 0, 1, 2.
    for (int32_t t = 3; t < m->num_triangles; t++) {
      // Same orient as the source triangle.
      int32_t src =
          find_triangle_in_mesh(m, r.sel[m->triangles[t].corner0 - 8], r.sel[m->triangles[t].corner1 - 8],
                                r.sel[m->triangles[t].corner2 - 8]);
      EXPECT_EQ(m->triangles[t].orient, m->triangles[src].orient) << r.why;
    }
    delete_mesh(m);
  }
}

}  // namespace
