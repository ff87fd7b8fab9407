// Make triangle, detach, extrude, evert, reflect, New and the divided part put back.
#include <algorithm>

#include "tests/mesh/mesh_fixture.h"
#include "mesh/construct.h"
#include "mesh/edges.h"
#include "mesh/meshops.h"

namespace {

// Linear scan of the global selection: the first num_selected entries of unusual. The plain
// versions below lean on such scans, so they can check the faster edits without sharing their
// bookkeeping.
bool plain_selected(int32_t v) {
  for (int32_t p = 0; p < num_selected; p++)
    if (unusual[p] == v) return true;
  return false;
}

// Detach as a scan of every triangle for every selected vertex.
void plain_detach(mesh_record* m) {
  // Copies get their numbers in selection order. With {2, 0, 1} on an 8-vertex mesh, 2 becomes 8,
  // 0 becomes 9 and 1 becomes 10.
  for (int32_t p = 0; p < num_selected; p++) {
    // The copy is made at the first triangle that needs it and then shared by the rest, so a
    // vertex used by wholly selected triangles alone gets no copy.
    int32_t v = unusual[p], copy = -1;
    for (int32_t t = 0; t < m->num_triangles; t++) {
      mesh_triangle& tr = m->triangles[t];
      int32_t c[3] = {tr.corner0, tr.corner1, tr.corner2};
      bool uses = c[0] == v || c[1] == v || c[2] == v;
      // A triangle with an unselected corner is cut off from the selection. Corners already
      // rewritten to a copy don't upset this test: a copy is not in the selection, so such a
      // triangle stays loose for the later vertices.
      bool loose = !plain_selected(c[0]) || !plain_selected(c[1]) || !plain_selected(c[2]);
      if (!uses || !loose) continue;
      if (copy < 0) copy = new_vertex(m, m->vertices[v].x, m->vertices[v].y, m->vertices[v].z, 0);
      if (tr.corner0 == v) tr.corner0 = copy;
      if (tr.corner1 == v) tr.corner1 = copy;
      if (tr.corner2 == v) tr.corner2 = copy;
    }
  }
}

// The position p, not the vertex number, is what extrude needs, because the copy of unusual[p] is
// vertex V + p. An unselected vertex gives -1.
int32_t plain_position(int32_t v) {
  for (int32_t p = 0; p < num_selected; p++)
    if (unusual[p] == v) return p;
  return -1;
}

// Extrude with the linear edge search, for meshes that have a border between selected ends.
void plain_extrude(mesh_record* m) {
  // The counts are taken before anything is appended: V is the number of the first copy, and T
  // keeps the loops below on the source triangles.
  int32_t n = num_selected, V = m->num_vertices, T = m->num_triangles;
  // The edge list has to be built before the copies and walls exist, so that it shows the border
  // of the source mesh.
  make_edge_list(m);
  for (int32_t p = 0; p < n; p++) {
    mesh_vertex q = m->vertices[unusual[p]];
    new_vertex(m, q.x, q.y, q.z, 0);
  }
  for (int32_t t = 0; t < T; t++) {
    mesh_triangle tr = m->triangles[t];
    int32_t a = plain_position(tr.corner0), b = plain_position(tr.corner1), c = plain_position(tr.corner2);
    // Swapping the first two corners turns the copied face the other way round: (0, 1, 2) with V =
    // 4 gives (5, 4, 6).
    if (a >= 0 && b >= 0 && c >= 0) new_triangle(m, V + b, V + a, V + c, tr.orient);
  }
  for (int32_t t = 0; t < T; t++) {
    // A copy by value, since new_triangle appends to the same mesh inside the loop.
    mesh_triangle tr = m->triangles[t];
    int32_t side[3][2] = {{tr.corner0, tr.corner1}, {tr.corner1, tr.corner2}, {tr.corner2, tr.corner0}};
    for (auto& s : side) {
      int32_t pa = plain_position(s[0]), pb = plain_position(s[1]), dir;
      if (pa < 0 || pb < 0) continue;
      int32_t e = find_edge_in_meshedges(m, s[0], s[1], &dir);
      // A border edge has one triangle, so tri1 is -1. An edge between two triangles gets no wall.
      // The triangle itself need not be wholly selected; two selected ends are enough.
      if (e < 0 || m->edges[e].tri0 < 0 || m->edges[e].tri1 != -1) continue;
      // Two triangles fill the wall between a side and its copy. Side 0-1 with copies 4 and 5
      // gives (0, 1, 4) and (4, 5, 1).
      new_triangle(m, s[0], s[1], V + pa, 0);
      new_triangle(m, V + pa, V + pb, s[1], 0);
    }
  }
  // All orients go back to 0 first, because 0 marks a triangle not yet reached in the loop below.
  for (int32_t t = 0; t < m->num_triangles; t++) m->triangles[t].orient = 0;
  for (int32_t t = 0; t < m->num_triangles; t++) {
    if (m->triangles[t].orient != 0) continue;
    // The lowest triangle still at 0 starts a new piece with orient 1, and it must have that value
    // before freeagain_orient works from it. Triangles that an earlier call has set are skipped.
    m->triangles[t].orient = 1;
    freeagain_orient(m, t);
  }
  select_clear();
  // The copies end up selected, in the order of their sources.
  for (int32_t p = 0; p < n; p++) add_to_selected(V + p, 0);
}

// A sheet of w x h squares, two triangles each, on the x-y plane.
mesh_record* sheet(int32_t w, int32_t h, int32_t cap) {
  mesh_record* m = new_mesh(cap, cap, 2 * cap, Initial_v, Initial_r, Initial_scale);
  for (int32_t j = 0; j <= h; j++)
    for (int32_t i = 0; i <= w; i++) new_vertex(m, (float)i, (float)j, 0.0f, 0);
  for (int32_t j = 0; j < h; j++)
    for (int32_t i = 0; i < w; i++) {
      // Vertices are numbered row by row, w + 1 to a row. In a sheet 6 wide, the square i = 1, j =
      // 2 has a = 15, b = 16, c = 22 and d = 23. Both triangles share the diagonal a-d and run it
      // in opposite directions.
      int32_t a = j * (w + 1) + i, b = a + 1, c = a + w + 1, d = c + 1;
      new_triangle(m, a, b, d, 1);
      new_triangle(m, a, d, c, 1);
    }
  // The selection is global and not part of the mesh, so it is reset here; callers add their
  // vertices after this returns.
  select_init();
  return m;
}

TEST(MeshConstruct, MakeTriangleTakesSelectionOrderAndOrientsByNeighbours) {
  struct row {
    const char* why;
    std::vector<Tri> before;
    std::vector<int32_t> sel;
    // Zero or more is the index of the new triangle, -1 means that not exactly three vertices are
    // selected, and -2 that the triangle exists already, whatever its corner order.
    int32_t result;
    Tri made;
    int32_t orient;
  } rows[] = {
      {"selection order kept", {{0, 1, 2}}, {7, 3, 5}, 1, {7, 3, 5}, 0},
      {"first triangle of the mesh", {}, {7, 3, 5}, 0, {7, 3, 5}, 1},
      {"neighbour runs 1-2 the same way: reversed", {{0, 1, 2}}, {1, 2, 3}, 1, {3, 2, 1}, 1},
      {"neighbour runs 2-1 the other way: kept", {{0, 1, 2}}, {2, 1, 3}, 1, {2, 1, 3}, 1},
      {"exists in another order", {{7, 3, 5}}, {5, 7, 3}, -2, {0, 0, 0}, 0},
      {"two selected", {{0, 1, 2}}, {1, 2}, -1, {0, 0, 0}, 0},
      {"four selected", {{0, 1, 2}}, {1, 2, 3, 4}, -1, {0, 0, 0}, 0},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh(
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 1, 0}}, {}, {});
    for (const Tri& t : r.before) new_triangle(m, t[0], t[1], t[2], 1);
    for (int32_t v : r.sel) add_to_selected(v, 0);
    EXPECT_EQ(make_triangle_of_selected(m), r.result) << r.why;
    if (r.result < 0) {
      EXPECT_EQ(m->num_triangles, (int32_t)r.before.size()) << r.why;
    } else {
      ASSERT_EQ(m->num_triangles, (int32_t)r.before.size() + 1) << r.why;
      // Reversing swaps the first and third corners: (1, 2, 3) would run 1-2 just as (0, 1, 2)
      // does, so it is stored as (3, 2, 1). Without a neighbour the selection order stands.
      EXPECT_EQ(mesh_tris(m).back(), r.made) << r.why;
      EXPECT_EQ(m->triangles[r.result].orient, r.orient) << r.why;
    }
    EXPECT_EQ(ed_selection(), r.sel) << r.why;
    delete_mesh(m);
  }
}

