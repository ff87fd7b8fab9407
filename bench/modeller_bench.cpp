// Seconds of one redraw of the three flat views and one drawing of the 3D view on
// generated meshes (a square grid and a soup of unshared triangles), with a memory
// bitmap standing in for the screen.
#include <allegro.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "bench/bench_mesh.h"
#include "mesh/mesh.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/flatviews.h"
#include "modeller/setup.h"
#include "modeller/view3d.h"

static double bench_seconds(void (*fn)(), int rounds) {
  double best = 1e30;
  for (int i = 0; i < rounds; i++) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

// An n x n grid of vertices 300 units wide, gently waved in z: 2 (n-1)^2 triangles.
static void bench_grid(int n) {
  mesh_empty(ananow);
  bench_grid_cells(ananow, n, [n](int i, int j, float* x, float* y, float* z) {
    *x = -150.0f + 300.0f * i / (n - 1), *y = -150.0f + 300.0f * j / (n - 1);
    *z = 20.0f * std::sin(*x / 30.0f) * std::cos(*y / 40.0f);
  });
}

// t triangles of three vertices each, scattered in a 300-unit cube.
static void bench_soup(int t) {
  mesh_empty(ananow);
  srand(1);
  for (int k = 0; k < t; k++) {
    float x = (float)(rand() % 300 - 150), y = (float)(rand() % 300 - 150), z = (float)(rand() % 300 - 150);
    int a = new_vertex(ananow, x, y, z, 0);
    new_vertex(ananow, x + 4, y, z + 1, 0);
    new_vertex(ananow, x, y + 4, z - 1, 0);
    new_triangle(ananow, a, a + 1, a + 2, 1);
  }
}

int main(int argc, char** argv) {
  int rounds = argc > 1 ? atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "modeller_bench: the graphics library did not start\n");
    return 1;
  }
  set_color_depth(8);
  screen = create_bitmap(1024, 768);
  modeller_set_layout(1024, 768);
  xybmp = create_bitmap(VIEWS_WIDTH, VIEWS_HEIGHT);
  zybmp = create_bitmap(VIEWS_WIDTH, VIEWS_HEIGHT);
  xzbmp = create_bitmap(VIEWS_WIDTH, VIEWS_HEIGHT);
  virtualworlds = create_bitmap(SCREENWIDE, SCREENHIGH);
  if (!screen || !xybmp || !zybmp || !xzbmp || !virtualworlds || !mesh_ensure_current()) {
    fprintf(stderr, "modeller_bench: not enough memory\n");
    return 1;
  }
  modeller[MD_VIEW_XY].dp = xybmp;
  modeller[MD_VIEW_ZY].dp = zybmp;
  modeller[MD_VIEW_XZ].dp = xzbmp;
  modeller[MD_VIEW_3D].dp = virtualworlds;
  bigactualsales = 0;
  set_projection_viewport(0, 0, VIEWS_WIDTH, VIEWS_HEIGHT);

  struct {
    const char* name;
    int kind, size;
  } meshes[] = {{"grid 225x225", 0, 225}, {"grid 500x500", 0, 500}, {"soup", 1, 166666}};
  printf("%-14s %9s %9s %16s %12s\n", "mesh", "vertices", "triangles", "flat views (s)", "3D view (s)");
  for (const auto& m : meshes) {
    if (m.kind == 0) bench_grid(m.size);
    else bench_soup(m.size);
    double flat = bench_seconds(redraw_constructions, rounds);
    double d3 = bench_seconds(showalllondon, rounds);
    printf("%-14s %9d %9d %16.4f %12.4f\n", m.name, ananow->num_vertices, ananow->num_triangles, flat, d3);
  }
  return 0;
}
