// The Mesh menu commands on files: stand-ins that do nothing until the commands are built.
#include "modeller/meshfiles.h"

int load_tri() { return 0; }
int save_tri() { return 0; }
int save_selected_tri() { return 0; }
int save_triangles_as() { return 0; }
int do_get_undo() { return 0; }
