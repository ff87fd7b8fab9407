// Whole-mesh primitives: duplicate removal, joining, the flat 1-to-4 divide, the split
// of the triangles on one edge.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

// Removes repeated triangles (same corner triple in any order; the first of a group
// stays) and then degenerate ones (two equal corners). One pass, order kept.
void remove_duplicate_triangles(mesh_record* mesh);
// Appends a copy of src (flags 0, orient 0). Returns src's vertex count, -1 when the
// vertices would not fit, -2 the triangles; nothing changes then.
int32_t add_mesh_to_mesh(mesh_record* dest, const mesh_record* src);
// The same, the vertices keeping their flags.
int32_t add_mesh_to_mesh_keep_flags(mesh_record* dest, const mesh_record* src);
// 0, -1 triangles, -2 vertices, -3 edges, -4 no memory for the midpoint table.
int32_t divide_triangle_mesh(mesh_record* mesh);
void insert_vertex(mesh_record* mesh, int32_t a, int32_t b, float x, float y, float z);
