// The pull parameters dialog of the Options menu. Returns 0 to the dialog engine.
#pragma once

int do_pull_dialog();
int pullaslidercallback(void* dp3, int d2);

extern char pullastring[80];
extern char maxnedgestring[80];
