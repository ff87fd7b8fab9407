// Smooth subdivision: every triangle split in four, the vertices moved toward a smooth
// surface with the weight s (1 = Loop's rule, 0 = the flat split with midpoints).
// Marked vertices (flags bit 0) stay where they are.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

// 1 done (edge table rebuilt); 2 done with the new edge table cut short; 0 the edge table
// cannot be built, or an edge has three or more triangles and force is 0; -1 4T too many
// triangles, -2 V + E too many vertices, -3 3T + 2E too many edges; -4 no memory for the
// work tables. The orientation (and from 0 on the edge table) are changed also when
// nothing is done.
int32_t SmoothSubdivide(mesh_record* mesh, float s, int32_t average_marked, int32_t force);

// Puts a subdivided part back into the mesh in place of the selected vertices (the part
// it was copied from): first checks that it fits once those are gone (-1 vertices,
// -2 triangles: nothing changes), then removes them with their triangles, appends the
// part with its flags and selects its first k vertices in order. 0 when done.
int32_t subdivide_replace_selected(mesh_record* mesh, const mesh_record* part, int32_t k);
