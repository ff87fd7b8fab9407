// The named refreshes.
#include "modeller/refresh.h"
#include "modeller/counts.h"
#include "modeller/dialog.h"
#include "modeller/flatviews.h"
#include "modeller/view3d.h"

void refresh_counts() { update_numbers(); }
void refresh_flat() { redraw_constructions(); }
void refresh_3d() { showalllondon(); }
// Draws through the dialog's objects, whereas refresh_3d calls the view's own routine.
void refresh_3d_panel() { modeller_draw_objects(MD_VIEW_3D); }

void refresh_full() {
  update_numbers();
  refresh_views();
  showalltheitems();
}

void refresh_views() {
  redraw_constructions();
  refresh_3d_panel();
}

void refresh_counts_flat_menus() {
  update_numbers();
  redraw_constructions();
  showalltheitems();
}

void refresh_flat_3d() {
  redraw_constructions();
  showalllondon();
}

// Differs from refresh_full in the 3D step alone: showalllondon draws the view without the dialog
// objects that follow it.
void refresh_all() {
  update_numbers();
  refresh_flat_3d();
  showalltheitems();
}
