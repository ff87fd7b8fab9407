// The "NEW MESH" button of the dialog, which opens the polygon tool.
#pragma once
#include <allegro.h>

int poly_button_proc(int msg, DIALOG* d, int c);
