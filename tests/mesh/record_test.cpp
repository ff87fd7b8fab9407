// The mesh record, its element primitives, capacities and geometry helpers.
#include <cmath>
#include <stdexcept>
#include <string>
#include "mesh/geometry.h"
#include "mesh/meshops.h"
#include "tests/mesh/mesh_fixture.h"

namespace {
// Exercises the mesh record call by call: creation and emptying, appends and deletes, duplicate
// removal, merging, subdivision, edge splitting, lookup and geometry helpers. Each test builds a
// small mesh, runs an operation and compares the result with values worked out by hand; triangles
// are compared as ordered lists, so their order and winding are part of what is checked. Running
// out of space goes through two global function pointers, which the helpers here swap for throwing
// ones so that a test can read the message and then inspect the mesh.
struct FatalHit : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Throwing unwinds out of the failing append, so nothing after the report runs and the test gets
// control back.
void throwing_report(const char* message) { throw FatalHit(message); }
void throwing_memory() { throw FatalHit("memory"); }

// Installs the throwing handlers for one scope. The initializers read the old pointers before the
// body overwrites them, and the destructor puts them back even when an exception passes through,
// so later tests see the handlers they expect.
struct FatalHooks {
  void (*report)(const char*);
  void (*memory)();
  FatalHooks() : report(mesh_fatal_report), memory(mesh_fatal_memory) {
    mesh_fatal_report = throwing_report;
    mesh_fatal_memory = throwing_memory;
  }
  ~FatalHooks() {
    mesh_fatal_report = report;
    mesh_fatal_memory = memory;
  }
};

// Runs f and returns the text of the fatal report it raised. Exceptions of other types pass
// through to the caller, with the handlers restored on the way.
std::string fatal_message(const std::function<void()>& f) {
  FatalHooks hooks;
  try {
    f();
  } catch (const FatalHit& e) { return e.what(); }
  return "";
}
}  // namespace

TEST(MeshRecord, NewMeshStartsEmptyWithItsView) {
  const float v[3] = {1, 2, 3}, r[3] = {4, 5, 6};
  MeshPtr m(new_mesh(7, 8, 9, v, r, 2.5f));
  ASSERT_NE(m.m, nullptr);
  EXPECT_EQ(m->max_vertices, 7);
  EXPECT_EQ(m->max_triangles, 8);
  EXPECT_EQ(m->max_edges, 9);
  EXPECT_EQ(m->num_vertices + m->num_triangles + m->num_edges, 0);
  EXPECT_EQ(m->v[2], 3.0f);
  EXPECT_EQ(m->r[0], 4.0f);
  EXPECT_EQ(m->scale, 2.5f);
  EXPECT_NE(m->projected, nullptr);
  EXPECT_NE(m->render, nullptr);
  EXPECT_NE(m->edges, nullptr);
}

TEST(MeshRecord, EmptyingKeepsArraysAndResetsView) {
  MeshPtr m(fixture_mesh(fixture_points(3), {{0, 1, 2}}));
  mesh_vertex* arr = m->vertices;
  // These values differ from the initial view, so the checks below pass only if emptying writes
  // the view back.
  m->v[0] = 9;
  m->r[1] = 9;
  m->scale = 9;
  mesh_empty(m);
  EXPECT_EQ(m->num_vertices + m->num_triangles, 0);
  EXPECT_EQ(m->vertices, arr);
  EXPECT_EQ(m->v[0], Initial_v[0]);
  EXPECT_EQ(m->v[2], 400.0f);
  EXPECT_EQ(m->r[1], 0.0f);
  EXPECT_EQ(m->scale, 1.5f);
}

