// Picking and the single-click edits of the flat views on a mesh. View 1
// shows (u, w) = (x, y), view 2 (z, y), view 3 (x, z); (dx, dy) is the pointer's
// offset from the view centre in model units.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// Pointers to u, w and the dropped coordinate of vertex p in the view; false for
// other view numbers.
bool picking_plane(int32_t view, mesh_vertex* p, float** u, float** w, float** third);
// 1 when (dx - u - 1)^2 + (dy - w - 1)^2 < 10 (positions that are not finite never are).
int mouse_in_this_vertex_p(const mesh_record* mesh, int32_t view, int32_t vertex, int32_t dx, int32_t dy);
int32_t mouse_in_vertex_number(const mesh_record* mesh, int32_t view, int32_t dx,
                               int32_t dy);  // lowest, or -1
// Toggles every vertex under the pointer, ascending; 1 when any.
int select_mouse_vertex_selection(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy);
// Removes the first selection entry under the pointer; 1 when one was.
int unselect_mouse_vertex_selection(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy);
// Deletes the first vertex under the pointer with its triangles; the selection follows.
void mouse_delete(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy);
void move_vertex(mesh_record* mesh, int32_t view, int32_t vertex, float du, float dw);
// A vertex at (dx, dy), its third coordinate from the last selected vertex (else 0);
// without add the selection is emptied first; then the new vertex is selected.
void mouse_createvertex(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy, int add);
// The edge nearest to (dx, dy) in the view's plane, the earliest among equals; a and b
// unchanged without triangles. Returns 0.
int mouse_nearest_edge(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy, int32_t* a, int32_t* b);
// A vertex at (dx, dy) on the nearest edge (third coordinate the mean of its ends),
// splitting the triangles on it; nothing without triangles.
void mouse_insertvertex(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy);
