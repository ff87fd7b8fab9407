// The ordered selection: list operations, whole-selection operations and their order.
#include "mesh/select.h"
#include "mesh/current.h"
#include <algorithm>
#include "tests/mesh/mesh_fixture.h"

namespace {
// Drives the ordered vertex selection through small worked cases and compares the list, order
// included, with the expected one. The list lives in the global array `unusual` with num_selected
// as its length; sel() copies it out and set_sel() rebuilds it one vertex at a time, so a start
// state does not hang on the test before. Operations that need a mesh get it through the global
// ananow, which CurrentMesh fills and later frees.
std::vector<int32_t> sel() { return std::vector<int32_t>(unusual, unusual + num_selected); }
void set_sel(const std::vector<int32_t>& v) {
  select_init();
  for (int32_t x : v) add_to_selected(x, 0);
}
// Takes ownership of m through the global. The destructor deletes whatever ananow points to at
// that moment, not the pointer passed in, so a test must leave ananow on a live mesh; the
// selection goes too, since its indices mean nothing without that mesh.
struct CurrentMesh {
  explicit CurrentMesh(mesh_record* m) { ananow = m; }
  ~CurrentMesh() {
    delete_mesh(ananow);
    ananow = nullptr;
    select_clear();
  }
};
}  // namespace

TEST(Selection, AddToggleAndUnselectKeepTheOrder) {
  struct Case {
    std::vector<int32_t> start;
    int32_t v;
    int toggle;
    std::vector<int32_t> after;
  } cases[] = {
      {{}, 4, 0, {4}},
      {{3, 1}, 4, 0, {3, 1, 4}},
      {{3, 1, 4}, 1, 0, {3, 1, 4}},  // present, no toggle: nothing
      {{3, 1, 4}, 1, 1, {3, 4}},     // present, toggle: removed, gap closed
      {{3, 1, 4}, 3, 1, {1, 4}},
      {{3, 1, 4}, 7, 1, {3, 1, 4, 7}},  // absent, toggle: added
      {{3, 1, 4}, -1, 0, {3, 1, 4}},    // no vertex index
  };
  for (const Case& c : cases) {
    set_sel(c.start);
    add_to_selected(c.v, c.toggle);
    EXPECT_EQ(sel(), c.after) << c.v;
    // Checks the reverse lookup against the list: after {3, 4}, vertex 4 must report position 1.
    for (size_t p = 0; p < c.after.size(); p++) EXPECT_EQ(vertex_in_selected(c.after[p]), (int32_t)p);
  }
  set_sel({5, 6, 7, 8});
  // The argument is a position and the result the new count: position 1 holds vertex 6, and 8 then
  // slides from position 3 to 2.
  EXPECT_EQ(unselect_vertex(1), 3);
  EXPECT_EQ(sel(), (std::vector<int32_t>{5, 7, 8}));
  EXPECT_EQ(vertex_in_selected(6), -1);
  EXPECT_EQ(vertex_in_selected(8), 2);
  EXPECT_EQ(unselect_vertex(3), 3);  // no such position
  select_clear();
  EXPECT_EQ(vertex_in_selected(5), -1);
}

// Writing num_selected lower directly keeps membership right.
TEST(Selection, MembershipFollowsTheCount) {
  set_sel({9, 2, 5});
  // Vertices 2 and 5 now lie past the end and must count as unselected; adding 5 again puts it at
  // position 1.
  num_selected = 1;
  EXPECT_EQ(vertex_in_selected(2), -1);
  EXPECT_EQ(vertex_in_selected(9), 0);
  add_to_selected(5, 0);
  EXPECT_EQ(sel(), (std::vector<int32_t>{9, 5}));
}

TEST(Selection, TriangleInSelected) {
  set_sel({4, 0, 2});
  mesh_triangle t = {nullptr, 2, 4, 0, 1};
  // -9 can be no position, so the values checked below must have been written by the call.
  int32_t p0 = -9, p1 = -9, p2 = -9;
  EXPECT_EQ(triangle_in_selected(&t, &p0, &p1, &p2), 1);
  EXPECT_EQ(p0, 2);
  EXPECT_EQ(p1, 0);
  EXPECT_EQ(p2, 1);
  t.corner1 = 3;
  EXPECT_EQ(triangle_in_selected(&t, &p0, &p1, &p2), 0);
}

