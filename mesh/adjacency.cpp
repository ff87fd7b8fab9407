// Indexes over a mesh's triangles: pair hash, side lists, vertex-to-triangle lists.
#include "mesh/adjacency.h"
#include <cassert>

static uint64_t adj_key(int32_t a, int32_t b) {
  uint32_t lo = (uint32_t)(a < b ? a : b), hi = (uint32_t)(a < b ? b : a);
  return ((uint64_t)lo << 32) | hi;
}

static uint64_t adj_hash(uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  k *= 0xc4ceb9fe1a85ec53ULL;
  k ^= k >> 33;
  return k;
}

void adj_map_init(adj_pair_map* m, size_t expected) {
  size_t cap = 16;
  while (cap < expected * 2) cap <<= 1;
  m->keys.assign(cap, 0);
  m->vals.assign(cap, -1);
  m->mask = cap - 1;
  m->count = 0;
  assert((cap & m->mask) == 0);
}

static void adj_map_grow(adj_pair_map* m) {
  std::vector<uint64_t> keys;
  std::vector<int32_t> vals;
  keys.swap(m->keys);
  vals.swap(m->vals);
  size_t cap = keys.size() * 2;
  m->keys.assign(cap, 0);
  m->vals.assign(cap, -1);
  m->mask = cap - 1;
  for (size_t i = 0; i < keys.size(); i++) {
    if (vals[i] < 0) continue;
    uint64_t h = adj_hash(keys[i]) & m->mask;
    while (m->vals[h] >= 0) h = (h + 1) & m->mask;
    m->keys[h] = keys[i];
    m->vals[h] = vals[i];
  }
}

int32_t adj_map_get(const adj_pair_map* m, int32_t a, int32_t b) {
  if (m->vals.empty()) return -1;
  uint64_t k = adj_key(a, b);
  uint64_t h = adj_hash(k) & m->mask;
  while (m->vals[h] >= 0) {
    if (m->keys[h] == k) return m->vals[h];
    h = (h + 1) & m->mask;
  }
  return -1;
}

int32_t* adj_map_slot(adj_pair_map* m, int32_t a, int32_t b, int32_t fresh, int* created) {
  if (m->vals.empty()) adj_map_init(m, 16);
  if ((size_t)(m->count + 1) * 2 > m->vals.size()) adj_map_grow(m);
  assert(fresh >= 0 && (size_t)m->count < m->vals.size() / 2);
  uint64_t k = adj_key(a, b);
  uint64_t h = adj_hash(k) & m->mask;
  while (m->vals[h] >= 0) {
    if (m->keys[h] == k) {
      *created = 0;
      return &m->vals[h];
    }
    h = (h + 1) & m->mask;
  }
  m->keys[h] = k;
  m->vals[h] = fresh;
  m->count++;
  *created = 1;
  return &m->vals[h];
}

void adj_side_init(adj_side_index* s, int32_t expected_triangles) {
  size_t n = expected_triangles > 0 ? (size_t)expected_triangles : 1;
  adj_map_init(&s->map, n * 3 / 2 + 16);
  s->head.clear();
  s->tail.clear();
  s->node_tri.clear();
  s->node_next.clear();
  s->head.reserve(n * 3 / 2 + 16);
  s->tail.reserve(n * 3 / 2 + 16);
  s->node_tri.reserve(n * 3);
  s->node_next.reserve(n * 3);
}

static int32_t adj_side_put(adj_side_index* s, int32_t a, int32_t b, int32_t index) {
  int created;
  int32_t* slot = adj_map_slot(&s->map, a, b, (int32_t)s->head.size(), &created);
  int32_t list = *slot;
  int32_t node = (int32_t)s->node_tri.size();
  assert(s->head.size() == s->tail.size() && s->node_next.size() == s->node_tri.size());
  assert(created ? (size_t)list == s->head.size() : list >= 0 && (size_t)list < s->head.size());
  if (created) {
    s->head.push_back(node);
    s->tail.push_back(node);
  } else {
    int32_t last = s->tail[list];
    if (s->node_tri[last] == index) return list;  // a second side of the same pair
    s->node_next[last] = node;
    s->tail[list] = node;
  }
  s->node_tri.push_back(index);
  s->node_next.push_back(-1);
  return list;
}

void adj_side_add(adj_side_index* s, const mesh_triangle* t, int32_t index, int32_t lists[3]) {
  int32_t l0 = adj_side_put(s, t->corner0, t->corner1, index);
  int32_t l1 = adj_side_put(s, t->corner1, t->corner2, index);
  int32_t l2 = adj_side_put(s, t->corner2, t->corner0, index);
  if (lists) lists[0] = l0, lists[1] = l1, lists[2] = l2;
}

void adj_side_build(adj_side_index* s, const mesh_record* mesh) {
  adj_side_init(s, mesh->num_triangles);
  for (int32_t i = 0; i < mesh->num_triangles; i++)
    adj_side_add(s, &mesh->triangles[i], i, nullptr);
}

int32_t adj_side_first(const adj_side_index* s, int32_t a, int32_t b) {
  int32_t list = adj_map_get(&s->map, a, b);
  assert(list < (int32_t)s->head.size());
  return list < 0 ? -1 : s->head[list];
}

// Calls f(vertex, triangle) once per distinct in-range corner of each triangle, in order.
template <class F>
static void each_distinct_corner(const mesh_record* mesh, F f) {
  int32_t nv = mesh->num_vertices;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    int32_t c[3] = {t.corner0, t.corner1, t.corner2};
    for (int k = 0; k < 3; k++) {
      if (c[k] < 0 || c[k] >= nv) continue;
      if ((k >= 1 && c[k] == c[0]) || (k == 2 && c[2] == c[1])) continue;
      f(c[k], i);
    }
  }
}

void adj_vertex_build(adj_vertex_tris* a, const mesh_record* mesh) {
  int32_t nv = mesh->num_vertices;
  a->num_vertices = nv;
  a->start.assign((size_t)nv + 1, 0);
  // counts, offsets, then data
  each_distinct_corner(mesh, [&](int32_t v, int32_t) { a->start[(size_t)v + 1]++; });
  for (int32_t v = 0; v < nv; v++) a->start[(size_t)v + 1] += a->start[v];
  a->tris.assign((size_t)a->start[nv], 0);
  std::vector<int32_t> fill(a->start.begin(), a->start.end() - 1);
  each_distinct_corner(mesh, [&](int32_t v, int32_t i) { a->tris[(size_t)fill[v]++] = i; });
#ifndef NDEBUG
  for (int32_t v = 0; v < nv; v++) assert(fill[v] == a->start[(size_t)v + 1]);
#endif
}
