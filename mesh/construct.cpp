// Construction edits on a mesh and the selection.
#include "mesh/construct.h"

#include <vector>

#include "mesh/adjacency.h"
#include "mesh/deletes.h"
#include "mesh/edges.h"
#include "mesh/meshops.h"
#include "mesh/select.h"

int32_t make_triangle_of_selected(mesh_record* mesh) {
  if (num_selected != 3) return -1;
  const int32_t a = unusual[0], b = unusual[1], c = unusual[2];
  if (find_triangle_in_mesh(mesh, a, b, c) >= 0) return -2;
  const bool first = mesh->num_triangles == 0;
  int32_t t = new_triangle(mesh, a, b, c, 0);
  if (first) mesh->triangles[t].orient = 1;
  else try_orient_triangle_w_neighbors(mesh, t);
  return t;
}

static bool construct_all_selected(const mesh_triangle& t) {
  return vertex_in_selected(t.corner0) >= 0 && vertex_in_selected(t.corner1) >= 0 &&
         vertex_in_selected(t.corner2) >= 0;
}

int32_t detach_selected(mesh_record* mesh) {
  adj_vertex_tris vt;
  adj_vertex_build(&vt, mesh);
  const int32_t V = mesh->num_vertices;
  // Which selected vertices need a copy: one triangle with an unselected corner is enough
  std::vector<uint8_t> needs(num_selected, 0);
  int32_t copies = 0;
  for (int32_t p = 0; p < num_selected; p++) {
    const int32_t v = unusual[p];
    if (v < 0 || v >= V) continue;
    for (int32_t k = vt.start[v]; k < vt.start[v + 1]; k++) {
      if (!construct_all_selected(mesh->triangles[vt.tris[k]])) {
        needs[p] = 1;
        copies++;
        break;
      }
    }
  }
  if ((int64_t)V + copies >= mesh->max_vertices - 1) return -1;
  // A corner once replaced is unselected, so the triangles to change stay the same.
  for (int32_t p = 0; p < num_selected; p++) {
    if (!needs[p]) continue;
    const int32_t v = unusual[p];
    const mesh_vertex q = mesh->vertices[v];
    const int32_t copy = new_vertex(mesh, q.x, q.y, q.z, 0);
    for (int32_t k = vt.start[v]; k < vt.start[v + 1]; k++) {
      mesh_triangle& t = mesh->triangles[vt.tris[k]];
      if (construct_all_selected(t)) continue;
      if (t.corner0 == v) t.corner0 = copy;
      if (t.corner1 == v) t.corner1 = copy;
      if (t.corner2 == v) t.corner2 = copy;
    }
  }
  return copies;
}

int32_t extrude_selected(mesh_record* mesh) {
  const int32_t n = num_selected, V = mesh->num_vertices, T = mesh->num_triangles;
  if ((int64_t)n + V >= mesh->max_vertices - 1) return -1;
  int32_t inner = 0;
  for (int32_t t = 0; t < T; t++)
    if (construct_all_selected(mesh->triangles[t])) inner++;
  if ((int64_t)T + inner >= mesh->max_triangles - 1) return -2;
  if (T == 0) return -3;
  mesh_busy_on();
  make_edge_list(mesh);
  adj_pair_map first_edge;
  adj_map_init(&first_edge, (size_t)mesh->num_edges + 16);
  for (int32_t e = 0; e < mesh->num_edges; e++) {
    int created = 0;
    adj_map_slot(&first_edge, mesh->edges[e].end0, mesh->edges[e].end1, e, &created);
  }
  for (int32_t p = 0; p < n; p++) {
    const mesh_vertex q = mesh->vertices[unusual[p]];
    new_vertex(mesh, q.x, q.y, q.z, 0);
  }
  for (int32_t t = 0; t < T; t++) {
    const mesh_triangle tr = mesh->triangles[t];
    if (!construct_all_selected(tr)) continue;
    new_triangle(mesh, V + vertex_in_selected(tr.corner1), V + vertex_in_selected(tr.corner0),
                 V + vertex_in_selected(tr.corner2), tr.orient);
  }
  int32_t walls = 0;
  for (int32_t t = 0; t < T; t++) {
    const mesh_triangle tr = mesh->triangles[t];
    const int32_t side[3][2] = {{tr.corner0, tr.corner1}, {tr.corner1, tr.corner2}, {tr.corner2, tr.corner0}};
    for (const auto& s : side) {
      const int32_t pa = vertex_in_selected(s[0]), pb = vertex_in_selected(s[1]);
      if (pa < 0 || pb < 0) continue;
      const int32_t e = adj_map_get(&first_edge, s[0], s[1]);
      if (e < 0 || mesh->edges[e].tri0 < 0 || mesh->edges[e].tri1 >= 0) continue;
      new_triangle(mesh, s[0], s[1], V + pa, 0);
      new_triangle(mesh, V + pa, V + pb, s[1], 0);
      walls++;
    }
  }
  if (walls == 0) {
    mesh_busy_off();
    mesh->num_vertices = V;
    mesh->num_triangles = T;
    mesh->num_edges = 0;
    return -3;
  }
  try_orient(mesh);
  select_clear();
  for (int32_t p = 0; p < n; p++) add_to_selected(V + p, 0);
  mesh_busy_off();
  return 0;
}

void evert_selected(mesh_record* mesh) {
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    mesh_triangle& tr = mesh->triangles[t];
    if (!construct_all_selected(tr)) continue;
    const int32_t s = tr.corner0;
    tr.corner0 = tr.corner2;
    tr.corner2 = s;
  }
}

void reflect_selected(mesh_record* mesh, int axis) {
  for (int32_t p = 0; p < num_selected; p++) {
    mesh_vertex& q = mesh->vertices[unusual[p]];
    float* c = axis == 0 ? &q.x : axis == 1 ? &q.y : &q.z;
    *c = -*c;
  }
}

void mesh_new_empty(mesh_record* mesh) {
  select_clear();
  const int32_t edges = mesh->num_edges;
  mesh_empty(mesh);
  mesh->num_edges = edges;
}

int32_t replace_selected_by_part(mesh_record* mesh, const mesh_record* part, int32_t keep) {
  int32_t tris_gone = 0;
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    if (vertex_in_selected(tr.corner0) >= 0 || vertex_in_selected(tr.corner1) >= 0 ||
        vertex_in_selected(tr.corner2) >= 0)
      tris_gone++;
  }
  if ((int64_t)mesh->num_vertices - num_selected + part->num_vertices >= mesh->max_vertices - 1) return -1;
  if ((int64_t)mesh->num_triangles - tris_gone + part->num_triangles >= mesh->max_triangles - 1) return -2;
  delete_selected_vertices(mesh);
  const int32_t base = mesh->num_vertices;
  add_mesh_to_mesh(mesh, part);
  select_clear();
  if (keep > part->num_vertices) keep = part->num_vertices;
  for (int32_t i = 0; i < keep; i++) add_to_selected(base + i, 0);
  return 0;
}
