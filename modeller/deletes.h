// Delete, meld and clean-up commands of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_delete_triangle();
int do_delete_selected_triangles();
int do_meld_selected();
int do_delete_selected();
int do_cleanup_loose_vertices();
int do_meld_coincident();
