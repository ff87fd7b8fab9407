// The polygon tool's three results on a mesh: the triangulated outline with its holes,
// the surface of revolution and the double band. They read the cycles (polycycle.h) and
// replace the ordered selection with the new part.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

extern int32_t num_lathe_segments;  // copies made by the lathe, at least 3; 12 at start

// Fills cycle 0 minus the other cycles (all closed, at least 3 points each) with
// triangles: one vertex (s x, s y, 0) for every cycle point, in cycle order, all selected.
// The random order is seeded with `seed`. Nothing changes unless the whole run succeeds.
// 0 success; -1 no cycle; -2 more than 499 points (or a cycle of fewer than 3); -3 no
// triangulation (a drawing that is not simple); -4 the mesh has no room for the
// vertices, -5 none for the triangles.
int32_t triangulate_poly(mesh_record* mesh, float s, long seed);

// 0, -1 no room for the vertices ("MAX POINTS"), -2 none for the triangles ("MAX
// SHAPES"); nothing changes on a refusal.
int32_t lathe_poly(mesh_record* mesh, float s);
int32_t init_poly_pipe(mesh_record* mesh, float s);