TEST(MeshConstruct, DetachCopiesBorderVerticesOncePerVertex) {
  // A fan of four triangles round vertex 0, and a separate triangle 5, 6, 7.
  auto fan = [](const std::vector<int32_t>& sel) {
    mesh_record* m =
        ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {5, 6, 7}});
    for (int32_t v : sel) add_to_selected(v, 0);
    return m;
  };
  struct row {
    const char* why;
    std::vector<int32_t> sel;
    // Both the expected return value and the number of vertices appended. The fan mesh has 8
    // vertices, so copies start at 8.
    int32_t copies;
    std::vector<Tri> after;
  } rows[] = {
      {"middle of the fan", {0}, 1, {{8, 1, 2}, {8, 2, 3}, {8, 3, 4}, {8, 4, 1}, {5, 6, 7}}},
      {"whole separate part", {7, 5, 6}, 0, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {5, 6, 7}}},
      {"one fan triangle, copies in selection order",
       {2, 0, 1},
       3,
       {{0, 1, 2}, {9, 8, 3}, {9, 3, 4}, {9, 4, 10}, {5, 6, 7}}},
      {"rim vertex in two triangles", {3}, 1, {{0, 1, 2}, {0, 2, 8}, {0, 8, 4}, {0, 4, 1}, {5, 6, 7}}},
  };
  for (const row& r : rows) {
    mesh_record* m = fan(r.sel);
    int32_t V = m->num_vertices;
    EXPECT_EQ(detach_selected(m), r.copies) << r.why;
    ASSERT_EQ(m->num_vertices, V + r.copies) << r.why;
    EXPECT_EQ(mesh_tris(m), r.after) << r.why;
    EXPECT_EQ(ed_selection(), r.sel) << r.why;
    for (int32_t i = V; i < m->num_vertices; i++) EXPECT_EQ(m->vertices[i].flags, 0) << r.why;
  }
  // The copies are at the position of their source
  mesh_record* m = fan({2, 0, 1});
  detach_selected(m);
  EXPECT_EQ(m->vertices[8].x, m->vertices[2].x);
  EXPECT_EQ(m->vertices[8].y, m->vertices[2].y);
  // Vertex 1 is third in the selection, hence its copy is 8 + 2.
  EXPECT_EQ(m->vertices[10].x, m->vertices[1].x);
}

