// The ordered selection of vertices of the current mesh, with a position index per
// vertex beside the list so that membership is O(1) and the order is kept.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

constexpr int32_t unusual_alloc_size = 500000;

extern int32_t* unusual;      // selected vertex indices, oldest first
extern int32_t num_selected;  // entries in use

// Allocates the list (once) and empties it.
void select_init();
// Empties the list (every entry of the position index cleared).
void select_clear();

int32_t vertex_in_selected(int32_t v);             // position, or -1
void add_to_selected(int32_t v, int toggle);
int32_t unselect_vertex(int32_t position);         // returns the new count
int triangle_in_selected(const mesh_triangle* t, int32_t* p0, int32_t* p1, int32_t* p2);
void mark_selected(int32_t mask, char op);          // op '&' or '|'
// After vertices were removed or renumbered: new_index[old] (-1 = gone); the list keeps
// its order and drops the gone ones.
void select_renumber(const int32_t* new_index, int32_t old_count);
