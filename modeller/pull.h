// The pull parameters dialog of the Options menu. Returns 0 to the dialog engine.
#pragma once

int do_pull_dialog();
int pullaslidercallback(void* dp3, int d2);

extern char pullastring[80];
extern char maxnedgestring[80];

// The push point Q of "repulsive mouse (pusH)"; (0, 0, 0) at start.
extern float around_mouse_vtx[3];
// A Shift press in a view: Q's two coordinates of that view from the pointer position
// (pu, pw) relative to the view centre, in whole pixels; nothing moves.
void push_set_point(int view, int pu, int pw);
// One pass of the push loop while the button is held: Q from the pointer as above, then
// every vertex (or the selected ones) pushed by the repulsive point rule with c, a and b.
// Passes are paced to 60 a second, so holding the button pushes at the same rate on
// every machine. The caller redraws.
void push_pass(int view, int pu, int pw);