TEST(MeshConstruct, DetachAndExtrudeRefuseWhatWouldNotFitWithNothingChanged) {
  // Capacity 8 holds 6 vertices / triangles before an append is refused.
  struct row {
    const char* why;
    // A pointer to the edit, so both go through the same check of an unchanged mesh and selection.
    int32_t (*edit)(mesh_record*);
    std::vector<int32_t> sel;
    int32_t result;
  } rows[] = {
      {"detach needs two vertices, one place left", detach_selected, {0, 1}, -1},
      {"extrude needs three vertices", extrude_selected, {0, 1, 2}, -1},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}},
                             {{0, 1, 2}, {1, 3, 2}, {2, 3, 4}, {3, 1, 4}}, {}, 8);
    for (int32_t v : r.sel) add_to_selected(v, 0);
    mesh_record* keep = clone_mesh(m);
    // Five vertices are present. Detach would add 2, and 5 + 2 reaches 8 - 1; extrude would add 3.
    EXPECT_EQ(r.edit(m), r.result) << r.why;
    ed_expect_same_mesh(m, keep);
    EXPECT_EQ(ed_selection(), r.sel) << r.why;
  }
  // Triangles: 4 present + 2 copied reaches capacity 7 - 1
  mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}},
                           {{0, 1, 2}, {1, 3, 2}, {2, 3, 4}, {3, 1, 4}}, {0, 1, 2, 3}, 7);
  // Under a limit of 7 the 5 + 4 vertices would not fit either. Raising it leaves the triangles as
  // the one shortage, which has its own result, -2.
  m->max_vertices = 64;
  mesh_record* keep = clone_mesh(m);
  EXPECT_EQ(extrude_selected(m), -2);
  ed_expect_same_mesh(m, keep);
}