// An array of capacity n holds n - 1 elements; the next single append is fatal.
TEST(MeshRecord, FullCapacityThenFatalReport) {
  MeshPtr m(new_mesh(mesh_vtx_alloc_size, 4, 4, Initial_v, Initial_r, Initial_scale));
  // The literal ties the test to a mesh_vtx_alloc_size of 500000; a change to that constant needs
  // a change here.
  for (int32_t i = 0; i < 499999; i++) new_vertex(m, 0, 0, 0, 0);
  EXPECT_EQ(m->num_vertices, 499999);
  EXPECT_EQ(fatal_message([&] { new_vertex(m, 0, 0, 0, 0); }), "??? vertex space");
  EXPECT_EQ(m->num_vertices, 499999);
  // Capacity 4 takes three triangles. Both ways of appending must then stop at the same limit and
  // leave the count at 3.
  for (int i = 0; i < 3; i++) new_triangle(m, 0, 1, 2, 1);
  EXPECT_EQ(fatal_message([&] { new_triangle(m, 0, 1, 2, 1); }), "??? triangle space!");
  EXPECT_EQ(fatal_message([&] { new_triangle_o(m, 0, 1, 2); }), "??? triangle space!");
  EXPECT_EQ(m->num_triangles, 3);
}

TEST(MeshRecordDeathTest, DefaultReportPrintsAndExitsWithOne) {
  // The statement runs in a child process, so the exit does not end the test program. Capacity 2
  // holds one vertex, and the second append is the fatal one.
  EXPECT_EXIT(
      {
        MeshPtr m(new_mesh(2, 2, 2, Initial_v, Initial_r, Initial_scale));
        new_vertex(m, 0, 0, 0, 0);
        new_vertex(m, 0, 0, 0, 0);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(MeshRecord, NewTriangleUsesTheMeshVertices) {
  MeshPtr m(fixture_mesh(fixture_points(3), {}));
  EXPECT_EQ(new_triangle(m, 0, 1, 2, 2), 0);
  // A triangle carries a pointer to the vertex array of its mesh, so it has to match the mesh it
  // was added to.
  EXPECT_EQ(m->triangles[0].vtx, m->vertices);
  EXPECT_EQ(m->triangles[0].orient, 2);
  EXPECT_EQ(new_vertex(m, 1, 2, 3, 1), 3);
  EXPECT_EQ(m->vertices[3].flags, 1);
}

TEST(MeshRecord, DeleteVertexRemovesItsTrianglesAndRenumbers) {
  MeshPtr m(fixture_mesh(fixture_points(6), {{0, 1, 2}, {2, 3, 4}, {1, 2, 5}, {3, 4, 5}, {2, 4, 0}}));
  // The result is the new vertex count. Only {3, 4, 5} has no corner 2, and its indices drop by
  // one to {2, 3, 4}.
  EXPECT_EQ(delete_vertex(m, 2), 5);
  EXPECT_EQ(mesh_tris(m), (Tris{{2, 3, 4}}));
  EXPECT_EQ(m->vertices[2].x, 3.0f);  // vertex 3 moved down
  EXPECT_EQ(m->vertices[4].x, 5.0f);
}

// Out-of-range indices leave the mesh as it is.
TEST(MeshRecord, DeletesOutsideTheMeshDoNothing) {
  MeshPtr m(fixture_mesh(fixture_points(3), {{0, 1, 2}}));
  // The value 3 is the first index past the last vertex, and INT32_MIN would overflow if code
  // negated it. The vertex count comes back unchanged.
  for (int32_t v : {-1, 3, 100, INT32_MIN}) {
    EXPECT_EQ(delete_vertex(m, v), 3) << v;
    delete_triangle(m, v);
  }
  delete_triangle(m, 1);
  EXPECT_EQ(m->num_vertices, 3);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}}));
}

TEST(MeshRecord, DeleteTriangleMovesTheLaterOnesDown) {
  MeshPtr m(fixture_mesh(fixture_points(5), {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}}));
  delete_triangle(m, 1);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}, {2, 3, 4}}));
  // Index 1 is used again because the former triangle 2 has moved into that slot.
  delete_triangle(m, 1);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}}));
}

