// Smooth subdivision: counts, the vertex and edge rules at s = 0, 1 and 3, marks as
// corners and creases, the order of the new vertices, triangles and edges, the
// capacity results, the return of a subdivided part; and the same output as a plain
// form (linear searches, recursion) on random meshes.
#include <cmath>
#include <random>
#include <vector>
#include "mesh/edges.h"
#include "mesh/meshops.h"
#include "mesh/subdivide.h"
#include "mesh/geometry.h"
#include "tests/mesh/mesh_fixture.h"
#include "tests/mesh/plain_edges.h"

namespace {

// ---- the plain form ------------------------------------------------------------------

int32_t plain_find_edge(const mesh_record* m, int32_t a, int32_t b) {
  // Matches the two ends in either order and gives the lowest matching index.
  for (int32_t e = 0; e < m->num_edges; e++)
    if ((m->edges[e].end0 == a && m->edges[e].end1 == b) || (m->edges[e].end0 == b && m->edges[e].end1 == a))
      return e;
  return -1;
}

// A slow reference for SmoothSubdivide that must agree with it in results, in order and in the
// edge table. New positions, edges and triangles are gathered in local vectors first and written
// to the mesh at the end, since both the vertex rule and the edge rule read the old positions. By
// the time it returns 0 or a negative capacity result, the orient fields and the edge list have
// already been rebuilt, while vertices are unchanged.
int32_t plain_subdivide(mesh_record* m, float s, int32_t avg, int32_t force) {
  int32_t V = m->num_vertices, T = m->num_triangles;
  for (int32_t i = 0; i < T; i++) m->triangles[i].orient = 0;
  // A triangle still at 0 when the loop reaches it starts a new pass, so parts that are not joined
  // each get their own starting triangle.
  for (int32_t i = 0; i < T; i++)
    if (m->triangles[i].orient == 0) {
      m->triangles[i].orient = 1;
      plain_freeagain_orient(m, i);
    }
  int r = plain_make_edge_list(m);
  // -1 ends the work whatever force says; 0 ends it only without force.
  if (r == -1 || (r == 0 && !force)) return 0;
  int32_t E = m->num_edges;
  // When several arrays are too small the first test decides the result, so edges come before
  // vertices and vertices before triangles. Each need must stay below capacity - 1: 24 edges are
  // refused at capacity 25 and accepted at 26.
  if (3 * T + 2 * E >= m->max_edges - 1) return -3;
  if (V + E >= m->max_vertices - 1) return -2;
  if (4 * T >= m->max_triangles - 1) return -1;
  // Three edge numbers per triangle, in the side order corner 0-1, 1-2, 2-0. The midpoints and the
  // half-edge fill below both index by this order.
  std::vector<int32_t> te(3 * T);
  for (int32_t i = 0; i < T; i++) {
    const mesh_triangle& t = m->triangles[i];
    te[3 * i] = plain_find_edge(m, t.corner0, t.corner1);
    te[3 * i + 1] = plain_find_edge(m, t.corner1, t.corner2);
    te[3 * i + 2] = plain_find_edge(m, t.corner2, t.corner0);
  }
  std::vector<int32_t> val(V, 0);
  std::vector<float> sx(V, 0), sy(V, 0), sz(V, 0);
  const mesh_vertex* P = m->vertices;
  for (int32_t k = 0; k < E; k++) {
    int32_t a = m->edges[k].end0, b = m->edges[k].end1;
    // Each edge adds either end to the other's neighbour sum, so after the loop val[i] is the
    // valence and sx, sy, sz hold the sum over those neighbours.
    sx[a] += P[b].x, sy[a] += P[b].y, sz[a] += P[b].z;
    sx[b] += P[a].x, sy[b] += P[a].y, sz[b] += P[a].z;
    val[a]++, val[b]++;
  }
  std::vector<mesh_vertex> pts(E);
  for (int32_t k = 0; k < E; k++) {
    const mesh_edge& e = m->edges[k];
    const mesh_vertex &a = P[e.end0], &b = P[e.end1];
    float d = 6 + 2 * s;
    // A side with both ends marked is a crease when avg is set. Its weights are 3 + s for each end
    // over 6 + 2s, which is the midpoint for every s: with s = 1, (4a + 4b) / 8.
    if (avg && (a.flags & 1) && (b.flags & 1)) {
      pts[k] = {(3 * (a.x + b.x) + s * a.x + s * b.x) / d, (3 * (a.y + b.y) + s * a.y + s * b.y) / d,
                (3 * (a.z + b.z) + s * a.z + s * b.z) / d, 0};
      continue;
    }
    // A border edge has one triangle, which then stands for both sides, so its opposite corner
    // counts twice: (3a + 3b + 2o) / 8 at s = 1.
    int32_t tr[2] = {e.tri0 != -1 ? e.tri0 : e.tri1, e.tri1 != -1 ? e.tri1 : e.tri0};
    mesh_vertex o[2];
    for (int j = 0; j < 2; j++) {
      const mesh_triangle& t = m->triangles[tr[j]];
      // Looks for the first corner that is on neither end of the edge. A triangle with a repeated
      // corner may have none; c then stays -1 and the edge's own midpoint takes the corner's
      // place, which pulls the point neither way.
      int32_t c = -1;
      if (t.corner0 != e.end0 && t.corner0 != e.end1) c = t.corner0;
      else if (t.corner1 != e.end0 && t.corner1 != e.end1) c = t.corner1;
      else if (t.corner2 != e.end0 && t.corner2 != e.end1) c = t.corner2;
      if (c >= 0) o[j] = P[c];
      else o[j] = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, 0};
    }
    pts[k] = {(3 * a.x + 3 * b.x + s * o[0].x + s * o[1].x) / d,
              (3 * a.y + 3 * b.y + s * o[0].y + s * o[1].y) / d,
              (3 * a.z + 3 * b.z + s * o[0].z + s * o[1].z) / d, 0};
  }
  std::vector<mesh_vertex> moved(P, P + V);
  for (int32_t i = 0; i < V; i++) {
    int32_t n = val[i];
    // A vertex on no edge must be skipped, as n = 0 would divide by zero in the cosine's argument.
    // At s = 0 the formula would only scale by alpha and back, so skipping keeps the exact bits.
    if (n == 0 || s == 0) continue;
    // The vertex weight of Loop's scheme. For n = 3 the cosine is -0.5, so w = 0.625 - 4/64 =
    // 0.5625 and alpha = 3 * 0.4375 / 0.5625 = 7/3. With s = 1 the divisor is 16/3, which leaves
    // 0.4375 for the vertex itself and 0.1875 for each neighbour.
    float w = (float)(0.625 - std::pow(3.0 + 2.0 * std::cos(2.0 * M_PI / n), 2.0) / 64.0);
    float alpha = n * (1 - w) / w;
    float d = n * s + alpha;
    moved[i].x = (alpha * P[i].x + s * sx[i]) / d;
    moved[i].y = (alpha * P[i].y + s * sy[i]) / d;
    moved[i].z = (alpha * P[i].z + s * sz[i]) / d;
  }
  std::vector<mesh_edge> ne;
  for (int32_t k = 0; k < E; k++) {
    // Edge k splits into entry 2k, the half at end0, and 2k + 1, the half at end1. The later
    // lookup of h relies on this pairing, so both must be pushed in this order and ahead of the
    // inner edges.
    ne.push_back({m->edges[k].end0, V + k, -1, -1});
    ne.push_back({m->edges[k].end1, V + k, -1, -1});
  }
  std::vector<mesh_triangle> nt;
  for (int32_t i = 0; i < T; i++) {
    const mesh_triangle& t = m->triangles[i];
    int32_t c[3] = {t.corner0, t.corner1, t.corner2};
    int32_t m0 = V + te[3 * i], m1 = V + te[3 * i + 1], m2 = V + te[3 * i + 2];
    // Triangle i becomes entries 4i to 4i + 3: the middle one first, then the one at corner j as
    // 4i + 1 + j, all wound as the parent. The edge entries refer to these numbers, so the order
    // cannot change alone.
    nt.push_back({m->vertices, m0, m1, m2, 0});
    nt.push_back({m->vertices, c[0], m0, m2, 0});
    nt.push_back({m->vertices, c[1], m1, m0, 0});
    nt.push_back({m->vertices, c[2], m2, m1, 0});
    // Each inner edge lies between the middle triangle and one corner triangle, so both its
    // neighbours are known at once.
    ne.push_back({m0, m2, 4 * i, 4 * i + 1});
    ne.push_back({m1, m0, 4 * i, 4 * i + 2});
    ne.push_back({m2, m1, 4 * i, 4 * i + 3});
  }
  for (int32_t i = 0; i < T; i++) {
    int32_t c[3] = {m->triangles[i].corner0, m->triangles[i].corner1, m->triangles[i].corner2};
    for (int j = 0; j < 3; j++) {
      // Corner j touches side j, which leaves it, and side (j + 2) % 3, which arrives at it; for
      // corner 0 these are sides 0 and 2.
      int32_t on[2] = {te[3 * i + j], te[3 * i + (j + 2) % 3]};
      for (int32_t k : on) {
        // Picks the half of edge k that lies at this corner. In a single triangle, edge 0 runs
        // 0-1, so corner 1 gets h = 1 and writes triangle 2 there.
        int32_t h = m->edges[k].end0 == c[j] ? 2 * k : m->edges[k].end1 == c[j] ? 2 * k + 1 : -1;
        if (h < 0) continue;
        // The first triangle met fills tri0 and each later one overwrites tri1, so a side with
        // three triangles ends up with its first and its last.
        if (ne[h].tri0 == -1) ne[h].tri0 = 4 * i + 1 + j;
        else ne[h].tri1 = 4 * i + 1 + j;
      }
    }
  }
  for (int32_t i = 0; i < V; i++)
    if (!(m->vertices[i].flags & 1)) {
      m->vertices[i].x = moved[i].x;
      m->vertices[i].y = moved[i].y;
      m->vertices[i].z = moved[i].z;
    }
  // Appending in edge order is what makes V + k the index of edge k's new point, as the gathered
  // triangles and edges assume.
  for (int32_t k = 0; k < E; k++) new_vertex(m, pts[k].x, pts[k].y, pts[k].z, 0);
  int32_t result = 1;
  m->num_edges = 0;
  for (const mesh_edge& e : ne) {
    if (m->num_edges >= m->max_edges - 1) {
      result = 2;
      break;
    }
    m->edges[m->num_edges++] = e;
  }
  // The old triangles can be overwritten from index 0 now, because nt holds the corners as plain
  // indices.
  m->num_triangles = 0;
  for (const mesh_triangle& t : nt) new_triangle(m, t.corner0, t.corner1, t.corner2, 0);
  return result;
}

