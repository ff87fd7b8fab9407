// Smooth subdivision of a mesh and the return of a subdivided part.
#include "mesh/subdivide.h"
#include <cassert>
#include <cmath>
#include <new>
#include <vector>
#include "mesh/adjacency.h"
#include "mesh/deletes.h"
#include "mesh/edges.h"
#include "mesh/meshops.h"
#include "mesh/select.h"

namespace {

struct vec3 {
  float x, y, z;
};

// Work tables filled while the mesh still holds its old data. Nothing computed from old positions
// can then pick up a new one, and running out of memory leaves the geometry unmoved.
struct subdivide_tables {
  std::vector<int32_t> valence;
  std::vector<vec3> sum;            // neighbour sum, then the new position
  std::vector<int32_t> tri_edge;    // 3 per triangle
  std::vector<vec3> point;          // per edge
  std::vector<mesh_triangle> tris;  // 4 per triangle
  std::vector<mesh_edge> edges;     // 2 per edge and 3 per triangle
};

vec3 at(const mesh_record* m, int32_t i) {
  const mesh_vertex& p = m->vertices[i];
  return {p.x, p.y, p.z};
}

// The corner of t that is neither a nor b: found 1, else 0 (a degenerate triangle).
int opposite(const mesh_triangle& t, int32_t a, int32_t b, int32_t* o) {
  int32_t c[3] = {t.corner0, t.corner1, t.corner2};
  for (int32_t x : c)
    if (x != a && x != b) {
      *o = x;
      return 1;
    }
  return 0;
}

// Weighted mean with 3 for each end and s for each opposite corner; d is the sum of the weights.
// With s = 1 that gives 3/8, 3/8, 1/8 and 1/8; with s = 0 it is the midpoint.
vec3 edge_point(const mesh_record* m, const mesh_edge& e, float s, int32_t average_marked) {
  vec3 a = at(m, e.end0), b = at(m, e.end1);
  float d = 6.0f + 2.0f * s;
  // Between two marked ends the weight s goes to the ends themselves, so the result is the
  // midpoint for any s and the faces beside the edge have no influence.
  if (average_marked && (m->vertices[e.end0].flags & 1) && (m->vertices[e.end1].flags & 1))
    return {(3.0f * (a.x + b.x) + s * a.x + s * b.x) / d, (3.0f * (a.y + b.y) + s * a.y + s * b.y) / d,
            (3.0f * (a.z + b.z) + s * a.z + s * b.z) / d};
  // A border edge has one triangle, which then stands in for both sides; its opposite corner
  // counts twice and the weights still add up to d.
  int32_t t1 = e.tri0 >= 0 ? e.tri0 : e.tri1;
  int32_t t2 = e.tri1 >= 0 ? e.tri1 : e.tri0;
  vec3 o[2];
  int32_t tt[2] = {t1, t2};
  for (int j = 0; j < 2; j++) {
    int32_t c;
    if (opposite(m->triangles[tt[j]], e.end0, e.end1, &c)) o[j] = at(m, c);
    else  // no third corner: the midpoint stands for it
      o[j] = {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f};
  }
  return {(3.0f * a.x + 3.0f * b.x + s * o[0].x + s * o[1].x) / d,
          (3.0f * a.y + 3.0f * b.y + s * o[0].y + s * o[1].y) / d,
          (3.0f * a.z + 3.0f * b.z + s * o[0].z + s * o[1].z) / d};
}

vec3 vertex_point(vec3 p, vec3 sum, int32_t n, float s) {
  if (n == 0 || s == 0.0f) return p;  // a vertex on no edge stays; s = 0 moves nothing
  // w is the share of the neighbours at s = 1, and alpha the vertex's own weight against s per
  // neighbour. For n = 6 the cosine is 0.5, so w = 0.625 - 16/64 = 0.375 and alpha = 6 * 0.625 /
  // 0.375 = 10. With s = 1, d is 16: the vertex keeps 10/16 and each neighbour adds 1/16.
  float w = (float)(0.625 - std::pow(3.0 + 2.0 * std::cos(2.0 * M_PI / n), 2.0) / 64.0);
  float alpha = (float)n * (1.0f - w) / w;
  float d = (float)n * s + alpha;
  return {(alpha * p.x + s * sum.x) / d, (alpha * p.y + s * sum.y) / d, (alpha * p.z + s * sum.z) / d};
}

// The half of old edge k that starts at c: 2k from end0, 2k + 1 from end1.
void give_half(subdivide_tables& w, const mesh_record* m, int32_t k, int32_t c, int32_t tri) {
  if (k < 0) return;
  const mesh_edge& e = m->edges[k];
  int32_t h = e.end0 == c ? 2 * k : e.end1 == c ? 2 * k + 1 : -1;
  if (h < 0) return;
  assert((size_t)h < w.edges.size());
  mesh_edge& half = w.edges[h];
  // The first child triangle to arrive takes tri0 and the next tri1. When force admits an edge
  // with more triangles, the last one stays in tri1.
  if (half.tri0 == -1) half.tri0 = tri;
  else half.tri1 = tri;
}

}  // namespace

