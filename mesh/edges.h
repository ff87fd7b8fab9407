// Edge table and face normals; the orientation and the walks are declared in
// orient.h and walks.h, included here.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

// Rebuilds the edge table in first-appearance order (sides corner0-1, 1-2, 2-0 of each
// triangle in index order); end0 -> end1 as tri0 runs it, tri1 the last further
// triangle. 1 when no edge has three or more triangles, 0 when one has, -1 when the
// table became full (what was built stays).
int make_edge_list(mesh_record* mesh);
// First edge joining a and b: its index, *direction 1 (a -> b) or -1; -1 and 0 if none.
int32_t find_edge_in_meshedges(const mesh_record* mesh, int32_t a, int32_t b, int32_t* direction);
// 1 when the triangle runs a -> b, -1 when b -> a, 0 when a-b is not a side.
int find_edge_in_triangle(const mesh_triangle* t, int32_t a, int32_t b);
// Unit normals (b - a) x (c - a) from each triangle's own vertex array; returns 1.
int get_triangle_normals(const mesh_triangle* tris, float (*normals)[3], int32_t count);

#include "mesh/orient.h"
#include "mesh/walks.h"