// ---- helpers -----------------------------------------------------------------------

mesh_record* roomy_copy(const mesh_record* m, int32_t cap = 20000) {
  // Copies vertices with flags and triangles with orient, but no edges. The capacity is ample, so
  // a comparison of two copies is not decided by the room in the source mesh. The caller owns the
  // result.
  mesh_record* c = new_mesh(cap, cap, 2 * cap, Initial_v, Initial_r, Initial_scale);
  for (int32_t i = 0; i < m->num_vertices; i++)
    new_vertex(c, m->vertices[i].x, m->vertices[i].y, m->vertices[i].z, m->vertices[i].flags);
  for (int32_t t = 0; t < m->num_triangles; t++)
    new_triangle(c, m->triangles[t].corner0, m->triangles[t].corner1, m->triangles[t].corner2,
                 m->triangles[t].orient);
  return c;
}

void expect_same_edges(const mesh_record* a, const mesh_record* b) {
  // ASSERT returns from this helper on a length mismatch, so the loop cannot run past the shorter
  // list; the caller goes on regardless.
  ASSERT_EQ(a->num_edges, b->num_edges);
  for (int32_t k = 0; k < a->num_edges; k++) {
    const mesh_edge &p = a->edges[k], &q = b->edges[k];
    EXPECT_EQ(p.end0, q.end0) << k;
    EXPECT_EQ(p.end1, q.end1) << k;
    EXPECT_EQ(p.tri0, q.tri0) << k;
    EXPECT_EQ(p.tri1, q.tri1) << k;
  }
}

