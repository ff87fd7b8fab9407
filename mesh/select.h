// The ordered selection of vertices of the mesh being edited, with a position index per
// vertex beside the list so that membership is O(1) and the order is kept.
// Write the list through these operations; code that stores entries of `unusual`
// itself calls select_reindex afterwards (setting num_selected lower needs nothing).
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

constexpr int32_t unusual_alloc_size = 500000;

extern int32_t* unusual;      // selected vertex indices, oldest first
extern int32_t num_selected;  // entries in use

// Allocates the list (once) and empties it; no memory: the fatal report
// "YOUR PC MUST HAVE MORE FREE RAM!!!".
void select_init();
// Empties the list.
void select_clear();
// Rebuilds the position index from unusual[0 .. num_selected - 1].
void select_reindex();

int32_t vertex_in_selected(int32_t v);  // position, or -1
void add_to_selected(int32_t v, int toggle);
int32_t unselect_vertex(int32_t position);  // returns the new count
int triangle_in_selected(const mesh_triangle* t, int32_t* p0, int32_t* p1, int32_t* p2);
void mark_selected(mesh_record* mesh, int32_t mask, char op);  // op '&' or '|'
// After vertices were removed or renumbered: new_index[old] (-1 = gone); the list keeps
// its order and drops the gone ones.
void select_renumber(const int32_t* new_index, int32_t old_count);

// Whole-selection operations on a mesh (the modeller's commands add the refreshes).
void select_all_vertices(const mesh_record* mesh);        // 0 .. num_vertices - 1 ascending
void select_invert(const mesh_record* mesh);              // the others, ascending
void select_step(const mesh_record* mesh, int backward);  // Tab (+1) / Shift-Tab (-1)
// Removes every listed vertex whose flag in `gone` (one per vertex) is non-zero; the
// others keep their order.
void select_remove_flagged(const int32_t* gone, int32_t count);
// The piece of the current mesh that triangles join to v: added in ascending order, or
// removed from the list. 0, or -1 when the scratch array cannot be had (no change).
int32_t select_connected_component(const mesh_record* mesh, int32_t v);
int32_t unselect_connected_component(const mesh_record* mesh, int32_t v);
// Rectangle rule: view 1 tests (x, y), view 2 (z, y), view 3 (x, z) against the bounds
// lo <= value <= hi on each axis (bounds in model units, either order); the vertices
// inside are added (select non-zero) or removed, in ascending index order.
void select_rectangle(const mesh_record* mesh, int view, float u0, float w0, float u1, float w1, int select);
