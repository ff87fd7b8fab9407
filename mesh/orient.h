// Orientation of triangles so that neighbours run their shared sides oppositely.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

struct adj_pair_map;

void clear_all_orientflags(mesh_record* mesh);
// Orients triangle t against the first oriented neighbour on side a-b, else b-c, else
// c-a (reversing t when that neighbour runs the side the same way); 1 when found.
int try_orient_triangle_w_neighbors(mesh_record* mesh, int32_t t);
// Per side of the mesh's oriented triangles (orient non-zero): the first of them in
// index order that has it, for the appends below.
void orient_sides_build(adj_pair_map* first, const mesh_record* mesh);
// new_triangle_o through that index (the readers keep one while they append), which
// then also holds the new triangle when it was oriented; so the unoriented triangles
// on a side are never looked at again. Returns its index.
int32_t orient_append_triangle(mesh_record* mesh, int32_t a, int32_t b, int32_t c, adj_pair_map* first);
// Triangles waiting for orient_append_triangle in the order they came, their sides'
// slots in the index loading meanwhile (a reader parses the next lines while they do).
struct orient_queue {
  static constexpr int depth = 16;
  int32_t corners[depth][3];
  int first = 0, count = 0;
};
// Queues a-b-c; when the queue is full the oldest is appended first.
void orient_queue_push(mesh_record* mesh, orient_queue* q, int32_t a, int32_t b, int32_t c,
                       adj_pair_map* index);
// Appends every queued triangle, in order.
void orient_queue_flush(mesh_record* mesh, orient_queue* q, adj_pair_map* index);
// Spreads t's orientation depth first over everything reachable (explicit stack, in
// the order of the scan: side a-b, b-c, c-a; triangles in index order).
void freeagain_orient(mesh_record* mesh, int32_t t);
// Clears all flags, then orients each piece after its lowest-numbered triangle; 0.
int try_orient(mesh_record* mesh);
