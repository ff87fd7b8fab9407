// Construction edits on a mesh and the selection: make triangle, detach, extrude,
// evert, reflect, New, and putting a divided part back in place of its original.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// A triangle of the three selected vertices in selection order, oriented by its
// neighbours (flag 1 when it is the first triangle). Its index; -1 when not exactly
// three are selected, -2 when a triangle of those corners (any order) exists.
int32_t make_triangle_of_selected(mesh_record* mesh);
// Gives every triangle that has a selected corner and an unselected one its own copy
// of each selected corner (one copy per vertex). Returns the copies made; -1 when they
// would not fit (nothing changes).
int32_t detach_selected(mesh_record* mesh);
// Copies the selected sheet with the opposite winding, walls its selected border and
// orients every piece; the copies become the selection. 0; -1 vertices, -2 triangles
// would not fit; -3 no selected border edge (or no triangles): nothing changes then.
int32_t extrude_selected(mesh_record* mesh);
// Swaps the first and third corners of every triangle whose corners are all selected.
void evert_selected(mesh_record* mesh);
// Negates coordinate axis (0 x, 1 y, 2 z) of every selected vertex.
void reflect_selected(mesh_record* mesh, int axis);
// No vertices, no triangles, the initial view; the arrays and the edge count stay.
void mesh_new_empty(mesh_record* mesh);
// The selected vertices and their triangles give way to `part` (appended) and the first
// `keep` appended vertices become the selection. 0; -1 vertices, -2 triangles would not
// fit after the removal (nothing changes).
int32_t replace_selected_by_part(mesh_record* mesh, const mesh_record* part, int32_t keep);
