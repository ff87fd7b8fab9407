// Literal meshes for the mesh tests, and a reader of a mesh's triangles as tuples.
#pragma once
#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <cstdint>
#include <vector>
#include "mesh/mesh.h"

using Tri = std::array<int32_t, 3>;
using Tris = std::vector<Tri>;
struct Pos {
  float x, y, z;
};

// A mesh of the given capacities holding the positions and triangles (orient as given).
inline mesh_record* fixture_mesh(const std::vector<Pos>& vs, const Tris& ts, int32_t orient = 1,
                                 int32_t cap_v = 1000, int32_t cap_t = 1000,
                                 int32_t cap_e = 2000) {
  mesh_record* m = new_mesh(cap_v, cap_t, cap_e, Initial_v, Initial_r, Initial_scale);
  for (const Pos& p : vs) new_vertex(m, p.x, p.y, p.z, 0);
  for (const Tri& t : ts) new_triangle(m, t[0], t[1], t[2], orient);
  return m;
}

// Positions compare as floats (-0 equals +0).
inline bool operator==(const Pos& a, const Pos& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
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

inline std::vector<int32_t> mesh_orients(const mesh_record* m) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < m->num_triangles; i++) out.push_back(m->triangles[i].orient);
  return out;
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
