// The three flat views: drawing a view's bitmap and copying it to the screen.
#pragma once
#include <allegro.h>

struct mesh_record;

// Top-left screen corner of view 1 to 4 for the present layout.
int view_screen_x(int view);
int view_screen_y(int view);

// Draws the mesh's triangle sides, vertices, selection and marks into the bitmap
// for view 1 (x-y), 2 (z-y) or 3 (x-z). Neither clears the bitmap nor touches the screen.
void draw_flat_wire_view(const mesh_record* mesh, BITMAP* bmp, int view);
// A line of the library's pixels whose ends both lie inside the 8-bit memory bitmap.
void flat_line_inside(BITMAP* bmp, int x0, int y0, int x1, int y1, int colour);
// Clears, draws and copies one flat view to the screen with its marker.
void flat_view_to_screen(int view, bool hide_pointer);
void redraw_constructions();
