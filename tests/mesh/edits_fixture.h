// Small literal meshes and comparisons for the tests of the mesh edits, on top of the
// shared mesh fixture.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "mesh/mesh.h"
#include "mesh/select.h"
#include "tests/mesh/mesh_fixture.h"

struct ed_point {
  float x, y, z;
};
struct ed_tri {
  int32_t a, b, c;
};

// A mesh with room for cap vertices and triangles, the given vertices and triangles
// (orient 1), and the given selection in that order.
inline mesh_record* ed_mesh(std::initializer_list<ed_point> pts, std::initializer_list<ed_tri> tris,
                            std::initializer_list<int32_t> sel = {}, int32_t cap = 64) {
  std::vector<Pos> vs;
  for (const ed_point& p : pts) vs.push_back({p.x, p.y, p.z});
  Tris ts;
  for (const ed_tri& t : tris) ts.push_back({t.a, t.b, t.c});
  mesh_record* m = fixture_mesh(vs, ts, 1, cap, cap, 2 * cap);
  select_init();
  for (int32_t v : sel) add_to_selected(v, 0);
  return m;
}

inline std::vector<int32_t> ed_selection() {
  return std::vector<int32_t>(unusual, unusual + num_selected);
}

inline std::vector<ed_tri> ed_triangles(const mesh_record* m) {
  std::vector<ed_tri> out;
  for (int32_t t = 0; t < m->num_triangles; t++)
    out.push_back({m->triangles[t].corner0, m->triangles[t].corner1, m->triangles[t].corner2});
  return out;
}

inline bool operator==(const ed_tri& p, const ed_tri& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c;
}
inline std::ostream& operator<<(std::ostream& o, const ed_tri& t) {
  return o << "(" << t.a << "," << t.b << "," << t.c << ")";
}

inline uint32_t ed_bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// A copy of a mesh's elements into a fresh record of the same capacities.
inline mesh_record* ed_clone(const mesh_record* m) {
  mesh_record* c = new_mesh(m->max_vertices, m->max_triangles, m->max_edges, m->v, m->r, m->scale);
  for (int32_t i = 0; i < m->num_vertices; i++) {
    const mesh_vertex& p = m->vertices[i];
    new_vertex(c, p.x, p.y, p.z, p.flags);
  }
  for (int32_t t = 0; t < m->num_triangles; t++) {
    const mesh_triangle& tr = m->triangles[t];
    new_triangle(c, tr.corner0, tr.corner1, tr.corner2, tr.orient);
  }
  return c;
}

// Identical vertices (bit for bit, flags too) and triangles (corners, orient, order).
inline void ed_expect_same_mesh(const mesh_record* a, const mesh_record* b) {
  ASSERT_EQ(a->num_vertices, b->num_vertices);
  ASSERT_EQ(a->num_triangles, b->num_triangles);
  for (int32_t i = 0; i < a->num_vertices; i++) {
    const mesh_vertex &p = a->vertices[i], &q = b->vertices[i];
    EXPECT_EQ(ed_bits(p.x), ed_bits(q.x)) << "vertex " << i;
    EXPECT_EQ(ed_bits(p.y), ed_bits(q.y)) << "vertex " << i;
    EXPECT_EQ(ed_bits(p.z), ed_bits(q.z)) << "vertex " << i;
    EXPECT_EQ(p.flags, q.flags) << "vertex " << i;
  }
  for (int32_t t = 0; t < a->num_triangles; t++) {
    const mesh_triangle &p = a->triangles[t], &q = b->triangles[t];
    EXPECT_EQ(p.corner0, q.corner0) << "triangle " << t;
    EXPECT_EQ(p.corner1, q.corner1) << "triangle " << t;
    EXPECT_EQ(p.corner2, q.corner2) << "triangle " << t;
    EXPECT_EQ(p.orient, q.orient) << "triangle " << t;
  }
}

// A random mesh whose positions lie on a coarse lattice (so that many coincide), with
// random triangles (some repeated, some degenerate) and a random ordered selection.
inline mesh_record* ed_random_mesh(std::mt19937& g, int32_t nv, int32_t nt, int32_t nsel,
                                   int lattice, float spacing) {
  mesh_record* m = new_mesh(nv + 8, nt + 8, 2 * nt + 8, Initial_v, Initial_r, Initial_scale);
  std::uniform_int_distribution<int> coord(0, lattice - 1);
  for (int32_t i = 0; i < nv; i++)
    new_vertex(m, coord(g) * spacing, coord(g) * spacing, coord(g) * spacing, (int32_t)(g() & 1));
  std::uniform_int_distribution<int32_t> vert(0, nv - 1);
  for (int32_t t = 0; t < nt; t++) {
    int32_t a = vert(g), b = vert(g), c = vert(g);
    if (g() % 8 != 0)
      while (b == a || c == a || c == b) {
        b = vert(g);
        c = vert(g);
      }
    new_triangle(m, a, b, c, (int32_t)(g() % 3));
  }
  select_init();
  for (int32_t k = 0; k < nsel; k++) add_to_selected(vert(g), 0);
  return m;
}
