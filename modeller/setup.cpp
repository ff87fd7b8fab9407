// The modeller's set-up roads, the layout file, the datafile, the pointer and the
// interactive loop over the dialog.
#include "modeller/setup.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/dialog.h"
#include "modeller/menus.h"
#include "modeller/view3d.h"
#include "modeller/wordbridge.h"
#include "platform/palettes.h"

// Non-zero makes the 3D projection cover the whole layout, zero only one view's size; see
// modeller_set_viewport.
int bigactualsales = -1;
int SCREENWIDE = 1024, SCREENHIGH = 768, VIEWS_WIDTH = 383, VIEWS_HEIGHT = 383;
BITMAP* wuzzbuf = nullptr;
BITMAP* virtualworlds = nullptr;
BITMAP* xybmp = nullptr;
BITMAP* zybmp = nullptr;
BITMAP* xzbmp = nullptr;
int firstwuzzbuf = -1;
DATAFILE* allegrodata = nullptr;
BITMAP* notribmp = nullptr;
BITMAP* threenotribmp = nullptr;
BITMAP* threetribmp = nullptr;
BITMAP* balletfeet_pointer = nullptr;
DIALOG_PLAYER* editor_player = nullptr;
int mouse_mode_flat = 1, mouse_mode_3d = 0;
int ShadingPaletteBottom = 64, ShadingPaletteTop = 95;
const char* def_ini_filename = "triangle.ini";
const char* def_dat_filename = "qx.dat";

static const int affirmed_w = 1024, affirmed_h = 768;
static const char* const more_ram = "YOUR PC MUST HAVE MORE FREE RAM!!!";

// Sixteen rows of ten characters: 'x' is black, '.' is white and a blank is transparent. The
// length must match the width and height given to create_pointer.
const char* balletfeet_pointer_data =
    "x.x       "
    "x.x       "
    "x..       "
    "x..x      "
    "x...      "
    "x....x    "
    "x......x  "
    "x......x  "
    "x.....x   "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     ";

// Colour tables of the lit and translucent polygon types.
static RGB_MAP setup_rgb_table;
// color_map keeps pointing at this table after set-up, so it cannot be a local of
// setup_colour_tables.
static COLOR_MAP setup_light_table;
static COLOR_MAP setup_trans_table;

// ---- layout ---------------------------------------------------------------------------------
// A decimal integer as the reader of the layout line takes it: blanks, sign, digits.
static long long setup_read_int(const char* s) {
  while (*s == ' ' || *s == '\t') s++;
  bool neg = false;
  // Either sign is stepped over, but only '-' makes the result negative.
  if (*s == '-' || *s == '+') neg = *s++ == '-';
  long long v = 0;
  while (*s >= '0' && *s <= '9') {
    // Further digits are skipped once the value reaches 100000000, so it cannot overflow and is
    // still far above the 8192 that ini_parse_line accepts.
    if (v < 100000000) v = v * 10 + (*s - '0');
    s++;
  }
  return neg ? -v : v;
}

// Takes "1024x768": two views of 383 plus 2 need a width of 768, and 1024 is enough; "700x768" is
// refused. The outputs are written only on success, so the caller's defaults survive a bad line.
int ini_parse_line(const char* line, int* w, int* h) {
  const char* x = strchr(line, 'x');
  if (!x) return 0;
  long long W = setup_read_int(line), H = setup_read_int(x + 1);
  if (W <= 0 || H < 64 || W > 8192 || H > 8192) return 0;
  long long views = 2 * (H / 2 - 1) + 2;
  if (W < views) return 0;
  *w = (int)W;
  *h = (int)H;
  return 1;
}

void modeller_set_layout(int w, int h) {
  SCREENWIDE = w;
  SCREENHIGH = h;
  // Two views stacked take the height less two pixels: 768 gives 383 each.
  VIEWS_WIDTH = VIEWS_HEIGHT = h / 2 - 1;
  modeller_layout(w, h);
}

// The layout is set in every case, from the file's first line or from 1024 x 768; the result tells
// whether the line was used.
int read_ini_file(const char* path) {
  int w = affirmed_w, h = affirmed_h, used = 0;
  char host[1024];
  FILE* f = wb_host_path(path, host, sizeof host) ? fopen(host, "r") : nullptr;
  if (f) {
    char line[256] = "";
    if (fgets(line, 255, f) && ini_parse_line(line, &w, &h)) used = 1;
    fclose(f);
  }
  modeller_set_layout(w, h);
  return used;
}