Pos pos(const mesh_record* m, int32_t i) { return {m->vertices[i].x, m->vertices[i].y, m->vertices[i].z}; }

void expect_near(Pos want, Pos got, const char* what) {
  EXPECT_NEAR(want.x, got.x, 1e-6) << what;
  EXPECT_NEAR(want.y, got.y, 1e-6) << what;
  EXPECT_NEAR(want.z, got.z, 1e-6) << what;
}

// Regular tetrahedron about the origin, wound outward.
mesh_record* tetrahedron() {
  return ed_mesh({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
                 {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}}, {}, 200);
}

// A strip of three triangles over four columns: 0 1 2 3 on top, 4 5 6 below (open).
mesh_record* strip() {
  // Vertices 0, 1 and 2 lie on y = 0, with 3 and 4 on y = 2. Of the 7 edges only 1-3 and 1-4 have
  // two triangles; the other 5 are border edges.
  return ed_mesh({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {1, 2, 0}, {3, 2, 0}}, {{0, 1, 3}, {1, 4, 3}, {1, 2, 4}},
                 {}, 200);
}

// ---- tests ---------------------------------------------------------------------------

TEST(Subdivide, CountsOfTetrahedronAndStripAtEveryWeight) {
  struct Case {
    mesh_record* (*make)();
    int32_t V, E, T;
  } cases[] = {{tetrahedron, 4, 6, 4}, {strip, 5, 7, 3}};
  for (const Case& c : cases)
    for (float s : {0.0f, 1.0f, 3.0f}) {
      // Subdividing changes the mesh in place, so every weight needs a new one.
      MeshPtr m(c.make());
      EXPECT_EQ(1, SmoothSubdivide(m, s, 0, 0));
      // One new vertex per edge, four triangles per triangle, two halves per edge and three inner
      // edges per triangle. The tetrahedron ends with 10, 16 and 24, the strip with 12, 12 and 23.
      EXPECT_EQ(c.V + c.E, m->num_vertices);
      EXPECT_EQ(4 * c.T, m->num_triangles);
      EXPECT_EQ(2 * c.E + 3 * c.T, m->num_edges);
      for (int32_t t = 0; t < m->num_triangles; t++) EXPECT_EQ(0, m->triangles[t].orient);
      // the edge table matches the new mesh
      MeshPtr again(roomy_copy(m));
      // The copy carries no edge list, so this counts the edges afresh from the triangles; a
      // result of 1 also means it would not have needed force.
      ASSERT_EQ(1, make_edge_list(again));
      EXPECT_EQ(again->num_edges, m->num_edges);
    }
}

