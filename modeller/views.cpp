// The object procedure shared by the four views.
#include "modeller/views.h"
#include "modeller/flatmouse.h"
#include "modeller/flatviews.h"
#include "modeller/setup.h"
#include "modeller/view3d.h"

// Dispatches dialog messages by d1, where 4 means the 3D view and other values a flat one.
int incomeoncurrency(int msg, DIALOG* d, int) {
  int view = d->d1;
  if (msg == MSG_DRAW) {
    if (view == 4) view3d_draw(false);
    else flat_view_to_screen(view, false);
  } else if (msg == MSG_CLICK) {
    if (view == 4) return view3d_click(d);
    // With bigactualsales non-zero, a flat view's click falls through to D_O_K.
    if (bigactualsales == 0) return flat_view_click(d);
  }
  return D_O_K;
}
