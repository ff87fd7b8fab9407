// Melds: joining one vertex into another, the selection into its first entry, and
// vertices that lie within a tolerance of each other.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// Joins vertex gone into vertex keep: corners of gone become keep, gone is removed and
// the indices above it drop by one, then duplicate and degenerate triangles go. When
// gone was selected it leaves the selection and keep is made selected. keep == gone,
// or an index outside the mesh, changes nothing. Returns 1 when it melded, else 0.
int32_t meld_vertex_pair(mesh_record* mesh, int32_t keep, int32_t gone);

// Melds every selected vertex into selection entry 0, which survives at the mean of
// their positions and is left as the only selected vertex. Fewer than two selected:
// nothing, returns 0; else 1.
int32_t meld_selected(mesh_record* mesh);

// 1 when the two vertices lie within eps: the squared distance, summed in floats, is at
// most eps * eps as a float.
int meld_coincident_p(const mesh_record* mesh, int32_t a, int32_t b, float eps);
// 1 when some triangle has both vertices as corners.
int meld_share_triangle_p(const mesh_record* mesh, int32_t a, int32_t b);

// Polled once per outer index of the coincident melds; non-zero stops the meld (the
// melds done so far stay). May be null.
typedef int (*meld_stop_fn)();

// For each vertex i in index order, every later vertex coincident with it that shares
// no triangle with it is melded into it. Returns 1.
int meld_all_coincident_vertices(mesh_record* mesh, float eps, meld_stop_fn stop);
// For each selection position in turn, every vertex coincident with that entry's vertex
// that shares no triangle with it is melded into it. Returns 1.
int meld_selected_coincident_vertices(mesh_record* mesh, float eps, meld_stop_fn stop);
