// The dialog `modeller` object by object, its layout rule and its own handlers.
#include "modeller/dialog.h"
#include "modeller/counts.h"
#include "modeller/menus.h"
#include "modeller/setup.h"
#include "modeller/views.h"
#include "modeller/flatviews.h"
#include "modeller/view3d.h"
#include "modeller/polygontool.h"
#include "modeller/keyboard.h"
#include "modeller/select.h"
#include "modeller/construct.h"
#include "modeller/deletes.h"
#include "modeller/copies.h"
#include "modeller/orient.h"
#include "modeller/snap.h"
#include "modeller/reduce.h"
#include "modeller/subdivide.h"
#include "modeller/alerts.h"

// Builds the modeller's window as one Allegro dialog table and keeps its small pieces of display
// state. Object positions in the array matter: the MD_ constants index it, and drawing runs in
// array order, so backgrounds come before what lies on them. modeller_layout fits the positions to
// a screen size, while the object procedures and command handlers change state and then redraw the
// part concerned. For the toggles the tick in options_menu is flipped first and the variable,
// where there is one, is set from it.
char numverticestxt[64] = "vertices:";
char numtouchtxt[64] = "triangles:";
char numseltxt[64] = "selected:";
char mousetxt[256] = "";

int show_vertices = 1;
int show3daxes = -1;
int highcontrast = -1;

// A keyboard object and its comma: key (character code), d1 (scancode), handler in dp.
#define KEYOBJ(key, scan, fn) \
  {d_keyboard_proc, 0, 0, 0, 0, 0, 0, key, 0, scan, 0, reinterpret_cast<void*>(fn), nullptr, nullptr},

