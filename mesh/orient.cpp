// Orientation: one new triangle against its neighbours, and the spread over a piece.
#include "mesh/orient.h"
#include <vector>
#include "mesh/adjacency.h"
#include "mesh/edges.h"

void clear_all_orientflags(mesh_record* mesh) {
  for (int32_t i = 0; i < mesh->num_triangles; i++) mesh->triangles[i].orient = 0;
}

// First other oriented triangle with side x-y (scan in index order): its direction, or 0.
static int orient_scan(const mesh_record* mesh, int32_t t, int32_t x, int32_t y) {
  for (int32_t p = 0; p < mesh->num_triangles; p++) {
    if (p == t || mesh->triangles[p].orient == 0) continue;
    int r = find_edge_in_triangle(&mesh->triangles[p], x, y);
    if (r != 0) return r;
  }
  return 0;
}

static int orient_scan_indexed(const mesh_record* mesh, int32_t t, int32_t x, int32_t y,
                               const adj_side_index* s) {
  for (int32_t n = adj_side_first(s, x, y); n >= 0; n = s->node_next[n]) {
    int32_t p = s->node_tri[n];
    if (p == t || p >= mesh->num_triangles || mesh->triangles[p].orient == 0) continue;
    int r = find_edge_in_triangle(&mesh->triangles[p], x, y);
    if (r != 0) return r;
  }
  return 0;
}

static int orient_apply(mesh_triangle* tri, int r) {
  if (r == 0) return 0;
  if (r == 1) reverse_triangle(tri);
  tri->orient = 1;
  return 1;
}

int try_orient_triangle_w_neighbors(mesh_record* mesh, int32_t t) {
  mesh_triangle* tri = &mesh->triangles[t];
  int32_t a = tri->corner0, b = tri->corner1, c = tri->corner2;
  int r = orient_scan(mesh, t, a, b);
  if (r == 0) r = orient_scan(mesh, t, b, c);
  if (r == 0) r = orient_scan(mesh, t, c, a);
  return orient_apply(tri, r);
}

int orient_triangle_indexed(mesh_record* mesh, int32_t t, const adj_side_index* sides) {
  mesh_triangle* tri = &mesh->triangles[t];
  int32_t a = tri->corner0, b = tri->corner1, c = tri->corner2;
  int r = orient_scan_indexed(mesh, t, a, b, sides);
  if (r == 0) r = orient_scan_indexed(mesh, t, b, c, sides);
  if (r == 0) r = orient_scan_indexed(mesh, t, c, a, sides);
  return orient_apply(tri, r);
}

int32_t orient_append_triangle(mesh_record* mesh, int32_t a, int32_t b, int32_t c,
                               adj_side_index* sides) {
  int32_t n = new_triangle(mesh, a, b, c, 0);
  if (n == 0)
    mesh->triangles[0].orient = 1;
  else
    orient_triangle_indexed(mesh, n, sides);
  adj_side_add(sides, &mesh->triangles[n], n);
  return n;
}

struct orient_frame {
  int32_t t;
  int32_t c[3];  // corners read on entry
  int32_t side;  // 0 a-b, 1 b-c, 2 c-a
  int32_t node;  // next node of the side's list
};

static orient_frame orient_enter(const mesh_record* mesh, int32_t t, const adj_side_index* s) {
  const mesh_triangle& tri = mesh->triangles[t];
  orient_frame f;
  f.t = t;
  f.c[0] = tri.corner0;
  f.c[1] = tri.corner1;
  f.c[2] = tri.corner2;
  f.side = 0;
  f.node = adj_side_first(s, f.c[0], f.c[1]);
  return f;
}

// The depth-first spread from t, as the recursion over sides and index order visits.
static void orient_spread(mesh_record* mesh, int32_t t, const adj_side_index* s,
                          std::vector<orient_frame>* stack) {
  stack->clear();
  stack->push_back(orient_enter(mesh, t, s));
  while (!stack->empty()) {
    orient_frame& f = stack->back();
    if (f.node < 0) {
      if (++f.side == 3) {
        stack->pop_back();
        continue;
      }
      f.node = adj_side_first(s, f.c[f.side], f.c[(f.side + 1) % 3]);
      continue;
    }
    int32_t p = s->node_tri[f.node];
    f.node = s->node_next[f.node];
    if (p == f.t) continue;
    mesh_triangle* q = &mesh->triangles[p];
    if (q->orient & 1) continue;
    if (find_edge_in_triangle(q, f.c[f.side], f.c[(f.side + 1) % 3]) == 1) reverse_triangle(q);
    q->orient |= 1;
    stack->push_back(orient_enter(mesh, p, s));
  }
}

void freeagain_orient(mesh_record* mesh, int32_t t) {
  if (t < 0 || t >= mesh->num_triangles) return;
  adj_side_index s;
  adj_side_build(&s, mesh);
  std::vector<orient_frame> stack;
  orient_spread(mesh, t, &s, &stack);
}

int try_orient(mesh_record* mesh) {
  clear_all_orientflags(mesh);
  adj_side_index s;
  adj_side_build(&s, mesh);
  std::vector<orient_frame> stack;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    if (mesh->triangles[i].orient != 0) continue;
    mesh->triangles[i].orient = 1;
    orient_spread(mesh, i, &s, &stack);
  }
  return 0;
}
