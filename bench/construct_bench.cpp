// Seconds of the flat divide and of extrude on a sheet of 100,352 triangles.
#include <chrono>
#include <cstdio>

#include "bench/bench_mesh.h"
#include "mesh/construct.h"
#include "mesh/meshops.h"
#include "mesh/select.h"

// Builds the same flat sheet twice and times one edit on each: the flat divide of the whole mesh,
// then the extrude with every vertex selected. Each edit changes the mesh it is given, so a fresh
// sheet keeps the second figure independent of the first. Building, selecting and deleting stay
// outside the timed spans.
static mesh_record* bench_sheet(int n) {
  mesh_record* m = bench_full_mesh();
  bench_grid_cells(m, n, [n](int i, int j, float* x, float* y, float* z) {
    *x = i * 2.0f - n, *y = j * 2.0f - n, *z = 0.0f;
  });
  return m;
}

int main() {
  select_init();
  // 225 vertices a side make 224 x 224 cells, hence 2 * 224 * 224 triangles.
  mesh_record* m = bench_sheet(225);
  printf("sheet of %d vertices, %d triangles\n", m->num_vertices, m->num_triangles);
  auto t0 = std::chrono::steady_clock::now();
  int32_t r = divide_triangle_mesh(m);
  printf("%-40s %8.3f s   result %d, %d vertices, %d triangles\n", "flat divide of the whole sheet",
         bench_seconds(t0), r, m->num_vertices, m->num_triangles);
  delete_mesh(m);

  m = bench_sheet(225);
  select_all_vertices(m);
  t0 = std::chrono::steady_clock::now();
  r = extrude_selected(m);
  printf("%-40s %8.3f s   result %d, %d vertices, %d triangles\n", "extrude of the whole sheet",
         bench_seconds(t0), r, m->num_vertices, m->num_triangles);
  delete_mesh(m);
  return 0;
}
