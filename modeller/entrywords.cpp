// The words that set the modeller up and enter it.
#include "core/neighbours.h"
#include "core/wordfuncs.h"
#include "modeller/setup.h"

// The set-up runs until the modeller has first been entered, and also whenever no
// screen or view bitmaps are there to draw on.
void SUPERLUCKfgraph() {
  bigactualsales = -1;
  if (onthemarket == 0 || !modeller_ready()) modeller_setup_word_road();
  else modeller_ensure_mesh();
  modeller_draw_once();
}

// Without a set-up the loop takes the road of fgraph then triang (set-up, drawing
// once, loop), so the modeller looks the same whichever word starts it.
static void entry_run(int big) {
  if (!modeller_ready()) SUPERLUCKfgraph();
  else modeller_ensure_mesh();
  bigactualsales = big;
  APPROVEtriang();
  landscape_on = -1;
  onthemarket = -1;
}

void SUPERLUCKtriang() { entry_run(0); }
void SUPERLUCKtriang2() { entry_run(-1); }
