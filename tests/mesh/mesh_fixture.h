// The mesh tests' fixture: literal meshes (with a selection for the edits), one copy,
// one random mesh, readers of a mesh's triangles as tuples, comparisons, temporary files.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <cstdint>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/select.h"

using Tri = std::array<int32_t, 3>;
using Tris = std::vector<Tri>;
struct Pos {
  float x, y, z;
};

// A mesh of the given capacities holding the positions and triangles (orient as given).
inline mesh_record* fixture_mesh(const std::vector<Pos>& vs, const Tris& ts, int32_t orient = 1,
                                 int32_t cap_v = 1000, int32_t cap_t = 1000, int32_t cap_e = 2000) {
  mesh_record* m = new_mesh(cap_v, cap_t, cap_e, Initial_v, Initial_r, Initial_scale);
  for (const Pos& p : vs) new_vertex(m, p.x, p.y, p.z, 0);
  for (const Tri& t : ts) new_triangle(m, t[0], t[1], t[2], orient);
  return m;
}

// Positions compare as floats (-0 equals +0).
inline bool operator==(const Pos& a, const Pos& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline std::ostream& operator<<(std::ostream& o, const Pos& p) {
  return o << "(" << p.x << "," << p.y << "," << p.z << ")";
}

// n vertices at (i, 2i, 3i).
inline std::vector<Pos> fixture_points(int n) {
  std::vector<Pos> v;
  for (int i = 0; i < n; i++) v.push_back({(float)i, 2.0f * i, 3.0f * i});
  return v;
}

inline Tris mesh_tris(const mesh_record* m) {
  Tris out;
  for (int32_t i = 0; i < m->num_triangles; i++)
    out.push_back({m->triangles[i].corner0, m->triangles[i].corner1, m->triangles[i].corner2});
  return out;
}

// A mesh with room for cap vertices and triangles, the given vertices and triangles
// (orient 1), and the given selection in that order.
inline mesh_record* ed_mesh(std::initializer_list<Pos> pts, std::initializer_list<Tri> tris,
                            std::initializer_list<int32_t> sel = {}, int32_t cap = 64) {
  mesh_record* m = fixture_mesh(pts, tris, 1, cap, cap, 2 * cap);
  select_init();
  for (int32_t v : sel) add_to_selected(v, 0);
  return m;
}

inline std::vector<int32_t> ed_selection() { return std::vector<int32_t>(unusual, unusual + num_selected); }

inline std::vector<int32_t> mesh_orients(const mesh_record* m) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < m->num_triangles; i++) out.push_back(m->triangles[i].orient);
  return out;
}

inline uint32_t ed_bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// A copy of a mesh's elements into a fresh record of the same capacities.
inline mesh_record* clone_mesh(const mesh_record* m) {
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

// nt triangles over nv vertices at positions of a lattice (lattice steps of spacing on
// each axis, so that many coincide), mostly in strips so that edges are shared, with
// some repeats (either winding), degenerate triangles, random windings, orientations
// and marks; then nsel random vertices selected in that order.
inline mesh_record* random_mesh(std::mt19937& rng, int32_t nv, int32_t nt, int32_t nsel = 0, int lattice = 50,
                                float spacing = 1.0f) {
  auto pick = [&](int32_t n) { return (int32_t)(rng() % (uint32_t)n); };
  mesh_record* m = new_mesh(std::max(5000, nv + 8), std::max(5000, nt + 8), std::max(8000, 2 * nt + 8),
                            Initial_v, Initial_r, Initial_scale);
  for (int32_t i = 0; i < nv; i++)
    new_vertex(m, pick(lattice) * spacing, pick(lattice) * spacing, pick(lattice) * spacing, pick(4) == 0);
  for (int32_t i = 0; i < nt; i++) {
    int32_t a, b, c;
    int kind = pick(20);
    if (kind == 0 && i > 0) {  // a repeat of an earlier triangle
      const mesh_triangle& t = m->triangles[pick(i)];
      a = t.corner2, b = t.corner1, c = t.corner0;
      if (pick(2)) std::swap(a, c), std::swap(a, b);
    } else if (kind == 1) {  // degenerate
      a = pick(nv), b = a, c = pick(nv);
    } else if (i > 0 && kind < 16) {  // on a side of an earlier triangle
      const mesh_triangle& t = m->triangles[pick(i)];
      int32_t s[3] = {t.corner0, t.corner1, t.corner2};
      int k = pick(3);
      a = s[k], b = s[(k + 1) % 3], c = pick(nv);
    } else {
      a = pick(nv), b = pick(nv), c = pick(nv);
    }
    if (pick(2)) std::swap(a, c);
    new_triangle(m, a, b, c, pick(3) == 0 ? 2 : pick(2));
  }
  select_init();
  for (int32_t k = 0; k < nsel; k++) add_to_selected(pick(nv), 0);
  return m;
}

// A mesh that deletes itself.
struct MeshPtr {
  mesh_record* m;
  explicit MeshPtr(mesh_record* p) : m(p) {}
  ~MeshPtr() { delete_mesh(m); }
  mesh_record* operator->() const { return m; }
  operator mesh_record*() const { return m; }
};

// Files in a private temporary folder, removed with it.
struct TempFolder {
  std::string dir;
  TempFolder() {
    char t[] = "/tmp/meshtestXXXXXX";
    dir = mkdtemp(t) ? t : "/tmp";
  }
  ~TempFolder() {
    std::error_code ec;
    if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
  }
  std::string path(const char* name) const { return dir + "/" + name; }
  std::string write(const char* name, const std::string& bytes) const {
    std::string p = path(name);
    FILE* f = fopen(p.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return p;
  }
  static std::string read(const std::string& p) {
    std::string out;
    FILE* f = fopen(p.c_str(), "rb");
    if (!f) return "(missing)";
    int c;
    while ((c = fgetc(f)) != EOF) out += (char)c;
    fclose(f);
    return out;
  }
};
