// The connected walk and the edge-distance walk.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

extern int32_t* connected;      // per vertex: visited / edge count of the distance walk
extern float* connection_dist;  // per vertex: path length, -1 = not visited
extern int32_t maxnedge;        // limit of the distance walk, 10 at start

// Marks with 1 in `connected` (allocated by the caller, one entry per vertex) every
// vertex that a chain of triangles joins to v or to a vertex already marked 1.
void freeagain_connected(const mesh_record* mesh, int32_t v);
// Fills connection_dist and connected (made here, num_vertices entries of the mesh)
// with edge-path distances from v; 0, or -1 when they cannot be had.
int threesupermodelsinbed(const mesh_record* mesh, int32_t v);
// Shortest paths along triangle sides from v, which starts with length dist and count
// nedges: every vertex that a path of fewer than limit edges in all reaches gets in cd
// the least length of such a path (float sums from v outward) and in cn the fewest
// edges of a path of that length, where that is less than what cd holds already (-1:
// nothing). By rounds, one edge further each, until nothing improves. 1 when it stopped
// at once (nedges >= limit, v out of range, or cd[v] no greater than dist), else 0.
int walks_edge_distances(const mesh_record* mesh, int32_t v, float dist, int32_t nedges, int32_t limit,
                         float* cd, int32_t* cn);
// The same with maxnedge, connection_dist and connected.
int freeagain_edge_dist_from(const mesh_record* mesh, int32_t v, float dist, int32_t nedges);
void free_connected_distances();