// ---- the datafile -------------------------------------------------------------------------------
int qxdat_shape_ok(const DATAFILE* d) {
  if (!d) return 0;
  int n = 0;
  while (d[n].type != DAT_END) n++;
  // Index 13 is the highest that setup_road reads, so at least 14 entries must come before
  // DAT_END.
  if (n < 14) return 0;
  if (d[3].type != DAT_PALETTE || !d[3].dat) return 0;
  static const int bitmaps[] = {2, 4, 5, 11, 12, 13};
  for (int i : bitmaps)
    if (d[i].type != DAT_BITMAP || !d[i].dat) return 0;
  return 1;
}

// A file that loads but has the wrong shape is unloaded again, so the caller gets either a checked
// datafile, which it must unload, or null.
DATAFILE* qxdat_load(const char* path) {
  char host[1024];
  if (!wb_host_path(path, host, sizeof host)) return nullptr;
  DATAFILE* d = load_datafile(host);
  if (d && !qxdat_shape_ok(d)) {
    unload_datafile(d);
    return nullptr;
  }
  return d;
}

// ---- library and pointer ------------------------------------------------------------------------
// The message goes to the shell's screen, after the program's own screen is gone.
[[noreturn]] static void setup_mode_failure(int w, int h, int depth) {
  wb_restore_terminal();
  printf("Error setting video mode %dx%dx%d:\n%s\n", w, h, depth,
         allegro_error[0] ? allegro_error : "Unable to find a suitable graphics driver");
  fflush(stdout);
  exit(1);
}

// An already running library is left alone; it is started when there is no system driver or the
// landscape flag is zero.
static bool setup_library() { return system_driver && wb_landscape() ? true : wb_library_start(); }

int init(int w, int h, int depth, int windowed) {
  if (!setup_library()) setup_mode_failure(w, h, depth);
  // Depth 0 means choose: the desktop's depth in a window when it is known, otherwise 8.
  if (depth == 0) {
    int desk = windowed ? desktop_color_depth() : 0;
    depth = desk > 0 ? desk : 8;
  }
  set_color_depth(depth);
  if (!wb_set_mode(w, h)) setup_mode_failure(w, h, depth);
  wb_after_mode_set();
  // makecol packs a colour for the current depth, so these lines must follow set_color_depth.
  gui_fg_color = makecol(0, 0, 0);
  gui_mg_color = makecol(127, 127, 127);
  gui_bg_color = makecol(255, 255, 255);
  return 0;
}

BITMAP* create_pointer(const char* pattern, int w, int h, int kind) {
  BITMAP* b = create_bitmap(w, h);
  if (!b) return nullptr;
  int white = makecol(255, 255, 255), black = makecol(0, 0, 0), clear = bitmap_mask_color(b);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // Kind 1 reads the pattern column by column and kind 2 mirrors each row. For a 10 x 16
      // pattern, pixel (3, 3) comes from index 33 for kind 0, 51 for kind 1 and 36 for kind 2.
      int i = kind == 1 ? x * h + y : kind == 2 ? y * w + (w - 1 - x) : y * w + x;
      char c = pattern[i];
      putpixel(b, x, y, c == '.' ? white : c == 'x' ? black : clear);
    }
  return b;
}

// ---- set-up ---------------------------------------------------------------------------------------
static BITMAP* setup_view_bitmap(BITMAP* old, int w, int h) {
  // Set-up may run again with another layout, so the old view bitmap is released before one of the
  // new size is made.
  if (old) destroy_bitmap(old);
  return create_bitmap_ex(8, w, h);
}

static void setup_big_bitmaps() {
  // Creates only what is missing, so enablefeatures and APPROVEtriang can call this again without
  // losing the existing bitmaps.
  if (!wuzzbuf) wuzzbuf = create_bitmap_ex(8, SCREENWIDE, SCREENHIGH);
  if (!virtualworlds) virtualworlds = create_bitmap_ex(8, SCREENWIDE, SCREENHIGH);
}

