// The polygon tool: the "NEW MESH" button's dialog with its drawing area, where an
// outline and its holes are clicked point by point, and the lathe settings dialog.
#include "modeller/polygontool.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "mesh/polycycle.h"
#include "mesh/polymesh.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/counts.h"
#include "modeller/flatviews.h"
#include "modeller/paramdialog.h"
#include "modeller/setup.h"
#include "modeller/view3d.h"
#include "platform/dialogplay.h"

int POLYVIEW_WIDTH = 0, POLYVIEW_HEIGHT = 0;
BITMAP* poly1bmp = nullptr;
BITMAP* poly2bmp = nullptr;
int rescale_output = 0;
char polymousetxt[256] = "";
char lathe_segments_string[pd_edit_size] = "";

static int polyview_proc(int msg, DIALOG* d, int c);
static int clearall_button_proc(int msg, DIALOG* d, int c);
static int clearcycle_button_proc(int msg, DIALOG* d, int c);
static int lathepoly_button_proc(int msg, DIALOG* d, int c);

// Indices into poly_dialog. The sizes are written through them and the object that ended the
// dialog is compared with them, so the names and the table's rows must keep the same order.
enum {
  PL_BOX = 0,
  PL_AREA = 1,
  PL_CLEARALL = 2,
  PL_CLEARCYCLE = 3,
  PL_TEXT = 4,
  PL_RESCALE = 5,
  PL_TRIANGULATE = 6,
  PL_LATHE = 7,
  PL_PIPE = 8,
  PL_BACK = 9
};

