// Processor seconds of the edge-distance walk of the pull by edges on a 500 x 500 grid
// (250,000 vertices, 498,002 triangles) at several "Max edges", and of loading a TRI
// fan of 200,000 triangles on one edge behind a triangle that touches none of them.
// Each figure is the median of ROUNDS runs (default 5).
// Usage: mesh_walks_bench [MAX_EDGES...] [fan]   (default 80 320 9999 fan)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_mesh.h"
#include "mesh/trifile.h"
#include "mesh/walks.h"
#include "mesh/current.h"

static double cpu_now() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// Runs setup before each round off the clock. rounds must be at least 1, or there is no value to
// return. Five rounds give the third smallest time, four the upper of the middle two.
static double median_cpu(int rounds, const std::function<void()>& setup, const std::function<void()>& work) {
  std::vector<double> s;
  for (int i = 0; i < rounds; i++) {
    setup();
    double t0 = cpu_now();
    work();
    s.push_back(cpu_now() - t0);
  }
  std::sort(s.begin(), s.end());
  return s[s.size() / 2];
}

// Writes n + 5 vertices, the lone triangle 2 3 4, then n triangles that share the edge 0 1, with
// third corners 5 to n + 4. For n = 200,000 that is 200,001 triangles.
static bool write_fan(const char* path, int n) {
  FILE* f = fopen(path, "wb");
  if (!f) return false;
  fprintf(f, "vertices:\r\n");
  for (int k = 0; k < n + 5; k++) fprintf(f, "%d %d %d\r\n", k % 1000, k / 1000, k % 7);
  fprintf(f, "triangles:\r\n2 3 4\r\n");
  for (int k = 5; k < n + 5; k++) fprintf(f, "0 1 %d\r\n", k);
  // Buffered text may reach the disk only here, so the result of closing decides whether the file
  // counts as written.
  return fclose(f) == 0;
}

int main(int argc, char** argv) {
  const char* env = getenv("ROUNDS");
  // Text that is not a number reads as 0 and is raised to one round.
  int rounds = env ? std::max(1, atoi(env)) : 5;
  std::vector<int32_t> limits;
  // Without arguments both parts run. With arguments the fan needs its word, and the word alone
  // leaves the list of limits empty, so no walk is timed.
  bool fan_row = argc < 2;
  for (int i = 1; i < argc; i++) {
    if (std::string(argv[i]) == "fan") fan_row = true;
    else limits.push_back(atoi(argv[i]));
  }
  if (argc < 2) limits = {80, 320, 9999};
  int over = 0;
  printf("processor seconds, median of %d\n", rounds);

  mesh_record* grid = bench_full_mesh();
  bench_grid_cells(grid, 500, [](int i, int j, float* x, float* y, float* z) {
    *x = (float)i, *y = (float)j, *z = (float)((i * j) % 7);
  });
  ananow = grid;
  // The vertex in row 250 and column 250, index 125,250, near the middle of the grid.
  const int32_t g = 250 * 500 + 250;
  for (int32_t limit : limits) {
    int32_t reached = 0, most = 0;
    double s = median_cpu(
        rounds, [] {},
        [&] {
          maxnedge = limit;
          threesupermodelsinbed(grid, g);
        });
    // Reads the distances left by the last round, where a negative value means not reached. This
    // has to come before they are freed.
    for (int32_t v = 0; v < grid->num_vertices; v++)
      if (connected[v] >= 0) reached++, most = std::max(most, connected[v]);
    free_connected_distances();
    bool ok = s < 0.5;
    over += !ok;
    printf("%-44s %8.3f s  %s  %d reached, at most %d edges\n",
           ("pull by edges, Max edges " + std::to_string(limit)).c_str(), s, ok ? "ok  " : "OVER", reached,
           most);
  }
  ananow = nullptr;
  maxnedge = 10;
  delete_mesh(grid);
  if (!fan_row) return over ? 1 : 0;

  std::string fan = "/tmp/mesh_walks_bench_" + std::to_string(getpid()) + ".tri";
  if (!write_fan(fan.c_str(), 200000)) {
    fprintf(stderr, "cannot write %s\n", fan.c_str());
    return 2;
  }
  mesh_record* m = nullptr;
  int r = 0;
  double s = median_cpu(
      rounds,
      [&] {
        // Each round loads into an empty mesh. The last one is kept for the triangle count printed
        // below.
        if (m) delete_mesh(m);
        m = bench_full_mesh();
      },
      [&] { r = analoadher(m, fan.c_str()); });
  bool ok = s < 0.5;
  over += !ok;
  printf("%-44s %8.3f s  %s  result %d, %d triangles\n", "TRI load of a 200,000-triangle fan", s,
         ok ? "ok  " : "OVER", r, m->num_triangles);
  delete_mesh(m);
  unlink(fan.c_str());
  return over ? 1 : 0;
}