TEST(MeshConstruct, ExtrudeOfALoneTriangleMakesAClosedPrism) {
  // Vertex 3 belongs to no triangle and is not selected; it makes the copies start at 4 instead of
  // 3.
  mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}}, {{0, 1, 2}}, {0, 1, 2});
  ASSERT_EQ(extrude_selected(m), 0);
  EXPECT_EQ(m->num_vertices, 7);
  ASSERT_EQ(m->num_triangles, 8);
  EXPECT_EQ(ed_selection(), (std::vector<int32_t>{4, 5, 6}));
  // Source, reversed copy, then two walls per side 0-1, 1-2, 2-0 (orientation may swap
  // first and third corners, so compare corner sets in place)
  std::vector<Tri> want = {{0, 1, 2}, {5, 4, 6}, {0, 1, 4}, {4, 5, 1},
                           {1, 2, 5}, {5, 6, 2}, {2, 0, 6}, {6, 4, 0}};
  std::vector<Tri> got = mesh_tris(m);
  // Sorting the corners drops the winding, which the edge check at the end of the test covers
  // instead.
  for (int t = 0; t < 8; t++) {
    std::vector<int32_t> a(got[t].begin(), got[t].end()), b(want[t].begin(), want[t].end());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "triangle " << t;
    EXPECT_EQ(m->triangles[t].orient, 1) << "triangle " << t;
  }
  // Closed and consistently wound: every edge is run once each way
  make_edge_list(m);
  for (int32_t e = 0; e < m->num_edges; e++) {
    // A second triangle on each edge means there is no hole. The assert also keeps -1 from being
    // used as an index in the next check.
    ASSERT_GE(m->edges[e].tri1, 0);
    // The second triangle must run the edge from end1 to end0, against the first.
    EXPECT_EQ(find_edge_in_triangle(&m->triangles[m->edges[e].tri1], m->edges[e].end1, m->edges[e].end0), 1);
  }
}

TEST(MeshConstruct, ExtrudeWithoutSelectedBorderChangesNothing) {
  struct row {
    const char* why;
    std::vector<Tri> tris;
    std::vector<int32_t> sel;
  } rows[] = {
      {"closed tetrahedron", {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}}, {0, 1, 2, 3}},
      {"no triangles", {}, {0, 1, 2}},
      {"selected ends not joined by a border edge", {{0, 1, 2}}, {0, 3}},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {});
    for (int32_t v : r.sel) add_to_selected(v, 0);
    for (const Tri& t : r.tris) new_triangle(m, t[0], t[1], t[2], 1);
    mesh_record* keep = clone_mesh(m);
    // With no border edge between selected ends there is nothing to build walls on. The result -3
    // sets this apart from the refusals for lack of room, and no vertex may have been added by
    // then.
    EXPECT_EQ(extrude_selected(m), -3) << r.why;
    ed_expect_same_mesh(m, keep);
    EXPECT_EQ(ed_selection(), r.sel) << r.why;
  }
}

TEST(MeshConstruct, DetachAndExtrudeMatchTheirPlainScansOnRandomSheets) {
  // A fixed seed, so that a failing round can be repeated.
  std::mt19937 g(18);
  for (int round = 0; round < 20; round++) {
    // The sheet has 42 vertices and 60 triangles. Capacity 400 leaves room for both edits, so 0
    // and -3 are the only results expected from extrude.
    mesh_record* m = sheet(6, 5, 400);
    std::uniform_int_distribution<int32_t> vert(0, m->num_vertices - 1);
    int32_t nsel = 1 + (int32_t)(g() % 30);
    for (int32_t k = 0; k < nsel; k++) add_to_selected(vert(g), 0);
    // Draws can repeat, so the selection is read back instead of keeping the drawn numbers.
    std::vector<int32_t> sel = ed_selection();
    mesh_record* ref = clone_mesh(m);

    detach_selected(m);
    // This reads the same global selection, so it relies on detach_selected having left it alone.
    plain_detach(ref);
    ed_expect_same_mesh(m, ref);

    select_clear();
    for (int32_t v : sel) add_to_selected(v, 0);
    mesh_record* before = clone_mesh(m);
    int32_t r = extrude_selected(m);
    // After the detach, selected vertices remain only in wholly selected triangles. A round
    // without such a triangle, as with a single selected vertex, gives -3.
    if (r == 0) {
      // Saved now because plain_extrude replaces the same global selection; the sources must then
      // be selected again for it.
      std::vector<int32_t> got = ed_selection();
      select_clear();
      for (int32_t v : sel) add_to_selected(v, 0);
      plain_extrude(ref);
      ed_expect_same_mesh(m, ref);
      EXPECT_EQ(got, ed_selection());
    } else {
      EXPECT_EQ(r, -3);
      ed_expect_same_mesh(m, before);
    }
    delete_mesh(m);
    delete_mesh(ref);
    delete_mesh(before);
  }
}