void modeller_set_viewport() {
  if (bigactualsales) set_projection_viewport(0, 0, SCREENWIDE, SCREENHIGH);
  else set_projection_viewport(0, 0, VIEWS_WIDTH, VIEWS_HEIGHT);
}

static void setup_colour_tables() {
  PALETTE p;
  get_palette(p);
  wb_palette_from_hardware();
  // The library's light and translucency builders look colours up through rgb_map when it is set,
  // so this table is built and hooked up before them.
  create_rgb_table(&setup_rgb_table, p, nullptr);
  rgb_map = &setup_rgb_table;
  create_light_table(&setup_light_table, p, 0, 0, 0, nullptr);
  color_map = &setup_light_table;
  create_trans_table(&setup_trans_table, p, 192, 192, 192, nullptr);
  set_trans_blender(0, 0, 0, 192);
}

static void setup_road(bool word_road) {
  // shading range and first dialog colours
  ShadingPaletteBottom = RedScaleBottom;
  ShadingPaletteTop = RedScaleTop;
  gui_fg_color = 0;
  gui_bg_color = 230;
  // The layout comes first because the bitmaps below take their sizes from it. The other road
  // arrives with a video mode already set by anainit1; the word road switches the screen on next
  // and calls init near the end.
  read_ini_file(def_ini_filename);
  if (word_road) {
    wb_txt_force();
    wb_graph();
    if (!wb_screen_on()) setup_mode_failure(affirmed_w, affirmed_h, 8);
  }
  // the busy pointer's data needs no locking here: the timer runs on a thread

  // the datafile
  DATAFILE* d = qxdat_load(def_dat_filename);
  if (!d) reqfree(def_dat_filename, nullptr);
  // The old file's bitmaps go with it, so the picture pointers and the dialog entries below are
  // taken again from the new one. The indices used are those qxdat_shape_ok has checked.
  if (allegrodata) unload_datafile(allegrodata);
  allegrodata = d;
  wb_set_palette(static_cast<RGB*>(d[3].dat));
  notribmp = static_cast<BITMAP*>(d[2].dat);
  threenotribmp = static_cast<BITMAP*>(d[4].dat);
  threetribmp = static_cast<BITMAP*>(d[5].dat);
  modeller[MD_ICON].dp = notribmp;
  modeller[MD_TRANSFORM].dp = threenotribmp;
  modeller[MD_TRANSFORM].w = threenotribmp->w;
  modeller[MD_TRANSFORM].h = threenotribmp->h;
  modeller[MD_VIEW_XY].dp2 = d[11].dat;
  modeller[MD_VIEW_ZY].dp2 = d[13].dat;
  modeller[MD_VIEW_XZ].dp2 = d[12].dat;

  // view bitmaps
  setup_big_bitmaps();
  firstwuzzbuf = -1;
  xybmp = setup_view_bitmap(xybmp, VIEWS_WIDTH, VIEWS_HEIGHT);
  zybmp = setup_view_bitmap(zybmp, VIEWS_WIDTH, VIEWS_HEIGHT);
  xzbmp = setup_view_bitmap(xzbmp, VIEWS_WIDTH, VIEWS_HEIGHT);
  if (!virtualworlds || !xybmp || !zybmp || !xzbmp)
    reqfree(word_road ? more_ram : "memory for bitmaps", nullptr);
  // The previous view bitmaps were destroyed above, so the dialog's objects have to be pointed at
  // the new ones.
  modeller[MD_VIEW_XY].dp = xybmp;
  modeller[MD_VIEW_ZY].dp = zybmp;
  modeller[MD_VIEW_XZ].dp = xzbmp;
  modeller[MD_VIEW_3D].dp = virtualworlds;

  // mouse modes and projection
  mouse_mode_flat = 1;
  // A menu entry's index equals its mode number, so this 1 must match mouse_mode_flat.
  menus_tick_only(mousemodeflat_menu, mousemodeflat_menu_count, 1);
  set_mouse_mode_3d(0);
  modeller_set_viewport();

  // the mesh and the selection
  modeller_ensure_mesh();

  set_uformat(U_ASCII);
  wb_setpal3();
  setup_colour_tables();
  if (word_road) init(affirmed_w, affirmed_h, 8, 0);
  wb_reinstall_interrupt();
}