TEST(MeshRecord, RemoveDuplicatesKeepsTheFirstOfEachGroup) {
  struct Case {
    Tris in, out;
    std::vector<int32_t> orients;
  } cases[] = {
      {{{1, 2, 3}, {3, 2, 1}, {2, 3, 1}, {4, 4, 5}}, {{1, 2, 3}}, {1}},
      {{{3, 2, 1}, {1, 2, 3}, {1, 2, 4}}, {{3, 2, 1}, {1, 2, 4}}, {1, 3}},
      {{{5, 5, 5}, {1, 1, 2}, {2, 1, 1}}, {}, {}},
      // a degenerate triangle never swallows a real one with the same corners
      {{{1, 1, 2}, {1, 2, 3}, {2, 2, 1}, {3, 1, 2}}, {{1, 2, 3}}, {2}},
  };
  for (const Case& c : cases) {
    MeshPtr m(fixture_mesh(fixture_points(6), c.in));
    // Tags each triangle with its starting position plus one, so the orients show which ones
    // survived: {1, 3} in the second case means the first and third stayed.
    for (int32_t i = 0; i < m->num_triangles; i++) m->triangles[i].orient = i + 1;
    remove_duplicate_triangles(m);
    EXPECT_EQ(mesh_tris(m), c.out);
    EXPECT_EQ(mesh_orients(m), c.orients);
  }
}

TEST(MeshRecord, AddMeshAppendsACopyWithNewIndices) {
  MeshPtr dest(fixture_mesh(fixture_points(10), {{0, 1, 2}}));
  MeshPtr src(fixture_mesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{0, 1, 2}}));
  src->vertices[1].flags = 1;
  // The ten vertices of dest shift the copied corners by 10, so {0, 1, 2} becomes {10, 11, 12}.
  // Vertex flags and orient are not carried over, and vtx must point into dest's array.
  EXPECT_EQ(add_mesh_to_mesh(dest, src), 3);
  EXPECT_EQ(dest->num_vertices, 13);
  EXPECT_EQ(dest->vertices[11].x, 4.0f);
  EXPECT_EQ(dest->vertices[11].flags, 0);
  EXPECT_EQ(mesh_tris(dest), (Tris{{0, 1, 2}, {10, 11, 12}}));
  EXPECT_EQ(dest->triangles[1].orient, 0);
  EXPECT_EQ(dest->triangles[1].vtx, dest->vertices);
}

TEST(MeshRecord, AddMeshRefusesWhatDoesNotFit) {
  struct Case {
    // The merge needs 13 vertices and 2 triangles, and each must be below capacity - 1: 13 < 14
    // passes at capacity 15, 13 < 13 fails at 14. Too few vertices gives -1, too few triangles -2,
    // and dest stays unchanged.
    int32_t cap_v, cap_t, result;
  } cases[] = {{15, 100, 3}, {14, 100, -1}, {100, 3, -2}, {100, 4, 3}};
  // the whole need is tested against capacity - 1, one stricter than single appends
  for (const Case& c : cases) {
    MeshPtr dest(fixture_mesh(fixture_points(10), {{0, 1, 2}}, 1, c.cap_v, c.cap_t));
    MeshPtr src(fixture_mesh(fixture_points(3), {{0, 1, 2}}));
    EXPECT_EQ(add_mesh_to_mesh(dest, src), c.result) << c.cap_v << " " << c.cap_t;
    EXPECT_EQ(dest->num_vertices, c.result > 0 ? 13 : 10);
    EXPECT_EQ(dest->num_triangles, c.result > 0 ? 2 : 1);
  }
}

