// Selection commands of the dialog: the list operations of the mesh library, then the
// refreshes each command names.
#include "modeller/select.h"
#include <allegro.h>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "modeller/current.h"
#include "modeller/refresh.h"

// Counts, flat views and the Edit menu's states.
int do_select_all() {
  select_all_vertices(mesh_ensure_current());
  refresh_counts_flat_menus();
  return 0;
}

int do_unselect_all() {
  mesh_ensure_current();
  select_clear();
  refresh_counts_flat_menus();
  return 0;
}

int do_invert_selection() {
  select_invert(mesh_ensure_current());
  refresh_counts_flat_menus();
  return 0;
}

// Tab moves every entry one vertex on, Shift-Tab one back; only the flat views change.
int tabbedshiftselected() {
  mesh_record* m = mesh_ensure_current();
  if (num_selected == 0) return 0;
  select_step(m, (key_shifts & KB_SHIFT_FLAG) ? 1 : 0);
  refresh_flat();
  return 0;
}

int do_mark_selected() {
  mesh_ensure_current();
  mark_selected(1, '|');
  refresh_flat();
  return 0;
}

int do_unmark_selected() {
  mesh_ensure_current();
  mark_selected(~1, '&');
  refresh_flat();
  return 0;
}
