// Seconds of the two refinements on generated closed meshes: one Ctrl-Q collapse on a
// bumpy torus of 100,000 triangles (and 100 in a row against the plain form), one smooth
// subdivision of a torus of 124,000 triangles, and the component mode on a connected
// strip of 120,000 triangles.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <vector>

#include "bench/bench_mesh.h"
#include "mesh/copies.h"
#include "mesh/mesh.h"
#include "mesh/reduce.h"
#include "mesh/select.h"
#include "mesh/subdivide.h"
#include "mesh/current.h"
#include "tests/mesh/reduce_plain.h"

// A closed torus of nu x nv quads (2 nu nv triangles), its tube rippled.
static mesh_record* bench_torus(int nu, int nv) {
  mesh_record* m = bench_full_mesh();
  for (int i = 0; i < nu; i++)
    for (int j = 0; j < nv; j++) {
      // u runs round the ring and v round the tube; vertex (i, j) gets index i * nv + j.
      double u = 2 * M_PI * i / nu, v = 2 * M_PI * j / nv;
      // The tube radius stays between 37 and 46.7, far below the ring's 200, so the surface does
      // not run into itself. The uneven part is plain arithmetic on i and j, not random, so two
      // calls build equal meshes, which the comparison with the plain form needs.
      double r = 40 + 3 * std::sin(7 * u) * std::cos(5 * v) + 0.37 * ((i * 31 + j * 17) % 11);
      new_vertex(m, (float)((200 + r * std::cos(v)) * std::cos(u)), (float)(r * std::sin(v)),
                 (float)((200 + r * std::cos(v)) * std::sin(u)), 0);
    }
  for (int i = 0; i < nu; i++)
    for (int j = 0; j < nv; j++) {
      // The remainders join the last row and column to the first and close the surface. For 250 x
      // 200 the last quad, i = 249 and j = 199, gets a = 49,999, b = 199, c = 49,800, d = 0.
      int a = i * nv + j, b = ((i + 1) % nu) * nv + j, c = i * nv + (j + 1) % nv,
          d = ((i + 1) % nu) * nv + (j + 1) % nv;
      // The two triangles run along their shared diagonal in opposite directions, d to a here and
      // a to d in the next, so their windings agree.
      new_triangle(m, a, b, d, 1);
      new_triangle(m, a, d, c, 1);
    }
  return m;
}

// An open strip of `triangles` triangles along x, two rows of vertices.
static mesh_record* bench_strip(int triangles) {
  mesh_record* m = bench_full_mesh();
  // Each cell between two columns holds two triangles: 120,000 triangles need 60,001 columns. An
  // odd request comes out one short, 7 giving 4 columns and 6 triangles.
  int cols = triangles / 2 + 1;
  for (int i = 0; i < cols; i++) {
    new_vertex(m, i * 1.0f, 0, std::sin(i * 0.01f), 0);
    new_vertex(m, i * 1.0f, 1, std::cos(i * 0.01f), 0);
  }
  for (int i = 0; i + 1 < cols; i++) {
    // Even indices lie on the row y = 0 and odd ones on y = 1, so a and a + 1 are column i, a + 2
    // and a + 3 the next one.
    int a = 2 * i;
    new_triangle(m, a, a + 2, a + 1, 1);
    new_triangle(m, a + 1, a + 2, a + 3, 1);
  }
  return m;
}

// Demands an exact match, in order: vertices byte by byte without a tolerance, triangles by
// corners and orient. The counts are compared first, so the loops stay within both meshes.
static bool bench_same(const mesh_record* a, const mesh_record* b) {
  if (a->num_vertices != b->num_vertices || a->num_triangles != b->num_triangles) return false;
  if (std::memcmp(a->vertices, b->vertices, sizeof(mesh_vertex) * a->num_vertices)) return false;
  for (int32_t t = 0; t < a->num_triangles; t++) {
    const mesh_triangle &p = a->triangles[t], &q = b->triangles[t];
    if (p.corner0 != q.corner0 || p.corner1 != q.corner1 || p.corner2 != q.corner2 || p.orient != q.orient)
      return false;
  }
  return true;
}