void modeller_setup_word_road() { setup_road(true); }

bool modeller_ready() {
  return allegrodata && xybmp && zybmp && xzbmp && virtualworlds && screen && wb_landscape();
}

void modeller_ensure_mesh() {
  alerts_install_mesh_hooks();
  if (!mesh_ensure_current()) reqfree(more_ram, nullptr);  // empty selection with a new mesh
  if (!unusual) select_init();
}

// ---- drawing once and the loop ---------------------------------------------------------------------
static void setup_pointer_on() {
  BITMAP* old = balletfeet_pointer;
  balletfeet_pointer = create_pointer(balletfeet_pointer_data, 10, 16, 0);
  // The new sprite is installed before the old bitmap is destroyed, because the mouse uses the old
  // one until then.
  set_mouse_sprite(balletfeet_pointer);
  if (old) destroy_bitmap(old);
  show_mouse(screen);
  clear_keybuf();
}

static void setup_open_player() {
  // The player has to exist before update_dialog can run; -1 starts the dialog with no object in
  // focus.
  editor_player = init_dialog(modeller, -1);
  modeller_draw_objects(0);
  update_dialog(editor_player);
}

// The pointer back to our own when the mouse rests on the background.
static void setup_pointer_back(bool hide) {
  // Acts only when a player exists and the mouse is over the background object; over other objects
  // the sprite is left as it is.
  if (!editor_player || editor_player->mouse_obj != MD_LAYOUT) return;
  if (mouse_sprite == balletfeet_pointer) return;
  if (hide) scare_mouse();
  set_mouse_sprite(balletfeet_pointer);
  if (hide) unscare_mouse();
}

// Opens a player, lets it update once and shuts it down again, so editor_player is null on return.
void modeller_draw_once() {
  setup_pointer_on();
  setup_open_player();
  setup_pointer_back(false);
  shutdown_dialog(editor_player);
  editor_player = nullptr;
  wb_cls();
  wb_abnwpal();
}

void extrainit() {
  wb_set_colorizingway(2);
  setup_road(false);
  modeller_draw_once();
}

void anainit1() {
  if (!setup_library()) setup_mode_failure(affirmed_w, affirmed_h, 8);
  // The depth must be chosen before the mode is set, since the mode is opened with it.
  set_color_depth(8);
  if (!wb_set_mode(affirmed_w, affirmed_h)) setup_mode_failure(affirmed_w, affirmed_h, 8);
  wb_after_mode_set();
  // setup_library tests this flag, so later set-up does not start the library again; anaexinit2
  // clears it.
  wb_set_landscape(-1);
  wb_set_onthemarket(-1);
  extrainit();
}

void anaexinit2() {
  wb_text_screen();
  wb_set_landscape(0);
  wb_set_onthemarket(0);
}

void enablefeatures() {
  bigactualsales = -1;
  setup_big_bitmaps();
  firstwuzzbuf = -1;
  set_projection_viewport(0, 0, SCREENWIDE, SCREENHIGH);
  // A player left open by an earlier call is shut down first, so only one exists at a time. The
  // new one stays open until enablefeatures_close or another call.
  if (editor_player) enablefeatures_close();
  setup_pointer_on();
  setup_open_player();
}

void enablefeatures_close() {
  if (!editor_player) return;
  shutdown_dialog(editor_player);
  editor_player = nullptr;
}

void APPROVEtriang() {
  setup_big_bitmaps();
  firstwuzzbuf = -1;
  modeller_set_viewport();
  setup_pointer_on();
  setup_open_player();
  wb_flush();
  // Counts polls in a row without a key or mouse button: the first two run at full speed, and from
  // the third on each sleeps 5 ms.
  int quiet = 0;
  while (update_dialog(editor_player)) {
    setup_pointer_back(true);
    // idle polls sleep a little so the loop does not hold the processor
    if (keypressed() || mouse_b) quiet = 0;
    else if (++quiet > 2) wb_sleep_ms(5);
  }
  // Reached when update_dialog returns 0 because an object asked to close. Clearing the pointer
  // lets enablefeatures_close and setup_pointer_back see that no player is left.
  shutdown_dialog(editor_player);
  editor_player = nullptr;
}
