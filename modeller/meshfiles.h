// The Mesh menu commands on files. Each returns 0 to the dialog engine.
#pragma once

int load_tri();
int save_tri();
int save_selected_tri();
int save_triangles_as();
int do_get_undo();
