// The connected walk and the edge-distance walk (explicit stacks, visiting in the order
// of a scan of the triangles in index order).
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

extern int32_t* connected;        // per vertex: visited / edge count of the distance walk
extern float* connection_dist;    // per vertex: path length, -1 = not visited
extern int32_t maxnedge;          // limit of the distance walk, 10 at start

// Marks with 1 in `connected` (allocated by the caller, one entry per vertex) every
// vertex that a chain of triangles joins to v or to a vertex already marked 1.
void freeagain_connected(const mesh_record* mesh, int32_t v);
// Fills connection_dist and connected (made here, num_vertices entries of the current
// mesh, made first when there is none) with edge-path distances from v; 0, or -1 when
// they cannot be had.
int threesupermodelsinbed(int32_t v);
// One step of the distance walk on the current mesh; 1 when it stopped at once.
int freeagain_edge_dist_from(int32_t v, float dist, int32_t nedges);
void free_connected_distances();
