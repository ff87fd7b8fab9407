// Deformations by a formula and the pull and push steps, on small meshes against values
// worked out by hand.
#include <cmath>
#include <cstdlib>

#include "tests/mesh/mesh_fixture.h"
#include "mesh/deform.h"
#include "mesh/edges.h"
#include "mesh/pull.h"
#include "mesh/current.h"

namespace {

const double deg = M_PI / 180.0;

void expect_at(const mesh_record* m, int32_t i, double x, double y, double z, const char* why,
               double tol = 1e-4) {
  EXPECT_NEAR(m->vertices[i].x, x, tol) << why << " vertex " << i;
  EXPECT_NEAR(m->vertices[i].y, y, tol) << why << " vertex " << i;
  EXPECT_NEAR(m->vertices[i].z, z, tol) << why << " vertex " << i;
}

TEST(MeshDeform, RepulsivePointAndPushFollowTheRule) {
  // X -> X + c (X - P) e^(-a |X - P|^b), P = (0, 0, 0).
  const float p[3] = {0, 0, 0};
  struct row {
    const char* why;
    float c, a, b;
    int32_t only_selected;
    double x0;  // vertex 0 (10, 0, 0) afterwards
    double y1;  // vertex 1 (0, -4, 0) afterwards
  } rows[] = {
      {"push, b = 2", 1.0f, 0.001f, 2.0f, 0, 10 + 10 * std::exp(-0.1), -4 - 4 * std::exp(-0.016)},
      {"draw toward, b = 1", -0.5f, 0.1f, 1.0f, 0, 10 - 5 * std::exp(-1.0), -4 + 2 * std::exp(-0.4)},
      {"a = 0: by c times the offset", 2.0f, 0.0f, 2.0f, 0, 30, -12},
      {"only the selection {1}", 1.0f, 0.001f, 2.0f, 1, 10, -4 - 4 * std::exp(-0.016)},
  };
  for (const row& r : rows) {
    for (int push = 0; push < 2; push++) {
      mesh_record* m = ed_mesh({{10, 0, 0}, {0, -4, 0}, {0, 0, 0}}, {{0, 1, 2}}, {1});
      if (push) push_step(m, p, r.c, r.a, r.b, r.only_selected);
      else around_point_mesh(m, p, r.c, r.a, r.b, r.only_selected);
      expect_at(m, 0, r.x0, 0, 0, r.why);
      expect_at(m, 1, 0, r.y1, 0, r.why);
      // The vertex on the point stays, and stays finite.
      EXPECT_EQ(m->vertices[2].x, 0.0f) << r.why;
      EXPECT_TRUE(std::isfinite(m->vertices[2].y)) << r.why;
      delete_mesh(m);
    }
  }
  // At distance 0 with a = 0 and a negative b the rule gives 0 times NaN: the vertex is
  // skipped and stays where it is.
  for (int push = 0; push < 2; push++) {
    mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}}, {});
    if (push) push_step(m, p, 1.0f, 0.0f, -2.0f, 0);
    else around_point_mesh(m, p, 1.0f, 0.0f, -2.0f, 0);
    EXPECT_EQ(m->vertices[0].x, 0.0f);
    EXPECT_EQ(m->vertices[0].y, 0.0f);
    EXPECT_EQ(m->vertices[0].z, 0.0f);
    EXPECT_FLOAT_EQ(m->vertices[1].x, 2.0f);
    delete_mesh(m);
  }
}

TEST(MeshDeform, WaveScalesEachCrossSectionAboutTheYAxis) {
  struct row {
    float scale, freq, phase;
    float y;
    double s;  // the factor on x and z
  } rows[] = {
      {0.1f, 0.01f, 0.0f, 25, 1.1},   // sin(pi/2)
      {0.1f, 0.01f, 0.0f, 0, 1.0},    // sin 0
      {0.1f, 0.01f, 0.0f, -25, 0.9},  // sin(-pi/2)
      {0.5f, 0.25f, (float)(M_PI / 2), 1, 1.0 + 0.5 * std::sin(M_PI / 2 + M_PI / 2)},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{10, r.y, 4}, {3, 7, 1}}, {}, {0});
    wave_mesh(m, r.scale, r.freq, r.phase, 1);
    expect_at(m, 0, 10 * r.s, r.y, 4 * r.s, "wave");
    expect_at(m, 1, 3, 7, 1, "not selected");
    delete_mesh(m);
  }
}

