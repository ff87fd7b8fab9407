// Snap of vertex coordinates to the multiples of a step.
#pragma once
#include <cstdint>

#include "mesh/mesh.h"

// The multiple of s nearest to c; a half rounds upward, also below zero
// (-15 at step 10 gives -10). s is positive.
float nearest_snap(float c, float s);
// Snaps the ticked coordinates of every vertex, or of the selected ones in list order.
void snap_mesh(mesh_record* mesh, float step, int32_t snap_x, int32_t snap_y, int32_t snap_z,
               int32_t selected_only);
