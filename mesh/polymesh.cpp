// Triangulate, lathe and pipe: the polygon tool's cycles turned into mesh parts.
#include "mesh/polymesh.h"

#include <cmath>
#include <vector>

#include "mesh/polycycle.h"
#include "mesh/seidel.h"
#include "mesh/select.h"

int32_t num_lathe_segments = 12;

// Every refusal returns before select_clear(), so a failed run leaves the mesh and the selection
// alone. All cycles are oriented before any point is copied into xy, so the vertices follow the
// turned order.
int32_t triangulate_poly(mesh_record* mesh, float s, long seed) {
  if (num_cycles <= 0) return -1;
  int64_t n = 0;
  for (int32_t c = 0; c < num_cycles; c++) {
    orient_closed_cycle(c);
    if (polycycles[c].count < 3) return -2;
    n += polycycles[c].count;
  }
  if (n > seidel_max_points) return -2;

  std::vector<double> xy;
  std::vector<int32_t> counts;
  for (int32_t c = 0; c < num_cycles; c++) {
    const poly_cycle& cy = polycycles[c];
    for (int32_t i = 0; i < cy.count; i++) {
      xy.push_back(cy.points[i].x);
      xy.push_back(cy.points[i].y);
    }
    counts.push_back(cy.count);
  }
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  int32_t ntri = seidel_triangulate(xy.data(), counts.data(), num_cycles, seed, tri.data());
  if (ntri < 0) return -3;
  if ((int64_t)mesh->num_vertices + n > (int64_t)mesh->max_vertices - 1) return -4;
  if ((int64_t)mesh->num_triangles + ntri > (int64_t)mesh->max_triangles - 1) return -5;

  const int32_t base = mesh->num_vertices;
  select_clear();
  for (int64_t i = 0; i < n; i++) {
    int32_t v = new_vertex(mesh, s * (float)xy[2 * i], s * (float)xy[2 * i + 1], 0.0f, 0);
    add_to_selected(v, 0);
  }
  // The triangles come back with zero-based point numbers that run on across the cycles in the
  // order of xy, so adding base gives mesh indices as long as the vertices were appended in that
  // order.
  for (int32_t t = 0; t < ntri; t++)
    new_triangle(mesh, base + tri[3 * t], base + tri[3 * t + 1], base + tri[3 * t + 2], 0);
  return 0;
}

// Room for V more vertices and 2V more triangles, as the lathe and the pipe test it.
static int32_t room_for(const mesh_record* mesh, int64_t v) {
  // Stricter by one than the test in triangulate_poly: with max_vertices 100 and 90 in use, v = 8
  // passes and v = 9 is refused, where triangulate_poly still takes n = 9.
  if ((int64_t)mesh->num_vertices + v >= (int64_t)mesh->max_vertices - 1) return -1;
  if ((int64_t)mesh->num_triangles + 2 * v >= (int64_t)mesh->max_triangles - 1) return -2;
  return 0;
}

int32_t lathe_poly(mesh_record* mesh, float s) {
  const int32_t N = num_lathe_segments;
  int64_t need = 0;
  // With N = 12 a closed cycle of 4 points makes 48 vertices and 96 triangles, exactly the 2V that
  // room_for tests; left open, its 3 sides make 72.
  for (int32_t c = 0; c < num_cycles; c++) need += (int64_t)polycycles[c].count * N;
  if (int32_t r = room_for(mesh, need)) return r;

  const int32_t first_new = mesh->num_vertices;
  for (int32_t c = 0; c < num_cycles; c++) {
    const poly_cycle& cy = polycycles[c];
    const int32_t n = cy.count, first = mesh->num_vertices;
    // Mesh index of point j in copy k. It may name only vertices already appended, hence the k >=
    // 1 and j >= 1 tests below.
    auto P = [&](int32_t j, int32_t k) { return first + k * n + j; };
    for (int32_t k = 0; k < N; k++) {
      const double a = k * 2.0 * M_PI / N;
      const float cs = (float)std::cos(a), sn = (float)std::sin(a);
      for (int32_t j = 0; j < n; j++) {
        const float px = cy.points[j].x, py = cy.points[j].y;
        // Turns the point about the line x = 0 and keeps its height: with N = 12, k = 3 is a
        // quarter turn, so (2, 5) at s = 1 lands at about (0, 5, 2).
        new_vertex(mesh, cs * s * px, s * py, sn * s * px, 0);
        if (k >= 1 && j >= 1) {
          new_triangle(mesh, P(j - 1, k - 1), P(j, k - 1), P(j - 1, k), 0);
          new_triangle(mesh, P(j - 1, k), P(j, k - 1), P(j, k), 0);
          // The last copy is also joined to copy 0, which closes the ring without a repeated row
          // of vertices.
          if (k == N - 1) {
            new_triangle(mesh, P(j - 1, k), P(j, k), P(j - 1, 0), 0);
            new_triangle(mesh, P(j - 1, 0), P(j, k), P(j, 0), 0);
          }
        }
      }
      if (cy.closed && k >= 1) {
        new_triangle(mesh, P(n - 1, k - 1), P(0, k - 1), P(n - 1, k), 0);
        new_triangle(mesh, P(n - 1, k), P(0, k - 1), P(0, k), 0);
        if (k == N - 1) {
          new_triangle(mesh, P(n - 1, k), P(0, k), P(n - 1, 0), 0);
          new_triangle(mesh, P(n - 1, 0), P(0, k), P(0, 0), 0);
        }
      }
    }
  }
  select_clear();
  for (int32_t v = first_new; v < mesh->num_vertices; v++) add_to_selected(v, 0);
  return 0;
}

int32_t init_poly_pipe(mesh_record* mesh, float s) {
  int64_t need = 0;
  for (int32_t c = 0; c < num_cycles; c++) need += 2 * (int64_t)polycycles[c].count;
  if (int32_t r = room_for(mesh, need)) return r;

  select_clear();
  for (int32_t c = 0; c < num_cycles; c++) {
    const poly_cycle& cy = polycycles[c];
    const int32_t n = cy.count, first = mesh->num_vertices;
    auto P = [&](int32_t j, int32_t k) { return first + k * n + j; };
    for (int32_t k = 0; k < 2; k++) {
      for (int32_t j = 0; j < n; j++) {
        // Both rows get the same positions, so the triangles between them have no area until one
        // row is moved; only row 0 is selected.
        new_vertex(mesh, s * cy.points[j].x, s * cy.points[j].y, 0.0f, 0);
        if (k == 1 && j >= 1) {
          new_triangle(mesh, P(j - 1, 0), P(j, 0), P(j - 1, 1), 0);
          new_triangle(mesh, P(j - 1, 1), P(j, 0), P(j, 1), 0);
        }
      }
      if (k == 0) {
        for (int32_t j = 0; j < n; j++) add_to_selected(P(j, 0), 0);
      } else if (cy.closed) {
        new_triangle(mesh, P(n - 1, 0), P(0, 0), P(n - 1, 1), 0);
        new_triangle(mesh, P(n - 1, 1), P(0, 0), P(0, 1), 0);
      }
    }
  }
  return 0;
}
