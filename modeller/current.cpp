// The mesh functions on the current mesh.
#include "modeller/current.h"
#include "mesh/copies.h"
#include "mesh/picking.h"
#include "mesh/pull.h"
#include "mesh/select.h"
#include "mesh/walks.h"

// Supplies the current mesh to mesh functions that take a record as their first argument, so
// dialog code need not pass it. Each wrapper shares its name with its target and differs by that
// one extra argument; overload resolution picks the longer form, so the calls do not recurse.
// Dropping the mesh argument from a body would make the wrapper call itself. Most wrappers hand
// over ananow as it stands, even when it is null.
int mouse_in_this_vertex_p(int32_t view, int32_t vertex, int32_t dx, int32_t dy) {
  return mouse_in_this_vertex_p(ananow, view, vertex, dx, dy);
}
int32_t mouse_in_vertex_number(int32_t view, int32_t dx, int32_t dy) {
  return mouse_in_vertex_number(ananow, view, dx, dy);
}
int select_mouse_vertex_selection(int32_t view, int32_t dx, int32_t dy) {
  return select_mouse_vertex_selection(ananow, view, dx, dy);
}
int unselect_mouse_vertex_selection(int32_t view, int32_t dx, int32_t dy) {
  return unselect_mouse_vertex_selection(ananow, view, dx, dy);
}
void mouse_delete(int32_t view, int32_t dx, int32_t dy) { mouse_delete(ananow, view, dx, dy); }
void move_vertex(int32_t view, int32_t vertex, float du, float dw) {
  move_vertex(ananow, view, vertex, du, dw);
}
void mouse_createvertex(int32_t view, int32_t dx, int32_t dy, int add) {
  mouse_createvertex(ananow, view, dx, dy, add);
}
int mouse_nearest_edge(int32_t view, int32_t dx, int32_t dy, int32_t* a, int32_t* b) {
  return mouse_nearest_edge(ananow, view, dx, dy, a, b);
}
void mouse_insertvertex(int32_t view, int32_t dx, int32_t dy) { mouse_insertvertex(ananow, view, dx, dy); }
void mark_selected(int32_t mask, char op) { mark_selected(ananow, mask, op); }

// Goes through mesh_ensure_current instead of reading ananow, so the component walk gets a record
// even if no mesh existed before the call.
int32_t select_connected_component(int32_t v) { return select_connected_component(mesh_ensure_current(), v); }
int32_t unselect_connected_component(int32_t v) {
  return unselect_connected_component(mesh_ensure_current(), v);
}
mesh_record* transform_connected_selection_copy() { return transform_connected_selection_copy(ananow); }
int threesupermodelsinbed(int32_t v) { return threesupermodelsinbed(mesh_ensure_current(), v); }
// Unlike the wrapper above it, this one does not create a mesh: ananow is passed on unchanged.
int freeagain_edge_dist_from(int32_t v, float dist, int32_t nedges) {
  return freeagain_edge_dist_from(ananow, v, dist, nedges);
}
void pull_selected_by_edges(int32_t view, int32_t du, int32_t dw) {
  pull_selected_by_edges(ananow, view, du, dw);
}