// Zero positions and sizes here are placeholders that set_polygon_dialog_sizes fills in before the
// dialog first runs.
DIALOG poly_dialog[] = {
    {d_box_proc, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {polyview_proc, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {clearall_button_proc, 0, 30, 80, 20, 0, 1, 'a', D_EXIT, 0, 0, PD_TEXT("clear All"), nullptr, nullptr},
    {clearcycle_button_proc, 0, 60, 100, 20, 0, 1, 'c', D_EXIT, 0, 0, PD_TEXT("clear Cycle"), nullptr,
     nullptr},
    {d_textbox_proc, 0, 110, 100, 24, 0, 180, 0, 0, 0, 0, polymousetxt, nullptr, nullptr},
    {d_check_proc, 0, 0, 150, 16, 0, 180, 's', D_SELECTED, 0, 0, PD_TEXT("reScale output"), nullptr, nullptr},
    PD_BUTTON(0, 0, 100, 1, 't', "Triangulate"),
    {lathepoly_button_proc, 0, 0, 90, 20, 0, 1, 'l', D_EXIT, 0, 0, PD_TEXT("Lathe"), nullptr, nullptr},
    PD_BUTTON(0, 0, 90, 1, 'l', "Pipe"),
    PD_BUTTON(0, 0, 60, 1, 27, "BACK"),
    PD_END};

enum { LD_EDIT = 2, LD_ON = 3, LD_BACK = 4 };

DIALOG lathe_dialog[] = {{d_box_proc, 20, 20, 150, 130, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
                         PD_LABEL(30, 40, "Lathe segments:"),
                         PD_EDIT(30, 60, 50, 20, 255, 5, lathe_segments_string),
                         PD_BUTTON(30, 120, 60, 200, 13, "ON"),
                         PD_BUTTON(100, 120, 60, 200, 27, "BACK"),
                         PD_END};

// Places the controls in a column to the right of the drawing area. With 574 x 574 the box becomes
// 728 x 578, the column starts at x 584 and BACK sits at 654, 544.
void set_polygon_dialog_sizes(int w, int h) {
  POLYVIEW_WIDTH = w;
  POLYVIEW_HEIGHT = h;
  poly_dialog[PL_BOX].w = w + 154;
  poly_dialog[PL_BOX].h = h + 4;
  poly_dialog[PL_AREA].w = w;
  poly_dialog[PL_AREA].h = h;
  poly_dialog[PL_CLEARALL].x = w + 10;
  poly_dialog[PL_CLEARCYCLE].x = w + 10;
  poly_dialog[PL_TEXT].x = w + 10;
  poly_dialog[PL_RESCALE].x = w + 10;
  poly_dialog[PL_RESCALE].y = h - 180;
  poly_dialog[PL_TRIANGULATE].x = w + 10;
  poly_dialog[PL_TRIANGULATE].y = h - 120;
  poly_dialog[PL_LATHE].x = w + 10;
  poly_dialog[PL_LATHE].y = h - 90;
  poly_dialog[PL_PIPE].x = w + 10;
  poly_dialog[PL_PIPE].y = h - 60;
  poly_dialog[PL_BACK].x = w + 80;
  poly_dialog[PL_BACK].y = h - 30;
}

// Points are stored relative to the picture's centre: in a 574 x 574 picture (10, -5) is drawn at
// 297, 282. The line back to point 0 is drawn only for a closed cycle of at least two points.
static void draw_cycle(const poly_point* pts, int32_t count, int32_t closed, int colour) {
  const int cx = POLYVIEW_WIDTH / 2, cy = POLYVIEW_HEIGHT / 2;
  for (int32_t i = 0; i < count; i++) {
    int x = cx + (int)pts[i].x, y = cy + (int)pts[i].y;
    circle(poly2bmp, x, y, 2, 1);
    if (i + 1 < count) {
      line(poly2bmp, x, y, cx + (int)pts[i + 1].x, cy + (int)pts[i + 1].y, colour);
    } else if (closed && count > 1) {
      line(poly2bmp, x, y, cx + (int)pts[0].x, cy + (int)pts[0].y, colour);
    }
  }
}

static void draw_poly() {
  clear_to_color(poly2bmp, 0);
  vline(poly2bmp, POLYVIEW_WIDTH / 2, 0, POLYVIEW_HEIGHT - 1, 150);
  hline(poly2bmp, 0, POLYVIEW_HEIGHT / 2, POLYVIEW_WIDTH - 1, 150);
  for (int32_t c = 0; c < num_cycles; c++) {
    const poly_cycle& cy = polycycles[c];
    // Comes before the turn is tested and the points are drawn, so both use the cycle as this call
    // leaves it. A closed cycle whose first turn is negative gets colour 127, others, open ones
    // included, 255.
    orient_closed_cycle(c);
    int colour = cy.closed && cycle_first_turn(c) < 0.0f ? 127 : 255;
    draw_cycle(cy.points, cy.count, cy.closed, colour);
  }
}

static void redraw_area() {
  DIALOG* d = &poly_dialog[PL_AREA];
  scare_mouse();
  if (!(d->flags & D_HIDDEN)) object_message(d, MSG_DRAW, 0);
  unscare_mouse();
}

static int polyview_proc(int msg, DIALOG* d, int c) {
  if (msg == MSG_DRAW) {
    // The bitmaps exist only while do_poly_dialog runs; at other times there is nothing to draw.
    if (!poly1bmp || !poly2bmp) return D_O_K;
    draw_poly();
    blit(poly2bmp, poly1bmp, 0, 0, 0, 0, POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
    // The library's bitmap procedure draws whatever dp points to, so dp must name the finished
    // copy before the call.
    d->dp = poly1bmp;
    return d_bitmap_proc(msg, d, c);
  }
  if (msg != MSG_CLICK || !polycycles) return D_O_K;
  // Makes the click relative to the area's centre, the same origin draw_cycle uses, so a new point
  // appears under the pointer.
  int32_t mx = gui_mouse_x() - (d->x + d->w / 2), my = gui_mouse_y() - (d->y + d->h / 2);
  if (key_shifts & KB_SHIFT_FLAG) poly_shift_constrain(&mx, &my);
  int b = gui_mouse_b();
  int redraw = 0;
  // The left button wins when several are down; 6 covers the right button (2) and the middle one
  // (4).
  if (b & 1) redraw = poly_left_click(mx, my);
  else if (b & 6) redraw = poly_right_click();
  if (redraw) redraw_area();
  return D_O_K;
}

// A button that runs op on a press, redraws the area and keeps the dialog open.
static int clear_button(int msg, DIALOG* d, int c, void (*op)()) {
  int r = d_button_proc(msg, d, c);
  // With D_EXIT set, d_button_proc reports a press as D_CLOSE; taking that bit out is what stops
  // the dialog from ending.
  if (r & D_CLOSE) {
    op();
    redraw_area();
    r &= ~D_CLOSE;
  }
  return r;
}

static int clearall_button_proc(int msg, DIALOG* d, int c) { return clear_button(msg, d, c, poly_clear_all); }

static int clearcycle_button_proc(int msg, DIALOG* d, int c) {
  return clear_button(msg, d, c, poly_clear_cycle);
}

int do_lathe_dialog() {
  // The text is rebuilt from the kept number each time, so an entry that was cancelled or refused
  // does not come back.
  std::snprintf(lathe_segments_string, sizeof lathe_segments_string, "%d", num_lathe_segments);
  centre_dialog(lathe_dialog);
  int r = play_popup(lathe_dialog, LD_ON);
  // Enter in the edit field ends the dialog there; it confirms as ON does
  if (r != LD_ON && r != LD_EDIT) return 0;
  int n = std::atoi(lathe_segments_string);
  // atoi gives 0 for text that is not a number, so such text is refused just as "2" is, and the
  // old number stays; "3" is the smallest accepted.
  if (n <= 2) return 0;
  num_lathe_segments = n;
  return 1;
}

static int lathepoly_button_proc(int msg, DIALOG* d, int c) {
  int r = d_button_proc(msg, d, c);
  // When the settings are not confirmed the polygon dialog stays open; when they are, it closes
  // with PL_LATHE as its result.
  if ((r & D_CLOSE) && !do_lathe_dialog()) r &= ~D_CLOSE;
  return r;
}

// The alert for a refusal of lathe_poly or init_poly_pipe (-1 points, -2 shapes) and of
// triangulate_poly (-4, -5).
static void room_alert(int32_t r) {
  if (r == -1 || r == -4) pd_alert_room_full(PD_ROOM_POINTS);
  else if (r == -2 || r == -5) pd_alert_room_full(PD_ROOM_SHAPES);
}

int do_poly_dialog() {
  if (POLYVIEW_WIDTH == 0 || POLYVIEW_HEIGHT == 0)
    set_polygon_dialog_sizes(VIEWS_WIDTH * 3 / 2, VIEWS_HEIGHT * 3 / 2);
  polycycles_open();
  // The tool starts with one new cycle as the current one.
  curCycle = new_cycle();
  poly1bmp = create_bitmap(POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
  poly2bmp = create_bitmap(POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
  if (!poly1bmp || !poly2bmp) reqfree2();
  poly_dialog[PL_AREA].dp = poly1bmp;

  int ended = play_popup(poly_dialog, -1);
  rescale_output = pd_ticked(&poly_dialog[PL_RESCALE]);
  // Scales the drawing down to the size of a flat view: with widths 383 and 574 the factor is
  // about 0.667, so a point at 300 ends up near 200.
  const float s = rescale_output ? (float)VIEWS_WIDTH / (float)POLYVIEW_WIDTH : 1.0f;
  mesh_record* mesh = mesh_ensure_current();
  int result = 0;
  if (ended == PL_TRIANGULATE) {
    // Open cycles go before the test, because cycle 0 may be one of them. Triangulating needs at
    // least three points in the first cycle; lathe and pipe need two and keep open cycles.
    poly_remove_open_cycles();
    if (num_cycles > 0 && polycycles[0].count > 2) {
      room_alert(triangulate_poly(mesh, s, (long)std::time(nullptr)));
      // Set even when the builder refused and an alert was shown, so poly_button_proc refreshes in
      // either case.
      result = 1;
    }
  } else if (ended == PL_LATHE || ended == PL_PIPE) {
    if (num_cycles > 0 && polycycles[0].count > 1) {
      room_alert(ended == PL_LATHE ? lathe_poly(mesh, s) : init_poly_pipe(mesh, s));
      result = 1;
    }
  }

  // The builders above read the cycles, so these are closed only now. The area's dp and both
  // pointers are cleared along with the bitmaps, so a later MSG_DRAW finds null and returns.
  polycycles_close();
  poly_dialog[PL_AREA].dp = nullptr;
  destroy_bitmap(poly1bmp);
  destroy_bitmap(poly2bmp);
  poly1bmp = poly2bmp = nullptr;
  return result;
}

int poly_button_proc(int msg, DIALOG* d, int c) {
  int r = d_button_proc(msg, d, c);
  if (r & D_CLOSE) {
    // The button must not end the modeller's own dialog, so the close bit is removed whether or
    // not the tool built something.
    r &= ~D_CLOSE;
    if (do_poly_dialog()) {
      update_numbers();
      redraw_constructions();
      showalllondon();
      showalltheitems();
      pd_switch_move_selected();
    }
  }
  return r;
}