TEST(MeshRecord, DivideOneTriangle) {
  MeshPtr m(fixture_mesh({{0, 0, 0}, {2, 0, 0}, {0, 4, 2}}, {{0, 1, 2}}));
  m->triangles[0].orient = 5;
  EXPECT_EQ(divide_triangle_mesh(m), 0);
  ASSERT_EQ(m->num_vertices, 6);
  struct {
    float x, y, z;
  } mid[] = {{1, 0, 0}, {1, 2, 1}, {0, 2, 1}};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(m->vertices[3 + i].x, mid[i].x) << i;
    EXPECT_EQ(m->vertices[3 + i].y, mid[i].y) << i;
    EXPECT_EQ(m->vertices[3 + i].z, mid[i].z) << i;
    EXPECT_EQ(m->vertices[3 + i].flags, 0);
  }
  // Midpoints are numbered in side order: 3 on 0-1, 4 on 1-2, 5 on 2-0. The middle triangle takes
  // the old slot and keeps its orient 5; the three corner triangles are appended with orient 2.
  EXPECT_EQ(mesh_tris(m), (Tris{{3, 4, 5}, {0, 3, 5}, {3, 1, 4}, {4, 2, 5}}));
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{5, 2, 2, 2}));
  EXPECT_EQ(m->num_edges, 3);  // the table of the mesh before the divide
}

TEST(MeshRecord, DivideSharesTheMidpointOfASharedEdge) {
  MeshPtr m(fixture_mesh(fixture_points(4), {{0, 1, 2}, {2, 1, 3}}));
  EXPECT_EQ(divide_triangle_mesh(m), 0);
  // Four old vertices plus one midpoint for each of the five distinct edges; without sharing there
  // would be ten.
  EXPECT_EQ(m->num_vertices, 9);
  EXPECT_EQ(m->num_triangles, 8);
  // triangle 1 reaches 2-1 (midpoint 5, made by triangle 0) first, then 1-3 and 3-2
  EXPECT_EQ(mesh_tris(m),
            (Tris{{4, 5, 6}, {5, 7, 8}, {0, 4, 6}, {4, 1, 5}, {5, 2, 6}, {2, 5, 8}, {5, 1, 7}, {7, 3, 8}}));
}

TEST(MeshRecord, DivideRefusesWhatDoesNotFit) {
  // one triangle: V 3, E 3, T 1; the table needs 3T + 2E = 9 entries
  struct Case {
    int32_t cap_v, cap_t, cap_e, result;
  } cases[] = {{8, 6, 11, 0}, {8, 6, 10, -3}, {7, 6, 11, -2}, {8, 5, 11, -1},
               {8, 6, 3, -3}, {7, 5, 10, -3}, {7, 5, 11, -2}};
  for (const Case& c : cases) {
    MeshPtr m(fixture_mesh(fixture_points(3), {{0, 1, 2}}, 1, c.cap_v, c.cap_t, c.cap_e));
    EXPECT_EQ(divide_triangle_mesh(m), c.result) << c.cap_v << " " << c.cap_t << " " << c.cap_e;
    EXPECT_EQ(m->num_triangles, c.result == 0 ? 4 : 1);
    EXPECT_EQ(m->num_vertices, c.result == 0 ? 6 : 3);
  }
}

TEST(MeshRecord, InsertVertexSplitsEveryTriangleOnTheEdge) {
  MeshPtr m(fixture_mesh(fixture_points(4), {{0, 1, 2}, {2, 1, 3}}));
  m->triangles[1].orient = 7;
  insert_vertex(m, 2, 1, 5, 6, 7);
  EXPECT_EQ(m->num_vertices, 5);
  EXPECT_EQ(m->vertices[4].x, 5.0f);
  // The edge matches in either direction. Each triangle on it keeps one half in its own slot, with
  // its orient, and the other half is appended with orient 0; both halves keep the winding.
  EXPECT_EQ(mesh_tris(m), (Tris{{1, 4, 0}, {2, 4, 3}, {2, 0, 4}, {1, 3, 4}}));
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 7, 0, 0}));
  // The vertex is added even when no triangle is split, which leaves it loose.
  insert_vertex(m, 0, 3, 1, 1, 1);  // no triangle has 0-3
  EXPECT_EQ(m->num_vertices, 6);
  EXPECT_EQ(m->num_triangles, 4);
}

