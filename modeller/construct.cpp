// Construction edits of the dialog and the flat divide's dialog.
#include "modeller/construct.h"

#include <allegro.h>

#include "mesh/construct.h"
#include "mesh/copies.h"
#include "mesh/meshops.h"
#include "mesh/select.h"
#include "modeller/current.h"
#include "modeller/alerts.h"
#include "modeller/menus.h"
#include "modeller/paramdialog.h"
#include "modeller/meshfiles.h"
#include "modeller/refresh.h"

// Holds the tick as the last confirmed run of the dialog left it; leaving the dialog by its back
// entry does not change it.
int divide_selected_p = 0;

// Positions in divide_dialog, counted from the box at 0, so a new entry placed before one of these
// shifts its number.
enum { DV_CHECK = 1, DV_ON = 2, DV_BACK = 3 };

DIALOG divide_dialog[] = {PD_BOX(240, 90), PD_CHECK(10, 30, 200, 12, "apply only to Selected", 's', 0, 0),
                          PD_ON(10, 60, 20), PD_BACK(40, 60), PD_END};

int do_make_triangle() {
  if (!ananow) return 0;
  // A result of -1 ends quietly and -2 tells the user; the views are redrawn only after a change.
  int32_t r = make_triangle_of_selected(ananow);
  if (r == -1) return 0;
  if (r == -2) {
    if (screen) alert("Pls: Selected points", "already makes a shape", nullptr, "Ok", nullptr, 13, 0);
    return 0;
  }
  refresh_full();
  return 0;
}

int do_detach_selected() {
  if (!ananow) return 0;
  if (detach_selected(ananow) < 0) {
    pd_alert_room_full(PD_ROOM_POINTS);
    return 0;
  }
  refresh_full();
  pd_switch_move_selected();
  return 0;
}

int do_extrude_selected() {
  if (!ananow) return 0;
  int32_t r = extrude_selected(ananow);
  if (r == -1) {
    pd_alert_room_full(PD_ROOM_POINTS);
  } else if (r == -2) {
    pd_alert_room_full(PD_ROOM_SHAPES);
  } else if (r == -3) {
    pd_alert_ok("Pls attend: extrude", "needs selected boundary");
  } else {
    refresh_full();
    pd_switch_move_selected();
  }
  return 0;
}

// Takes the codes of divide_triangle_mesh; do_divide translates other codes into these first.
static void divide_alert(int32_t r) {
  switch (r) {
    case -1: pd_alert_room_full(PD_ROOM_SHAPES); break;
    case -2: pd_alert_room_full(PD_ROOM_POINTS); break;
    case -3: pd_alert_room_full(PD_ROOM_LINES); break;
    case -4: pd_alert_ok("Pls, needs more RAM for this", nullptr); break;
    default: pd_alert_ok("Try it in another way.", "Pls"); break;
  }
}

// The division's own checks come before any change, so a failure keeps the mesh as it
// is; the part is put back only when it fits.
int do_divide() {
  if (!ananow) return 0;
  if (!pd_run(divide_dialog, DV_CHECK, DV_BACK)) return 0;
  divide_selected_p = pd_ticked(&divide_dialog[DV_CHECK]);
  waiting_call();
  if (ananow->num_triangles > 0) save_undo();
  mesh_record* part = nullptr;
  int32_t keep = 0;
  if (divide_selected_p) {
    part = transform_connected_selection_copy();
    if (!part) {
      waiting_done();
      return 0;
    }
    // Read before the division and handed to replace_selected_by_part with the divided part.
    keep = num_selected;
  }
  mesh_record* target = part ? part : ananow;
  // Room is checked for four triangles in place of each one, in 64 bits so the product cannot
  // overflow. With max_triangles 1000 the limit is 999: 249 triangles (996) pass, 250 (1000) are
  // refused.
  if (4 * (int64_t)target->num_triangles >= target->max_triangles - 1) {
    waiting_done();
    delete_mesh(part);
    pd_alert_room_full(PD_ROOM_SHAPES);
    return 0;
  }
  int32_t r = divide_triangle_mesh(target);
  if (r >= 0 && part) {
    // The two functions number their failures differently: -1 here means points are full, which
    // divide_alert knows as -2, and the reverse for shapes. Testing put rather than r keeps the
    // second line from undoing the first.
    int32_t put = replace_selected_by_part(ananow, part, keep);
    if (put == -1) r = -2;
    if (put == -2) r = -1;
  }
  // The part still belongs to this function after being put back, so it is freed on success and
  // failure alike.
  delete_mesh(part);
  waiting_done();
  if (r < 0) {
    divide_alert(r);
    return 0;
  }
  refresh_full();
  return 0;
}

int do_reverse_selected() {
  if (!ananow) return 0;
  evert_selected(ananow);
  refresh_views();
  return 0;
}

int do_reflect_selected() {
  if (!ananow) return 0;
  int r = do_menu(reflect_menu, mouse_x, mouse_y);
  // A result outside 0 to 2 leaves the mesh alone; the rest pass unchanged to reflect_selected.
  if (r < 0 || r > 2) return 0;
  reflect_selected(ananow, r);
  refresh_flat_3d();
  return 0;
}

// Also run by code 222 of the `@` word once the modeller is ready. The record is emptied in place,
// so ananow stays valid.
int business_is_rejuvenation() {
  if (!ananow) return 0;
  mesh_new_empty(ananow);
  refresh_counts_flat_menus();
  refresh_3d_panel();
  return 0;
}
