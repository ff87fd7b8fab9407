// Time per triangulation run at 499 points, and a long randomized run checked exactly.
// seidel_bench [drawings]   (default 20000)
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "mesh/seidel.h"
#include "tests/mesh/seidel_gen.h"

// Times the triangulation on a few kinds of generated drawings, then runs a long random series in
// which every result is checked. Both parts flatten a drawing into coordinates and point counts
// per cycle and reuse one output buffer sized for the largest result. seidel_last tells about the
// latest call, so its figures are read before the next one. A failed drawing makes the exit status
// 1.
static double now_s() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Mean milliseconds of one run over `reps` runs on each of `count` drawings.
static double time_runs(gen_kind kind, int points, int holes, int count, int reps) {
  // Each kind gets its own seed and so its own drawings, the same ones in every run.
  std::mt19937 rng(4242 + kind);
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  double total = 0;
  int runs = 0;
  for (int i = 0; i < count; i++) {
    gen_polygon p = gen_make(rng, kind, points, holes);
    std::vector<double> xy;
    std::vector<int32_t> counts;
    gen_flatten(p, xy, counts);
    // The clock starts after the drawing is made and flattened, so only the triangulation counts.
    // 20 drawings of 50 runs are averaged over 1,000 runs.
    double t0 = now_s();
    for (int r = 0; r < reps; r++) {
      // The repetition number goes in as the fourth argument, so the runs on one drawing are not
      // identical calls.
      if (seidel_triangulate(xy.data(), counts.data(), (int32_t)counts.size(), r, tri.data()) < 0) {
        std::printf("FAILED run\n");
        // A mean that included a failed run would say nothing, so the program ends here.
        std::exit(1);
      }
    }
    total += now_s() - t0;
    runs += reps;
  }
  return 1000.0 * total / runs;
}

int main(int argc, char** argv) {
  int drawings = argc > 1 ? std::atoi(argv[1]) : 20000;
  std::printf("triangulation, ms per run:\n");
  std::printf("  star, 499 points, no hole       %.3f\n", time_runs(GEN_STAR, 499, 0, 20, 50));
  std::printf("  star, ~499 points with holes    %.3f\n", time_runs(GEN_STAR, 300, 60, 20, 50));
  std::printf("  grid star, 499 points           %.3f\n", time_runs(GEN_GRID_STAR, 499, 0, 20, 50));
  std::printf("  comb, ~499 points               %.3f\n", time_runs(GEN_COMB, 490, 0, 20, 50));

  std::mt19937 rng(99);
  const gen_kind kinds[] = {GEN_STAR, GEN_TWO_OPT, GEN_GRID_STAR, GEN_ORTHO, GEN_COMB};
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  int failures = 0, retries = 0;
  // Holds the largest figures seen over the whole series, since seidel_last describes one call at
  // a time.
  seidel_stats most{};
  double t0 = now_s();
  for (int i = 0; i < drawings; i++) {
    // The kinds take turns, so 20,000 drawings give 4,000 of each.
    gen_kind kind = kinds[i % 5];
    int max_points = kind == GEN_TWO_OPT ? 80 : 499;
    int points = std::uniform_int_distribution<int>(3, max_points)(rng);
    int holes = std::uniform_int_distribution<int>(0, 60)(rng);
    gen_polygon p = gen_make(rng, kind, points, holes);
    std::vector<double> xy;
    std::vector<int32_t> counts;
    gen_flatten(p, xy, counts);
    int32_t n = seidel_triangulate(xy.data(), counts.data(), (int32_t)counts.size(), i, tri.data());
    // An empty text means the drawing passed. A negative count is a refusal and is not handed to
    // the check, which needs a real number of triangles.
    std::string why = n < 0 ? "refused" : gen_check(p, tri.data(), n);
    // The count goes up for every failure, but only the first ten are printed.
    if (!why.empty() && ++failures <= 10)
      std::printf("  drawing %d (kind %d, %d points, %zu cycles): %s\n", i, kind, gen_points(p),
                  p.cycles.size(), why.c_str());
    if (seidel_last.attempts != 1) retries++;
    most.nodes = std::max(most.nodes, seidel_last.nodes);
    most.trapezoids = std::max(most.trapezoids, seidel_last.trapezoids);
    most.chain = std::max(most.chain, seidel_last.chain);
    most.monotone = std::max(most.monotone, seidel_last.monotone);
  }
  std::printf("randomized run: %d drawings, %d failures, %d needing another order (%.1f s)\n", drawings,
              failures, retries, now_s() - t0);
  std::printf(
      "most used: %d query nodes of 3999, %d trapezoids of 1999, %d chain positions, "
      "%d monotone pieces\n",
      most.nodes, most.trapezoids, most.chain, most.monotone);
  return failures ? 1 : 0;
}
