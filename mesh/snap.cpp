#include "mesh/snap.h"

#include <cmath>

#include "mesh/select.h"

float nearest_snap(float c, float s) {
  long double t = (long double)c * (1.0L / (long double)s);
  // floor without switching the FPU's rounding mode: the control word loads of
  // floorl are slow and made this loop's speed depend on where the linker put it
  long double r = std::rint(t);
  long double f = r > t ? r - 1 : r;
  if (t - f >= 0.5L) return (float)((f + 1) * s);
  return (float)(f * s);
}

static void snap_vertex(mesh_vertex* p, float step, int32_t sx, int32_t sy, int32_t sz) {
  if (sx) p->x = nearest_snap(p->x, step);
  if (sy) p->y = nearest_snap(p->y, step);
  if (sz) p->z = nearest_snap(p->z, step);
}

void snap_mesh(mesh_record* mesh, float step, int32_t snap_x, int32_t snap_y, int32_t snap_z,
               int32_t selected_only) {
  if (selected_only) {
    for (int32_t p = 0; p < num_selected; p++)
      snap_vertex(&mesh->vertices[unusual[p]], step, snap_x, snap_y, snap_z);
    return;
  }
  for (int32_t i = 0; i < mesh->num_vertices; i++)
    snap_vertex(&mesh->vertices[i], step, snap_x, snap_y, snap_z);
}
