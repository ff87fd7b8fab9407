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

// Sides of triangle t not yet in the index get t.
static void orient_sides_put(adj_pair_map* first, const mesh_triangle* t, int32_t index) {
  int created;
  adj_map_slot(first, t->corner0, t->corner1, index, &created);
  adj_map_slot(first, t->corner1, t->corner2, index, &created);
  adj_map_slot(first, t->corner2, t->corner0, index, &created);
}

void orient_sides_build(adj_pair_map* first, const mesh_record* mesh) {
  adj_map_init(first, (size_t)mesh->num_triangles * 3 / 2 + 16);
  for (int32_t i = 0; i < mesh->num_triangles; i++)
    if (mesh->triangles[i].orient != 0) orient_sides_put(first, &mesh->triangles[i], i);
}

int32_t orient_append_triangle(mesh_record* mesh, int32_t a, int32_t b, int32_t c, adj_pair_map* first) {
  int32_t n = new_triangle(mesh, a, b, c, 0);
  mesh_triangle* tri = &mesh->triangles[n];
  int r = n == 0 ? -1 : 0;  // the first triangle keeps its winding
  int32_t ends[3][2] = {{a, b}, {b, c}, {c, a}};
  for (auto& e : ends) adj_map_prefetch(first, e[0], e[1]);  // the three loads at once
  for (int k = 0; k < 3 && r == 0; k++) {
    int32_t p = adj_map_get(first, ends[k][0], ends[k][1]);
    if (p >= 0) r = find_edge_in_triangle(&mesh->triangles[p], ends[k][0], ends[k][1]);
  }
  // Only oriented triangles enter the index (a reversal keeps the sides).
  if (orient_apply(tri, r)) orient_sides_put(first, tri, n);
  return n;
}

static void orient_queue_pop(mesh_record* mesh, orient_queue* q, adj_pair_map* index) {
  const int32_t* t = q->corners[q->first];
  orient_append_triangle(mesh, t[0], t[1], t[2], index);
  q->first = (q->first + 1) % orient_queue::depth;
  q->count--;
}

void orient_queue_push(mesh_record* mesh, orient_queue* q, int32_t a, int32_t b, int32_t c,
                       adj_pair_map* index) {
  if (q->count == orient_queue::depth) orient_queue_pop(mesh, q, index);
  adj_map_prefetch(index, a, b);
  adj_map_prefetch(index, b, c);
  adj_map_prefetch(index, c, a);
  int32_t* t = q->corners[(q->first + q->count++) % orient_queue::depth];
  t[0] = a;
  t[1] = b;
  t[2] = c;
}

void orient_queue_flush(mesh_record* mesh, orient_queue* q, adj_pair_map* index) {
  while (q->count > 0) orient_queue_pop(mesh, q, index);
}

struct orient_frame {
  int32_t t;
  int32_t c[3];      // corners read on entry
  int32_t side;      // 0 a-b, 1 b-c, 2 c-a
  int32_t pos, end;  // the part of the side's list still to scan
};

// The triangles that may have side x-y, ascending: those with corner x (or y when x is
// no vertex), or all of them when neither is.
static void orient_side_list(const mesh_record* mesh, const adj_vertex_tris* vt, int32_t x, int32_t y,
                             orient_frame* f) {
  int32_t v = (x >= 0 && x < vt->num_vertices) ? x : (y >= 0 && y < vt->num_vertices) ? y : -1;
  if (v < 0) {
    f->pos = -mesh->num_triangles;  // negative positions walk the whole mesh
    f->end = 0;
    return;
  }
  f->pos = vt->start[v];
  f->end = vt->start[(size_t)v + 1];
}

static orient_frame orient_enter(const mesh_record* mesh, int32_t t, const adj_vertex_tris* vt) {
  const mesh_triangle& tri = mesh->triangles[t];
  orient_frame f;
  f.t = t;
  f.c[0] = tri.corner0;
  f.c[1] = tri.corner1;
  f.c[2] = tri.corner2;
  f.side = 0;
  orient_side_list(mesh, vt, f.c[0], f.c[1], &f);
  return f;
}

// The depth-first spread from t, as the recursion over sides and index order visits:
// for each side the triangles that have it, scanned in index order.
static void orient_spread(mesh_record* mesh, int32_t t, const adj_vertex_tris* vt,
                          std::vector<orient_frame>* stack) {
  stack->clear();
  stack->push_back(orient_enter(mesh, t, vt));
  while (!stack->empty()) {
    orient_frame& f = stack->back();
    if (f.pos >= f.end) {
      if (++f.side == 3) {
        stack->pop_back();
        continue;
      }
      orient_side_list(mesh, vt, f.c[f.side], f.c[(f.side + 1) % 3], &f);
      continue;
    }
    int32_t p = f.pos < 0 ? f.pos + mesh->num_triangles : vt->tris[f.pos];
    f.pos++;
    if (p == f.t) continue;
    mesh_triangle* q = &mesh->triangles[p];
    int r = find_edge_in_triangle(q, f.c[f.side], f.c[(f.side + 1) % 3]);
    if (r == 0 || (q->orient & 1)) continue;
    if (r == 1) reverse_triangle(q);
    q->orient |= 1;
    stack->push_back(orient_enter(mesh, p, vt));
  }
}

void freeagain_orient(mesh_record* mesh, int32_t t) {
  if (t < 0 || t >= mesh->num_triangles) return;
  adj_vertex_tris vt;
  adj_vertex_build(&vt, mesh);
  std::vector<orient_frame> stack;
  orient_spread(mesh, t, &vt, &stack);
}

int try_orient(mesh_record* mesh) {
  clear_all_orientflags(mesh);
  adj_vertex_tris vt;
  adj_vertex_build(&vt, mesh);
  std::vector<orient_frame> stack;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    if (mesh->triangles[i].orient != 0) continue;
    mesh->triangles[i].orient = 1;
    orient_spread(mesh, i, &vt, &stack);
  }
  return 0;
}
