// The "NEW MESH" button: a plain button until the polygon tool is built; its press
// never closes the dialog.
#include "modeller/polygontool.h"

int poly_button_proc(int msg, DIALOG* d, int c) {
  int r = d_button_proc(msg, d, c);
  if (r & D_CLOSE) r &= ~D_CLOSE;
  return r;
}
