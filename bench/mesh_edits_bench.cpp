// Seconds of the big mesh edits on generated meshes: a grid of 500 x 500 vertices
// (498,002 triangles) and a soup of 166,666 triangles that share no vertex.
#include <chrono>
#include <cstdio>
#include <set>
#include <tuple>

#include "bench/bench_mesh.h"
#include "mesh/deform.h"
#include "mesh/deletes.h"
#include "mesh/meld.h"
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/snap.h"

// Runs each big edit once on generated meshes and prints its time with the state it leaves.
// Deletes and melds consume their mesh, so a new grid or soup is built for each of them, while the
// wave, twists and snap follow one another on the same grid. The selection belongs to no single
// mesh here, so it is cleared or refilled before the edits that depend on it.
static mesh_record* bench_grid(int n) {
  mesh_record* m = bench_full_mesh();
  bench_grid_cells(m, n, [](int i, int j, float* x, float* y, float* z) {
    *x = i * 1.5f - 300, *y = j * 1.25f - 300, *z = (i * j) % 7 * 0.5f;
  });
  return m;
}

// Copies the first triangles of the grid, giving each one three vertices of its own, so triangle t
// uses vertices 3t to 3t + 2. The grid must hold at least that many triangles; 166,666 of them
// make 499,998 vertices.
static mesh_record* bench_soup(const mesh_record* grid, int triangles) {
  mesh_record* m = bench_full_mesh();
  for (int t = 0; t < triangles; t++) {
    const mesh_triangle& tr = grid->triangles[t];
    // Read before the three vertices are appended, so v is the index of the first of them.
    int v = m->num_vertices;
    for (int c : {tr.corner0, tr.corner1, tr.corner2}) {
      const mesh_vertex& p = grid->vertices[c];
      new_vertex(m, p.x, p.y, p.z, 0);
    }
    new_triangle(m, v, v + 1, v + 2, 1);
  }
  return m;
}

// The arguments are pasted as text, so the note passed as after is formatted only once the clock
// has been read, and shows the mesh after the work. A note with commas needs its own parentheses,
// or it would split into several arguments. An edit without preparation passes (void)0.
#define BENCH_TIME(label, setup, work, after)         \
  do {                                                \
    setup;                                            \
    auto t0_ = std::chrono::steady_clock::now();      \
    work;                                             \
    double s_ = bench_seconds(t0_);                   \
    printf("%-46s %8.3f s   %s\n", label, s_, after); \
  } while (0)

int main() {
  char note[160];
  select_init();
  printf("mesh edits on a 500 x 500 grid (250,000 vertices, 498,002 triangles)\n");

  mesh_record* g = bench_grid(500);
  select_clear();
  // Fills the list from 124,999 down to 0, so the delete gets its vertices in falling order.
  for (int v = g->num_vertices / 2 - 1; v >= 0; v--) add_to_selected(v, 0);
  BENCH_TIME(
      "delete half the vertices (listed downward)", (void)0, delete_selected_vertices(g),
      (snprintf(note, sizeof note, "%d vertices, %d triangles left", g->num_vertices, g->num_triangles),
       note));
  delete_mesh(g);

  g = bench_grid(500);
  select_clear();
  for (int v = 0; v < g->num_vertices / 2; v++) add_to_selected(v, 0);
  // Takes the triangles away but is meant to leave their vertices, which gives the timed cleanup
  // its loose half.
  delete_selected_triangles(g);
  BENCH_TIME("cleanup of loose vertices (half loose)", select_clear(), cleanup_loose_vertices(g),
             (snprintf(note, sizeof note, "%d vertices left", g->num_vertices), note));
  delete_mesh(g);

  g = bench_grid(500);
  select_clear();
  // Rows 200 to 299 and columns 300 down to 201 make 100 x 100 vertices; j * 500 + i follows the
  // row by row order of the grid.
  for (int j = 200; j < 300; j++)
    for (int i = 300; i > 200; i--) add_to_selected(j * 500 + i, 0);
  BENCH_TIME(
      "meld selected, a block of 10,000", (void)0, meld_selected(g),
      (snprintf(note, sizeof note, "%d vertices, %d triangles left", g->num_vertices, g->num_triangles),
       note));

  delete_mesh(g);
  g = bench_grid(500);
  mesh_record* soup = bench_soup(g, 166666);
  // Counted before the meld changes the soup. At tolerance 0 one vertex should remain for each
  // distinct position, so another count is printed as WRONG.
  std::set<std::tuple<float, float, float>> distinct;
  for (int v = 0; v < soup->num_vertices; v++)
    distinct.insert({soup->vertices[v].x, soup->vertices[v].y, soup->vertices[v].z});
  BENCH_TIME("meld coincident, tolerance 0, soup 166,666", select_clear(),
             meld_all_coincident_vertices(soup, 0.0f, nullptr),
             (snprintf(note, sizeof note, "%d vertices for %zu distinct positions%s", soup->num_vertices,
                       distinct.size(), (size_t)soup->num_vertices == distinct.size() ? "" : " (WRONG)"),
              note));
  delete_mesh(soup);
  soup = bench_soup(g, 166666);
  BENCH_TIME(
      "meld coincident of the selection (all), tol 0", select_all_vertices(soup),
      meld_selected_coincident_vertices(soup, 0.0f, nullptr),
      (snprintf(note, sizeof note, "%d vertices, %d selected", soup->num_vertices, num_selected), note));
  delete_mesh(soup);
  // Neighbours in the grid are 1.5 apart in x and 1.25 in y, so tolerance 1.6 reaches beyond
  // coincident corners. With a z step of 0.5, neighbours in x are about 1.58 apart and still
  // within it.
  soup = bench_soup(g, 166666);
  BENCH_TIME(
      "meld coincident, tolerance 1.6, soup 166,666", select_clear(),
      meld_all_coincident_vertices(soup, 1.6f, nullptr),
      (snprintf(note, sizeof note, "%d vertices, %d triangles left", soup->num_vertices, soup->num_triangles),
       note));
  delete_mesh(soup);

  BENCH_TIME("wave of the whole grid", (void)0, wave_mesh(g, 0.1f, 0.01f, 0.0f, 0), "");
  const float centre[3] = {0, 0, 0}, axis[3] = {0, 1, 0};
  BENCH_TIME("twist of the whole grid (three angles)", (void)0, twist_mesh(g, 1.0f, centre, axis, 0, 0), "");
  BENCH_TIME("twist of the whole grid (about the axis)", (void)0, twist_mesh(g, 1.0f, centre, axis, 1, 0),
             "");
  BENCH_TIME("snap of the whole grid, step 10", (void)0, snap_mesh(g, 10.0f, 1, 1, 1, 0), "");
  delete_mesh(g);
  return 0;
}
