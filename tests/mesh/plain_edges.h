// The edge table and the orientation flood written plainly: a linear search of the
// table for every side, and the flood as a recursion.
#pragma once
#include <cstdint>
#include "mesh/edges.h"
#include "mesh/mesh.h"

// Returns 1 when no edge has more than two triangle sides, 0 when some edge has a third, and -1
// when the table is full, with the edges found so far left in it.
inline int plain_make_edge_list(mesh_record* m) {
  m->num_edges = 0;
  if (m->num_triangles == 0) return 1;
  int result = 1;
  for (int32_t i = 0; i < m->num_triangles; i++) {
    const mesh_triangle& t = m->triangles[i];
    int32_t s[3][2] = {{t.corner0, t.corner1}, {t.corner1, t.corner2}, {t.corner2, t.corner0}};
    for (auto& side : s) {
      int32_t found = -1;
      for (int32_t e = 0; e < m->num_edges && found < 0; e++) {
        const mesh_edge& g = m->edges[e];
        if ((g.end0 == side[0] && g.end1 == side[1]) || (g.end0 == side[1] && g.end1 == side[0])) found = e;
      }
      if (found >= 0) {
        // A third side overwrites tri1 and the build goes on, so tri1 names the last triangle
        // found.
        if (m->edges[found].tri1 != -1) result = 0;
        m->edges[found].tri1 = i;
      } else {
        // One slot stays unused: with max_edges 10, the tenth new edge is refused.
        if (m->num_edges >= m->max_edges - 1) return -1;
        m->edges[m->num_edges++] = {side[0], side[1], i, -1};
      }
    }
  }
  return result;
}

inline void plain_freeagain_orient(mesh_record* m, int32_t t) {
  int32_t a = m->triangles[t].corner0, b = m->triangles[t].corner1, c = m->triangles[t].corner2;
  int32_t sides[3][2] = {{a, b}, {b, c}, {c, a}};
  for (auto& s : sides) {
    for (int32_t p = 0; p < m->num_triangles; p++) {
      if (p == t) continue;
      mesh_triangle* q = &m->triangles[p];
      int r = find_edge_in_triangle(q, s[0], s[1]);
      if (r == 0 || (q->orient & 1)) continue;
      // The reversal comes before the recursion, which reads q's corners to get the direction of
      // its sides.
      if (r == 1) reverse_triangle(q);
      // Marking before the recursion keeps a ring of triangles from being walked forever.
      q->orient |= 1;
      plain_freeagain_orient(m, p);
    }
  }
}
