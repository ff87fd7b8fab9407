// The named refreshes.
#include "modeller/refresh.h"
#include "modeller/counts.h"
#include "modeller/dialog.h"
#include "modeller/flatviews.h"
#include "modeller/view3d.h"

void refresh_full() {
  update_numbers();
  refresh_views();
  showalltheitems();
}

void refresh_views() {
  redraw_constructions();
  modeller_draw_objects(MD_VIEW_3D);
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

void refresh_all() {
  update_numbers();
  refresh_flat_3d();
  showalltheitems();
}
