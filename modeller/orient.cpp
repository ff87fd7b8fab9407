// The try Orient command.
#include "modeller/orient.h"
#include "mesh/edges.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/refresh.h"

int do_try_orient() {
  mesh_record* m = mesh_ensure_current();
  waiting_call();
  // The waiting calls bracket the orientation; afterwards only the 3D view and panel are redrawn.
  try_orient(m);
  waiting_done();
  refresh_3d_panel();
  return 0;
}
