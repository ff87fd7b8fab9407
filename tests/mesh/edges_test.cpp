// The edge table, orientation, the walks and normals on literal meshes.
#include <cmath>
#include "mesh/edges.h"
#include "mesh/current.h"
#include "tests/mesh/mesh_fixture.h"

namespace {
struct EdgeRow {
  int32_t end0, end1, tri0, tri1;
  bool operator==(const EdgeRow& o) const {
    return end0 == o.end0 && end1 == o.end1 && tri0 == o.tri0 && tri1 == o.tri1;
  }
};
std::vector<EdgeRow> edge_rows(const mesh_record* m) {
  std::vector<EdgeRow> out;
  for (int32_t i = 0; i < m->num_edges; i++)
    out.push_back({m->edges[i].end0, m->edges[i].end1, m->edges[i].tri0, m->edges[i].tri1});
  return out;
}
std::ostream& operator<<(std::ostream& o, const EdgeRow& e) {
  return o << "(" << e.end0 << "," << e.end1 << " t" << e.tri0 << "," << e.tri1 << ")";
}
}  // namespace

TEST(EdgeTable, FirstAppearanceOrderAndTriangles) {
  struct Case {
    Tris tris;
    int result;
    std::vector<EdgeRow> edges;
  } cases[] = {
      {{}, 1, {}},
      {{{0, 1, 2}}, 1, {{0, 1, 0, -1}, {1, 2, 0, -1}, {2, 0, 0, -1}}},
      // closed tetrahedron: every edge has two triangles
      {{{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}},
       1,
       {{0, 1, 0, 1}, {1, 2, 0, 2}, {2, 0, 0, 3}, {0, 3, 1, 3}, {3, 1, 1, 2}, {3, 2, 2, 3}}},
      // three triangles on 0-1: the result is 0 and tri1 is the last of them
      {{{0, 1, 2}, {1, 0, 3}, {0, 1, 4}},
       0,
       {{0, 1, 0, 2},
        {1, 2, 0, -1},
        {2, 0, 0, -1},
        {0, 3, 1, -1},
        {3, 1, 1, -1},
        {1, 4, 2, -1},
        {4, 0, 2, -1}}},
  };
  for (const Case& c : cases) {
    MeshPtr m(fixture_mesh(fixture_points(5), c.tris));
    EXPECT_EQ(make_edge_list(m), c.result);
    EXPECT_EQ(edge_rows(m), c.edges);
  }
}

TEST(EdgeTable, FullTableStopsWithWhatWasBuilt) {
  MeshPtr m(fixture_mesh(fixture_points(4), {{0, 1, 2}, {2, 1, 3}}, 1, 100, 100, 5));
  EXPECT_EQ(make_edge_list(m), -1);
  EXPECT_EQ(m->num_edges, 4);
  EXPECT_EQ(m->edges[1].tri1, 1);  // 1-2 met again before the table filled
}

TEST(EdgeTable, FindingEdges) {
  MeshPtr m(fixture_mesh(fixture_points(4), {{0, 1, 2}, {1, 3, 2}}));
  make_edge_list(m);
  int32_t dir = 7;
  EXPECT_EQ(find_edge_in_meshedges(m, 2, 1, &dir), 1);
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(find_edge_in_meshedges(m, 1, 3, &dir), 3);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(find_edge_in_meshedges(m, 0, 3, &dir), -1);
  EXPECT_EQ(dir, 0);
  mesh_triangle t = {nullptr, 4, 5, 6, 0};
  struct {
    int32_t a, b;
    int r;
  } sides[] = {{5, 6, 1}, {6, 5, -1}, {4, 7, 0}, {6, 4, 1}, {4, 6, -1}, {4, 5, 1}};
  for (auto s : sides) EXPECT_EQ(find_edge_in_triangle(&t, s.a, s.b), s.r) << s.a << s.b;
}

// A new triangle takes the winding of its first oriented neighbour.
TEST(Orientation, NewTriangleAgainstItsNeighbours) {
  struct Case {
    Tri add, result;
    int32_t orient;
  } cases[] = {
      {{1, 2, 3}, {3, 2, 1}, 1},  // runs 1 -> 2 like triangle 0: reversed
      {{2, 1, 3}, {2, 1, 3}, 1},  // runs 2 -> 1: kept
      {{3, 4, 2}, {3, 4, 2}, 0},  // no side shared: not oriented
      {{3, 0, 2}, {3, 0, 2}, 1},  // side 0-2 (b-c) meets 2 -> 0: kept
      {{2, 3, 1}, {1, 3, 2}, 1},  // only side c-a = 1-2 is shared, run the same way
  };
  for (const Case& c : cases) {
    MeshPtr m(fixture_mesh(fixture_points(5), {}));
    new_triangle_o(m, 0, 1, 2);
    EXPECT_EQ(m->triangles[0].orient, 1);
    new_triangle_o(m, c.add[0], c.add[1], c.add[2]);
    EXPECT_EQ(mesh_tris(m)[1], c.result);
    EXPECT_EQ(m->triangles[1].orient, c.orient);
  }
}

// The scan takes the first oriented triangle in index order on side a-b before b-c.
TEST(Orientation, FirstOrientedNeighbourWins) {
  MeshPtr m(fixture_mesh(fixture_points(6), {{1, 2, 4}, {0, 1, 5}, {3, 0, 2}}, 1));
  m->triangles[0].orient = 0;
  new_triangle(m, 0, 1, 2, 0);
  // side 0-1: triangle 1 runs 0 -> 1 (same): reversed, although triangle 2 disagrees
  EXPECT_EQ(try_orient_triangle_w_neighbors(m, 3), 1);
  EXPECT_EQ(mesh_tris(m)[3], (Tri{2, 1, 0}));
  m->triangles[1].orient = 0;
  new_triangle(m, 0, 1, 2, 0);
  // 0-1 has no oriented neighbour now (triangle 3 shares it, reversed, and is oriented)
  EXPECT_EQ(try_orient_triangle_w_neighbors(m, 4), 1);
  EXPECT_EQ(mesh_tris(m)[4], (Tri{0, 1, 2}));
}

