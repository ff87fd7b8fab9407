// Indexes over a mesh's triangles that the walks and the bulk operations share:
// a hash of unordered vertex pairs and vertex-to-triangle lists.
// Every list is in ascending triangle order, so walks on them visit as a scan would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "mesh/mesh.h"

// Unordered vertex pair -> non-negative int32 value (open addressing).
struct adj_pair_map {
  std::vector<uint64_t> keys;
  std::vector<int32_t> vals;  // -1 = empty slot
  uint64_t mask = 0;
  int32_t count = 0;
};
void adj_map_init(adj_pair_map* m, size_t expected);
// Room for `expected` pairs without growing (the pairs kept).
void adj_map_reserve(adj_pair_map* m, size_t expected);
int32_t adj_map_get(const adj_pair_map* m, int32_t a, int32_t b);  // -1 when absent
// Starts loading the pair's first slot, for a get or a slot soon after.
void adj_map_prefetch(const adj_pair_map* m, int32_t a, int32_t b);
// The value slot of the pair, inserted with value `fresh` when absent (*created = 1).
int32_t* adj_map_slot(adj_pair_map* m, int32_t a, int32_t b, int32_t fresh, int* created);

// Per vertex: the triangles that have it as a corner, ascending, each once.
struct adj_vertex_tris {
  int32_t num_vertices = 0;
  std::vector<int32_t> start;  // num_vertices + 1 offsets
  std::vector<int32_t> tris;
};
void adj_vertex_build(adj_vertex_tris* a, const mesh_record* mesh);