TEST(MeshDeform, RipplesMoveAlongTheAmplitudeVector) {
  struct row {
    const char* why;
    float axis[3];
    float scale, freq, phase;
    double dx, dy, dz;  // the move of vertex (3, 2, 5)
  } rows[] = {
      {"axis y: r = |y|, moves in x and z", {0, 1, 0}, 1.0f, 1.0f, 0.0f, std::sin(2.0), 0, std::sin(2.0)},
      {"axis 2x: n = x, r = |2x|",
       {2, 0, 0},
       0.5f,
       0.5f,
       0.25f,
       0,
       0.5 * std::sin(3.25),
       0.5 * std::sin(3.25)},
      {"a slanted axis",
       {0, 3, 4},
       2.0f,
       0.1f,
       0.0f,
       2 * std::sin(0.1 * std::sqrt(36.0 + 400.0)),
       2 * 0.4 * std::sin(0.1 * std::sqrt(436.0)),
       2 * 0.2 * std::sin(0.1 * std::sqrt(436.0))},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{3, 2, 5}}, {});
    EXPECT_EQ(ripple_mesh(m, r.scale, r.axis, r.freq, r.phase, 0), 1);
    expect_at(m, 0, 3 + r.dx, 2 + r.dy, 5 + r.dz, r.why);
    delete_mesh(m);
  }
  // y = 0 on the axis (0, 1, 0) at phase 0 stays; a zero axis changes nothing.
  mesh_record* m = ed_mesh({{3, 0, 5}}, {});
  const float y_axis[3] = {0, 1, 0}, zero[3] = {0, 0, 0};
  ripple_mesh(m, 1.0f, y_axis, 1.0f, 0.0f, 0);
  expect_at(m, 0, 3, 0, 5, "y = 0");
  m->vertices[0].y = 2;
  EXPECT_EQ(ripple_mesh(m, 1.0f, zero, 1.0f, 0.0f, 0), 0);
  expect_at(m, 0, 3, 2, 5, "zero axis");
  delete_mesh(m);
}

TEST(MeshDeform, TwistTurnsByTheRateTimesTheDistance) {
  const float origin[3] = {0, 0, 0}, y_axis[3] = {0, 1, 0}, zero[3] = {0, 0, 0};
  // About the axis (0, 1, 0): (10, 0, 0) stays, (10, 10, 0) turns by 10 degrees about y.
  mesh_record* m = ed_mesh({{10, 0, 0}, {10, 10, 0}, {0, -5, 2}}, {});
  EXPECT_EQ(twist_mesh(m, 1.0f, origin, y_axis, 1, 0), 1);
  expect_at(m, 0, 10, 0, 0, "on the plane y = 0");
  expect_at(m, 1, 10 * std::cos(10 * deg), 10, 10 * std::sin(10 * deg), "10 degrees");
  expect_at(m, 2, -2 * std::sin(-5 * deg), -5, 2 * std::cos(-5 * deg), "-5 degrees");
  delete_mesh(m);
  // A centre off the origin stays in place in both modes; rotations keep distances.
  const float centre[3] = {1, 2, 3};
  for (int about : {0, 1}) {
    for (const float* axis : {y_axis, zero}) {
      mesh_record* c = ed_mesh({{1, 2, 3}, {4, -2, 7}}, {});
      twist_mesh(c, 2.5f, centre, axis, about, 0);
      expect_at(c, 0, 1, 2, 3, "the centre");
      const mesh_vertex& q = c->vertices[1];
      EXPECT_NEAR(std::sqrt((q.x - 1) * (q.x - 1) + (q.y - 2) * (q.y - 2) + (q.z - 3) * (q.z - 3)),
                  std::sqrt(9.0 + 16 + 16), 1e-4);
      delete_mesh(c);
    }
  }
  // Not about the axis: the three angles t d; a vertex on the x axis only turns about x.
  m = ed_mesh({{6, 0, 0}, {0, 4, 0}}, {});
  twist_mesh(m, 1.0f, origin, y_axis, 0, 0);
  expect_at(m, 0, 6, 0, 0, "about its own axis");
  expect_at(m, 1, 0, 4, 0, "about its own axis");
  EXPECT_EQ(twist_mesh(m, 0.0f, origin, y_axis, 0, 0), 0);
  delete_mesh(m);
}

