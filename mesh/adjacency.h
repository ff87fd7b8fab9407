// Indexes over a mesh's triangles that the walks and the bulk operations share:
// a hash of unordered vertex pairs, per-side triangle lists and vertex-to-triangle lists.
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
int32_t adj_map_get(const adj_pair_map* m, int32_t a, int32_t b);  // -1 when absent
// The value slot of the pair, inserted with value `fresh` when absent (*created = 1).
int32_t* adj_map_slot(adj_pair_map* m, int32_t a, int32_t b, int32_t fresh, int* created);

// Per unordered side: the triangles that have it, ascending, each once. Triangles are
// added in increasing index order.
struct adj_side_index {
  adj_pair_map map;            // pair -> list number
  std::vector<int32_t> head;   // per list: first node
  std::vector<int32_t> tail;   // per list: last node
  std::vector<int32_t> node_tri;
  std::vector<int32_t> node_next;  // -1 = end
};
void adj_side_init(adj_side_index* s, int32_t expected_triangles);
// Adds the triangle's sides; lists (when given) gets the list number of each side,
// corner0-1, 1-2, 2-0.
void adj_side_add(adj_side_index* s, const mesh_triangle* t, int32_t index, int32_t lists[3]);
void adj_side_build(adj_side_index* s, const mesh_record* mesh);
int32_t adj_side_first(const adj_side_index* s, int32_t a, int32_t b);  // node or -1

// Per vertex: the triangles that have it as a corner, ascending, each once.
struct adj_vertex_tris {
  int32_t num_vertices = 0;
  std::vector<int32_t> start;  // num_vertices + 1 offsets
  std::vector<int32_t> tris;
};
void adj_vertex_build(adj_vertex_tris* a, const mesh_record* mesh);
