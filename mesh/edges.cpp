// Edge table and face normals.
#include "mesh/edges.h"
#include "mesh/adjacency.h"
#include "mesh/geometry.h"
#include <cassert>

// The map gives each vertex pair its edge index, which spares a search of the table per side.
// Triangles (0, 1, 2) and (2, 1, 3) give five edges; edge 1 joins 1 and 2 with tri0 = 0 and tri1 =
// 1.
int make_edge_list(mesh_record* mesh) {
  mesh->num_edges = 0;
  if (mesh->num_triangles <= 0) return 1;
  if (!mesh->edges) return -1;
  adj_pair_map map;
  // A closed mesh has 3 edges for every 2 triangles; open borders add more.
  adj_map_init(&map, (size_t)mesh->num_triangles * 3 / 2 + 16);
  int result = 1;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    int32_t side[3][2] = {{t.corner0, t.corner1}, {t.corner1, t.corner2}, {t.corner2, t.corner0}};
    for (auto& s : side) {
      int created;
      int32_t* slot = adj_map_slot(&map, s[0], s[1], mesh->num_edges, &created);
      if (!created) {
        assert(*slot >= 0 && *slot < mesh->num_edges);
        mesh_edge& e = mesh->edges[*slot];
        // A third triangle replaces the second in tri1; tri0 stays the first.
        if (e.tri1 != -1) result = 0;
        e.tri1 = i;
        continue;
      }
      // The last entry stays unused: max_edges = 10 holds 9 edges.
      if (mesh->num_edges >= mesh->max_edges - 1) return -1;
      mesh_edge& e = mesh->edges[mesh->num_edges++];
      e.end0 = s[0];
      e.end1 = s[1];
      e.tri0 = i;
      e.tri1 = -1;
    }
  }
  return result;
}

// Linear scan of the table, which must be up to date with the triangles.
int32_t find_edge_in_meshedges(const mesh_record* mesh, int32_t a, int32_t b, int32_t* direction) {
  for (int32_t i = 0; i < mesh->num_edges; i++) {
    const mesh_edge& e = mesh->edges[i];
    if (e.end0 == a && e.end1 == b) {
      *direction = 1;
      return i;
    }
    if (e.end0 == b && e.end1 == a) {
      *direction = -1;
      return i;
    }
  }
  *direction = 0;
  return -1;
}

// Two neighbours wound alike run their common side in opposite directions, so they give opposite
// signs.
int find_edge_in_triangle(const mesh_triangle* t, int32_t a, int32_t b) {
  int32_t side[3][2] = {{t->corner0, t->corner1}, {t->corner1, t->corner2}, {t->corner2, t->corner0}};
  for (auto& s : side) {
    if (s[0] == a && s[1] == b) return 1;
    if (s[0] == b && s[1] == a) return -1;
  }
  return 0;
}

// normals needs room for count rows, and corner indices must fit the vertex array its triangle
// points to.
int get_triangle_normals(const mesh_triangle* tris, float (*normals)[3], int32_t count) {
  for (int32_t i = 0; i < count; i++) {
    const mesh_triangle& t = tris[i];
    triangle_normal_V(t.vtx[t.corner0], t.vtx[t.corner1], t.vtx[t.corner2], normals[i]);
  }
  return 1;
}