TEST(Orientation, TryOrientPiecesAfterTheirLowestTriangle) {
  // two strips: 0..3 and 4..7, with windings flipped here and there
  MeshPtr m(fixture_mesh(fixture_points(8), {{4, 5, 6}, {0, 1, 2}, {2, 1, 3}, {5, 6, 7}, {1, 3, 2}}, 0));
  EXPECT_EQ(try_orient(m), 0);
  EXPECT_EQ(mesh_tris(m), (Tris{{4, 5, 6}, {0, 1, 2}, {2, 1, 3}, {7, 6, 5}, {2, 3, 1}}));
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 1, 1, 1, 1}));
  Tris before = mesh_tris(m);
  EXPECT_EQ(try_orient(m), 0);  // consistent already: nothing changes
  EXPECT_EQ(mesh_tris(m), before);
  // corners past the vertices still meet on their sides (one or both ends outside)
  MeshPtr o(fixture_mesh(fixture_points(3), {{7, 8, 0}, {7, 8, 1}, {1, 9, 8}}, 0));
  EXPECT_EQ(try_orient(o), 0);
  EXPECT_EQ(mesh_tris(o), (Tris{{7, 8, 0}, {1, 8, 7}, {1, 9, 8}}));
}

// Orientation chains through a reversed neighbour: 0 fixes 1, which then fixes 2.
TEST(Orientation, FreeagainSpreadsDepthFirst) {
  MeshPtr m(fixture_mesh(fixture_points(6), {{0, 1, 2}, {1, 2, 3}, {3, 2, 4}, {4, 5, 3}}, 0));
  m->triangles[0].orient = 1;
  freeagain_orient(m, 0);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}, {3, 2, 1}, {4, 2, 3}, {3, 5, 4}}));
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 1, 1, 1}));
  // orient 2 has bit 0 clear: such a triangle is visited and becomes 3
  MeshPtr d(fixture_mesh(fixture_points(4), {{0, 1, 2}, {2, 1, 3}}, 2));
  d->triangles[0].orient = 1;
  freeagain_orient(d, 0);
  EXPECT_EQ(mesh_orients(d), (std::vector<int32_t>{1, 3}));
}

TEST(Walks, ConnectedMarksExactlyThePiece) {
  MeshPtr m(fixture_mesh(fixture_points(9), {{0, 1, 2}, {5, 6, 7}, {2, 3, 4}, {7, 8, 5}}));
  std::vector<int32_t> marks(9, 0);
  connected = marks.data();
  freeagain_connected(m, 3);
  EXPECT_EQ(marks, (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0, 0, 0}));
  std::fill(marks.begin(), marks.end(), 0);
  marks[8] = 1;  // marked before: its piece joins in
  freeagain_connected(m, 0);
  EXPECT_EQ(marks, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  connected = nullptr;
}

TEST(Walks, DistanceWalkStopsAtMaxnedge) {
  // a strip of 14 vertices on the x axis, one unit apart: i, i+1, i+2 triangles
  std::vector<Pos> p;
  for (int i = 0; i < 14; i++) p.push_back({(float)i, (float)(i % 2), 0});
  Tris t;
  for (int i = 0; i + 2 < 14; i++) t.push_back({i, i + 1, i + 2});
  ananow = fixture_mesh(p, t);
  maxnedge = 10;
  ASSERT_EQ(threesupermodelsinbed(ananow, 0), 0);
  EXPECT_EQ(connected[0], 0);
  EXPECT_EQ(connection_dist[0], 0.0f);
  for (int v = 1; v < 14; v++) EXPECT_LE(connected[v], 9) << v;
  // the nearest path to vertex 2 is the side 0-2 of triangle 0: one edge, length 2
  EXPECT_EQ(connected[2], 1);
  EXPECT_FLOAT_EQ(connection_dist[2], 2.0f);
  EXPECT_EQ(connected[1], 1);
  EXPECT_FLOAT_EQ(connection_dist[1], std::sqrt(2.0f));
  // 0-2-4-...-12 along the long sides, then 12-13: 7 edges
  EXPECT_EQ(connected[13], 7);
  maxnedge = 3;
  ASSERT_EQ(threesupermodelsinbed(ananow, 0), 0);
  EXPECT_EQ(connected[4], 2);
  EXPECT_EQ(connected[5], -1);  // 3 edges away: beyond maxnedge - 1
  EXPECT_EQ(connection_dist[5], -1.0f);
  free_connected_distances();
  EXPECT_EQ(connected, nullptr);
  EXPECT_EQ(connection_dist, nullptr);
  maxnedge = 10;
  delete_mesh(ananow);
  ananow = nullptr;
}

TEST(Normals, UnitNormalsFromEachTrianglesVertices) {
  MeshPtr m(fixture_mesh({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 5}}, {{0, 1, 2}, {0, 3, 1}, {0, 0, 1}}));
  float n[3][3];
  EXPECT_EQ(get_triangle_normals(m->triangles, n, 3), 1);
  EXPECT_EQ(n[0][2], 1.0f);
  EXPECT_EQ(n[1][1], 1.0f);
  EXPECT_TRUE(std::isnan(n[2][0]));  // degenerate: not a number
}