TEST(Subdivide, TetrahedronPositionsAtWeightsOneAndThree) {
  MeshPtr m(tetrahedron());
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 0, 0));
  // valence 3: P' = 0.4375 P + 0.1875 (sum of the others) = P / 4; edge points (a + b) / 4
  expect_near({0.25f, 0.25f, 0.25f}, pos(m, 0), "vertex 0");
  expect_near({-0.25f, -0.25f, 0.25f}, pos(m, 3), "vertex 3");
  expect_near({0.5f, 0, 0}, pos(m, 4), "edge 0-1");
  float cg[3];
  mesh_CG(m, cg);
  for (float c : cg) EXPECT_NEAR(0, c, 1e-6);
  // At s = 3 alpha is still 7/3 and the divisor is 9 + 7/3 = 34/3. The other three corners sum to
  // -P, so P' = (7/3 - 3) P / (34/3) = -P / 17, just across the origin.
  MeshPtr t(tetrahedron());
  ASSERT_EQ(1, SmoothSubdivide(t, 3, 0, 0));
  // s = 3: P' = -P / 17 and every edge point is the centroid
  expect_near({-1 / 17.0f, -1 / 17.0f, -1 / 17.0f}, pos(t, 0), "vertex 0");
  for (int32_t i = 4; i < 10; i++) expect_near({0, 0, 0}, pos(t, i), "edge point");
}

TEST(Subdivide, WeightZeroGivesTheFlatDividesPositions) {
  for (mesh_record* (*make)() : {tetrahedron, strip}) {
    MeshPtr smooth(make()), flat(make());
    ASSERT_EQ(1, SmoothSubdivide(smooth, 0, 0, 0));
    // Success is 0 here but 1 from SmoothSubdivide. The coordinates are small whole numbers, so
    // (3a + 3b) / 6 comes out exact and the bits can be compared; the new vertices must also come
    // in the same order.
    ASSERT_EQ(0, divide_triangle_mesh(flat));
    ASSERT_EQ(flat->num_vertices, smooth->num_vertices);
    for (int32_t i = 0; i < flat->num_vertices; i++) {
      EXPECT_EQ(ed_bits(flat->vertices[i].x), ed_bits(smooth->vertices[i].x)) << i;
      EXPECT_EQ(ed_bits(flat->vertices[i].y), ed_bits(smooth->vertices[i].y)) << i;
      EXPECT_EQ(ed_bits(flat->vertices[i].z), ed_bits(smooth->vertices[i].z)) << i;
    }
  }
}

