// Copies of the selected part of a mesh: the selection copy (the clipboard, save of
// the selection, roughen), the part copy that other commands work on, paste and
// duplicate.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// A new mesh of the selected vertices (selection order, flags kept) and the triangles
// whose three corners are selected (in their order, corners renumbered to selection
// positions, orient 0); capacities n + 1 and t + 1. Null when nothing is selected.
mesh_record* copy_selected_to_new_mesh(const mesh_record* mesh);
// Replaces the selection by the connected part of its first entry (ascending) and
// returns a copy of it at the modeller's full capacities; null when there is no mesh,
// nothing is selected or the record cannot be had.
mesh_record* transform_connected_selection_copy(mesh_record* mesh);

// Appends the clipboard to the mesh and selects the pasted vertices in order.
// 0, or -1 (vertices) / -2 (triangles) would not fit: nothing changes.
int32_t paste_mesh_copy(mesh_record* mesh, const mesh_record* clip);
// Appends a copy of every selected vertex (flags 0) and of every triangle whose three
// corners are selected (same winding and orient) and selects the copies in order.
// 0, or -1 / -2 when they would not fit: nothing changes.
int32_t dup_selected(mesh_record* mesh);
