// Seconds of the flat divide and of extrude on a sheet of 100,352 triangles.
#include <chrono>
#include <cstdio>

#include "mesh/construct.h"
#include "mesh/meshops.h"
#include "mesh/select.h"

static mesh_record* bench_sheet(int n) {
  mesh_record* m = new_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size,
                            Initial_v, Initial_r, Initial_scale);
  for (int j = 0; j < n; j++)
    for (int i = 0; i < n; i++) new_vertex(m, i * 2.0f - n, j * 2.0f - n, 0.0f, 0);
  for (int j = 0; j + 1 < n; j++)
    for (int i = 0; i + 1 < n; i++) {
      int a = j * n + i;
      new_triangle(m, a, a + 1, a + n, 1);
      new_triangle(m, a + 1, a + n + 1, a + n, 1);
    }
  return m;
}

static double since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int main() {
  select_init();
  mesh_record* m = bench_sheet(225);
  printf("sheet of %d vertices, %d triangles\n", m->num_vertices, m->num_triangles);
  auto t0 = std::chrono::steady_clock::now();
  int32_t r = divide_triangle_mesh(m);
  printf("%-40s %8.3f s   result %d, %d vertices, %d triangles\n", "flat divide of the whole sheet", since(t0), r,
         m->num_vertices, m->num_triangles);
  delete_mesh(m);

  m = bench_sheet(225);
  select_all_vertices(m);
  t0 = std::chrono::steady_clock::now();
  r = extrude_selected(m);
  printf("%-40s %8.3f s   result %d, %d vertices, %d triangles\n", "extrude of the whole sheet", since(t0), r,
         m->num_vertices, m->num_triangles);
  delete_mesh(m);
  return 0;
}
