// Delete, meld and clean-up commands of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_delete_triangle();
int do_delete_selected_triangles();
int do_meld_selected();
int do_delete_selected();
int do_cleanup_loose_vertices();
int do_meld_coincident();

// The coincident meld's tolerance, check box state and dialog (kept for the whole run).
extern float coincident_epsilon;
extern int meld_coincident_selected_p;
extern char coincidentepsilonstring[80];
int coincidentepilonslidercallback(void* dp3, int d2);
