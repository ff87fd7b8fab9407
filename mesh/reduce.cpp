// Progressive mesh reduction: one edge collapse per call.
#include "mesh/reduce.h"
#include <cmath>
#include <cstring>
#include <new>
#include <vector>
#include "mesh/geometry.h"
#include "mesh/meshops.h"

reduce_choice reduce_last_choice = {-1, -1, -1};

namespace {

// The tables of one call, released when it returns.
struct reduce_tables {
  std::vector<index_node> pool;
  std::vector<index_list> showgame;  // per vertex: its triangles, ascending
  std::vector<int32_t> boundary;
  std::vector<float> normals;  // 3 per triangle
  std::vector<uint8_t> flat;   // per triangle: 1 when it has no unit normal
  std::vector<int32_t> compress;
  std::vector<float> objdist;
  // scratch of one vertex: its triangles and the curvature terms between them
  std::vector<int32_t> tris;
  std::vector<float> term;
  std::vector<int32_t> sides;
  std::vector<int32_t> seen;
};

void add_index_to_list(std::vector<index_node>& pool, index_list& list, int32_t index) {
  int32_t n = (int32_t)pool.size();
  pool.push_back({-1, index});  // reserved in full: never reallocates
  if (list.last < 0) list.first = n;
  else pool[list.last].next = n;
  list.last = n;
  list.count++;
}

// The two other corners of triangle t as seen from i, in the triangle's cyclic order:
// vertex i's neighbour entries are these pairs along its triangle list.
void other_corners(const mesh_triangle& t, int32_t i, int32_t* a, int32_t* b) {
  if (t.corner0 == i) *a = t.corner1, *b = t.corner2;
  else if (t.corner1 == i) *a = t.corner2, *b = t.corner0;
  else *a = t.corner0, *b = t.corner1;
}

// Triangle lists, boundary marks and normals; false without memory.
bool build_tables(const mesh_record* mesh, reduce_tables& tb) {
  int32_t V = mesh->num_vertices, T = mesh->num_triangles;
  try {
    tb.pool.reserve((size_t)T * 3);
    tb.showgame.assign(V, {0, -1, -1});
    tb.boundary.assign(V, 0);
    tb.normals.resize((size_t)T * 3);
    tb.flat.resize(T);
    tb.compress.resize(V);
    tb.objdist.resize(V);
  } catch (const std::bad_alloc&) { return false; }
  for (int32_t t = 0; t < T; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    add_index_to_list(tb.pool, tb.showgame[tr.corner0], t);
    add_index_to_list(tb.pool, tb.showgame[tr.corner1], t);
    add_index_to_list(tb.pool, tb.showgame[tr.corner2], t);
  }
  for (int32_t t = 0; t < T; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    float* n = &tb.normals[3 * (size_t)t];
    triangle_normal_V(mesh->vertices[tr.corner0], mesh->vertices[tr.corner1], mesh->vertices[tr.corner2], n);
    tb.flat[t] = !(std::isfinite(n[0]) && std::isfinite(n[1]) && std::isfinite(n[2]));
  }
  return true;
}

// Gathers u's triangles and the terms (1 - n(T_i) . n(T_j)) / 2 between them.
void gather_vertex(reduce_tables& tb, int32_t u) {
  tb.tris.clear();
  for (int32_t n = tb.showgame[u].first; n >= 0; n = tb.pool[n].next) tb.tris.push_back(tb.pool[n].index);
  size_t k = tb.tris.size();
  tb.term.resize(k * k);
  tb.sides.resize(k);
  // the products are symmetric (a . b equals b . a bit for bit): one half is computed
  for (size_t i = 0; i < k; i++) {
    const float* a = &tb.normals[3 * (size_t)tb.tris[i]];
    tb.term[i * k + i] = (1.0f - (a[0] * a[0] + a[1] * a[1] + a[2] * a[2])) / 2.0f;
    for (size_t j = i + 1; j < k; j++) {
      const float* b = &tb.normals[3 * (size_t)tb.tris[j]];
      float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];  // vdot, inline
      tb.term[i * k + j] = tb.term[j * k + i] = (1.0f - dot) / 2.0f;
    }
  }
}

