// Mouse modes of the flat views: a stand-in that ignores clicks until they are built.
#include "modeller/flatmouse.h"

int flat_view_click(DIALOG*) { return D_O_K; }
