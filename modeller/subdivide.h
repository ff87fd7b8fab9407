// The smooth subdivision command of the dialog (Ctrl-H, Backspace and the Transform
// menu) with its parameter dialog; the command returns 0 to the dialog engine.
#pragma once
#include <cstdint>

extern float smoothing;            // the weight s, 0 to 3
extern int32_t smoothingavg;       // "Average between marked"
extern int32_t smooth_selected_p;  // "apply only to Selected component"
extern char smoothingstring[80];

int smoothingslidercallback(void* dp3, int d2);
// 1 accepted (ON, Enter, Esc), 0 BACK (the weight is put back).
int do_smoothing_dialog();
// The command after its dialog, with the weight and check boxes in force: the undo file,
// the subdivision of the mesh or of the selected component, the alerts, the refreshes.
int smoothsubdivide_run();
// The confirmation "Sure try this now?" when an edge has three or more triangles (or
// the edge table is full): non-zero for ON.
extern int (*smoothing_confirm)();
int do_smoothsubdivide();