// The key macro expands to 29 objects, which fill places 15 to 43 between MD_REDRAWALL and
// MD_KEYPROC; adding a key means moving MD_KEYPROC and MD_COUNT as well. The null procedure ends
// the table for the library.
DIALOG modeller[MD_COUNT + 1] = {
    {layoutscreen_proc, 0, 0, 1024, 768, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {incomeoncurrency, 0, 0, 383, 383, 255, 0, 0, 0, 1, 0, nullptr, nullptr, nullptr},
    {incomeoncurrency, 385, 0, 383, 383, 255, 0, 0, 0, 2, 0, nullptr, nullptr, nullptr},
    {incomeoncurrency, 0, 385, 383, 383, 255, 0, 0, 0, 3, 0, nullptr, nullptr, nullptr},
    {incomeoncurrency, 385, 385, 383, 383, 255, 0, 0, 0, 4, 0, nullptr, nullptr, nullptr},
    {d_box_proc, 768, 0, 256, 768, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 778, 60, 160, 12, 0, 1, 0, 0, 0, 0, numverticestxt, nullptr, nullptr},
    {d_text_proc, 778, 88, 160, 12, 0, 1, 0, 0, 0, 0, numtouchtxt, nullptr, nullptr},
    {d_text_proc, 778, 74, 160, 12, 0, 1, 0, 0, 0, 0, numseltxt, nullptr, nullptr},
    {d_textbox_proc, 778, 110, 140, 36, 0, 1, 0, 0, 0, 0, mousetxt, nullptr, nullptr},
    {d_bitmap_proc, 778, 160, 32, 32, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_menu_proc, 768, 0, 0, 0, 0, 0, 0, 0, 0, 0, top_menu, nullptr, nullptr},
    {poly_button_proc, 838, 160, 70, 20, 0, 1, 0, D_EXIT, 0, 0, const_cast<char*>("NEW MESH"), nullptr,
     nullptr},
    {transform_icon_proc, 838, 200, 32, 32, 0, 1, 0, D_EXIT | D_DISABLED, 0, 0, nullptr, nullptr, nullptr},
    {redraw_all_button_proc, 838, 270, 70, 20, 0, 1, 0, D_EXIT, 0, 0, const_cast<char*>("[triang]"), nullptr,
     nullptr},
    MODELLER_KEYS(KEYOBJ){vipassana_keyb_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr}};

// The views are squares of side v with a two-pixel gap, and the panel takes the width that is
// left. With h = 768, v is 383, the second view starts at 385 and the panel at 768, which matches
// the table. Panel objects get a new x alone; their y stays as in the table.
void modeller_layout(int w, int h) {
  int v = h / 2 - 1;
  int p = 2 * v + 2;
  DIALOG* m = modeller;
  m[0].x = 0, m[0].y = 0, m[0].w = w, m[0].h = h;
  m[1].x = 0, m[1].y = 0;
  m[2].x = v + 2, m[2].y = 0;
  m[3].x = 0, m[3].y = v + 2;
  m[4].x = v + 2, m[4].y = v + 2;
  for (int i = 1; i <= 4; i++) m[i].w = v, m[i].h = v;
  m[5].x = p, m[5].y = 0, m[5].w = w - p, m[5].h = h;
  for (int i = 6; i <= 10; i++) m[i].x = p + 10;
  m[11].x = p, m[11].y = 0;
  for (int i = 12; i <= 14; i++) m[i].x = p + 70;
}

// Starting at MD_VIEW_3D repaints the 3D view and then the whole panel, box first and texts after
// it.
void modeller_draw_objects(int first) {
  if (!screen) return;
  for (int i = first; i < MD_COUNT; i++)
    if (!(modeller[i].flags & D_HIDDEN)) object_message(&modeller[i], MSG_DRAW, 0);
}

int layoutscreen_proc(int msg, DIALOG* d, int c) {
  int r = d_clear_proc(msg, d, c);
  // Other messages end with the library's own answer; a draw goes on to the dividing lines, which
  // run through the gap at v + 1.
  if (msg != MSG_DRAW) return r;
  int v = VIEWS_WIDTH;
  BITMAP* s = gui_get_screen();
  vline(s, v + 1, 0, 2 * VIEWS_HEIGHT, d->bg);
  hline(s, 0, v + 1, 2 * VIEWS_WIDTH + 2, d->bg);
  update_numbers();
  return 0;
}

int transform_icon_proc(int msg, DIALOG* d, int c) {
  if (!d->dp) return D_O_K;  // no datafile image yet
  int r = d_icon_proc(msg, d, c);
  // D_EXIT makes the library report a click as D_CLOSE, which would end the dialog if passed on,
  // so it is turned into opening the menu.
  if (r == D_CLOSE) {
    do_menu(transform_menu, mouse_x, mouse_y);
    modeller_draw_objects(MD_VIEW_3D);
    return 0;
  }
  return r;
}

int redraw_all_button_proc(int msg, DIALOG* d, int c) {
  int r = d_button_proc(msg, d, c);
  // The click's D_CLOSE becomes D_REDRAW, so the engine redraws all objects and the dialog stays
  // open.
  if (r == D_CLOSE) return D_REDRAW;
  return r;
}

int quitter() { return D_CLOSE; }

int orientedlighting() {
  // Flips between -1 and 0; as it starts at -1, the first call gives 0.
  highcontrast = highcontrast == 0 ? -1 : 0;
  modeller_draw_objects(MD_VIEW_3D);
  return 0;
}

int do_transform_menu() {
  do_menu(transform_menu, mouse_x, mouse_y);
  return 0;
}

int do_scaleuniformitemtoggle() {
  // The tick itself is the setting: mode_scale reads it at the start of a drag, as mode_rotate
  // reads entry 1.
  menus_flip_tick(options_menu, 0);
  return 0;
}

int do_rotateaboutitemtoggle() {
  menus_flip_tick(options_menu, 1);
  return 0;
}

int do_showflatvertices_toggle() {
  // Takes the value from the new tick, so the tick and the variable must agree at start-up.
  show_vertices = menus_flip_tick(options_menu, 2) ? 1 : 0;
  redraw_constructions();
  return 0;
}

int do_show3daxes_toggle() {
  show3daxes = menus_flip_tick(options_menu, 3) ? -1 : 0;
  showalllondon();
  return 0;
}
