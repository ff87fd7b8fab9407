// Indexes over a mesh's triangles: pair hash, vertex-to-triangle lists.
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

static void adj_map_rehash(adj_pair_map* m, size_t cap) {
  std::vector<uint64_t> keys;
  std::vector<int32_t> vals;
  keys.swap(m->keys);
  vals.swap(m->vals);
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

static void adj_map_grow(adj_pair_map* m) { adj_map_rehash(m, m->vals.size() * 2); }

void adj_map_reserve(adj_pair_map* m, size_t expected) {
  size_t cap = m->vals.empty() ? 16 : m->vals.size();
  while (cap < expected * 2) cap <<= 1;
  if (cap > m->vals.size()) adj_map_rehash(m, cap);
}

void adj_map_prefetch(const adj_pair_map* m, int32_t a, int32_t b) {
  if (m->vals.empty()) return;
  uint64_t h = adj_hash(adj_key(a, b)) & m->mask;
  __builtin_prefetch(&m->vals[h]);
  __builtin_prefetch(&m->keys[h]);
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
