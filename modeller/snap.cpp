// The snap command of the dialog and its dialog.
#include "modeller/snap.h"

#include <allegro.h>

#include "mesh/snap.h"
#include "mesh/current.h"
#include "modeller/paramdialog.h"
#include "modeller/refresh.h"

// Asks for a grid step, the axes and whether to keep to the selection, then moves the current mesh
// onto that grid. do_snap loads the settings into snap_dialog, runs it and reads the boxes back on
// acceptance, while the slider callback writes snapval as it moves. Without a current mesh the
// dialog does not open.
float snapval = 10.0f;
int32_t snapx_p = 1, snapy_p = 1, snapz_p = 1;
int32_t snap_selected_p = 0;
char snapvalstring[80];

// Row numbers in snap_dialog, counted from the box at 0; moving a row there means renumbering
// here.
enum { SN_SLIDER = 2, SN_VALUE = 3, SN_X = 4, SN_Y = 5, SN_Z = 6, SN_SEL = 7, SN_ON = 8, SN_BACK = 9 };

DIALOG snap_dialog[] = {PD_BOX(180, 150),
                        PD_LABEL(10, 22, "Snap to nearest:"),
                        PD_SLIDER(10, 32, 120, snap_dialog, snapvalslidercallback),
                        PD_VALUE(70, 44, snapvalstring),
                        PD_CHECK(10, 64, 30, 10, "X", 'x', D_SELECTED, 0),
                        PD_CHECK(50, 64, 30, 10, "Y", 'y', D_SELECTED, 0),
                        PD_CHECK(90, 64, 30, 10, "Z", 'z', D_SELECTED, 0),
                        PD_CHECK(10, 90, 170, 12, "snap only Selected", 's', 0, 0),
                        PD_ON(10, 120, 20),
                        PD_BACK(40, 120),
                        PD_END};

int snapvalslidercallback(void* dp3, int d2) {
  snapval = (float)(d2 * 50.0 / snap_dialog[SN_SLIDER].d1);
  // The left end of the slider would give a step of 0, so it stands for 1.
  if (snapval == 0.0f) snapval = 1.0f;
  pd_slider_text((DIALOG*)dp3, SN_VALUE, snapvalstring, sizeof snapvalstring, "%3.1f", snapval);
  return 0;
}

int do_snap() {
  if (!ananow) return 0;
  // The callback changes snapval while the dialog is open, so BACK has to restore it.
  const float kept = snapval;
  pd_format(snapvalstring, sizeof snapvalstring, "%1.1f", snapval);
  // Inverse of the callback's scale for a slider maximum of 99 (99 / 50 = 1.98), cut to an
  // integer: 10.0 gives 19.
  snap_dialog[SN_SLIDER].d2 = (int)(snapval * 1.9799999f);
  pd_tick(&snap_dialog[SN_X], snapx_p);
  pd_tick(&snap_dialog[SN_Y], snapy_p);
  pd_tick(&snap_dialog[SN_Z], snapz_p);
  if (!pd_run(snap_dialog, SN_SLIDER, SN_BACK)) {
    snapval = kept;
    return 0;
  }
  snap_selected_p = pd_ticked(&snap_dialog[SN_SEL]);
  snapx_p = pd_ticked(&snap_dialog[SN_X]);
  snapy_p = pd_ticked(&snap_dialog[SN_Y]);
  snapz_p = pd_ticked(&snap_dialog[SN_Z]);
  snap_mesh(ananow, snapval, snapx_p, snapy_p, snapz_p, snap_selected_p);
  refresh_views();
  return 0;
}
