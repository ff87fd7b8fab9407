// One-collapse reduction: costs, tie rules, the boundary rule, renumbering and duplicate
// removal on small meshes, and the same presses as the plain form on random meshes.
#include <cmath>
#include <random>
#include <vector>
#include "mesh/reduce.h"
#include "tests/mesh/mesh_fixture.h"
#include "tests/mesh/reduce_plain.h"

namespace {

std::vector<Pos> positions(const mesh_record* m) {
  std::vector<Pos> out;
  for (int32_t i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

struct costs {
  std::vector<int32_t> compress, boundary;
  std::vector<float> objdist;
};
costs costs_of(const mesh_record* m) {
  costs c;
  c.compress.resize(m->num_vertices);
  c.boundary.resize(m->num_vertices);
  c.objdist.resize(m->num_vertices);
  EXPECT_EQ(1, reduce_costs(m, c.compress.data(), c.objdist.data(), c.boundary.data()));
  return c;
}

// The closed octahedron: +x, -x, +y, -y, +z, -z, wound outward.
mesh_record* octahedron(float size) {
  return ed_mesh({{size, 0, 0}, {-size, 0, 0}, {0, size, 0}, {0, -size, 0}, {0, 0, size}, {0, 0, -size}},
                 {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}});
}

TEST(Reduce, FlatSquareCollapsesVertexZeroOntoItsFirstNeighbour) {
  MeshPtr m(ed_mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}));
  costs c = costs_of(m);
  EXPECT_EQ((std::vector<float>{0, 0, 0, 0}), c.objdist);
  EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 1}), c.boundary);
  EXPECT_EQ(1, c.compress[0]);
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ(0, reduce_last_choice.chosen);
  EXPECT_EQ((std::vector<Pos>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), positions(m));
  EXPECT_EQ((std::vector<Tri>{{0, 1, 2}}), mesh_tris(m));
}

TEST(Reduce, OctahedronLosesVertexZeroAndTheTwoTrianglesOnItsEdge) {
  MeshPtr m(octahedron(1));
  costs c = costs_of(m);
  // every cost is |edge| x 1/3; the first neighbour entry of vertex 0 is +y
  for (int32_t i = 0; i < 6; i++) {
    EXPECT_NEAR(std::sqrt(2.0) / 3, c.objdist[i], 1e-6) << i;
    EXPECT_EQ(c.objdist[0], c.objdist[i]) << i;
    EXPECT_EQ(0, c.boundary[i]) << i;
  }
  EXPECT_EQ(2, c.compress[0]);
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ((std::vector<Pos>{{-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}), positions(m));
  EXPECT_EQ((std::vector<Tri>{{1, 0, 3}, {0, 2, 3}, {2, 1, 3}, {0, 1, 4}, {2, 0, 4}, {1, 2, 4}}),
            mesh_tris(m));
}

TEST(Reduce, FoldOfNinetyDegrees) {
  // (a, b, c) in the x-y plane and (b, a, d) in the x-z plane
  MeshPtr m(ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}}, {{0, 1, 2}, {1, 0, 3}}));
  EXPECT_EQ(0.0f, reduce_edge_cost(m, 0, 1));
  EXPECT_EQ(0.5f * 2, reduce_edge_cost(m, 0, 2));
  EXPECT_EQ(0.5f * 3, reduce_edge_cost(m, 0, 3));
  EXPECT_EQ(0.0f, reduce_edge_cost(m, 2, 0));
  EXPECT_FLOAT_EQ(0.5f * std::sqrt(5.0f), reduce_edge_cost(m, 1, 2));
}

TEST(Reduce, LooseVerticesGoFirstLowestIndex) {
  MeshPtr m(ed_mesh({{0, 0, 0}, {1, 0, 0}, {9, 9, 9}, {0, 1, 0}, {8, 8, 8}}, {{0, 1, 3}, {3, 1, 0}}));
  costs c = costs_of(m);
  EXPECT_EQ(-0.01f, c.objdist[2]);
  EXPECT_EQ(-1, c.compress[2]);
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ((std::vector<Pos>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {8, 8, 8}}), positions(m));
  // the pair of opposite windings is a duplicate: the first stays
  EXPECT_EQ((std::vector<Tri>{{0, 1, 2}}), mesh_tris(m));
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ(3, m->num_vertices);
  EXPECT_EQ((std::vector<Tri>{{0, 1, 2}}), mesh_tris(m));
}