TEST(MeshConstruct, EvertAndReflectUndoThemselves) {
  mesh_record* m =
      ed_mesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {-1, -2, -3}}, {{0, 1, 2}, {1, 3, 2}}, {2, 0, 1});
  mesh_record* keep = clone_mesh(m);
  evert_selected(m);
  // Triangle (1, 3, 2) keeps its winding because vertex 3 is not selected.
  EXPECT_EQ(mesh_tris(m), (std::vector<Tri>{{2, 1, 0}, {1, 3, 2}}));
  EXPECT_EQ(m->triangles[0].orient, 1);
  evert_selected(m);
  ed_expect_same_mesh(m, keep);

  for (int axis = 0; axis < 3; axis++) {
    reflect_selected(m, axis);
    for (int32_t v = 0; v < 4; v++) {
      float got[3] = {m->vertices[v].x, m->vertices[v].y, m->vertices[v].z};
      float was[3] = {keep->vertices[v].x, keep->vertices[v].y, keep->vertices[v].z};
      // Only the chosen coordinate of the selected vertices changes sign; vertex 3 stays.
      for (int k = 0; k < 3; k++) EXPECT_EQ(got[k], (k == axis && v != 3) ? -was[k] : was[k]);
    }
    // Reflecting moves vertices but leaves the corner order as it was.
    EXPECT_EQ(mesh_tris(m), mesh_tris(keep));
    reflect_selected(m, axis);
    ed_expect_same_mesh(m, keep);
  }
}

TEST(MeshConstruct, NewEmptiesMeshAndSelectionAndPutsTheViewBack) {
  mesh_record* m = ed_mesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{0, 1, 2}}, {2, 0});
  m->v[2] = 99;
  m->r[1] = 12;
  m->scale = 3;
  m->num_edges = 3;
  mesh_new_empty(m);
  EXPECT_EQ(m->num_vertices, 0);
  EXPECT_EQ(m->num_triangles, 0);
  // The edge count is left alone, unlike the vertex and triangle counts.
  EXPECT_EQ(m->num_edges, 3);
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(m->v[2], 400.0f);
  EXPECT_EQ(m->r[1], 0.0f);
  EXPECT_EQ(m->scale, 1.5f);
  EXPECT_EQ(m->max_vertices, 64);
}

TEST(MeshConstruct, DividedPartReplacesTheSelectionOnlyWhenItFits) {
  // Part: one triangle divided into four (6 vertices)
  mesh_record* part = ed_mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}}, {});
  ASSERT_EQ(divide_triangle_mesh(part), 0);
  struct row {
    const char* why;
    // Taking out 3 of 5 vertices and adding 6 makes 8, which reaches 9 - 1 and is refused.
    int32_t cap;
    int32_t result;
  } rows[] = {{"fits", 64, 0}, {"vertices would not fit", 9, -1}};
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{9, 9, 9}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {8, 8, 8}}, {{1, 2, 3}, {0, 4, 1}},
                             {1, 2, 3}, r.cap);
    mesh_record* keep = clone_mesh(m);
    EXPECT_EQ(replace_selected_by_part(m, part, 3), r.result) << r.why;
    if (r.result < 0) {
      ed_expect_same_mesh(m, keep);
      EXPECT_EQ(ed_selection(), (std::vector<int32_t>{1, 2, 3}));
      continue;
    }
    ASSERT_EQ(m->num_vertices, 2 + 6);
    // The old vertex 4 closes the gap left by 1, 2 and 3 and becomes vertex 1, so the part begins
    // at 2.
    EXPECT_EQ(m->vertices[1].x, 8.0f);
    EXPECT_EQ(m->vertices[2].x, 0.0f);  // the part's own vertices first
    EXPECT_EQ(m->vertices[3].x, 2.0f);
    EXPECT_EQ(m->num_triangles, 4);  // (0,4,1) used a selected vertex
    EXPECT_EQ(ed_selection(), (std::vector<int32_t>{2, 3, 4}));
  }
}

}  // namespace
