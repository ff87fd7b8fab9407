// The indexed algorithms against plain forms written as the operations are described
// (linear searches, recursion), on random meshes of a few hundred triangles with shared,
// open and overfull edges, degenerate and repeated triangles: same results, same order.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include "mesh/edges.h"
#include "mesh/meshops.h"
#include "mesh/select.h"
#include "mesh/trifile.h"
#include "mesh/current.h"
#include "mesh/geometry.h"
#include "tests/mesh/mesh_fixture.h"
#include "tests/mesh/plain_edges.h"

namespace {

// ---- plain forms -------------------------------------------------------------------

void plain_try_orient(mesh_record* m) {
  // The flags are cleared for the whole mesh first, so that a nonzero flag in the next loop means
  // an earlier start has already reached that triangle.
  for (int32_t i = 0; i < m->num_triangles; i++) m->triangles[i].orient = 0;
  for (int32_t i = 0; i < m->num_triangles; i++) {
    if (m->triangles[i].orient != 0) continue;
    // The first triangle not yet reached fixes the orientation of its piece: it gets 1 and the
    // spread starts from it.
    m->triangles[i].orient = 1;
    plain_freeagain_orient(m, i);
  }
}

// Marks with 1 what can be reached from v through shared triangles. Any other nonzero mark, such
// as -1, is a wall that is neither overwritten nor walked from.
void plain_connected(const mesh_record* m, int32_t v, int32_t* conn) {
  conn[v] = 1;
  for (int32_t i = 0; i < m->num_triangles; i++) {
    const mesh_triangle& t = m->triangles[i];
    // A triangle counts when any of its corners is marked 1, not only v. Vertices marked 1 before
    // the call therefore spread to their neighbours too.
    if (conn[t.corner0] != 1 && conn[t.corner1] != 1 && conn[t.corner2] != 1) continue;
    for (int32_t w : {t.corner0, t.corner1, t.corner2}) {
      if (w == v || conn[w] != 0) continue;
      conn[w] = 1;
      plain_connected(m, w, conn);
    }
  }
}

// Every walk of at most k edges from u along triangle sides, its length summed in float
// from the start outward: per vertex the least length, and the fewest edges giving it.
void plain_paths(const mesh_record* m, int32_t u, float len, int32_t edges, int32_t k, float* best,
                 int32_t* count) {
  if (count[u] < 0 || len < best[u] || (len == best[u] && edges < count[u])) {
    best[u] = len;
    count[u] = edges;
  }
  if (edges == k) return;
  for (int32_t i = 0; i < m->num_triangles; i++) {
    const mesh_triangle& t = m->triangles[i];
    if (t.corner0 != u && t.corner1 != u && t.corner2 != u) continue;
    for (int32_t w : {t.corner0, t.corner1, t.corner2})
      if (w != u) plain_paths(m, w, len + vtx2vtx_dist(m, u, w), edges + 1, k, best, count);
  }
}

// Sorting compares corners as multisets, so winding and rotation do not matter, and {1, 1, 2}
// differs from both {1, 2, 3} and {1, 2, 2}.
bool same_corners(const mesh_triangle& p, const mesh_triangle& q) {
  int32_t a[3] = {p.corner0, p.corner1, p.corner2}, b[3] = {q.corner0, q.corner1, q.corner2};
  std::sort(a, a + 3);
  std::sort(b, b + 3);
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

void plain_remove_duplicates(mesh_record* m) {
  for (int32_t i = 0; i < m->num_triangles; i++) {
    int32_t j = i + 1;
    while (j < m->num_triangles) {
      if (same_corners(m->triangles[i], m->triangles[j])) delete_triangle(m, j);
      else j++;
    }
  }
  int32_t i = 0;
  while (i < m->num_triangles) {
    const mesh_triangle& t = m->triangles[i];
    if (t.corner0 == t.corner1 || t.corner1 == t.corner2 || t.corner2 == t.corner0) delete_triangle(m, i);
    else i++;
  }
}

int32_t plain_divide(mesh_record* m) {
  // Fixed before the loop, which appends three triangles per pass; going by the growing count
  // would divide the new ones as well.
  int32_t T = m->num_triangles;
  // The edge table is built while the mesh is still undivided and is not rebuilt afterwards. The
  // midpoints below do not use it; it serves for the -3 result when it overflows.
  if (plain_make_edge_list(m) == -1) return -3;
  struct Mid {
    int32_t a, b, v;
  };
  std::vector<Mid> table;
  auto mid = [&](int32_t a, int32_t b) {
    for (const Mid& e : table)
      if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return e.v;
    const mesh_vertex& p = m->vertices[a];
    const mesh_vertex& q = m->vertices[b];
    // A midpoint is created when its edge is first asked for, so the new vertices are numbered in
    // triangle order. The vertex order is compared too, which makes this part of the result.
    int32_t v = new_vertex(m, (p.x + q.x) / 2.0f, (p.y + q.y) / 2.0f, (p.z + q.z) / 2.0f, 0);
    table.push_back({a, b, v});
    return v;
  };
  for (int32_t i = 0; i < T; i++) {
    // The corners are copied out first, because the slot is overwritten with the middle triangle
    // and the old corners are still needed for the outer ones. The middle triangle keeps its
    // orientation.
    int32_t a = m->triangles[i].corner0, b = m->triangles[i].corner1, c = m->triangles[i].corner2;
    int32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
    m->triangles[i].corner0 = ab;
    m->triangles[i].corner1 = bc;
    m->triangles[i].corner2 = ca;
    new_triangle(m, a, ab, ca, 2);
    new_triangle(m, ab, b, bc, 2);
    new_triangle(m, bc, c, ca, 2);
  }
  return 0;
}

// ---- random meshes -----------------------------------------------------------------

// The fixture's random mesh of T triangles over V vertices for a seed.
mesh_record* random_mesh(uint32_t seed, int32_t V, int32_t T) {
  std::mt19937 rng(seed);
  return ::random_mesh(rng, V, T);
}

// Rows keep their order and the order of ends and triangles within them, so a comparison also
// checks how the table was built up.
std::vector<std::array<int32_t, 4>> edge_rows(const mesh_record* m) {
  std::vector<std::array<int32_t, 4>> out;
  for (int32_t i = 0; i < m->num_edges; i++)
    out.push_back({m->edges[i].end0, m->edges[i].end1, m->edges[i].tri0, m->edges[i].tri1});
  return out;
}

std::vector<std::array<float, 3>> points(const mesh_record* m) {
  std::vector<std::array<float, 3>> out;
  for (int32_t i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

// Same positions, triangles in the same order and winding, same orientation flags.
void expect_same(const mesh_record* a, const mesh_record* b, uint32_t seed) {
  EXPECT_EQ(points(a), points(b)) << seed;
  EXPECT_EQ(mesh_tris(a), mesh_tris(b)) << seed;
  EXPECT_EQ(mesh_orients(a), mesh_orients(b)) << seed;
}

const uint32_t seeds[] = {1, 2, 3, 17, 99, 1234, 31337, 4242};

// For each seed: a random mesh of 300 triangles over V vertices and its copy, the
// indexed operation on the first and the plain one on the second, then the same meshes.
template <class F>
void on_random_meshes(int32_t V, F both) {
  for (uint32_t seed : seeds) {
    MeshPtr a(random_mesh(seed, V, 300));
    MeshPtr b(clone_mesh(a));
    both(a, b, seed);
    expect_same(a, b, seed);
  }
}

}  // namespace

TEST(PlainReference, EdgeTable) {
  for (uint32_t seed : seeds) {
    MeshPtr a(random_mesh(seed, 80, 300));
    MeshPtr b(clone_mesh(a));
    EXPECT_EQ(make_edge_list(a), plain_make_edge_list(b)) << seed;
    EXPECT_EQ(edge_rows(a), edge_rows(b)) << seed;
  }
  // a full table stops at the same place
  MeshPtr a(random_mesh(5, 80, 300));
  a->max_edges = 100;
  MeshPtr b(clone_mesh(a));
  EXPECT_EQ(make_edge_list(a), -1);
  EXPECT_EQ(plain_make_edge_list(b), -1);
  EXPECT_EQ(edge_rows(a), edge_rows(b));
}

TEST(PlainReference, TryOrientAndSpread) {
  on_random_meshes(60, [](mesh_record* a, mesh_record* b, uint32_t) {
    try_orient(a);
    plain_try_orient(b);
    return 0;
  });
  // the spread from one triangle over flags left as they were (0, 1 and 2)
  on_random_meshes(60, [](mesh_record* a, mesh_record* b, uint32_t seed) {
    // Any seed gives a valid index, as each mesh has exactly 300 triangles.
    int32_t t = (int32_t)(seed % 300);
    freeagain_orient(a, t);
    plain_freeagain_orient(b, t);
    return 0;
  });
}

namespace {

// A new triangle oriented as described: the first other oriented triangle in index
// order that has its side a-b, else b-c, else c-a, decides.
void plain_new_triangle_o(mesh_record* m, int32_t a, int32_t b, int32_t c) {
  int32_t n = new_triangle(m, a, b, c, 0);
  mesh_triangle* t = &m->triangles[n];
  if (n == 0) {
    t->orient = 1;
    return;
  }
  int32_t sides[3][2] = {{a, b}, {b, c}, {c, a}};
  for (auto& side : sides)
    for (int32_t p = 0; p < m->num_triangles; p++) {
      if (p == n || m->triangles[p].orient == 0) continue;
      int r = find_edge_in_triangle(&m->triangles[p], side[0], side[1]);
      if (r == 0) continue;
      if (r == 1) std::swap(t->corner0, t->corner2);
      t->orient = 1;
      return;
    }
}

// A fan: a triangle apart, then triangles mostly on the one side 0-1 in either winding
// and now and then one elsewhere, which may orient the fan from some point on.
mesh_record* fan_mesh(uint32_t seed, int32_t T) {
  std::mt19937 rng(seed);
  mesh_record* m = new_mesh(5000, 5000, 8000, Initial_v, Initial_r, Initial_scale);
  for (int32_t i = 0; i < T + 5; i++) new_vertex(m, (float)i, (float)(i % 3), 0, 0);
  new_triangle(m, 2, 3, 4, 0);
  for (int32_t k = 5; k < T + 5; k++) {
    int32_t a = 0, b = 1, c = k;
    if (rng() % 10 == 0)
      a = (int32_t)(rng() % 5), b = (int32_t)(rng() % 5), c = (int32_t)(rng() % (uint32_t)k);
    if (rng() % 2) std::swap(a, b);
    new_triangle(m, a, b, c, 0);
  }
  return m;
}

}  // namespace

// The reader orients each triangle as the plain scan does: random meshes and fans, read
// after triangles of other vertices, some oriented (the fans into an empty mesh).
TEST(PlainReference, OrientationOnLoad) {
  TempFolder tmp;
  for (uint32_t seed : seeds) {
    for (int shape = 0; shape < 2; shape++) {
      MeshPtr src(shape == 0 ? random_mesh(seed, 60, 300) : fan_mesh(seed, 300));
      std::string text = "vertices:\n";
      for (int32_t i = 0; i < src->num_vertices; i++)
        text += std::to_string((int)src->vertices[i].x) + " " + std::to_string((int)-src->vertices[i].y) +
                " " + std::to_string((int)src->vertices[i].z) + "\n";
      text += "triangles:\n";
      for (int32_t i = 0; i < src->num_triangles; i++) {
        const mesh_triangle& t = src->triangles[i];
        text += std::to_string(t.corner0) + " " + std::to_string(t.corner1) + " " +
                std::to_string(t.corner2) + "\n";
      }
      std::string p = tmp.write("R.TRI", text);
      MeshPtr a(random_mesh(seed + 7, 60, shape == 0 ? 40 : 0));  // a fan comes first
      MeshPtr b(clone_mesh(a));
      ASSERT_EQ(analoadher(a, p.c_str()), 0);
      int32_t base = b->num_vertices;
      for (int32_t i = 0; i < src->num_vertices; i++)
        new_vertex(b, src->vertices[i].x, src->vertices[i].y, src->vertices[i].z, 0);
      for (int32_t i = 0; i < src->num_triangles; i++) {
        const mesh_triangle& t = src->triangles[i];
        plain_new_triangle_o(b, t.corner0 + base, t.corner1 + base, t.corner2 + base);
      }
      expect_same(a, b, seed * 2 + shape);
    }
  }
}

// Triangles in two sections with more vertices between them: the second section's
// triangles meet the first's sides in the index, however much it has grown since.
TEST(PlainReference, OrientationOnLoadInTwoParts) {
  TempFolder tmp;
  for (uint32_t seed : seeds) {
    MeshPtr src(random_mesh(seed, 60, 300));
    std::string text = "vertices:\n";
    for (int32_t i = 0; i < src->num_vertices; i++) text += std::to_string(i) + " 0 1\n";
    const int32_t half = src->num_triangles / 2, more = 400;
    for (int32_t i = 0; i < src->num_triangles; i++) {
      if (i == 0 || i == half) text += "triangles:\n";
      const mesh_triangle& t = src->triangles[i];
      text += std::to_string(t.corner0) + " " + std::to_string(t.corner1) + " " + std::to_string(t.corner2) +
              "\n";
      if (i + 1 == half) {
        text += "vertices:\n";
        for (int32_t k = 0; k < more; k++) text += "5 5 " + std::to_string(k) + "\n";
      }
    }
    std::string p = tmp.write("R.TRI", text);
    MeshPtr a(random_mesh(seed + 7, 60, 0));
    MeshPtr b(clone_mesh(a));
    ASSERT_EQ(analoadher(a, p.c_str()), 0);
    int32_t base = b->num_vertices;
    for (int32_t i = 0; i < src->num_vertices; i++) new_vertex(b, (float)i, 0, 1, 0);
    for (int32_t i = 0; i < src->num_triangles; i++) {
      if (i == half)
        for (int32_t k = 0; k < more; k++) new_vertex(b, 5, -5, (float)k, 0);
      const mesh_triangle& t = src->triangles[i];
      plain_new_triangle_o(b, t.corner0 + base, t.corner1 + base, t.corner2 + base);
    }
    expect_same(a, b, seed);
  }
}

TEST(PlainReference, RawCornerSharing) {
  TempFolder tmp;
  const char* coords[] = {"0", "-0", "1", "1.0", "2.5", "-3", "0.1", "0.10000000001"};
  for (uint32_t seed : seeds) {
    std::mt19937 rng(seed);
    std::string text = "solid thing\n";
    std::vector<float> nums;
    for (int line = 0; line < 300; line++) {
      for (int k = 0; k < 9; k++) {
        const char* s = coords[rng() % 8];
        text += s;
        text += k == 8 ? "\n" : (rng() % 2 ? " " : ",");
        nums.push_back((float)strtod(s, nullptr));
      }
    }
    std::string p = tmp.write("R.RAW", text);
    MeshPtr a(random_mesh(seed, 10, 5));
    MeshPtr b(clone_mesh(a));
    ASSERT_EQ(load_RAW_triangle_mesh(a, p.c_str()), 0);
    int32_t base = b->num_vertices;
    for (size_t line = 0; line < nums.size() / 9; line++) {
      int32_t c[3];
      for (int k = 0; k < 3; k++) {
        float x = nums[line * 9 + 3 * k], y = -nums[line * 9 + 3 * k + 1], z = nums[line * 9 + 3 * k + 2];
        c[k] = -1;
        for (int32_t v = base; v < b->num_vertices && c[k] < 0; v++)
          if (b->vertices[v].x == x && b->vertices[v].y == y && b->vertices[v].z == z) c[k] = v;
        if (c[k] < 0) c[k] = new_vertex(b, x, y, z, 0);
      }
      plain_new_triangle_o(b, c[0], c[1], c[2]);
    }
    expect_same(a, b, seed);
  }
}

TEST(PlainReference, RemoveDuplicates) {
  // With only 30 vertices for 300 triangles, many share their corners by chance, beyond the
  // deliberate repeats.
  on_random_meshes(30, [](mesh_record* a, mesh_record* b, uint32_t) {
    remove_duplicate_triangles(a);
    plain_remove_duplicates(b);
    return 0;
  });
}

TEST(PlainReference, Divide) {
  on_random_meshes(80, [](mesh_record* a, mesh_record* b, uint32_t seed) {
    int32_t r = divide_triangle_mesh(a);
    EXPECT_EQ(r, plain_divide(b)) << seed;
    return r;
  });
}

TEST(PlainReference, EdgeDistancesAreShortestPathsOfAtMostMaxnedgeMinusOneEdges) {
  // Small meshes on a 3 x 3 x 3 lattice of positions: coincident vertices (sides of
  // length 0) and equal sums, so that lengths tie between paths of different counts.
  for (uint32_t seed = 1; seed <= 200; seed++) {
    std::mt19937 rng(seed);
    int32_t V = 4 + (int32_t)(rng() % 9), T = 1 + (int32_t)(rng() % (uint32_t)(2 * V));
    MeshPtr m(random_mesh(seed, V, T));
    for (int32_t i = 0; i < V; i++)
      m->vertices[i] = {(float)(rng() % 3), (float)(rng() % 3), (float)(rng() % 3), 0};
    ananow = m;
    int32_t s = (int32_t)(rng() % (uint32_t)V);
    for (int32_t limit = 0; limit <= 7; limit++) {
      maxnedge = limit;
      ASSERT_EQ(threesupermodelsinbed(ananow, s), 0);
      std::vector<float> cd(V, -1.0f);
      std::vector<int32_t> cn(V, -1);
      if (limit > 0) plain_paths(m, s, 0.0f, 0, limit - 1, cd.data(), cn.data());
      EXPECT_EQ(std::vector<float>(connection_dist, connection_dist + V), cd)
          << "seed " << seed << " limit " << limit;
      EXPECT_EQ(std::vector<int32_t>(connected, connected + V), cn) << "seed " << seed << " limit " << limit;
      free_connected_distances();
    }
  }
  maxnedge = 10;
  ananow = nullptr;
}

TEST(PlainReference, WalksAndComponents) {
  for (uint32_t seed : seeds) {
    mesh_record* m = random_mesh(seed, 400, 300);  // many separate pieces
    ananow = m;
    int32_t n = m->num_vertices;
    int32_t v = (int32_t)(seed % (uint32_t)n);
    // connected walk, with a few vertices already marked
    std::vector<int32_t> mine(n, 0), plain(n, 0);
    mine[(v + 7) % n] = plain[(v + 7) % n] = 1;
    mine[(v + 9) % n] = plain[(v + 9) % n] = -1;
    connected = mine.data();
    freeagain_connected(m, v);
    connected = nullptr;
    plain_connected(m, v, plain.data());
    EXPECT_EQ(mine, plain) << seed;
    // components into and out of a selection in random order
    std::mt19937 rng(seed);
    std::vector<int32_t> start;
    select_init();
    for (int i = 0; i < 60; i++) {
      int32_t u = (int32_t)(rng() % (uint32_t)n);
      if (std::find(start.begin(), start.end(), u) == start.end()) start.push_back(u);
      add_to_selected(u, 0);
    }
    std::vector<int32_t> piece(n, 0);
    plain_connected(m, v, piece.data());
    std::vector<int32_t> expect = start;
    for (int32_t u = 0; u < n; u++)
      if (piece[u] == 1 && std::find(expect.begin(), expect.end(), u) == expect.end()) expect.push_back(u);
    ASSERT_EQ(select_connected_component(ananow, v), 0);
    EXPECT_EQ(std::vector<int32_t>(unusual, unusual + num_selected), expect) << seed;
    int32_t w = (v + 1) % n;
    std::vector<int32_t> other(n, 0);
    plain_connected(m, w, other.data());
    std::vector<int32_t> kept;
    for (int32_t u : expect)
      if (other[u] != 1) kept.push_back(u);
    ASSERT_EQ(unselect_connected_component(ananow, w), 0);
    EXPECT_EQ(std::vector<int32_t>(unusual, unusual + num_selected), kept) << seed;
    select_clear();
    ananow = nullptr;
    delete_mesh(m);
  }
}