TEST(Reduce, BoundaryVertexKeepsItsPlaceAndTheInteriorOneGoes) {
  // a flat hexagon fan: ring 0..5, centre 6; vertex 0's first neighbour entry is the centre
  const float h = std::sqrt(3.0f) / 2;
  MeshPtr m(
      ed_mesh({{1, 0, 0}, {0.5f, h, 0}, {-0.5f, h, 0}, {-1, 0, 0}, {-0.5f, -h, 0}, {0.5f, -h, 0}, {0, 0, 0}},
              {{0, 6, 5}, {6, 0, 1}, {6, 1, 2}, {6, 2, 3}, {6, 3, 4}, {6, 4, 5}}));
  costs c = costs_of(m);
  EXPECT_EQ(6, c.compress[0]);
  EXPECT_EQ(0, c.boundary[6]);
  EXPECT_EQ(1, c.boundary[0]);
  std::vector<Pos> before = positions(m);
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ(0, reduce_last_choice.chosen);
  EXPECT_EQ(6, reduce_last_choice.removed);
  EXPECT_EQ(0, reduce_last_choice.kept);
  before.pop_back();
  EXPECT_EQ(before, positions(m));
  EXPECT_EQ((std::vector<Tri>{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}), mesh_tris(m));
}

TEST(Reduce, NothingToDoOnEmptyMeshOrWithoutValidTarget) {
  MeshPtr empty(ed_mesh({}, {}));
  EXPECT_EQ(1, ProgressiveMesh(empty));
  EXPECT_EQ(0, empty->num_vertices);
  // every cost of a huge octahedron is above the starting cost: vertex 0 keeps -1
  MeshPtr big(octahedron(1e7f));
  costs c = costs_of(big);
  EXPECT_EQ(-1, c.compress[0]);
  EXPECT_EQ(1000000.0f, c.objdist[0]);
  MeshPtr before(clone_mesh(big));
  EXPECT_EQ(1, ProgressiveMesh(big));
  ed_expect_same_mesh(before, big);
}

TEST(Reduce, DegenerateTrianglesStayOutOfTheTermsButCountAsSides) {
  // (0, 1, 2) flat in x-y; (0, 1, 3) has its corners on a line: no normal
  MeshPtr m(ed_mesh({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}, {1, 0, 3}, {0, 0, 2}}));
  costs c = costs_of(m);
  for (float d : c.objdist) EXPECT_FALSE(std::isnan(d));
  // 0-1 has two triangles, so it is no border edge; 0-2 has two as well (one degenerate)
  EXPECT_EQ(0.0f, reduce_edge_cost(m, 0, 1));
  // the repeated corner of (0, 0, 2) is never a target
  for (int32_t i = 0; i < 4; i++) EXPECT_NE(i, c.compress[i]);
  EXPECT_EQ(1, ProgressiveMesh(m));
  EXPECT_EQ(3, m->num_vertices);
  for (const Tri& t : mesh_tris(m)) {
    EXPECT_GE(t[0], 0);
    EXPECT_GE(t[1], 0);
    EXPECT_GE(t[2], 0);
  }
}

// A bumpy open grid: distinct costs, borders, interior vertices.
mesh_record* bumpy_grid(std::mt19937& g, int n) {
  mesh_record* m = new_mesh(n * n + 8, 2 * n * n + 8, 4 * n * n + 8, Initial_v, Initial_r, Initial_scale);
  std::uniform_real_distribution<float> bump(-0.3f, 0.3f);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) new_vertex(m, x + bump(g) * 0.3f, y, bump(g), 0);
  for (int y = 0; y + 1 < n; y++)
    for (int x = 0; x + 1 < n; x++) {
      int32_t a = y * n + x, b = a + 1, c = a + n, d = c + 1;
      if (g() % 2) {
        new_triangle(m, a, b, d, 1);
        new_triangle(m, a, d, c, 1);
      } else {
        new_triangle(m, a, b, c, 1);
        new_triangle(m, b, d, c, 1);
      }
    }
  return m;
}

void presses_match_plain(mesh_record* m, int presses) {
  MeshPtr ref(clone_mesh(m));
  for (int p = 0; p < presses && m->num_vertices > 0; p++) {
    costs c = costs_of(m);
    plain_reduce::result r = plain_reduce::progressive_mesh(ref);
    ASSERT_EQ(r.compress, c.compress) << "press " << p;
    ASSERT_EQ(r.boundary, c.boundary) << "press " << p;
    for (size_t i = 0; i < r.objdist.size(); i++)
      ASSERT_EQ(ed_bits(r.objdist[i]), ed_bits(c.objdist[i])) << "press " << p << " vertex " << i;
    ASSERT_EQ(1, ProgressiveMesh(m));
    ASSERT_EQ(r.chosen, reduce_last_choice.chosen) << "press " << p;
    ed_expect_same_mesh(ref, m);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(Reduce, PressesMatchThePlainFormOnRandomMeshes) {
  std::mt19937 g(871);
  for (int round = 0; round < 3; round++) {
    MeshPtr grid(bumpy_grid(g, 14));  // 338 triangles
    presses_match_plain(grid, 60);
    // lattice soup: coincident points, repeated and degenerate triangles, loose vertices
    MeshPtr soup(random_mesh(g, 150, 300, 0, 5, 1.0f));
    presses_match_plain(soup, 60);
    MeshPtr ball(octahedron(3));
    presses_match_plain(ball, 6);
  }
}

}  // namespace
