// Whole-mesh primitives: duplicate removal, joining, the flat divide, the edge split.
#include "mesh/meshops.h"
#include <cstdlib>
#include <new>
#include <vector>
#include "mesh/adjacency.h"
#include "mesh/edges.h"

// Works on whole meshes in place: filters repeated and degenerate triangles, appends one mesh to
// another, divides each triangle into four, and splits the triangles on one edge. The append and
// the divide test capacity before they add elements, so their inner loops write without checks and
// a refusal adds nothing. The edge split instead relies on new_vertex and new_triangle, which end
// the program when an array is full.
static void meshops_sorted(const mesh_triangle& t, int32_t out[3]) {
  int32_t a = t.corner0, b = t.corner1, c = t.corner2, s;
  if (a > b) s = a, a = b, b = s;
  if (b > c) s = b, b = c, c = s;
  if (a > b) s = a, a = b, b = s;
  out[0] = a;
  out[1] = b;
  out[2] = c;
}

// Expects sorted corners, so that every ordering of a triple gives the same hash. Equal hashes are
// harmless, as the caller compares the corners themselves.
static uint64_t meshops_hash3(const int32_t k[3]) {
  uint64_t h = (uint32_t)k[0] * 0x9e3779b97f4a7c15ULL;
  h ^= (uint32_t)k[1] + 0x7f4a7c159e3779b9ULL + (h << 6) + (h >> 2);
  h ^= (uint32_t)k[2] + 0x94d049bb133111ebULL + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 29;
  return h;
}

void remove_duplicate_triangles(mesh_record* mesh) {
  // The duplicate pass keeps the first triangle of each corner triple and the degenerate
  // pass drops every triangle with two equal corners: together one filter in order.
  int32_t n = mesh->num_triangles;
  if (n <= 0) return;
  // A power of two lets a mask replace the modulo, and at least twice n keeps half the slots
  // empty, so every probe ends. For n = 10 the size goes from 16 to 32.
  size_t cap = 16;
  while (cap < (size_t)n * 2) cap <<= 1;
  std::vector<int32_t> table(cap, -1);  // kept triangles by sorted corners
  int32_t kept = 0;
  for (int32_t i = 0; i < n; i++) {
    mesh_triangle t = mesh->triangles[i];
    int32_t k[3];
    meshops_sorted(t, k);
    // With sorted corners, equal ones are adjacent, so two tests cover all three pairs.
    if (k[0] == k[1] || k[1] == k[2]) continue;
    size_t h = meshops_hash3(k) & (cap - 1);
    bool seen = false;
    while (table[h] >= 0) {
      int32_t o[3];
      // Table entries index the already packed part of the array, whose triangles no longer move.
      meshops_sorted(mesh->triangles[table[h]], o);
      if (o[0] == k[0] && o[1] == k[1] && o[2] == k[2]) {
        seen = true;
        break;
      }
      h = (h + 1) & (cap - 1);
    }
    if (seen) continue;
    // The unsorted copy is stored, so the survivor keeps its winding and orient.
    mesh->triangles[kept] = t;
    table[h] = kept;
    kept++;
  }
  mesh->num_triangles = kept;
}

static int32_t meshops_append(mesh_record* dest, const mesh_record* src, bool keep_flags) {
  int32_t sv = src->num_vertices, st = src->num_triangles;
  // Summed in 64 bits so that large counts cannot overflow. With max_vertices 10 and 4 vertices
  // present, 4 more fit but 5 are refused.
  if ((int64_t)sv + dest->num_vertices >= (int64_t)dest->max_vertices - 1) return -1;
  if ((int64_t)st + dest->num_triangles >= (int64_t)dest->max_triangles - 1) return -2;
  // Taken before the copy moves num_vertices; source corner 2 appended after 4 vertices becomes
  // corner 6.
  int32_t base = dest->num_vertices;
  for (int32_t i = 0; i < sv; i++) {
    mesh_vertex p = src->vertices[i];
    if (!keep_flags) p.flags = 0;
    dest->vertices[dest->num_vertices++] = p;
  }
  for (int32_t i = 0; i < st; i++) {
    mesh_triangle t = src->triangles[i];
    mesh_triangle& d = dest->triangles[dest->num_triangles++];
    d.vtx = dest->vertices;
    d.corner0 = t.corner0 + base;
    d.corner1 = t.corner1 + base;
    d.corner2 = t.corner2 + base;
    d.orient = 0;
  }
  return sv;
}

int32_t add_mesh_to_mesh(mesh_record* dest, const mesh_record* src) {
  return meshops_append(dest, src, false);
}