TEST(Selection, RenumberDropsGoneVertices) {
  set_sel({4, 0, 2, 3});
  // Indexed by old vertex, giving the new one or -1 for gone: 4 becomes 2, 0 stays, 2 becomes 1
  // and 3 drops out.
  int32_t map[5] = {0, -1, 1, -1, 2};
  select_renumber(map, 5);
  EXPECT_EQ(sel(), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(vertex_in_selected(1), 2);
  EXPECT_EQ(vertex_in_selected(4), -1);
}

TEST(Selection, AllInvertAndStep) {
  CurrentMesh cm(fixture_mesh(fixture_points(5), {}));
  set_sel({3, 1});
  select_all_vertices(ananow);
  EXPECT_EQ(sel(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  set_sel({3, 1});
  select_invert(ananow);
  EXPECT_EQ(sel(), (std::vector<int32_t>{0, 2, 4}));
  select_invert(ananow);
  EXPECT_EQ(sel(), (std::vector<int32_t>{1, 3}));  // same members, now ascending
  set_sel({0, 4});
  // With 5 vertices, 0 steps each index up and 1 steps it down, wrapping at both ends: 4 goes to
  // 0, and 0 goes to 4.
  select_step(ananow, 0);
  EXPECT_EQ(sel(), (std::vector<int32_t>{1, 0}));
  select_step(ananow, 1);
  EXPECT_EQ(sel(), (std::vector<int32_t>{0, 4}));
  select_step(ananow, 1);
  EXPECT_EQ(sel(), (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(vertex_in_selected(3), 1);
  select_clear();
  select_step(ananow, 0);
  EXPECT_EQ(num_selected, 0);
  mesh_empty(ananow);
  select_all_vertices(ananow);
  EXPECT_EQ(num_selected, 0);
}

TEST(Selection, MarkAndUnmark) {
  CurrentMesh cm(fixture_mesh(fixture_points(4), {}));
  // 6 is binary 110, so setting and clearing bit 0 must leave the two higher bits as they are.
  ananow->vertices[3].flags = 6;
  set_sel({3, 1});
  mark_selected(ananow, 1, '|');
  EXPECT_EQ(ananow->vertices[3].flags, 7);
  EXPECT_EQ(ananow->vertices[1].flags, 1);
  EXPECT_EQ(ananow->vertices[0].flags, 0);
  mark_selected(ananow, ~1, '&');
  EXPECT_EQ(ananow->vertices[3].flags, 6);
  EXPECT_EQ(ananow->vertices[1].flags, 0);
  mark_selected(ananow, 0, '+');
  EXPECT_EQ(ananow->vertices[3].flags, 6);
}

TEST(Selection, ConnectedComponents) {
  // One shared vertex is enough to connect: triangles 0 and 2 meet in vertex 2 alone, which makes
  // 0 to 4 one component and 5 to 8 the other.
  CurrentMesh cm(fixture_mesh(fixture_points(9), {{0, 1, 2}, {5, 6, 7}, {2, 3, 4}, {7, 8, 5}}));
  set_sel({8, 3});
  EXPECT_EQ(select_connected_component(ananow, 1), 0);
  EXPECT_EQ(sel(), (std::vector<int32_t>{8, 3, 0, 1, 2, 4}));
  set_sel({8, 3, 6, 0, 5});
  EXPECT_EQ(unselect_connected_component(ananow, 7), 0);
  EXPECT_EQ(sel(), (std::vector<int32_t>{3, 0}));  // the others keep their order
}

TEST(Selection, Rectangles) {
  CurrentMesh cm(fixture_mesh({{0, 0, 5}, {2, 1, 0}, {4, 4, 1}, {-1, 2, 2}}, {}));
  struct Case {
    int view;
    float u0, w0, u1, w1;
    std::vector<int32_t> picked;
  } cases[] = {
      {1, 0, 0, 2, 1, {0, 1}},                                                   // x-y, bounds included
      {1, 2, 1, 0, 0, {0, 1}},                                                   // either corner order
      {2, 0, 0, 2, 4, {1, 2, 3}},                                                // z-y
      {3, -1, 0, 0, 5, {0, 3}},                                                  // x-z
      {3, -0.5f, 3, 0, 5, {0}},   {3, -1, 0, 0, 2, {3}}, {4, -9, -9, 9, 9, {}},  // not a flat view
  };
  for (const Case& c : cases) {
    // Vertex 2 is selected beforehand, so adding must neither repeat it nor move it from the
    // front.
    set_sel({2});
    select_rectangle(ananow, c.view, c.u0, c.w0, c.u1, c.w1, 1);
    std::vector<int32_t> want = {2};
    for (int32_t v : c.picked)
      if (v != 2) want.push_back(v);
    EXPECT_EQ(sel(), want) << c.view;
    select_rectangle(ananow, c.view, c.u0, c.w0, c.u1, c.w1, 0);
    std::vector<int32_t> left;
    for (int32_t v : want)
      if (std::find(c.picked.begin(), c.picked.end(), v) == c.picked.end()) left.push_back(v);
    EXPECT_EQ(sel(), left) << c.view;
  }
}

TEST(Selection, ResetForgetsMeshAndSelection) {
  ananow = fixture_mesh(fixture_points(3), {});
  set_sel({2, 0});
  mesh_forget_current();
  EXPECT_EQ(ananow, nullptr);
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(vertex_in_selected(2), -1);
  mesh_record* m = mesh_ensure_current();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->max_vertices, mesh_vtx_alloc_size);
  EXPECT_EQ(m->max_edges, mesh_edge_alloc_size);
  EXPECT_EQ(m->num_vertices, 0);
  EXPECT_EQ(m->v[2], 400.0f);
  EXPECT_EQ(mesh_ensure_current(), m);
  mesh_forget_current();
  mesh_ensure_current();  // releases the forgotten one
  delete_mesh(ananow);
  ananow = nullptr;
}
