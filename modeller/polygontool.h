// The polygon tool: the "NEW MESH" button of the dialog, the polygon dialog with its
// drawing area, and the lathe settings dialog.
#pragma once
#include <allegro.h>

extern int POLYVIEW_WIDTH, POLYVIEW_HEIGHT;  // 0 until the tool first opens
extern BITMAP* poly1bmp;                     // the picture the drawing area shows
extern BITMAP* poly2bmp;                     // the drawing buffer
extern int rescale_output;                   // "reScale output" as it was when the tool last closed
extern char polymousetxt[256];
extern char lathe_segments_string[];
extern DIALOG poly_dialog[];
extern DIALOG lathe_dialog[];

int poly_button_proc(int msg, DIALOG* d, int c);
// Opens, runs and closes the tool: 1 when Triangulate, Lathe or Pipe ran, else 0.
int do_poly_dialog();
void set_polygon_dialog_sizes(int w, int h);
// The lathe settings: 1 when a number above 2 was confirmed (it is then kept).
int do_lathe_dialog();