TEST(Subdivide, OneTriangleOrderOfNewTrianglesAndEdges) {
  MeshPtr m(ed_mesh({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}, {{0, 1, 2}}));
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 0, 0));
  EXPECT_EQ((std::vector<Tri>{{3, 4, 5}, {0, 3, 5}, {1, 4, 3}, {2, 5, 4}}), mesh_tris(m));
  // Each row is end0, end1, tri0, tri1. The first six are the halves of edges 0-1, 1-2 and 2-0 in
  // pairs, with -1 for the open side; the last three separate middle triangle 0 from corner
  // triangles 1, 2 and 3.
  std::vector<std::array<int32_t, 4>> want = {{0, 3, 1, -1}, {1, 3, 2, -1}, {1, 4, 2, -1},
                                              {2, 4, 3, -1}, {2, 5, 3, -1}, {0, 5, 1, -1},
                                              {3, 5, 0, 1},  {4, 3, 0, 2},  {5, 4, 0, 3}};
  ASSERT_EQ((int32_t)want.size(), m->num_edges);
  for (int32_t k = 0; k < m->num_edges; k++) {
    const mesh_edge& e = m->edges[k];
    EXPECT_EQ(want[k], (std::array<int32_t, 4>{e.end0, e.end1, e.tri0, e.tri1})) << k;
  }
  // valence 2: 0.390625 P + 0.3046875 (Q + R); border edge points (3a + 3b + 2o) / 8
  expect_near({0.3046875f * 8, 0.3046875f * 8, 0}, pos(m, 0), "corner 0");
  // Corner 1 is (8, 0, 0): its own share gives x, and corner 2 alone gives y.
  expect_near({0.390625f * 8, 0.3046875f * 8, 0}, pos(m, 1), "corner 1");
  expect_near({3, 2, 0}, pos(m, 3), "edge 0-1");
  expect_near({3, 3, 0}, pos(m, 4), "edge 1-2");
}

TEST(Subdivide, InteriorVertexOfValenceSix) {
  // a hexagon fan, centre 6 lifted: P' = 0.625 P + 0.0625 (sum of the ring)
  const float h = std::sqrt(3.0f) / 2;
  MeshPtr m(
      ed_mesh({{1, 0, 0}, {0.5f, h, 0}, {-0.5f, h, 0}, {-1, 0, 0}, {-0.5f, -h, 0}, {0.5f, -h, 0}, {0, 0, 1}},
              {{6, 0, 1}, {6, 1, 2}, {6, 2, 3}, {6, 3, 4}, {6, 4, 5}, {6, 5, 0}}));
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 0, 0));
  // The ring's points sum to zero, so what is left is 0.625 of the centre's own height of 1.
  expect_near({0, 0, 0.625f}, pos(m, 6), "centre");
}

TEST(Subdivide, MarksKeepVerticesAndAveragingKeepsCreasesStraight) {
  // everything marked and averaged: nothing moves, every edge point is a midpoint
  MeshPtr m(tetrahedron());
  for (int32_t i = 0; i < 4; i++) m->vertices[i].flags = 1;
  MeshPtr before(clone_mesh(m));
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 1, 0));
  for (int32_t i = 0; i < 4; i++) {
    EXPECT_EQ(ed_bits(before->vertices[i].x), ed_bits(m->vertices[i].x));
    EXPECT_EQ(ed_bits(before->vertices[i].y), ed_bits(m->vertices[i].y));
    EXPECT_EQ(ed_bits(before->vertices[i].z), ed_bits(m->vertices[i].z));
    EXPECT_EQ(1, m->vertices[i].flags);
  }
  expect_near({1, 0, 0}, pos(m, 4), "edge 0-1");
  // New points carry no mark even on a crease, so a further subdivision would treat them as
  // unmarked.
  for (int32_t i = 4; i < 10; i++) EXPECT_EQ(0, m->vertices[i].flags);
  // marked without averaging: the marked vertex stays bit for bit, its edges bend
  MeshPtr n(tetrahedron());
  n->vertices[0].flags = 1;
  n->vertices[1].flags = 1;
  // With avg at 0 the side between two marked ends follows the ordinary edge rule, giving x = 0.5
  // instead of the midpoint's 1.
  ASSERT_EQ(1, SmoothSubdivide(n, 1, 0, 0));
  EXPECT_EQ(ed_bits(1.0f), ed_bits(n->vertices[0].x));
  EXPECT_EQ(ed_bits(-1.0f), ed_bits(n->vertices[1].z));
  expect_near({0.5f, 0, 0}, pos(n, 4), "edge 0-1 bends");
  expect_near({-0.25f, -0.25f, 0.25f}, pos(n, 3), "unmarked vertex moves");
}

