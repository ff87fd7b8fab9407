// One step of the soft pulls and of the push in a flat view's plane.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

extern float pull_a;           // fall-off rate of the pulls, 0.0001 at start
extern int32_t moving_vertex;  // the grabbed vertex of a pull drag, -1 otherwise

// The step (du, dw) of a view on the model axes: view 1 (du, dw, 0), view 2 (0, dw, du),
// view 3 (du, 0, dw). False for other views.
bool pull_step_vector(int32_t view, int32_t du, int32_t dw, float s[3]);
// Moves vertex g by (du, dw) in the view's plane.
void pull_move_grabbed(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw);
// Moves the other vertices (all, or the selected ones) by e^(-a |M - X|^2) times the
// step, M being g's position after its own move.
void pull_by_distance(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw, float a,
                      int32_t selected_only);
// Moves the other vertices with dist >= 0 by e^(-100 a dist) times the step.
void pull_by_edges(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw, float a,
                   const float* dist, int32_t selected_only);
// The selected variant from moving_vertex with the walk's distances.
void pull_selected_by_edges(mesh_record* mesh, int32_t view, int32_t du, int32_t dw);
// Pushes the vertices away from q by the repulsive-point rule.
void push_step(mesh_record* mesh, const float q[3], float c, float a, float b, int32_t selected_only);