int32_t add_mesh_to_mesh_keep_flags(mesh_record* dest, const mesh_record* src) {
  return meshops_append(dest, src, true);
}

// Midpoint of a-b: from the table, or a new vertex entered in it.
static int32_t meshops_midpoint(mesh_record* mesh, adj_pair_map* table, int32_t a, int32_t b) {
  int created;
  // The current vertex count is offered as the value for a new entry, being the index the midpoint
  // takes when it is appended just below.
  int32_t* slot = adj_map_slot(table, a, b, mesh->num_vertices, &created);
  if (created) {
    const mesh_vertex& p = mesh->vertices[a];
    const mesh_vertex& q = mesh->vertices[b];
    mesh_vertex& m = mesh->vertices[mesh->num_vertices++];
    m.x = (p.x + q.x) / 2.0f;
    m.y = (p.y + q.y) / 2.0f;
    m.z = (p.z + q.z) / 2.0f;
    m.flags = 0;
  }
  return *slot;
}

// Has no capacity test; divide_triangle_mesh proves room for all triangles beforehand.
static void meshops_put(mesh_record* mesh, int32_t a, int32_t b, int32_t c, int32_t orient) {
  mesh_triangle& t = mesh->triangles[mesh->num_triangles++];
  t.vtx = mesh->vertices;
  t.corner0 = a;
  t.corner1 = b;
  t.corner2 = c;
  t.orient = orient;
}

int32_t divide_triangle_mesh(mesh_record* mesh) {
  // T is fixed here so that the loop stops before the corner triangles it appends, which would
  // otherwise be divided again.
  int32_t T = mesh->num_triangles, V = mesh->num_vertices;
  // Preconditions: edge table and the whole need
  if (make_edge_list(mesh) == -1) return -3;
  int32_t E = mesh->num_edges;
  // Each edge splits in two and each triangle gains three inner edges. Two triangles sharing an
  // edge have T = 2 and E = 5, so 16 edges are needed, along with 5 new vertices and 8 triangles
  // in total.
  if (3 * (int64_t)T + 2 * (int64_t)E >= (int64_t)mesh->max_edges - 1) return -3;
  if ((int64_t)V + E >= (int64_t)mesh->max_vertices - 1) return -2;
  if (4 * (int64_t)T >= (int64_t)mesh->max_triangles - 1) return -1;
  adj_pair_map table;  // sized for every edge, so it never grows
  try {
    adj_map_init(&table, (size_t)E + 16);
  } catch (const std::bad_alloc&) { return -4; }
  // Each triangle becomes its middle one and appends its three corner triangles
  for (int32_t i = 0; i < T; i++) {
    mesh_triangle& t = mesh->triangles[i];
    // The old corners are saved because the triangle's own slot is overwritten by the middle one
    // before the corner triangles are built.
    int32_t a = t.corner0, b = t.corner1, c = t.corner2;
    int32_t mab = meshops_midpoint(mesh, &table, a, b);
    int32_t mbc = meshops_midpoint(mesh, &table, b, c);
    int32_t mca = meshops_midpoint(mesh, &table, c, a);
    t.corner0 = mab;
    t.corner1 = mbc;
    t.corner2 = mca;
    // All four pieces run their corners in the parent's direction, so the winding is kept.
    meshops_put(mesh, a, mab, mca, 2);
    meshops_put(mesh, mab, b, mbc, 2);
    meshops_put(mesh, mbc, c, mca, 2);
  }
  return 0;
}

void insert_vertex(mesh_record* mesh, int32_t a, int32_t b, float x, float y, float z) {
  // The vertex is added even when no triangle has the edge a-b.
  int32_t n = new_vertex(mesh, x, y, z, 0);
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    mesh_triangle* t = &mesh->triangles[i];
    int32_t c0 = t->corner0, c1 = t->corner1, c2 = t->corner2;
    int32_t p, q, c;
    // p to q is the edge in the triangle's own direction and c the corner opposite. For a = 7, b =
    // 5 and triangle (5, 7, 9), the result is (5, n, 9) and (7, 9, n), both wound as before.
    if ((c0 == a && c1 == b) || (c0 == b && c1 == a)) p = c0, q = c1, c = c2;
    else if ((c1 == a && c2 == b) || (c1 == b && c2 == a)) p = c1, q = c2, c = c0;
    else if ((c2 == a && c0 == b) || (c2 == b && c0 == a)) p = c2, q = c0, c = c1;
    else continue;
    t->corner0 = p;
    t->corner1 = n;
    t->corner2 = c;
    // The loop also reaches the appended triangles, but with distinct corners they hold only one
    // of a and b, so they are not split again.
    new_triangle(mesh, q, c, n, 0);
  }
}
