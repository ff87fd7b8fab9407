// Small geometry helpers on floats and on mesh vertices.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

float vdot(float ax, float ay, float az, float bx, float by, float bz);
void vcross(float ax, float ay, float az, float bx, float by, float bz, float* ox, float* oy, float* oz);
float vlength(float x, float y, float z);
void vnormalize(float* x, float* y, float* z);  // no guard: a zero vector gives NaN
float vtx2vtx_dist(const mesh_record* mesh, int32_t i, int32_t j);
void triangle_normal_V(mesh_vertex a, mesh_vertex b, mesh_vertex c, float out[3]);
// Mean of the vertex positions; (0, 0, 0) for a mesh without vertices.
void mesh_CG(const mesh_record* mesh, float out[3]);
// Bounding box started from vertex 0; all six 0 for a mesh without vertices.
void get_mesh_extent(const mesh_record* mesh, float* maxx, float* maxy, float* maxz, float* minx, float* miny,
                     float* minz);
float DistPointToSegment2d(float px, float py, float ax, float ay, float bx, float by);