TEST(Subdivide, ThreeTrianglesOnAnEdgeNeedForceAndUseFirstAndLast) {
  // three fins on the edge 0-1, opposite corners 2, 3, 4
  MeshPtr m(
      ed_mesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}, {0, -4, 0}}, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}));
  MeshPtr kept(clone_mesh(m));
  EXPECT_EQ(0, SmoothSubdivide(m, 1, 0, 0));
  EXPECT_EQ(mesh_tris(kept), mesh_tris(m));
  EXPECT_EQ(5, m->num_vertices);
  // Vertex 3 is the one with z = 4, so the expected z of 0 shows that the middle triangle has no
  // share in the point; the y values 4 and -4 of vertices 2 and 4 cancel.
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 0, 1));
  // edge 0-1 is edge 0; (3a + 3b + o(first) + o(last)) / 8 with o = 2 and 4
  expect_near({1.5f, 0, 0}, pos(m, 5), "edge point of 0-1");
}

TEST(Subdivide, CapacityResultsInOrder) {
  // tetrahedron: T = 4, E = 6, V = 4; need 3T + 2E = 24 edges, V + E = 10, 4T = 16
  struct Case {
    // 12, 18 and 26 are the smallest capacities that pass, each two above its need. The fourth row
    // is short of all three and must report the edges.
    int32_t cap_v, cap_t, cap_e, result;
  } cases[] = {{12, 18, 25, -3}, {11, 18, 26, -2}, {12, 17, 26, -1}, {11, 17, 25, -3}, {12, 18, 26, 1}};
  for (const Case& c : cases) {
    MeshPtr m(new_mesh(c.cap_v, c.cap_t, c.cap_e, Initial_v, Initial_r, Initial_scale));
    MeshPtr t(tetrahedron());
    for (int32_t i = 0; i < 4; i++) new_vertex(m, t->vertices[i].x, t->vertices[i].y, t->vertices[i].z, 0);
    for (const Tri& tr : mesh_tris(t)) new_triangle(m, tr[0], tr[1], tr[2], 1);
    EXPECT_EQ(c.result, SmoothSubdivide(m, 1, 0, 0)) << c.cap_v << " " << c.cap_t << " " << c.cap_e;
    EXPECT_EQ(c.result == 1 ? 10 : 4, m->num_vertices);
  }
}

TEST(Subdivide, LooseVertexAndDegenerateTriangle) {
  // vertex 3 is on no edge; (0, 0, 2) has no third corner for its side 0-2
  MeshPtr m(ed_mesh({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {7, 7, 7}}, {{0, 1, 2}, {2, 0, 0}}));
  ASSERT_EQ(1, SmoothSubdivide(m, 1, 0, 1));
  // Exact equality holds because a vertex without edges is not recomputed at all.
  EXPECT_EQ((Pos{7, 7, 7}), pos(m, 3));
  for (int32_t i = 0; i < m->num_vertices; i++) {
    EXPECT_TRUE(std::isfinite(m->vertices[i].x)) << i;
    EXPECT_TRUE(std::isfinite(m->vertices[i].y)) << i;
  }
  // edge 2-0 (edge 2): triangles 0 and 1; o = 1 and the midpoint (0, 2, 0)
  expect_near({4 / 8.0f, (12 + 2) / 8.0f, 0}, pos(m, 4 + 2), "edge point of 2-0");
}

