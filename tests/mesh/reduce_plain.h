// The one-collapse reduction written plainly, step by step as the operation is
// described: linked lists of allocated nodes, a linear walk of u's triangles for every
// neighbour entry, the two-pass quadratic duplicate removal (or the mesh's own one,
// for large meshes).
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/meshops.h"

namespace plain_reduce {

// Collapses one edge of a mesh using plain lists and full scans, as a reference for checking the
// indexed reduction. progressive_mesh lists each vertex's triangles and neighbours, computes the
// normals, finds each vertex's cheapest target, then merges the cheapest vertex of all, renumbers
// and drops duplicates. Ties go to the first candidate met, so the order in which the lists are
// filled decides the result.
struct node {
  node* next;
  int32_t index;
};
struct list {
  int32_t count = 0;
  node* first = nullptr;
  node* last = nullptr;
};

// Appends at the tail, so a walk from first sees entries in the order they were added.
inline void add(list& l, int32_t index) {
  node* n = new node{nullptr, index};
  if (l.last) l.last->next = n;
  else l.first = n;
  l.last = n;
  l.count++;
}
// Lists have no destructor, so their owner must call this once. The pointers are not reset, so the
// list must not be used afterwards.
inline void release(list& l) {
  for (node* n = l.first; n;) {
    node* x = n->next;
    delete n;
    n = x;
  }
}

inline bool has_corner(const mesh_triangle& t, int32_t v) {
  return t.corner0 == v || t.corner1 == v || t.corner2 == v;
}

inline void plain_remove_duplicates(mesh_record* m) {
  // Containment is tested both ways because of repeated corners: {1, 1, 2} lies within {1, 2, 3},
  // but 3 is not in {1, 1, 2}, so they differ.
  auto same = [](const mesh_triangle& p, const mesh_triangle& q) {
    return has_corner(q, p.corner0) && has_corner(q, p.corner1) && has_corner(q, p.corner2) &&
           has_corner(p, q.corner0) && has_corner(p, q.corner1) && has_corner(p, q.corner2);
  };
  auto drop = [](mesh_record* mm, int32_t j) {
    for (int32_t k = j; k + 1 < mm->num_triangles; k++) mm->triangles[k] = mm->triangles[k + 1];
    mm->num_triangles--;
  };
  for (int32_t i = 0; i < m->num_triangles; i++)
    for (int32_t j = i + 1; j < m->num_triangles;)
      if (same(m->triangles[i], m->triangles[j])) drop(m, j);
      else j++;
  for (int32_t i = 0; i < m->num_triangles;) {
    const mesh_triangle& t = m->triangles[i];
    if (t.corner0 == t.corner1 || t.corner1 == t.corner2 || t.corner0 == t.corner2) drop(m, i);
    else i++;
  }
}

// The vectors are indexed by vertex numbers from before the collapse. chosen stays -1 for a mesh
// without vertices.
struct result {
  std::vector<int32_t> compress;
  std::vector<float> objdist;
  std::vector<int32_t> boundary;
  int32_t chosen = -1;
};

// One press; fills the costs it saw. quadratic_duplicates 0 uses the mesh's own
// duplicate removal (for meshes too large for the quadratic pass).
inline result progressive_mesh(mesh_record* m, bool quadratic_duplicates = true) {
  result out;
  int32_t V = m->num_vertices, T = m->num_triangles;
  if (V == 0) return out;
  std::vector<list> showgame(V), neighbor(V);
  for (int32_t t = 0; t < T; t++) {
    add(showgame[m->triangles[t].corner0], t);
    add(showgame[m->triangles[t].corner1], t);
    add(showgame[m->triangles[t].corner2], t);
  }
  // Neighbours keep their repeats. A triangle such as {0, 0, 2} puts vertex 0 into its own list,
  // which the target search has to skip.
  for (int32_t i = 0; i < V; i++)
    for (node* n = showgame[i].first; n; n = n->next) {
      const mesh_triangle& t = m->triangles[n->index];
      if (t.corner0 == i) {
        add(neighbor[i], t.corner1);
        add(neighbor[i], t.corner2);
      } else if (t.corner1 == i) {
        add(neighbor[i], t.corner2);
        add(neighbor[i], t.corner0);
      } else {
        add(neighbor[i], t.corner0);
        add(neighbor[i], t.corner1);
      }
    }
  std::vector<int32_t> boundary(V, 0);
  std::vector<float> nx(T), ny(T), nz(T);
  std::vector<bool> bad(T);
  for (int32_t t = 0; t < T; t++) {
    const mesh_vertex& p0 = m->vertices[m->triangles[t].corner0];
    const mesh_vertex& p1 = m->vertices[m->triangles[t].corner1];
    const mesh_vertex& p2 = m->vertices[m->triangles[t].corner2];
    float ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
    float bx = p2.x - p0.x, by = p2.y - p0.y, bz = p2.z - p0.z;
    float cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    float l = std::sqrt(cx * cx + cy * cy + cz * cz);
    nx[t] = cx / l;
    ny[t] = cy / l;
    nz[t] = cz / l;
    // A triangle without area divides 0 by 0 and gets NaN; marking it keeps NaN out of the
    // curvature.
    bad[t] = !(std::isfinite(nx[t]) && std::isfinite(ny[t]) && std::isfinite(nz[t]));
  }
  // Edge length times curvature. Each triangle of u takes its smallest (1 - dot) / 2 against the
  // triangles holding both u and v, and the largest of these counts: 0 when flat, 0.5 at a right
  // angle. It also marks u as boundary when at most one triangle holds the edge, so boundary[u] is
  // final only after all of u's neighbours were tried.
  auto cost = [&](int32_t u, int32_t v) {
    const mesh_vertex &a = m->vertices[u], &b = m->vertices[v];
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    list sides;
    for (node* n = showgame[u].first; n; n = n->next)
      if (has_corner(m->triangles[n->index], v)) add(sides, n->index);
    float curvature = 0;
    for (node* n = showgame[u].first; n; n = n->next) {
      int32_t t = n->index;
      if (bad[t]) continue;
      float mm = 1;
      for (node* s = sides.first; s; s = s->next) {
        if (bad[s->index]) continue;
        float dot = nx[t] * nx[s->index] + ny[t] * ny[s->index] + nz[t] * nz[s->index];
        mm = std::fmin(mm, (1 - dot) / 2);
      }
      curvature = std::fmax(curvature, mm);
    }
    if (sides.count <= 1) boundary[u] = 1;
    release(sides);
    return length * curvature;
  };
  std::vector<int32_t> compress(V);
  std::vector<float> objdist(V);
  for (int32_t u = 0; u < V; u++) {
    if (neighbor[u].count == 0) {
      compress[u] = -1;
      // Below a flat collapse's cost of 0, so loose vertices go first.
      objdist[u] = -0.01f;
      continue;
    }
    objdist[u] = 1000000;
    compress[u] = -1;
    for (node* n = neighbor[u].first; n; n = n->next) {
      if (n->index == u) continue;
      float c = cost(u, n->index);
      if (c < objdist[u]) {
        objdist[u] = c;
        compress[u] = n->index;
      }
    }
  }
  int32_t u = 0;
  for (int32_t i = 1; i < V; i++)
    if (objdist[i] < objdist[u]) u = i;
  out.chosen = u;
  int32_t v = compress[u];
  // A vertex with neighbours but no cost under 1000000 has no target, and the mesh stays as it is.
  // A loose vertex also has v = -1 but is still removed.
  bool skip = v < 0 && neighbor[u].count > 0;
  if (!skip) {
    int32_t r = u, k = v;
    // A boundary vertex stays in place and its interior target is removed instead.
    if (v >= 0 && boundary[u] == 1 && boundary[v] == 0) {
      r = v;
      k = u;
    }
    for (int32_t t = 0; t < T; t++) {
      int32_t* c[3] = {&m->triangles[t].corner0, &m->triangles[t].corner1, &m->triangles[t].corner2};
      // Replacing must come before shifting, or index r + 1 would become r and be replaced too.
      // With r = 2 and k = 5, corner 2 becomes 5 and then 4, where vertex 5 ends up.
      for (int32_t* p : c)
        if (*p == r) *p = k;
      for (int32_t* p : c)
        if (*p > r) (*p)--;
    }
    for (int32_t i = r; i + 1 < V; i++) m->vertices[i] = m->vertices[i + 1];
    m->num_vertices--;
    if (quadratic_duplicates) plain_remove_duplicates(m);
    else remove_duplicate_triangles(m);
  }
  for (int32_t i = 0; i < V; i++) {
    release(showgame[i]);
    release(neighbor[i]);
  }
  out.compress = compress;
  out.objdist = objdist;
  out.boundary = boundary;
  return out;
}

}  // namespace plain_reduce
