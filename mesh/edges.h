// Edge table, connectivity walks, orientation and normals.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

extern int32_t* connected;        // per vertex: visited / edge count of the distance walk
extern float* connection_dist;    // per vertex: path length, -1 = not visited
extern int32_t maxnedge;          // limit of the distance walk, 10 at start

int make_edge_list(mesh_record* mesh);
int32_t find_edge_in_meshedges(const mesh_record* mesh, int32_t a, int32_t b, int32_t* direction);
int find_edge_in_triangle(const mesh_triangle* t, int32_t a, int32_t b);
void clear_all_orientflags(mesh_record* mesh);
int try_orient_triangle_w_neighbors(mesh_record* mesh, int32_t t);
void freeagain_orient(mesh_record* mesh, int32_t t);
int try_orient(mesh_record* mesh);
void freeagain_connected(const mesh_record* mesh, int32_t v);
int threesupermodelsinbed(int32_t v);
void free_connected_distances();
int get_triangle_normals(const mesh_triangle* tris, float (*normals)[3], int32_t count);
