// The snap command of the dialog and its dialog.
#include "modeller/snap.h"

#include <allegro.h>

#include "mesh/snap.h"
#include "mesh/current.h"
#include "modeller/paramdialog.h"

float snapval = 10.0f;
int32_t snapx_p = 1, snapy_p = 1, snapz_p = 1;
int32_t snap_selected_p = 0;
char snapvalstring[80];

enum { SN_SLIDER = 2, SN_VALUE = 3, SN_X = 4, SN_Y = 5, SN_Z = 6, SN_SEL = 7, SN_ON = 8, SN_BACK = 9 };

DIALOG snap_dialog[] = {
    {d_box_proc, 0, 0, 180, 150, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 10, 22, 128, 8, 0, 1, 0, 0, 0, 0, PD_TEXT("Snap to nearest:"), nullptr, nullptr},
    {d_slider_proc, 10, 32, 120, 10, 0, 1, 0, 0, 99, 0, nullptr, (void*)snapvalslidercallback, snap_dialog},
    {d_text_proc, 70, 44, 60, 10, 0, 1, 0, 0, 0, 0, snapvalstring, nullptr, nullptr},
    {d_check_proc, 10, 64, 30, 10, 0, 1, 'x', D_SELECTED, 0, 0, PD_TEXT("X"), nullptr, nullptr},
    {d_check_proc, 50, 64, 30, 10, 0, 1, 'y', D_SELECTED, 0, 0, PD_TEXT("Y"), nullptr, nullptr},
    {d_check_proc, 90, 64, 30, 10, 0, 1, 'z', D_SELECTED, 0, 0, PD_TEXT("Z"), nullptr, nullptr},
    {d_check_proc, 10, 90, 170, 12, 0, 1, 's', 0, 0, 0, PD_TEXT("snap only Selected"), nullptr, nullptr},
    {d_button_proc, 10, 120, 20, 20, 0, 255, 13, D_EXIT, 0, 0, PD_TEXT("ON"), nullptr, nullptr},
    {d_button_proc, 40, 120, 60, 20, 0, 255, 0, D_EXIT, 0, 0, PD_TEXT("BACK"), nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr}};

int snapvalslidercallback(void* dp3, int d2) {
  snapval = (float)(d2 * 50.0 / snap_dialog[SN_SLIDER].d1);
  if (snapval == 0.0f) snapval = 1.0f;
  pd_slider_text((DIALOG*)dp3, SN_VALUE, snapvalstring, sizeof snapvalstring, "%3.1f", snapval);
  return 0;
}

int do_snap() {
  if (!ananow) return 0;
  const float kept = snapval;
  pd_format(snapvalstring, sizeof snapvalstring, "%1.1f", snapval);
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
  pd_redraw_views();
  return 0;
}
