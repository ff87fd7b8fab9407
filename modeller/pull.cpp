// The pull parameters dialog of the Options menu.
#include "modeller/pull.h"

#include <allegro.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "mesh/pull.h"
#include "mesh/walks.h"
#include "mesh/current.h"
#include "modeller/deform.h"
#include "modeller/wordbridge.h"
#include "modeller/paramdialog.h"

float around_mouse_vtx[3] = {0, 0, 0};
char pullastring[80];
char maxnedgestring[80];

enum { PL_SLIDER = 2, PL_VALUE = 3, PL_EDGES = 5, PL_ON = 6, PL_BACK = 7 };

DIALOG pull_dialog[] = {PD_BOX(200, 150),
                        PD_LABEL(10, 22, "Pull fall-off rate:"),
                        PD_SLIDER(10, 32, 120, pull_dialog, pullaslidercallback),
                        PD_VALUE(70, 44, pullastring),
                        PD_LABEL(10, 72, "Max edges"),
                        PD_EDIT(100, 70, 40, 10, 1, 4, maxnedgestring),
                        PD_ON(10, 120, 30),
                        PD_BACK(50, 120),
                        PD_END};

int pullaslidercallback(void* dp3, int d2) {
  // The factor is 0.001 / 99: position 99 gives 0.001, shown as "1.000", and position 50 shows
  // "0.505".
  pull_a = (float)(d2 * 1.0101010101010101e-05);
  pd_slider_text((DIALOG*)dp3, PL_VALUE, pullastring, sizeof pullastring, "%1.3f", pull_a * 1000);
  return 0;
}

int do_pull_dialog() {
  // The slider's callback changes pull_a while the dialog is open, so BACK needs the old value to
  // restore.
  const float kept = pull_a;
  pd_format(pullastring, sizeof pullastring, "%1.3f", pull_a * 1000);
  snprintf(maxnedgestring, sizeof maxnedgestring, "%d", (int)maxnedge);
  // The reverse of the callback's scaling, cut to a whole step: 0.0005 gives 49.5 and so position
  // 49.
  pull_dialog[PL_SLIDER].d2 = (int)(99 * pull_a * 1000);
  if (!pd_run(pull_dialog, PL_SLIDER, PL_BACK)) pull_a = kept;
  // Read whichever way it closed: BACK keeps a changed "Max edges".
  long v = std::strtol(maxnedgestring, nullptr, 10);
  // The sign is dropped, so "-12" becomes 12. Negating as unsigned also works for the lowest long,
  // which has no positive counterpart; larger results are capped at 0x7fffffff.
  unsigned long n = v < 0 ? 0UL - (unsigned long)v : (unsigned long)v;
  maxnedge = n > 0x7fffffffUL ? 0x7fffffff : (int32_t)n;
  return 0;
}

// Each view sets its two axes, and the third coordinate keeps the value from an earlier view;
// other view numbers change nothing.
void push_set_point(int view, int pu, int pw) {
  switch (view) {
    case 1:
      around_mouse_vtx[0] = (float)pu;
      around_mouse_vtx[1] = (float)pw;
      break;
    case 2:
      around_mouse_vtx[2] = (float)pu;
      around_mouse_vtx[1] = (float)pw;
      break;
    case 3:
      around_mouse_vtx[0] = (float)pu;
      around_mouse_vtx[2] = (float)pw;
      break;
    default: break;
  }
}

void push_pass(int view, int pu, int pw) {
  static long long next_us = LLONG_MIN;  // no pass yet: the first one starts the beat
  const long long period_us = 1000000 / 60;
  long long now = wb_now_us();
  if (next_us > now) {
    // Rounds up to whole milliseconds so the pass does not start early: 4200 microseconds left
    // means a sleep of 5 ms.
    wb_sleep_ms((int)((next_us - now + 999) / 1000));
    now = wb_now_us();
  }
  // The next beat follows the previous one, so small delays do not add up. After a gap of a period
  // or more it restarts from now, which prevents a burst of catch-up passes.
  next_us = (next_us > now - period_us ? next_us : now) + period_us;
  push_set_point(view, pu, pw);
  if (!ananow) return;
  push_step(ananow, around_mouse_vtx, around_point_c, around_point_expmult, around_point_gauss_exp,
            aroundpoint_selected_p);
}
