// The snap command of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_snap();

#include <cstdint>

// The grid step, the axes and the selection-only choice of the last ON.
extern float snapval;
extern int32_t snapx_p, snapy_p, snapz_p;
extern int32_t snap_selected_p;
extern char snapvalstring[80];
int snapvalslidercallback(void* dp3, int d2);
