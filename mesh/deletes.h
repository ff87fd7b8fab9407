// Deletes of triangles and vertices of a mesh and the cleanup of loose vertices.
// Each is one pass over the arrays: the vertices and triangles that stay keep their
// relative order, corner indices and the selection are renumbered, as removing the
// elements one at a time would leave them.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// Removes every vertex v with gone[v] != 0 and every triangle that uses one, renumbers
// the corners and the selection (gone vertices leave it). Returns the vertices removed.
int32_t deletes_remove_vertices(mesh_record* mesh, const uint8_t* gone);

// The first triangle whose corners are the three selected vertices, in any order:
// removed, returns 1; none, returns 0 (nothing changes); not exactly three selected: -1.
int32_t delete_selected_triangle(mesh_record* mesh);
// Removes every triangle whose three corners are selected; returns how many.
int32_t delete_selected_triangles(mesh_record* mesh);
// Removes the selected vertices with their triangles and empties the selection.
int32_t delete_selected_vertices(mesh_record* mesh);
// Removes every vertex that no triangle uses; returns how many.
int32_t cleanup_loose_vertices(mesh_record* mesh);
