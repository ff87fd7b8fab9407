// Delete, meld and clean-up commands of the dialog, and the coincident meld's dialog.
#include "modeller/deletes.h"

#include <allegro.h>

#include "mesh/deletes.h"
#include "mesh/meld.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/paramdialog.h"
#include "modeller/meshfiles.h"
#include "modeller/refresh.h"

// Runs the delete, meld and clean-up commands on the current mesh: each checks that a mesh exists,
// calls the mesh function and then refreshes the display. The coincident meld first asks for its
// distance in a dialog, whose slider writes coincident_epsilon while open, so BACK has to restore
// it.
float coincident_epsilon = 0.0f;
int meld_coincident_selected_p = 0;
char coincidentepsilonstring[80];

enum { MC_SLIDER = 2, MC_VALUE = 3, MC_CHECK = 4, MC_ON = 5, MC_BACK = 6 };

DIALOG meld_coincident_dialog[] = {
    PD_BOX(180, 130),
    PD_LABEL(10, 22, "epsilon:"),
    PD_SLIDER(10, 32, 110, meld_coincident_dialog, coincidentepilonslidercallback),
    PD_VALUE(70, 44, coincidentepsilonstring),
    PD_CHECK(10, 70, 170, 12, "only to Selected", 's', 0, 0),
    PD_ON(10, 100, 20),
    PD_BACK(40, 100),
    PD_END};

int coincidentepilonslidercallback(void* dp3, int d2) {
  // The factor is 10/99, so position 99 gives 10.0 and position 9 about 0.909.
  coincident_epsilon = (float)(d2 * 0.10101010101010102);
  pd_slider_text((DIALOG*)dp3, MC_VALUE, coincidentepsilonstring, sizeof coincidentepsilonstring, "%1.3f",
                 coincident_epsilon);
  return 0;
}

int do_delete_triangle() {
  if (!ananow || num_selected != 3) return 0;
  // Zero or a negative result means nothing was deleted, so the alert replaces the refresh.
  if (delete_selected_triangle(ananow) <= 0) {
    pd_alert_ok("Pls, selected points", "not a shape");
    return 0;
  }
  refresh_full();
  return 0;
}

int do_delete_selected_triangles() {
  if (!ananow) return 0;
  waiting_call();
  delete_selected_triangles(ananow);
  waiting_done();
  refresh_full();
  return 0;
}

int do_delete_selected() {
  if (!ananow) return 0;
  waiting_call();
  delete_selected_vertices(ananow);
  waiting_done();
  refresh_full();
  return 0;
}

int do_cleanup_loose_vertices() {
  if (!ananow) return 0;
  cleanup_loose_vertices(ananow);
  refresh_full();
  return 0;
}

int do_meld_selected() {
  if (!ananow || num_selected < 2) return 0;
  waiting_call();
  meld_selected(ananow);
  waiting_done();
  refresh_full();
  return 0;
}

// Once per outer index of the coincident meld: a waiting key is read, and Esc stops.
static int deletes_esc_poll() {
  // readkey waits for a key, so without this test the meld would halt at each poll.
  if (!keypressed()) return 0;
  // Allegro puts the scan code in the high byte. Any other key is consumed and dropped.
  if ((readkey() >> 8) != KEY_ESC) return 0;
  waiting_done();
  return 1;
}

int do_meld_coincident() {
  if (!ananow) return 0;
  const float kept = coincident_epsilon;
  pd_format(coincidentepsilonstring, sizeof coincidentepsilonstring, "%1.3f", coincident_epsilon);
  // Rounded down: 1.0 gives 9.9 and starts the slider at 9, while the text shows 1.000.
  meld_coincident_dialog[MC_SLIDER].d2 = (int)((double)coincident_epsilon * 9.9);
  if (!pd_run(meld_coincident_dialog, MC_SLIDER, MC_BACK)) {
    coincident_epsilon = kept;
    return 0;
  }
  meld_coincident_selected_p = pd_ticked(&meld_coincident_dialog[MC_CHECK]);
  save_undo();
  waiting_call();
  if (meld_coincident_selected_p)
    meld_selected_coincident_vertices(ananow, coincident_epsilon, deletes_esc_poll);
  else meld_all_coincident_vertices(ananow, coincident_epsilon, deletes_esc_poll);
  // Also reached after Esc, where deletes_esc_poll has already called waiting_done, so that call
  // must tolerate being repeated.
  waiting_done();
  refresh_counts();
  refresh_views();
  return 0;
}
