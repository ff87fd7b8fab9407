// Shared steps of the mesh benchmarks: a mesh at the modeller's full capacities, a
// square grid of two triangles a cell, and seconds since a start.
#pragma once
#include <chrono>

#include "mesh/mesh.h"

inline mesh_record* bench_full_mesh() {
  return new_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size, Initial_v, Initial_r,
                  Initial_scale);
}

// n x n vertices at pos(i, j, &x, &y, &z) appended to m, then the cells' triangles
// (a, a + 1, a + n) and (a + 1, a + n + 1, a + n) with flag 1: 2 (n - 1)^2 triangles.
template <class Position>
void bench_grid_cells(mesh_record* m, int n, Position pos) {
  for (int j = 0; j < n; j++)
    for (int i = 0; i < n; i++) {
      float x, y, z;
      pos(i, j, &x, &y, &z);
      new_vertex(m, x, y, z, 0);
    }
  for (int j = 0; j + 1 < n; j++)
    for (int i = 0; i + 1 < n; i++) {
      int a = j * n + i;
      new_triangle(m, a, a + 1, a + n, 1);
      new_triangle(m, a + 1, a + n + 1, a + n, 1);
    }
}

inline double bench_seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
