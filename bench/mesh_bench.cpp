// Times the mesh data layer on a generated 500 x 500 grid (250,000 vertices, 498,002
// triangles, windings flipped at random with a fixed seed) against target figures.
// Usage: mesh_bench [FOLDER for the temporary files, default /tmp]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include "bench/bench_mesh.h"
#include "mesh/edges.h"
#include "mesh/meshops.h"
#include "mesh/select.h"
#include "mesh/trifile.h"
#include "mesh/current.h"

// An n x n grid of vertices, two triangles per cell, each flipped with probability 1/2.
static void bench_grid(mesh_record* m, int n, uint32_t seed) {
  // The generator starts from the caller's seed, so a run flips the same triangles as the run
  // before and the figures stay comparable.
  std::mt19937 rng(seed);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) new_vertex(m, (float)x, (float)y, (float)((x * y) % 7), 0);
  for (int y = 0; y + 1 < n; y++)
    for (int x = 0; x + 1 < n; x++) {
      // The vertices went in row by row, so y * n + x is the index only when m was empty at the
      // call. With n = 500 the first cell has a = 0, b = 1, c = 500, d = 501.
      int32_t a = y * n + x, b = a + 1, c = a + n, d = c + 1;
      int32_t t[2][3] = {{a, b, d}, {a, d, c}};
      for (auto& s : t) {
        // Exchanging the first and last corner turns the winding round and leaves the middle
        // corner in place.
        if (rng() & 1) new_triangle(m, s[2], s[1], s[0], 0);
        else new_triangle(m, s[0], s[1], s[2], 0);
      }
    }
}

// Writes each triangle as nine coordinates on a line, so a shared vertex is written again for each
// triangle that uses it. The y values go out negated.
static void bench_write_raw(const mesh_record* m, const char* path) {
  FILE* f = fopen(path, "wb");
  if (!f) return;
  fprintf(f, "grid\r\n");
  for (int32_t i = 0; i < m->num_triangles; i++) {
    const mesh_triangle& t = m->triangles[i];
    for (int32_t c : {t.corner0, t.corner1, t.corner2}) {
      const mesh_vertex& v = m->vertices[c];
      // Six significant digits of %g are enough here: the grid's coordinates are whole numbers
      // from 0 to 499, so the text holds them exactly.
      fprintf(f, "%g %g %g ", (double)v.x, (double)-v.y, (double)v.z);
    }
    fprintf(f, "\r\n");
  }
  fclose(f);
}

// One line of the closing table. Only seconds against target decides ok or OVER; check is a text
// for the reader and is not judged.
struct bench_row {
  const char* name;
  double target;
  double seconds;
  std::string check;
};

