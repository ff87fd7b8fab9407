#include "mesh/copies.h"

#include <cstdlib>

#include "mesh/select.h"
#include "mesh/meshops.h"

static bool copies_selected_triangle(const mesh_triangle& t, int32_t* a, int32_t* b, int32_t* c) {
  return triangle_in_selected(&t, a, b, c) != 0;
}

static int32_t copies_count_selected_triangles(const mesh_record* mesh) {
  int32_t n = 0, a, b, c;
  for (int32_t t = 0; t < mesh->num_triangles; t++)
    if (copies_selected_triangle(mesh->triangles[t], &a, &b, &c)) n++;
  return n;
}

// A record with vertex and triangle arrays (and an edge array when max_edges > 0), the
// view of `like`; null when an allocation fails (what was had is released).
static mesh_record* copies_alloc(const mesh_record* like, int32_t max_vertices, int32_t max_triangles,
                                 int32_t max_edges) {
  mesh_record* m = (mesh_record*)calloc(1, sizeof(mesh_record));
  if (!m) return nullptr;
  m->max_vertices = max_vertices;
  m->max_triangles = max_triangles;
  m->max_edges = max_edges;
  m->vertices = (mesh_vertex*)calloc((size_t)max_vertices, sizeof(mesh_vertex));
  m->triangles = (mesh_triangle*)calloc((size_t)max_triangles, sizeof(mesh_triangle));
  if (max_edges > 0) m->edges = (mesh_edge*)calloc((size_t)max_edges, sizeof(mesh_edge));
  if (!m->vertices || !m->triangles || (max_edges > 0 && !m->edges)) {
    delete_mesh(m);
    return nullptr;
  }
  for (int i = 0; i < 3; i++) {
    m->v[i] = like->v[i];
    m->r[i] = like->r[i];
  }
  m->scale = like->scale;
  return m;
}

// Fills dest (empty, large enough) with the selected part of mesh.
static void copies_fill(mesh_record* dest, const mesh_record* mesh, bool keep_flags) {
  for (int32_t p = 0; p < num_selected; p++) {
    const mesh_vertex& q = mesh->vertices[unusual[p]];
    new_vertex(dest, q.x, q.y, q.z, keep_flags ? q.flags : 0);
  }
  int32_t a, b, c;
  for (int32_t t = 0; t < mesh->num_triangles; t++)
    if (copies_selected_triangle(mesh->triangles[t], &a, &b, &c)) new_triangle(dest, a, b, c, 0);
}

mesh_record* copy_selected_to_new_mesh(const mesh_record* mesh) {
  if (num_selected <= 0) return nullptr;
  int32_t tris = copies_count_selected_triangles(mesh);
  mesh_record* copy = copies_alloc(mesh, num_selected + 1, tris + 1, 0);
  if (!copy) {
    mesh_busy_off();
    mesh_fatal_memory();
    exit(1);
  }
  copies_fill(copy, mesh, true);
  return copy;
}

mesh_record* transform_connected_selection_copy(mesh_record* mesh) {
  if (!mesh || num_selected <= 0) return nullptr;
  int32_t first = unusual[0];
  select_clear();
  select_connected_component(mesh, first);
  mesh_record* copy = copies_alloc(mesh, mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size);
  if (!copy) return nullptr;
  copies_fill(copy, mesh, true);
  return copy;
}

int32_t paste_mesh_copy(mesh_record* mesh, const mesh_record* clip) {
  int32_t base = mesh->num_vertices;
  int32_t r = add_mesh_to_mesh(mesh, clip);
  if (r < 0) return r;
  select_clear();
  for (int32_t i = 0; i < clip->num_vertices; i++) add_to_selected(base + i, 0);
  return 0;
}

int32_t dup_selected(mesh_record* mesh) {
  const int32_t n = num_selected, V = mesh->num_vertices, T = mesh->num_triangles;
  if (n + V >= mesh->max_vertices - 1) return -1;
  int32_t tris = copies_count_selected_triangles(mesh);
  if (T + tris >= mesh->max_triangles - 1) return -2;
  for (int32_t p = 0; p < n; p++) {
    const mesh_vertex& q = mesh->vertices[unusual[p]];
    new_vertex(mesh, q.x, q.y, q.z, 0);
  }
  int32_t a, b, c;
  for (int32_t t = 0; t < T; t++) {
    mesh_triangle tr = mesh->triangles[t];
    if (copies_selected_triangle(tr, &a, &b, &c)) new_triangle(mesh, V + a, V + b, V + c, tr.orient);
  }
  select_clear();
  for (int32_t p = 0; p < n; p++) add_to_selected(V + p, 0);
  return 0;
}