TEST(MeshRecord, FindingAndTestingTriangles) {
  MeshPtr m(fixture_mesh(fixture_points(6), {{0, 1, 5}, {1, 2, 3}, {3, 2, 1}}));
  // Corners match in any order and the lowest index wins: 3, 2, 1 is spelled like triangle 2, yet
  // triangle 1 is found.
  EXPECT_EQ(find_triangle_in_mesh(m, 3, 2, 1), 1);
  EXPECT_EQ(find_triangle_in_mesh(m, 2, 1, 3), 1);
  EXPECT_EQ(find_triangle_in_mesh(m, 1, 2, 4), -1);
  EXPECT_EQ(triangle_has_vertex_p(m, 0, 5), 1);
  EXPECT_EQ(triangle_has_vertex_p(m, 0, 2), 0);
  EXPECT_EQ(vertex_used_p(m, 4), 0);
  EXPECT_EQ(vertex_used_p(m, 3), 1);
  reverse_triangle(&m->triangles[0]);
  EXPECT_EQ(mesh_tris(m)[0], (Tri{5, 1, 0}));
}

TEST(MeshGeometry, Helpers) {
  float x, y, z;
  EXPECT_EQ(vdot(1, 2, 3, 4, 5, 6), 32.0f);
  vcross(1, 0, 0, 0, 1, 0, &x, &y, &z);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(vlength(3, 4, 12), 13.0f);
  x = 0, y = 3, z = 4;
  vnormalize(&x, &y, &z);
  EXPECT_FLOAT_EQ(y, 0.6f);
  EXPECT_FLOAT_EQ(z, 0.8f);
  MeshPtr m(fixture_mesh({{0, 0, 0}, {0, 3, 4}, {6, -2, 1}}, {{0, 1, 2}}));
  EXPECT_EQ(vtx2vtx_dist(m, 0, 1), 5.0f);
  float n[3];
  // The corners run clockwise seen from +z, and (0, 1, 0) x (1, 0, 0) points to -z.
  triangle_normal_V({0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, n);
  EXPECT_EQ(n[2], -1.0f);
  float cg[3];
  mesh_CG(m, cg);
  EXPECT_FLOAT_EQ(cg[0], 2.0f);
  EXPECT_FLOAT_EQ(cg[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(cg[2], 5.0f / 3.0f);
  float e[6];
  // The outputs are the three maxima in x, y, z order, then the three minima.
  get_mesh_extent(m, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
  EXPECT_EQ(std::vector<float>(e, e + 6), (std::vector<float>{6, 3, 4, 0, -2, 0}));
  mesh_empty(m);
  // cg and e still hold the earlier results, so the empty mesh must overwrite them with zeros.
  // Dividing by a vertex count of 0 would give NaN, which fails the comparison.
  mesh_CG(m, cg);
  get_mesh_extent(m, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
  EXPECT_EQ(cg[0] + cg[1] + cg[2] + e[0] + e[5], 0.0f);
}

TEST(MeshGeometry, DistancePointToSegment) {
  // In order: nearest point inside the segment, before its start, past its end, a segment of
  // length 0, then three points on the segment.
  struct Case {
    float px, py, ax, ay, bx, by, d;
  } cases[] = {
      {5, 5, 0, 0, 10, 0, 5}, {-3, 4, 0, 0, 10, 0, 5}, {13, 4, 0, 0, 10, 0, 5}, {3, 4, 0, 0, 0, 0, 5},
      {0, 0, 0, 0, 10, 0, 0}, {10, 0, 0, 0, 10, 0, 0}, {1, 1, 0, 0, 2, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DistPointToSegment2d(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.d) << c.px << "," << c.py;
}
