// Delete, meld and clean-up commands of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/deletes.h"

int do_delete_triangle() { return 0; }
int do_delete_selected_triangles() { return 0; }
int do_meld_selected() { return 0; }
int do_delete_selected() { return 0; }
int do_cleanup_loose_vertices() { return 0; }
int do_meld_coincident() { return 0; }