TEST(MeshDeform, BendTurnsAboutTheNormalByTheDistanceFromP1) {
  const float p1[3] = {0, -10, 0}, p2[3] = {0, 10, 0};
  float d[3] = {1, 0, 0}, n[3], length;
  ASSERT_EQ(bend_prepare(p1, p2, d, n, &length), 1);
  EXPECT_EQ(length, 20.0f);
  EXPECT_EQ(n[0], 0.0f);
  EXPECT_EQ(n[1], 0.0f);
  EXPECT_EQ(n[2], -1.0f);
  mesh_record* m = ed_mesh({{0, -10, 0}, {0, 10, 0}, {3, -10, 4}}, {});
  bend_mesh(m, 1.0f, p1, n, length, 0);
  expect_at(m, 0, 0, -10, 0, "P1 stays");
  // d = (0, 20, 0), r = 20, one degree about (0, 0, -1).
  expect_at(m, 1, -20 * std::sin(deg), -10 + 20 * std::cos(deg), 0, "P2");
  // d = (3, 0, 4): r = |(3, 0, 8)|, the angle r / 20 degrees.
  double a = std::sqrt(73.0) / 20 * deg;
  expect_at(m, 2, 3 * std::cos(a), -10 + 3 * std::sin(a), 4, "off the line");
  delete_mesh(m);

  struct row {
    const char* why;
    float q1[3], q2[3], dir[3];
    float dir_after[3];
  } rows[] = {
      {"direction along the points: unit length, no bend", {0, -10, 0}, {0, 10, 0}, {0, 3, 0}, {0, 1, 0}},
      {"zero direction", {0, -10, 0}, {0, 10, 0}, {0, 0, 0}, {0, 0, 0}},
      {"equal points", {1, 1, 1}, {1, 1, 1}, {0, 2, 0}, {0, 2, 0}},
  };
  for (const row& r : rows) {
    float dir[3] = {r.dir[0], r.dir[1], r.dir[2]};
    EXPECT_EQ(bend_prepare(r.q1, r.q2, dir, n, &length), 0) << r.why;
    for (int k = 0; k < 3; k++) EXPECT_EQ(dir[k], r.dir_after[k]) << r.why;
  }
}

TEST(MeshDeform, RoughenMovesUnmarkedVerticesAlongTheirNormal) {
  // A flat pair of triangles in z = 0 (normals (0, 0, 1)) and a degenerate one.
  const int32_t seed = 1234;
  mesh_record* m = ed_mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {5, 5, 5}, {6, 6, 6}},
                           {{0, 1, 2}, {1, 3, 2}, {4, 5, 5}});
  m->vertices[3].flags = 1;
  ASSERT_EQ(perturb_mesh(m, 0.5f, seed), 1);
  // Areas: vertex 0 has 2, vertices 1 and 2 have 4; two values drawn per unmarked vertex.
  std::srand(seed);
  const double area[3] = {2, 4, 4};
  for (int32_t v = 0; v < 3; v++) {
    double r1 = std::rand(), r2 = std::rand();
    double mv = (r1 - r2) / 2147483648.0 * std::sqrt(area[v]) * 0.5;
    expect_at(m, v, v == 1 ? 2 : 0, v == 2 ? 2 : 0, mv, "moved along z", 1e-5);
  }
  expect_at(m, 3, 2, 2, 0, "marked");
  expect_at(m, 4, 5, 5, 5, "only degenerate triangles");
  expect_at(m, 5, 6, 6, 6, "only degenerate triangles");
  delete_mesh(m);
  m = ed_mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
  perturb_mesh(m, 0.0f, seed);
  expect_at(m, 0, 0, 0, 0, "amount 0", 0);
  delete_mesh(m);
}

// ---- pulls ----

