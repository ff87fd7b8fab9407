// The try Orient command.
#include "modeller/orientation.h"
#include "mesh/edges.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/dialog.h"

int do_try_orient() {
  mesh_record* m = mesh_ensure_current();
  waiting_call();
  try_orient(m);
  waiting_done();
  // Redraws from the 3D view's object onward; counts and flat views are left as they are.
  modeller_draw_objects(MD_VIEW_3D);
  return 0;
}