// Old vertices keep the indices 0 .. V-1 and edge k gets the new vertex V + k. Triangle i becomes
// triangles 4i .. 4i+3. All capacity checks come before the first change of position.
int32_t SmoothSubdivide(mesh_record* mesh, float s, int32_t average_marked, int32_t force) {
  int32_t V = mesh->num_vertices, T = mesh->num_triangles;
  try_orient(mesh);
  int r = make_edge_list(mesh);
  if (r == -1 || (r == 0 && !force)) return 0;
  int32_t E = mesh->num_edges;
  // Each old edge gives two halves and each triangle three inner edges. A tetrahedron (V = 4, E =
  // 6, T = 4) needs 24 edges, 10 vertices and 16 triangles. The sums are 64-bit so that they
  // cannot overflow before the comparison.
  if (3 * (int64_t)T + 2 * (int64_t)E >= (int64_t)mesh->max_edges - 1) return -3;
  if ((int64_t)V + E >= (int64_t)mesh->max_vertices - 1) return -2;
  if (4 * (int64_t)T >= (int64_t)mesh->max_triangles - 1) return -1;
  subdivide_tables w;
  adj_pair_map index;
  try {
    w.valence.assign(V, 0);
    w.sum.assign(V, {0, 0, 0});
    w.tri_edge.resize((size_t)T * 3);
    w.point.resize(E);
    w.tris.resize((size_t)T * 4);
    w.edges.resize((size_t)2 * E + 3 * (size_t)T);
    adj_map_init(&index, (size_t)E + 16);
  } catch (const std::bad_alloc&) { return -4; }
  // Edges of each triangle: the table holds each vertex pair once
  for (int32_t k = 0; k < E; k++) {
    int created;
    adj_map_slot(&index, mesh->edges[k].end0, mesh->edges[k].end1, k, &created);
  }
  // Slot j of a triangle holds the edge from corner j to corner j + 1, the last one closing back
  // to corner 0. The split below relies on this order.
  for (int32_t i = 0; i < T; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    w.tri_edge[3 * i] = adj_map_get(&index, t.corner0, t.corner1);
    w.tri_edge[3 * i + 1] = adj_map_get(&index, t.corner1, t.corner2);
    w.tri_edge[3 * i + 2] = adj_map_get(&index, t.corner2, t.corner0);
    // the edge list has every side of every triangle
    assert(w.tri_edge[3 * i] >= 0 && w.tri_edge[3 * i + 1] >= 0 && w.tri_edge[3 * i + 2] >= 0);
  }
  // Going through edges rather than triangles counts each neighbour once, however many triangles
  // share the edge.
  for (int32_t k = 0; k < E; k++) {
    int32_t a = mesh->edges[k].end0, b = mesh->edges[k].end1;
    assert(a >= 0 && a < V && b >= 0 && b < V);
    vec3 pa = at(mesh, a), pb = at(mesh, b);
    w.sum[a].x += pb.x;
    w.sum[a].y += pb.y;
    w.sum[a].z += pb.z;
    w.sum[b].x += pa.x;
    w.sum[b].y += pa.y;
    w.sum[b].z += pa.z;
    w.valence[a]++;
    w.valence[b]++;
  }
  // Both passes read old positions from the mesh. The second may replace sum[i] by the new
  // position in place, since no other vertex reads that entry.
  for (int32_t k = 0; k < E; k++) w.point[k] = edge_point(mesh, mesh->edges[k], s, average_marked);
  for (int32_t i = 0; i < V; i++) w.sum[i] = vertex_point(at(mesh, i), w.sum[i], w.valence[i], s);
  // New edges and triangles
  for (int32_t k = 0; k < E; k++) {
    // Half 2k belongs to end0 and 2k + 1 to end1, the numbering give_half looks up. Their
    // triangles stay -1 until the children are known.
    w.edges[2 * k] = {mesh->edges[k].end0, V + k, -1, -1};
    w.edges[2 * k + 1] = {mesh->edges[k].end1, V + k, -1, -1};
  }
  for (int32_t i = 0; i < T; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    int32_t c[3] = {t.corner0, t.corner1, t.corner2};
    const int32_t* e = &w.tri_edge[3 * i];
    int32_t m0 = V + e[0], m1 = V + e[1], m2 = V + e[2];
    // Child 0 is the middle triangle and child 1 + j keeps corner j. All four list their corners
    // in the parent's direction, so the orientation survives the split.
    int32_t q[4][3] = {{m0, m1, m2}, {c[0], m0, m2}, {c[1], m1, m0}, {c[2], m2, m1}};
    for (int j = 0; j < 4; j++) w.tris[4 * i + j] = {mesh->vertices, q[j][0], q[j][1], q[j][2], 0};
    int32_t n = 2 * E + 3 * i;
    // Inner edges follow the 2E halves, three per triangle, each between the middle child and one
    // corner child.
    w.edges[n] = {m0, m2, 4 * i, 4 * i + 1};
    w.edges[n + 1] = {m1, m0, 4 * i, 4 * i + 2};
    w.edges[n + 2] = {m2, m1, 4 * i, 4 * i + 3};
    // corner j lies on the sides j -> j+1 (edge e[j]) and j-1 -> j (edge e[j-1])
    for (int j = 0; j < 3; j++) {
      give_half(w, mesh, e[j], c[j], 4 * i + 1 + j);
      give_half(w, mesh, e[(j + 2) % 3], c[j], 4 * i + 1 + j);
    }
  }
  // The mesh takes the new positions, points, edges and triangles
  for (int32_t i = 0; i < V; i++) {
    mesh_vertex& p = mesh->vertices[i];
    // A marked vertex drops its computed position, but its old position has already counted in the
    // points around it.
    if (p.flags & 1) continue;
    p.x = w.sum[i].x;
    p.y = w.sum[i].y;
    p.z = w.sum[i].z;
  }
  // New points carry no flags, so one between two marked ends is itself unmarked and can move in a
  // further round.
  for (int32_t k = 0; k < E; k++) mesh->vertices[V + k] = {w.point[k].x, w.point[k].y, w.point[k].z, 0};
  mesh->num_vertices = V + E;
  int32_t result = 1;
  int32_t ne = 0;
  for (const mesh_edge& e : w.edges) {
    if (ne >= mesh->max_edges - 1) {
      result = 2;
      break;
    }
    mesh->edges[ne++] = e;
  }
  mesh->num_edges = ne;
  for (int32_t i = 0; i < 4 * T; i++) mesh->triangles[i] = w.tris[i];
  mesh->num_triangles = 4 * T;
  return result;
}

