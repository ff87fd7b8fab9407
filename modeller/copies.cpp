// Clipboard and copy commands of the dialog.
#include "modeller/copies.h"

#include "mesh/copies.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/menus.h"
#include "modeller/paramdialog.h"
#include "modeller/refresh.h"

static void copies_room_alert(int32_t r) { pd_alert_room_full(r == -1 ? PD_ROOM_POINTS : PD_ROOM_SHAPES); }

int do_make_copy_of_selected() {
  if (!ananow || num_selected <= 0) return 0;
  waiting_call();
  mesh_record* copy = copy_selected_to_new_mesh(ananow);
  waiting_done();
  delete_mesh(mesh_copy);
  mesh_copy = copy;
  edit_menu[7].flags &= ~D_DISABLED;
  return 0;
}

// After a paste or a duplicate: the alert when it did not fit, else the new part is
// selected, shown and ready to drag.
static int copies_done(int32_t r) {
  if (r < 0) {
    copies_room_alert(r);
    return 0;
  }
  refresh_full();
  pd_switch_move_selected();
  return 0;
}

int do_paste_copy() {
  if (!ananow || !mesh_copy) return 0;
  return copies_done(paste_mesh_copy(ananow, mesh_copy));
}

int do_dup_selected() {
  if (!ananow) return 0;
  return copies_done(dup_selected(ananow));
}
