// The mesh functions the modeller uses on its current mesh (ananow): each is the mesh/
// function of the same name, given the current record.
#pragma once
#include <cstdint>
#include "mesh/current.h"

int mouse_in_this_vertex_p(int32_t view, int32_t vertex, int32_t dx, int32_t dy);
int32_t mouse_in_vertex_number(int32_t view, int32_t dx, int32_t dy);
int select_mouse_vertex_selection(int32_t view, int32_t dx, int32_t dy);
int unselect_mouse_vertex_selection(int32_t view, int32_t dx, int32_t dy);
void mouse_delete(int32_t view, int32_t dx, int32_t dy);
void move_vertex(int32_t view, int32_t vertex, float du, float dw);
void mouse_createvertex(int32_t view, int32_t dx, int32_t dy, int add);
int mouse_nearest_edge(int32_t view, int32_t dx, int32_t dy, int32_t* a, int32_t* b);
void mouse_insertvertex(int32_t view, int32_t dx, int32_t dy);
void mark_selected(int32_t mask, char op);
// These two and threesupermodelsinbed make the current mesh first when there is none.
int32_t select_connected_component(int32_t v);
int32_t unselect_connected_component(int32_t v);
mesh_record* transform_connected_selection_copy();
int threesupermodelsinbed(int32_t v);
int freeagain_edge_dist_from(int32_t v, float dist, int32_t nedges);
void pull_selected_by_edges(int32_t view, int32_t du, int32_t dw);
