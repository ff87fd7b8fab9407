// The smooth subdivision command of the dialog and its parameter dialog.
#include "modeller/subdivide.h"

#include <allegro.h>

#include "mesh/copies.h"
#include "mesh/select.h"
#include "mesh/subdivide.h"
#include "modeller/current.h"
#include "modeller/alerts.h"
#include "modeller/paramdialog.h"
#include "modeller/meshfiles.h"
#include "modeller/refresh.h"

// Runs smooth subdivision on the whole current mesh or on a copy of the selected component. The
// dialog leaves its choices in three globals, which smoothsubdivide_run reads, so the command can
// also run without the dialog. A copy is merged back into the mesh only after its subdivision has
// succeeded.
float smoothing = 1.0f;
int32_t smoothingavg = 0;
int32_t smooth_selected_p = 0;
char smoothingstring[80];

enum { SM_SLIDER = 2, SM_VALUE = 3, SM_AVG = 4, SM_SEL = 5, SM_ON = 6, SM_BACK = 7 };
DIALOG smoothing_dialog[] = {PD_BOX(300, 150),
                             PD_LABEL(10, 12, "smoothing:"),
                             PD_SLIDER(10, 28, 160, smoothing_dialog, smoothingslidercallback),
                             PD_VALUE(180, 28, smoothingstring),
                             PD_CHECK(10, 52, 200, 12, "Average between marked", 'a', 0, 1),
                             PD_CHECK(10, 72, 280, 12, "apply only to Selected component", 's', 0, 1),
                             PD_ON(10, 115, 30),
                             PD_BACK(60, 115),
                             PD_END};

int smoothingslidercallback(void* dp3, int d2) {
  // One slider step is 1/33: position 33 gives a weight of 1.0 and 99 gives 3.0.
  smoothing = d2 * 0.030303031f;
  pd_slider_text((DIALOG*)dp3, SM_VALUE, smoothingstring, sizeof smoothingstring, "%1.3f", smoothing);
  return 0;
}

int do_smoothing_dialog() {
  const float kept = smoothing;
  pd_format(smoothingstring, sizeof smoothingstring, "%1.3f", smoothing);
  smoothing_dialog[SM_SLIDER].d2 = (int)(smoothing * 33);
  pd_tick(&smoothing_dialog[SM_AVG], smoothingavg != 0);
  if (!pd_run(smoothing_dialog, SM_SLIDER, SM_BACK)) {
    smoothing = kept;
    return 0;
  }
  smoothingavg = pd_ticked(&smoothing_dialog[SM_AVG]);
  smooth_selected_p = pd_ticked(&smoothing_dialog[SM_SEL]);
  return 1;
}

static void smoothing_room_alert(int32_t r) {
  if (r == -4) reqfree2();
  pd_alert_room_full(r == -1 ? PD_ROOM_SHAPES : r == -2 ? PD_ROOM_POINTS : PD_ROOM_LINES_SMOOTHING);
}

static int smoothing_confirm_alert() {
  // alert returns 1 for its first button, and 13 makes Enter choose that button.
  return alert("Sure try this now?", "Attend", nullptr, "ON", "back", 13, 0) == 1;
}
// Called through a pointer so that another function can answer in place of the alert box.
int (*smoothing_confirm)() = smoothing_confirm_alert;

int smoothsubdivide_run() {
  if (!ananow) return 0;
  mesh_record* target = ananow;
  int32_t k = 0;
  if (smooth_selected_p) {
    if (num_selected <= 0) return 0;  // no component: nothing changes
    target = transform_connected_selection_copy();
    if (!target) return 0;
    // The vertex count before subdivision, which subdivide_replace_selected needs once the copy
    // has changed.
    k = target->num_vertices;
  }
  save_undo();  // only before the first attempt: it holds the mesh as it was
  int32_t r;
  for (int32_t force = 0;; force = 1) {
    waiting_call();
    r = SmoothSubdivide(target, smoothing, smoothingavg, force);
    waiting_done();
    // A result of 0 means the subdivision wants confirmation: ON repeats it with force 1, while
    // back leaves r at 0, so neither an alert nor a refresh follows.
    if (r != 0) break;
    if (!smoothing_confirm()) break;
  }
  if (r < 0) smoothing_room_alert(r);
  if (r > 0) {
    if (smooth_selected_p) {
      int32_t put = subdivide_replace_selected(ananow, target, k);
      if (put < 0) pd_alert_room_full(put == -1 ? PD_ROOM_POINTS : PD_ROOM_SHAPES);
    }
    refresh_full();
  }
  // Only the copy is freed; without the selection option target is ananow itself, which must
  // survive.
  if (smooth_selected_p) delete_mesh(target);
  return 0;
}

int do_smoothsubdivide() {
  if (!ananow) return 0;
  if (!do_smoothing_dialog()) return 0;
  return smoothsubdivide_run();
}
