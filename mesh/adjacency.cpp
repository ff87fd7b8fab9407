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

static const adj_pair_slot adj_empty = {0, -1};

void adj_map_init(adj_pair_map* m, size_t expected) {
  size_t cap = 16;
  while (cap < expected * 2) cap <<= 1;
  m->slots.assign(cap, adj_empty);
  m->mask = cap - 1;
  m->count = 0;
  assert((cap & m->mask) == 0);
}

static void adj_map_rehash(adj_pair_map* m, size_t cap) {
  std::vector<adj_pair_slot> old;
  old.swap(m->slots);
  m->slots.assign(cap, adj_empty);
  m->mask = cap - 1;
  for (const adj_pair_slot& s : old) {
    if (s.val < 0) continue;
    uint64_t h = adj_hash(s.key) & m->mask;
    while (m->slots[h].val >= 0) h = (h + 1) & m->mask;
    m->slots[h] = s;
  }
}

static void adj_map_grow(adj_pair_map* m) { adj_map_rehash(m, m->slots.size() * 2); }

void adj_map_reserve(adj_pair_map* m, size_t expected) {
  size_t cap = m->slots.empty() ? 16 : m->slots.size();
  while (cap < expected * 2) cap <<= 1;
  if (cap > m->slots.size()) adj_map_rehash(m, cap);
}

void adj_map_prefetch(const adj_pair_map* m, int32_t a, int32_t b) {
  if (m->slots.empty()) return;
  __builtin_prefetch(&m->slots[adj_hash(adj_key(a, b)) & m->mask]);
}

int32_t adj_map_get(const adj_pair_map* m, int32_t a, int32_t b) {
  if (m->slots.empty()) return -1;
  uint64_t k = adj_key(a, b);
  uint64_t h = adj_hash(k) & m->mask;
  while (m->slots[h].val >= 0) {
    if (m->slots[h].key == k) return m->slots[h].val;
    h = (h + 1) & m->mask;
  }
  return -1;
}

int32_t* adj_map_slot(adj_pair_map* m, int32_t a, int32_t b, int32_t fresh, int* created) {
  if (m->slots.empty()) adj_map_init(m, 16);
  if ((size_t)(m->count + 1) * 2 > m->slots.size()) adj_map_grow(m);
  assert(fresh >= 0 && (size_t)m->count < m->slots.size() / 2);
  uint64_t k = adj_key(a, b);
  uint64_t h = adj_hash(k) & m->mask;
  while (m->slots[h].val >= 0) {
    if (m->slots[h].key == k) {
      *created = 0;
      return &m->slots[h].val;
    }
    h = (h + 1) & m->mask;
  }
  m->slots[h].key = k;
  m->slots[h].val = fresh;
  m->count++;
  *created = 1;
  return &m->slots[h].val;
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