TEST(MeshPull, PullByDistanceWeighsByTheSquaredDistanceFromTheMovedVertex) {
  struct row {
    const char* why;
    int32_t view, only_selected;
    float a;
    double w2;  // weight of vertex 2
  } rows[] = {
      {"a = 0: rigid", 1, 0, 0.0f, 1.0},
      // g = 0 moves from (0,0,0) to (3,4,0); vertex 2 at (3,4,10): |M - X|^2 = 100.
      {"a = 0.01", 1, 0, 0.01f, std::exp(-1.0)},
      {"only the selection {2}", 1, 1, 0.01f, std::exp(-1.0)},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{0, 0, 0}, {100, 0, 0}, {3, 4, 10}}, {}, {2});
    pull_move_grabbed(m, r.view, 0, 3, 4);
    pull_by_distance(m, r.view, 0, 3, 4, r.a, r.only_selected);
    expect_at(m, 0, 3, 4, 0, r.why);
    expect_at(m, 2, 3 + 3 * r.w2, 4 + 4 * r.w2, 10, r.why);
    double w1 = r.only_selected ? 0 : std::exp(-(double)r.a * (97 * 97 + 16));
    expect_at(m, 1, 100 + 3 * w1, 4 * w1, 0, r.why);
    delete_mesh(m);
  }
  // The step on the axes of views 2 and 3.
  float s[3];
  ASSERT_TRUE(pull_step_vector(2, 5, 6, s));
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_EQ(s[1], 6.0f);
  EXPECT_EQ(s[2], 5.0f);
  ASSERT_TRUE(pull_step_vector(3, 5, 6, s));
  EXPECT_EQ(s[1], 0.0f);
  EXPECT_EQ(s[2], 6.0f);
  EXPECT_FALSE(pull_step_vector(4, 5, 6, s));
}

TEST(MeshPull, PullByEdgesWeighsByTheEdgePathAndStopsAtTheLimit) {
  // A chain 0-1-2-3-4 along x (10 apart), an apex above each link (5..8 at y = 50, one
  // path to each), and a piece apart (9, 10, 11) lying next to vertex 0.
  mesh_record* m = ed_mesh({{0, 0, 0},
                            {10, 0, 0},
                            {20, 0, 0},
                            {30, 0, 0},
                            {40, 0, 0},
                            {5, 50, 0},
                            {15, 50, 0},
                            {25, 50, 0},
                            {35, 50, 0},
                            {0, 0, 1},
                            {1, 0, 1},
                            {0, 1, 1}},
                           {{0, 1, 5}, {1, 2, 6}, {2, 3, 7}, {3, 4, 8}, {9, 10, 11}}, {});
  const float a = 0.001f;
  const double up = std::sqrt(2525.0);  // a link's end to its apex
  struct row {
    int32_t limit;
    std::vector<double> dist;  // -1: not reached
  } rows[] = {
      {10, {0, 10, 20, 30, 40, up, 10 + up, 20 + up, 30 + up, -1, -1, -1}},
      {3, {0, 10, 20, -1, -1, up, 10 + up, -1, -1, -1, -1, -1}},
      {1, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const row& r : rows) {
    mesh_record* c = clone_mesh(m);
    ananow = c;
    maxnedge = r.limit;
    ASSERT_EQ(threesupermodelsinbed(c, 0), 0);
    for (int32_t v = 0; v < c->num_vertices; v++)
      EXPECT_NEAR(connection_dist[v], r.dist[v], 1e-4) << "limit " << r.limit << " vertex " << v;
    pull_move_grabbed(c, 1, 0, 2, -1);
    pull_by_edges(c, 1, 0, 2, -1, a, connection_dist, 0);
    for (int32_t v = 1; v < c->num_vertices; v++) {
      double w = r.dist[v] < 0 ? 0 : std::exp(-100.0 * a * r.dist[v]);
      EXPECT_NEAR(c->vertices[v].x, m->vertices[v].x + 2 * w, 1e-5) << "limit " << r.limit << " vertex " << v;
      EXPECT_NEAR(c->vertices[v].y, m->vertices[v].y - w, 1e-5) << "limit " << r.limit << " vertex " << v;
    }
    expect_at(c, 0, 2, -1, 0, "the grabbed vertex");
    free_connected_distances();
    delete_mesh(c);
  }
  maxnedge = 10;
  ananow = nullptr;
  delete_mesh(m);
}

}  // namespace
