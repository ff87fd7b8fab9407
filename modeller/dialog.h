// The modeller's dialog `modeller`: 45 objects and the end marker, the layout rule,
// the panel texts, the Options state and the handlers that belong to the dialog.
#pragma once
#include <allegro.h>

enum {
  MD_LAYOUT = 0,
  MD_VIEW_XY = 1,
  MD_VIEW_ZY = 2,
  MD_VIEW_XZ = 3,
  MD_VIEW_3D = 4,
  MD_PANEL = 5,
  MD_NUMVERTICES = 6,
  MD_NUMTOUCH = 7,
  MD_NUMSEL = 8,
  MD_MOUSETXT = 9,
  MD_ICON = 10,
  MD_MENU = 11,
  MD_POLYBUTTON = 12,
  MD_TRANSFORM = 13,
  MD_REDRAWALL = 14,
  MD_FIRSTKEY = 15,
  MD_KEYPROC = 44,
  MD_COUNT = 45
};

extern DIALOG modeller[MD_COUNT + 1];

extern char numverticestxt[64];
extern char numtouchtxt[64];
extern char numseltxt[64];
extern char mousetxt[256];

extern int show_vertices;  // 1 at start
extern int show3daxes;     // -1 at start
extern int highcontrast;   // -1 at start

// Positions of the objects from the layout width and height.
void modeller_layout(int w, int h);
// The draw message to objects first..44 (hidden ones skipped), when a screen exists.
void modeller_draw_objects(int first);

int layoutscreen_proc(int msg, DIALOG* d, int c);
int transform_icon_proc(int msg, DIALOG* d, int c);
int redraw_all_button_proc(int msg, DIALOG* d, int c);

int quitter();
int orientedlighting();
int do_transform_menu();
int do_scaleuniformitemtoggle();
int do_rotateaboutitemtoggle();
int do_showflatvertices_toggle();
int do_show3daxes_toggle();
