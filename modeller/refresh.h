// The modeller's named refreshes: what a command redraws after it changed the mesh or
// the selection, so commands need no dialog, view or menu header to redraw.
#pragma once

void refresh_counts();    // the counts of points, shapes and selected
void refresh_flat();      // the three flat views
void refresh_3d();        // the 3D view alone
void refresh_3d_panel();  // the 3D view and the objects after it (the panel)
// Counts, flat views, the 3D view and the objects after it, the menus' states.
void refresh_full();
// Flat views, the 3D view and the objects after it.
void refresh_views();
// Counts, flat views and the menus' states (the selection commands).
void refresh_counts_flat_menus();
// Flat views and the 3D view alone (a drag in a flat view).
void refresh_flat_3d();
// Counts, flat views, the 3D view alone and the menus' states.
void refresh_all();
