/*
 * Removes vertices and triangles by compacting the arrays in place. Both vertex deletes only build
 * a table of gone flags and leave the work to deletes_remove_vertices, which keeps corners, vertex
 * records and selection in step. The triangle deletes leave vertices and selection alone, so they
 * may leave loose vertices behind.
 */
#include "mesh/deletes.h"

#include <vector>

#include "mesh/select.h"

// gone needs an entry for each vertex. Flags 0, 1, 0, 0 give the new indices 0, -1, 1, 2.
int32_t deletes_remove_vertices(mesh_record* mesh, const uint8_t* gone) {
  const int32_t nv = mesh->num_vertices;
  // New indices by prefix counts.
  std::vector<int32_t> new_index(nv > 0 ? nv : 1);
  int32_t kept = 0;
  for (int32_t v = 0; v < nv; v++) new_index[v] = gone[v] ? -1 : kept++;
  if (kept == nv) return 0;
  // Triangles: drop those with a gone corner, renumber the others in place.
  int32_t out = 0;
  // out never passes t, so writing a kept triangle cannot overwrite one not yet read.
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    mesh_triangle tr = mesh->triangles[t];
    int32_t a = new_index[tr.corner0], b = new_index[tr.corner1], c = new_index[tr.corner2];
    if (a < 0 || b < 0 || c < 0) continue;
    tr.corner0 = a;
    tr.corner1 = b;
    tr.corner2 = c;
    mesh->triangles[out++] = tr;
  }
  mesh->num_triangles = out;
  // Vertices: move the kept records down, marks included.
  for (int32_t v = 0; v < nv; v++)
    if (new_index[v] >= 0) mesh->vertices[new_index[v]] = mesh->vertices[v];
  mesh->num_vertices = kept;
  // The table is indexed by old vertex numbers, hence the old count nv and not num_vertices, which
  // is already reduced.
  select_renumber(new_index.data(), nv);
  return nv - kept;
}

int32_t delete_selected_triangle(mesh_record* mesh) {
  if (num_selected != 3) return -1;
  int32_t t = find_triangle_in_mesh(mesh, unusual[0], unusual[1], unusual[2]);
  if (t < 0) return 0;
  delete_triangle(mesh, t);
  return 1;
}

int32_t delete_selected_triangles(mesh_record* mesh) {
  int32_t out = 0, n = mesh->num_triangles;
  if (num_selected <= 0) return 0;
  for (int32_t t = 0; t < n; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    bool all = vertex_in_selected(tr.corner0) >= 0 && vertex_in_selected(tr.corner1) >= 0 &&
               vertex_in_selected(tr.corner2) >= 0;
    if (all) continue;
    mesh->triangles[out++] = tr;
  }
  mesh->num_triangles = out;
  return n - out;
}

int32_t delete_selected_vertices(mesh_record* mesh) {
  if (num_selected <= 0) return 0;
  std::vector<uint8_t> gone(mesh->num_vertices > 0 ? mesh->num_vertices : 1, 0);
  for (int32_t p = 0; p < num_selected; p++)
    if (unusual[p] >= 0 && unusual[p] < mesh->num_vertices) gone[unusual[p]] = 1;
  int32_t removed = deletes_remove_vertices(mesh, gone.data());
  // Also empties the list when nothing was removed and the call above returned before renumbering.
  select_clear();
  return removed;
}

int32_t cleanup_loose_vertices(mesh_record* mesh) {
  const int32_t nv = mesh->num_vertices;
  // Every vertex starts as gone and a triangle's use clears it, so a mesh without triangles loses
  // all its vertices, marked ones included.
  std::vector<uint8_t> gone(nv > 0 ? nv : 1, 1);
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    gone[tr.corner0] = 0;
    gone[tr.corner1] = 0;
    gone[tr.corner2] = 0;
  }
  return deletes_remove_vertices(mesh, gone.data());
}
