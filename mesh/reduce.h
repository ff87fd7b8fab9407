// Progressive mesh reduction: one edge collapse per call, by Melax's cost (edge length
// times a curvature term from the triangle normals). Every call rebuilds its tables.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

// A list of indices with nodes taken from a pool; count counts every append.
struct index_list {
  int32_t count;
  int32_t first;  // node in the pool, -1 for none
  int32_t last;
};
struct index_node {
  int32_t next;  // -1 at the end
  int32_t index;
};

// Collapses the cheapest edge of the mesh: removes one vertex (a vertex without
// triangles first, lowest index), renumbers the corners and removes the triangles made
// degenerate or repeated. 1 after the collapse, or when there is nothing to collapse
// (no vertex; a chosen vertex with no valid target is left alone); -1 when the tables
// cannot be had (the mesh is unchanged).
int32_t ProgressiveMesh(mesh_record* mesh);

// Steps before the choice, for inspection: per vertex its cheapest target (-1 for
// none), that cost (-0.01 for a vertex without triangles) and the boundary mark.
// 1, or -1 when the tables cannot be had.
int32_t reduce_costs(const mesh_record* mesh, int32_t* compress, float* objdist, int32_t* boundary);
// The cost of moving u onto v, as the costs above weigh it.
float reduce_edge_cost(const mesh_record* mesh, int32_t u, int32_t v);

// The cost table of the last call, for inspection: the vertex chosen, the one removed
// (-1 when none) and the one kept (-1 when the vertex was simply deleted).
struct reduce_choice {
  int32_t chosen;
  int32_t removed;
  int32_t kept;
};
extern reduce_choice reduce_last_choice;