// Cost of moving u onto v (after gather_vertex(u)); marks u on the boundary when at
// most one of its triangles has v. Triangles without a normal stay out of the terms.
float ComputeEdgeCompressCost(const mesh_record* mesh, reduce_tables& tb, int32_t u, int32_t v) {
  const mesh_vertex &pu = mesh->vertices[u], &pv = mesh->vertices[v];
  float length = vlength(pv.x - pu.x, pv.y - pu.y, pv.z - pu.z);
  size_t k = tb.tris.size(), ns = 0;
  for (size_t i = 0; i < k; i++) {
    const mesh_triangle& t = mesh->triangles[tb.tris[i]];
    if (t.corner0 == v || t.corner1 == v || t.corner2 == v) tb.sides[ns++] = (int32_t)i;
  }
  if (ns <= 1) tb.boundary[u] = 1;
  float curvature = 0.0f;
  for (size_t i = 0; i < k; i++) {
    if (tb.flat[tb.tris[i]]) continue;
    float m = 1.0f;
    for (size_t s = 0; s < ns; s++) {
      if (tb.flat[tb.tris[tb.sides[s]]]) continue;
      float x = tb.term[i * k + tb.sides[s]];
      if (x < m) m = x;
    }
    if (m > curvature) curvature = m;
  }
  return length * curvature;
}

void ComputeEdgeCostAtVertex(const mesh_record* mesh, reduce_tables& tb, int32_t u) {
  if (tb.showgame[u].count == 0) {
    tb.compress[u] = -1;
    tb.objdist[u] = -0.01f;
    return;
  }
  tb.objdist[u] = 1000000.0f;
  tb.compress[u] = -1;
  gather_vertex(tb, u);
  // An entry met before has the same cost and boundary test, so it changes nothing.
  tb.seen.clear();
  for (int32_t t : tb.tris) {
    int32_t pair[2];
    other_corners(mesh->triangles[t], u, &pair[0], &pair[1]);
    for (int32_t v : pair) {
      if (v == u) continue;  // a degenerate triangle's repeated corner is no target
      bool again = false;
      for (int32_t w : tb.seen) again = again || w == v;
      if (again) continue;
      tb.seen.push_back(v);
      float c = ComputeEdgeCompressCost(mesh, tb, u, v);
      if (c < tb.objdist[u]) {
        tb.objdist[u] = c;
        tb.compress[u] = v;
      }
    }
  }
}

void ComputeAllEdgeCompressCosts(const mesh_record* mesh, reduce_tables& tb) {
  for (int32_t u = 0; u < mesh->num_vertices; u++) ComputeEdgeCostAtVertex(mesh, tb, u);
}

int32_t MinimumCostEdge(const mesh_record* mesh, const reduce_tables& tb) {
  int32_t u = 0;
  for (int32_t i = 1; i < mesh->num_vertices; i++)
    if (tb.objdist[i] < tb.objdist[u]) u = i;
  return u;
}

}  // namespace

int32_t reduce_costs(const mesh_record* mesh, int32_t* compress, float* objdist, int32_t* boundary) {
  reduce_tables tb;
  if (!build_tables(mesh, tb)) return -1;
  ComputeAllEdgeCompressCosts(mesh, tb);
  for (int32_t i = 0; i < mesh->num_vertices; i++) {
    compress[i] = tb.compress[i];
    objdist[i] = tb.objdist[i];
    boundary[i] = tb.boundary[i];
  }
  return 1;
}

float reduce_edge_cost(const mesh_record* mesh, int32_t u, int32_t v) {
  reduce_tables tb;
  if (!build_tables(mesh, tb)) return -1.0f;
  gather_vertex(tb, u);
  return ComputeEdgeCompressCost(mesh, tb, u, v);
}

int32_t ProgressiveMesh(mesh_record* mesh) {
  reduce_last_choice = {-1, -1, -1};
  int32_t V = mesh->num_vertices, T = mesh->num_triangles;
  if (V <= 0) return 1;
  reduce_tables tb;
  if (!build_tables(mesh, tb)) return -1;
  ComputeAllEdgeCompressCosts(mesh, tb);
  int32_t u = MinimumCostEdge(mesh, tb);
  int32_t v = tb.compress[u];
  reduce_last_choice.chosen = u;
  if (v < 0 && tb.showgame[u].count > 0) return 1;  // no valid target: left alone
  // A boundary vertex never moves inward: the collapse turns round.
  int32_t r = u, k = v;
  if (v >= 0 && tb.boundary[u] && !tb.boundary[v]) r = v, k = u;
  reduce_last_choice.removed = r;
  reduce_last_choice.kept = k;
  if (r == k) return 1;
  for (int32_t t = 0; t < T; t++) {
    mesh_triangle& tr = mesh->triangles[t];
    int32_t* c[3] = {&tr.corner0, &tr.corner1, &tr.corner2};
    for (int32_t* p : c) {
      if (*p == r) *p = k;
      if (*p > r) (*p)--;
    }
  }
  std::memmove(&mesh->vertices[r], &mesh->vertices[r + 1], sizeof(mesh_vertex) * (size_t)(V - 1 - r));
  mesh->num_vertices = V - 1;
  remove_duplicate_triangles(mesh);
  return 1;
}
