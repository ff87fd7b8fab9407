// Deformations by a formula: repulsive point, roughen, wave, ripples, twist and bend.
// Each moves every vertex, or only the selected ones in list order; triangles, marks
// and the selection stay. Positions use the stored y (growing downward).
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// X -> X + c (X - P) e^(-a |X - P|^b); a vertex at P stays.
void around_point_mesh(mesh_record* mesh, const float p[3], float c, float a, float b, int32_t selected_only);
// Moves each unmarked vertex along its mean normal by a random amount scaled by the
// square root of its triangles' area. seed -1 seeds the generator with the time.
// Returns 1, or 0 when its work tables cannot be had (nothing moves).
int32_t perturb_mesh(mesh_record* mesh, float amount, int32_t seed);
// The same on the selected part alone (its triangles those with three selected
// corners): 0 when nothing is selected or the copy cannot be had, else 1.
int32_t perturb_selected(mesh_record* mesh, float amount, int32_t seed);
// x and z scaled by 1 + scale sin(2 pi freq y + phase).
void wave_mesh(mesh_record* mesh, float scale, float freq, float phase, int32_t selected_only);
// Waves along the axis. Returns 0 (nothing changes) when the axis is zero, else 1.
int32_t ripple_mesh(mesh_record* mesh, float scale, const float axis[3], float freq, float phase,
                    int32_t selected_only);
// Twist by t degrees per unit about the centre: by the three angles t d when not about
// the axis (or the axis is zero), else about the axis by t (A . d). Returns 0 (nothing
// changes) when t is 0, else 1.
int32_t twist_mesh(mesh_record* mesh, float t, const float centre[3], const float axis[3], int32_t about_axis,
                   int32_t selected_only);
// Checks the bend's points and direction: 0 when the direction or P2 - P1 is zero (no
// change), or when they are parallel (the direction has then been made unit length);
// else 1 with the direction made unit length, the normal N and the length L.
int32_t bend_prepare(const float p1[3], const float p2[3], float direction[3], float n[3], float* length);
// Bends about P1 with the normal and length from bend_prepare.
void bend_mesh(mesh_record* mesh, float angle, const float p1[3], const float n[3], float length,
               int32_t selected_only);
// Degrees as the library's angle units (256 = one turn).
float deform_units(float degrees);