static double bench_time(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "/tmp";
  // The process id in the names keeps two runs in the same folder from writing over each other's
  // files.
  std::string tri = folder + "/mesh_bench_" + std::to_string(getpid()) + ".tri";
  std::string raw = folder + "/mesh_bench_" + std::to_string(getpid()) + ".raw";
  std::vector<bench_row> rows;
  char note[160];

  mesh_record* grid = bench_full_mesh();
  bench_grid(grid, 500, 871);
  if (save_TRI_triangle_mesh(grid, tri.c_str(), 0) != 0) {
    fprintf(stderr, "cannot write %s\n", tri.c_str());
    // Status 2 tells a failed preparation from a missed target, which ends with 1.
    return 2;
  }
  bench_write_raw(grid, raw.c_str());

  // This mesh outlives its own row: its windings are compared with those of try_orient further
  // down.
  mesh_record* m = bench_full_mesh();
  int r = 0;
  double s = bench_time([&] { r = analoadher(m, tri.c_str()); });
  int32_t unoriented = 0;
  for (int32_t i = 0; i < m->num_triangles; i++) unoriented += m->triangles[i].orient == 0;
  snprintf(note, sizeof note, "result %d, %d vertices, %d triangles, %d left unoriented", r, m->num_vertices,
           m->num_triangles, unoriented);
  rows.push_back({"TRI load with reorientation", 0.1, s, note});

  mesh_record* w = bench_full_mesh();
  s = bench_time([&] { r = load_RAW_triangle_mesh(w, raw.c_str()); });
  snprintf(note, sizeof note, "result %d, %d vertices, %d triangles", r, w->num_vertices, w->num_triangles);
  rows.push_back({"RAW load of the same triangles", 2.0, s, note});
  delete_mesh(w);

  s = bench_time([&] { r = make_edge_list(grid); });
  snprintf(note, sizeof note, "result %d, %d edges", r, grid->num_edges);
  rows.push_back({"make_edge_list", 0.5, s, note});

  s = bench_time([&] { try_orient(grid); });
  int32_t flipped = 0;
  for (int32_t i = 0; i < grid->num_triangles; i++) {
    const mesh_triangle& a = grid->triangles[i];
    // The first corner alone is compared, because the two windings bench_grid makes of a triangle
    // differ in corners 0 and 2. Triangle i has to be the same triangle in both meshes.
    const mesh_triangle& b = m->triangles[i];
    flipped += a.corner0 != b.corner0;
  }
  snprintf(note, sizeof note, "%d windings differ from the TRI load's", flipped);
  rows.push_back({"try_orient", 1.0, s, note});

  std::mt19937 rng(5);
  for (int i = 0; i < 1000; i++) {
    const mesh_triangle t = grid->triangles[rng() % (uint32_t)grid->num_triangles];
    // The copy goes in rotated, (a, b, c) as (b, c, a): the same vertices and winding in another
    // corner order. The 1,000 copies raise 498,002 triangles to 499,002 before the timed call.
    new_triangle(grid, t.corner1, t.corner2, t.corner0, 1);
  }
  int32_t before = grid->num_triangles;
  s = bench_time([&] { remove_duplicate_triangles(grid); });
  snprintf(note, sizeof note, "%d -> %d triangles", before, grid->num_triangles);
  rows.push_back({"remove_duplicate_triangles (+1,000)", 0.5, s, note});

  // The divide gets a mesh of its own, 2 * 249 * 249 = 124,002 triangles, so that grid stays as it
  // is for the selection rows.
  mesh_record* small = bench_full_mesh();
  bench_grid(small, 250, 872);
  before = small->num_triangles;
  s = bench_time([&] { r = divide_triangle_mesh(small); });
  snprintf(note, sizeof note, "result %d, %d -> %d triangles, %d vertices", r, before, small->num_triangles,
           small->num_vertices);
  rows.push_back({"divide_triangle_mesh of 250 x 250", 1.0, s, note});
  delete_mesh(small);

  // add_to_selected takes no mesh, so the current mesh is pointed at grid for the selection rows.
  // It is reset before grid is deleted, so that the global does not keep a dangling pointer.
  ananow = grid;
  select_init();
  s = bench_time([&] { select_all_vertices(grid); });
  snprintf(note, sizeof note, "%d selected", num_selected);
  rows.push_back({"select all", 0.1, s, note});
  select_clear();
  // Indices 0, 3, ... 249,999 are 83,334 vertices, so the inversion should report 166,666
  // selected.
  for (int32_t v = 0; v < grid->num_vertices; v += 3) add_to_selected(v, 0);
  s = bench_time([&] { select_invert(grid); });
  snprintf(note, sizeof note, "%d selected", num_selected);
  rows.push_back({"invert (a third selected)", 0.1, s, note});
  select_clear();
  s = bench_time([&] { r = select_connected_component(grid, 1234); });
  snprintf(note, sizeof note, "result %d, %d selected", r, num_selected);
  rows.push_back({"select connected component", 0.1, s, note});
  ananow = nullptr;

  unlink(tri.c_str());
  unlink(raw.c_str());
  delete_mesh(m);
  delete_mesh(grid);

  printf("%-38s %8s %8s  %s\n", "operation (500 x 500 grid)", "target", "seconds", "");
  int over = 0;
  for (const bench_row& row : rows) {
    // A time equal to the target already counts as over. One such row is enough for exit status 1.
    bool ok = row.seconds < row.target;
    over += !ok;
    printf("%-38s %7.2fs %7.3fs  %s  %s\n", row.name, row.target, row.seconds, ok ? "ok  " : "OVER",
           row.check.c_str());
  }
  return over ? 1 : 0;
}