int main() {
  select_init();
  // Reduction
  mesh_record* torus = bench_torus(250, 200);
  // Both reductions work in place, so the plain form gets an equal torus of its own.
  mesh_record* plain = bench_torus(250, 200);
  printf("reduction on a closed torus of %d triangles, %d vertices\n", torus->num_triangles,
         torus->num_vertices);
  auto t0 = std::chrono::steady_clock::now();
  ProgressiveMesh(torus);
  double one = bench_seconds(t0);
  printf("  one Ctrl-Q press                %8.1f ms  (target under 50 ms)\n", one * 1000);
  plain_reduce::progressive_mesh(plain, false);
  // The first press is compared by itself, so a difference there is noticed even if later presses
  // should hide it.
  bool same = bench_same(torus, plain);
  // The press timed above counts as the first of the hundred.
  std::vector<double> each = {one};
  for (int p = 0; p < 99; p++) {
    t0 = std::chrono::steady_clock::now();
    ProgressiveMesh(torus);
    each.push_back(bench_seconds(t0));
  }
  double hundred = 0;
  for (double e : each) hundred += e;
  std::sort(each.begin(), each.end());
  // The list is sorted by now, so the ends are the fastest and slowest press, and each[50] is the
  // upper of the two middle values.
  printf("  presses: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", each[50] * 1000, each[0] * 1000,
         each[99] * 1000);
  // The plain form catches up with the other 99 presses off the clock. After a mismatch in the
  // first press the verdict is settled and the loop is skipped.
  for (int p = 0; p < 99 && same; p++) { plain_reduce::progressive_mesh(plain, false); }
  same = same && bench_same(torus, plain);
  // Seconds for 100 presses times 1000 / 100 give milliseconds a press: 0.5 s is 5.0 ms each.
  printf("  100 presses in a row            %8.3f s   (%.1f ms each), %s the plain form\n", hundred,
         hundred * 10, same ? "same as" : "DIFFERENT FROM");
  printf("  left: %d vertices, %d triangles\n", torus->num_vertices, torus->num_triangles);
  delete_mesh(torus);
  delete_mesh(plain);

  // Subdivision of the whole mesh
  mesh_record* big = bench_torus(310, 200);
  printf("smooth subdivision of a closed torus of %d triangles\n", big->num_triangles);
  t0 = std::chrono::steady_clock::now();
  int32_t r = SmoothSubdivide(big, 1.0f, 0, 0);
  double sub = bench_seconds(t0);
  printf(
      "  one subdivision                 %8.3f s   (target under 2 s), result %d: %d vertices, %d triangles, "
      "%d edges\n",
      sub, r, big->num_vertices, big->num_triangles, big->num_edges);
  delete_mesh(big);

  // Component mode on a connected strip: copy, subdivide, put back
  ananow = bench_strip(120000);
  printf("component subdivision of a connected strip of %d triangles\n", ananow->num_triangles);
  select_clear();
  // One vertex is enough as a seed, because the strip is a single connected piece.
  add_to_selected(7, 0);
  t0 = std::chrono::steady_clock::now();
  mesh_record* part = transform_connected_selection_copy(ananow);
  // The copy's vertex count has to be taken before the subdivision changes it; the put back step
  // is given this old count.
  int32_t k = part ? part->num_vertices : 0;
  int32_t rs = part ? SmoothSubdivide(part, 1.0f, 0, 0) : -9;
  // The put back runs only after a subdivision with a positive result; -9 in the output marks a
  // step that was not run.
  int32_t rp = rs > 0 ? subdivide_replace_selected(ananow, part, k) : -9;
  double comp = bench_seconds(t0);
  printf(
      "  copy, subdivide, put back       %8.3f s   results %d, %d: %d vertices, %d triangles, %d selected\n",
      comp, rs, rp, ananow->num_vertices, ananow->num_triangles, num_selected);
  delete_mesh(part);
  delete_mesh(ananow);
  ananow = nullptr;
  return 0;
}