int32_t subdivide_replace_selected(mesh_record* mesh, const mesh_record* part, int32_t k) {
  // Both checks work on counts taken beforehand, so a refusal leaves mesh and selection as they
  // were. The gone test keeps a vertex listed twice from being subtracted twice.
  std::vector<uint8_t> gone(mesh->num_vertices, 0);
  int32_t left_v = mesh->num_vertices;
  for (int32_t i = 0; i < num_selected; i++) {
    int32_t v = unusual[i];
    if (v >= 0 && v < mesh->num_vertices && !gone[v]) {
      gone[v] = 1;
      left_v--;
    }
  }
  int32_t left_t = 0;
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    // A triangle survives only if none of its corners is removed.
    if (!gone[tr.corner0] && !gone[tr.corner1] && !gone[tr.corner2]) left_t++;
  }
  if ((int64_t)part->num_vertices + left_v >= (int64_t)mesh->max_vertices - 1) return -1;
  if ((int64_t)part->num_triangles + left_t >= (int64_t)mesh->max_triangles - 1) return -2;
  deletes_remove_vertices(mesh, gone.data());
  select_clear();
  // The base must be read after the removal and before the append. With 100 vertices and 12
  // removed it is 88, so k = 12 selects 88 .. 99. As subdivision keeps old vertices in front, a k
  // equal to the part's former vertex count selects exactly those.
  int32_t base = mesh->num_vertices;
  add_mesh_to_mesh_keep_flags(mesh, part);
  for (int32_t i = 0; i < k && i < part->num_vertices; i++) add_to_selected(base + i, 0);
  return 0;
}
