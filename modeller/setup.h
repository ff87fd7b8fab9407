// The modeller's set-up: layout from triangle.ini, the datafile qx.dat, the view
// bitmaps, the mesh and the selection, the pointer, the two set-up roads and the
// interactive loop over the dialog.
#pragma once
#include <allegro.h>

extern int bigactualsales;  // 0: 3D view in its quadrant; non-zero: full screen
extern int SCREENWIDE, SCREENHIGH, VIEWS_WIDTH, VIEWS_HEIGHT;
extern BITMAP* wuzzbuf;        // scratch of the full-screen effects
extern BITMAP* virtualworlds;  // the 3D view's drawing bitmap
extern BITMAP* xybmp;
extern BITMAP* zybmp;
extern BITMAP* xzbmp;
extern int firstwuzzbuf;
extern DATAFILE* allegrodata;
extern BITMAP* notribmp;  // selection icons: datafile objects 2, 4, 5
extern BITMAP* threenotribmp;
extern BITMAP* threetribmp;
extern BITMAP* balletfeet_pointer;
extern const char* balletfeet_pointer_data;
extern DIALOG_PLAYER* editor_player;
extern int mouse_mode_flat, mouse_mode_3d;
extern int ShadingPaletteBottom, ShadingPaletteTop;
extern const char* def_ini_filename;
extern const char* def_dat_filename;

// The first line of triangle.ini: width at its start, height after its first "x".
// Returns 1 and sets w, h when they make a usable layout, else 0 (w, h untouched).
int ini_parse_line(const char* line, int* w, int* h);
// Reads the layout file and lays the dialog out; 1 when the file was used.
int read_ini_file(const char* path);
// Sets SCREENWIDE/SCREENHIGH and the view size and lays the dialog out.
void modeller_set_layout(int w, int h);

// Loads and checks qx.dat: at least 14 objects, the palette and bitmaps in place.
// nullptr when the file is missing or not of that shape.
DATAFILE* qxdat_load(const char* path);
int qxdat_shape_ok(const DATAFILE* d);

// Keyboard, mouse, timer and the mode (a window first, whatever `windowed` says; it
// only lets depth 0 take the desktop's depth), then black, grey and white dialog colours.
int init(int w, int h, int depth, int windowed);
BITMAP* create_pointer(const char* pattern, int w, int h, int kind);

void modeller_setup_word_road();  // fgraph's set-up
// True when a set-up has given the dialog its datafile, bitmaps and a screen.
bool modeller_ready();
// The mesh and the selection made when there is none.
void modeller_ensure_mesh();
void extrainit();           // the channel road's set-up, then drawing once
void modeller_draw_once();  // pointer, one pass of the dialog, cls, grey palette
void anainit1();
void anaexinit2();
void enablefeatures();
void enablefeatures_close();
void APPROVEtriang();
// Sets the projection viewport for the present screen mode of the 3D view.
void modeller_set_viewport();
