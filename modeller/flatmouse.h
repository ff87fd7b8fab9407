// Mouse modes of the flat views: a click in view 1, 2 or 3 (the dialog object d).
#pragma once
#include <allegro.h>

// Runs the current flat mouse mode for a click on the view object; returns the
// library's result code.
int flat_view_click(DIALOG* d);
// The mode, the tick of its menu entry alone, and for the push mode its dialog.
void set_mouse_mode_flat(int mode);