TEST(Subdivide, PartPutBackKeepsMarksOrRefusesWhenFull) {
  // two separate triangles; the second (3, 4, 5) is the selected part
  MeshPtr m(ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                    {{0, 1, 2}, {3, 4, 5}}, {3, 4, 5}, 64));
  m->vertices[4].flags = 1;
  MeshPtr part(new_mesh(64, 64, 128, Initial_v, Initial_r, Initial_scale));
  // Mesh vertices 3, 4 and 5 become 0, 1 and 2 of the part, and the mark on 4 travels with its
  // flags.
  for (int32_t i = 3; i < 6; i++)
    new_vertex(part, m->vertices[i].x, m->vertices[i].y, m->vertices[i].z, m->vertices[i].flags);
  new_triangle(part, 0, 1, 2, 0);
  ASSERT_EQ(1, SmoothSubdivide(part, 1, 0, 0));
  ASSERT_EQ(0, subdivide_replace_selected(m, part, 3));
  // The part comes back with 6 vertices and 4 triangles. Its first three return to places 3 to 5
  // and the new ones are appended as 6 to 8, so its middle triangle (3, 4, 5) reads (6, 7, 8) in
  // the mesh.
  EXPECT_EQ(3 + 6, m->num_vertices);
  EXPECT_EQ(1 + 4, m->num_triangles);
  EXPECT_EQ((std::vector<int32_t>{3, 4, 5}), ed_selection());
  EXPECT_EQ(1, m->vertices[4].flags);
  EXPECT_EQ(ed_bits(6.0f), ed_bits(m->vertices[4].x));
  EXPECT_EQ((Tri{6, 7, 8}), mesh_tris(m)[1]);
  // a mesh without room: nothing changes
  struct Case {
    // The result needs 9 vertices and 5 triangles. Capacities 10 and 6 are each one too small,
    // while 11 and 7 just fit.
    int32_t cap_v, cap_t, result;
  } cases[] = {{10, 64, -1}, {64, 6, -2}, {11, 7, 0}};
  for (const Case& c : cases) {
    MeshPtr small(new_mesh(c.cap_v, c.cap_t, 128, Initial_v, Initial_r, Initial_scale));
    for (int32_t i = 0; i < 6; i++) new_vertex(small, 0, 0, (float)i, 0);
    new_triangle(small, 0, 1, 2, 1);
    new_triangle(small, 3, 4, 5, 1);
    // The selection names the vertices to be replaced, so it is set again for each mesh.
    select_init();
    for (int32_t v : {3, 4, 5}) add_to_selected(v, 0);
    EXPECT_EQ(c.result, subdivide_replace_selected(small, part, 3)) << c.cap_v << " " << c.cap_t;
    EXPECT_EQ(c.result == 0 ? 9 : 6, small->num_vertices);
    EXPECT_EQ(c.result == 0 ? 5 : 2, small->num_triangles);
  }
}

mesh_record* bumpy_closed_ball(std::mt19937& g) {
  // an octahedron divided twice, then jittered
  mesh_record* m = ed_mesh(
      {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
      {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}}, {}, 20000);
  // Two divisions take 8 faces to 128 and 6 vertices to 66.
  divide_triangle_mesh(m);
  divide_triangle_mesh(m);
  std::uniform_real_distribution<float> d(-0.1f, 0.1f);
  for (int32_t i = 0; i < m->num_vertices; i++) {
    m->vertices[i].x += d(g);
    // About one vertex in five is marked, and some triangles are turned over so that both forms
    // must first restore a common winding.
    m->vertices[i].flags = g() % 5 == 0;
    if (g() % 3 == 0) reverse_triangle(&m->triangles[g() % m->num_triangles]);
  }
  return m;
}

TEST(Subdivide, SameAsThePlainFormOnRandomMeshes) {
  std::mt19937 g(8710);
  const float weights[] = {0.0f, 0.5f, 1.0f, 3.0f};
  for (int round = 0; round < 8; round++) {
    MeshPtr src(round % 2 ? bumpy_closed_ball(g) : random_mesh(g, 120, 250, 0, 6, 0.5f));
    float s = weights[g() % 4];
    // Rounds 0 and 4 run without force, so a refusal is compared as well whenever the random mesh
    // has an edge that needs it.
    int32_t avg = (int32_t)(g() % 2), force = round % 4 == 0 ? 0 : 1;
    MeshPtr fast(roomy_copy(src)), plain(roomy_copy(src));
    int32_t rf = SmoothSubdivide(fast, s, avg, force);
    int32_t rp = plain_subdivide(plain, s, avg, force);
    ASSERT_EQ(rp, rf) << "round " << round;
    ed_expect_same_mesh(plain, fast);
    expect_same_edges(plain, fast);
    // The comparison helpers do not stop the test themselves; leaving here keeps one bad round
    // from being followed by failures of the rest.
    if (HasFailure()) return;
  }
}

}  // namespace
