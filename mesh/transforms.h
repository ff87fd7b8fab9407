// Moves, rotations and scaling of the selection or of the whole mesh in the plane of
// one flat view: view 1 (u, w) = (x, y), view 2 (z, y), view 3 (x, z). Other view
// numbers change nothing, except uniform scaling. Positions only; new coordinates are
// computed from the old ones, and centroids before anything moves.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

extern float Origin[3];  // (0, 0, 0); nothing changes it

// The two coordinates of a view plane: pointers to u and w of vertex p, or false.
bool transforms_plane(int32_t view, mesh_vertex* p, float** u, float** w);

void selected_CG(const mesh_record* mesh, float out[3]);
void rotate_vertex(mesh_record* mesh, int32_t view, int32_t v, float c, float s);
void rotate_vertex_about(mesh_record* mesh, int32_t view, int32_t v, double c, double s, float cx, float cy,
                         float cz);
void scale_vertex(mesh_record* mesh, int32_t v, int32_t axis, float factor, float cx, float cy, float cz);

void move_selected(mesh_record* mesh, int32_t view, int32_t du, int32_t dw);
void move_all(mesh_record* mesh, int32_t view, int32_t du, int32_t dw);
void rotate_selected(mesh_record* mesh, int32_t view, float angle);
// By the angle whose cosine and sine are c and s, about the origin.
void rotate_selected(mesh_record* mesh, int32_t view, double c, double s);
void rotate_all(mesh_record* mesh, int32_t view, float angle);
void rotate_selected_cg(mesh_record* mesh, int32_t view, float angle);
void rotate_all_cg(mesh_record* mesh, int32_t view, float angle);
void scale_selected(mesh_record* mesh, int32_t view, float fu, float fw, int32_t uniform);
void scale_all(mesh_record* mesh, int32_t view, float fu, float fw, int32_t uniform);
