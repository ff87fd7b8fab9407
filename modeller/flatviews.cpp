// The flat views x-y, z-y and x-z: one model unit per pixel, the origin at the
// view's centre, coordinates truncated toward zero.
#include "modeller/flatviews.h"
#include <cmath>
#include <cstdint>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/setup.h"
#include "modeller/viewmath.h"
#include "platform/drawing.h"

// Draws the mesh as wire frames into the views' memory bitmaps and copies them to the screen. A
// draw first projects all vertices once into the shared arrays flat_col, flat_row and flat_state;
// the sides and marks then read those arrays, so they are valid just for the mesh and view
// projected last. Sides come first, vertex rings over them and the selection on top.
// flat_view_to_screen wraps this with the clearing, the copy and the centre marker.
static const int edge_colour = 255, vertex_colour = 1, selected_colour = 2, mark_colour = 4;
// Ends within this distance of the bitmap go to the line primitive as they are.
static const double direct_range = 8192.0;

// Views 2 and 4 are on the right, 3 and 4 below. The extra 2 is the gap between views and must
// agree with modeller_layout: a width of 383 puts view 2 at 385.
int view_screen_x(int view) { return (view == 2 || view == 4) ? VIEWS_WIDTH + 2 : 0; }
int view_screen_y(int view) { return (view == 3 || view == 4) ? VIEWS_HEIGHT + 2 : 0; }

// Each view drops one axis: view 1 drops z, view 2 drops x, and any other value is treated as view
// 3 and drops y.
static inline void flat_uw(const mesh_vertex& p, int view, float* u, float* w) {
  if (view == 1) *u = p.x, *w = p.y;
  else if (view == 2) *u = p.z, *w = p.y;
  else *u = p.x, *w = p.z;
}

// Writes through the row pointers with no clipping, so both ends must lie inside the bitmap. The
// walk goes along the longer axis, and dd tells when to step on the shorter one. From (0, 0) to
// (4, 2), dd starts at 0 with i1 = 4 and i2 = -4, giving (0,0), (1,1), (2,1), (3,2), (4,2). Equal
// ends give one pixel.
void flat_line_inside(BITMAP* bmp, int x0, int y0, int x1, int y1, int colour) {
  unsigned char** ln = bmp->line;
  int dx = x1 - x0, dy = y1 - y0;
  int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  unsigned char c = (unsigned char)colour;
  if (ax >= ay) {
    int i1 = 2 * ay, dd = i1 - ax, i2 = dd - ax, y = y0;
    for (int x = x0;; x += sx) {
      ln[y][x] = c;
      if (x == x1) break;
      if (dd >= 0) y += sy, dd += i2;
      else dd += i1;
    }
  } else {
    int i1 = 2 * ax, dd = i1 - ay, i2 = dd - ay, x = x0;
    for (int y = y0;; y += sy) {
      ln[y][x] = c;
      if (y == y1) break;
      if (dd >= 0) x += sx, dd += i2;
      else dd += i1;
    }
  }
}

// Where a vertex falls in a view: not drawable, inside the bitmap, near enough for the
// line primitive, or far (its sides clipped in floating point first).
enum { flat_none = 0, flat_inside = 1, flat_nearby = 2, flat_far = 3 };
static std::vector<double> flat_col, flat_row;
static std::vector<uint8_t> flat_state;

static void flat_project(const mesh_record* mesh, int view, int half, int w, int h, bool direct) {
  int32_t n = mesh->num_vertices;
  // The arrays grow and do not shrink, so entries past n may be left from a larger mesh.
  if ((int32_t)flat_state.size() < n) {
    flat_col.resize(n);
    flat_row.resize(n);
    flat_state.resize(n);
  }
  const double lo = -direct_range, hi = (w > h ? w : h) + direct_range;
  for (int32_t v = 0; v < n; v++) {
    float u, w;
    flat_uw(mesh->vertices[v], view, &u, &w);
    double c, r;
    if (!flat_pixel(u, half, &c) || !flat_pixel(w, half, &r)) {
      // Column and row keep their old contents here, so the state has to be tested before they are
      // read.
      flat_state[v] = flat_none;
      continue;
    }
    flat_col[v] = c, flat_row[v] = r;
    if (direct && c >= 0 && r >= 0 && c < w && r < h) flat_state[v] = flat_inside;
    else if (c >= lo && c <= hi && r >= lo && r <= hi) flat_state[v] = flat_nearby;
    else flat_state[v] = flat_far;
  }
}

static void flat_side(BITMAP* bmp, int32_t a, int32_t b, int size) {
  int sa = flat_state[a], sb = flat_state[b];
  // A side with an end that cannot be drawn is left out whole.
  if (sa == flat_none || sb == flat_none) return;
  double x0 = flat_col[a], y0 = flat_row[a], x1 = flat_col[b], y1 = flat_row[b];
  if (sa == flat_inside && sb == flat_inside) {
    flat_line_inside(bmp, (int)x0, (int)y0, (int)x1, (int)y1, edge_colour);
  } else if (sa != flat_far && sb != flat_far) {
    line(bmp, (int)x0, (int)y0, (int)x1, (int)y1, edge_colour);
  } else if (clip_segment(&x0, &y0, &x1, &y1, -2.0, size + 1.0)) {
    line(bmp, (int)std::lround(x0), (int)std::lround(y0), (int)std::lround(x1), (int)std::lround(y1),
         edge_colour);
  }
}

// The pixels the library's circle and filled circle of radius 2 set, taken from the
// library once, so that whole marks can be stamped straight into the bitmap.
struct flat_stamp {
  int n = 0;
  int dx[32], dy[32];
};
static flat_stamp flat_ring, flat_disc;

// Draws the mark once at the centre of a 9 by 9 scratch bitmap and stores its set pixels as
// offsets from that centre. If the bitmap cannot be made, n stays 0: flat_mark then uses the
// library's primitives, and the next draw tries again.
static void flat_take_stamp(flat_stamp* s, bool filled) {
  BITMAP* t = create_bitmap_ex(8, 9, 9);
  if (!t) return;
  // A new bitmap's contents are undefined, and leftover pixels would end up in the stamp.
  clear_to_color(t, 0);
  if (filled) circlefill(t, 4, 4, 2, 1);
  else circle(t, 4, 4, 2, 1);
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 9; x++)
      if (t->line[y][x] && s->n < 32) s->dx[s->n] = x - 4, s->dy[s->n] = y - 4, s->n++;
  destroy_bitmap(t);
}

static void flat_mark(BITMAP* bmp, int x, int y, bool filled, int colour, bool direct) {
  const flat_stamp& s = filled ? flat_disc : flat_ring;
  // The margin of 2 is the mark's radius; nearer the border the library's primitives take over and
  // clip.
  if (direct && s.n > 0 && x >= 2 && y >= 2 && x < bmp->w - 2 && y < bmp->h - 2) {
    for (int i = 0; i < s.n; i++) bmp->line[y + s.dy[i]][x + s.dx[i]] = (unsigned char)colour;
  } else if (filled) {
    circlefill(bmp, x, y, 2, colour);
  } else {
    circle(bmp, x, y, 2, colour);
  }
}

// Drops vertices whose mark cannot touch the bitmap, before their positions are cast to int. The
// margin of 4 is wider than the mark's radius.
static inline bool flat_near(double c, double r, int size) {
  return c >= -4 && r >= -4 && c <= size + 4 && r <= size + 4;
}

void draw_flat_wire_view(const mesh_record* mesh, BITMAP* bmp, int view) {
  if (!mesh || !bmp) return;
  // 8-bit memory bitmaps are written directly; others go through the primitives
  bool direct = bitmap_color_depth(bmp) == 8 && is_memory_bitmap(bmp);
  int size = bmp->w > bmp->h ? bmp->w : bmp->h;
  int half = VIEWS_WIDTH / 2;
  if (flat_ring.n == 0) flat_take_stamp(&flat_ring, false);
  if (flat_disc.n == 0) flat_take_stamp(&flat_disc, true);
  flat_project(mesh, view, half, bmp->w, bmp->h, direct);
  int32_t nv = mesh->num_vertices;
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    int32_t k0 = tr.corner0, k1 = tr.corner1, k2 = tr.corner2;
    // The corners index the projection arrays, so a triangle with a corner out of range is skipped
    // whole.
    if (k0 < 0 || k1 < 0 || k2 < 0 || k0 >= nv || k1 >= nv || k2 >= nv) continue;
    flat_side(bmp, k0, k1, size);
    flat_side(bmp, k1, k2, size);
    flat_side(bmp, k2, k0, size);
  }
  // Turning vertices off also hides the selection and the marks, since both are drawn after this
  // point.
  if (show_vertices == 0) return;
  for (int32_t v = 0; v < nv; v++) {
    if (flat_state[v] == flat_none || !flat_near(flat_col[v], flat_row[v], size)) continue;
    int x = (int)flat_col[v], y = (int)flat_row[v];
    flat_mark(bmp, x, y, false, vertex_colour, direct);
    if (mesh->vertices[v].flags & 1) rectfill(bmp, x - 1, y - 1, x + 1, y + 1, mark_colour);
  }
  if (!unusual) return;
  for (int32_t i = 0; i < num_selected; i++) {
    int32_t v = unusual[i];
    if (v < 0 || v >= nv) continue;
    if (flat_state[v] == flat_none || !flat_near(flat_col[v], flat_row[v], size)) continue;
    int x = (int)flat_col[v], y = (int)flat_row[v];
    flat_mark(bmp, x, y, true, selected_colour, direct);
    // The filled disc has just covered the small square of a marked vertex, so it is drawn again
    // on top.
    if (mesh->vertices[v].flags & 1) rectfill(bmp, x - 1, y - 1, x + 1, y + 1, mark_colour);
  }
}

void flat_view_to_screen(int view, bool hide_pointer) {
  // Leaves the screen alone while bigactualsales is non-zero, the same test that makes
  // flat_view_click ignore presses.
  if (bigactualsales != 0) return;
  DIALOG& d = modeller[view];
  BITMAP* bmp = static_cast<BITMAP*>(d.dp);
  if (!bmp || !screen) return;
  clear_to_color(bmp, 0);
  draw_flat_wire_view(ananow, bmp, view);
  int x = view_screen_x(view), y = view_screen_y(view), half = VIEWS_WIDTH / 2;
  if (hide_pointer) scare_mouse();
  blit(bmp, screen, 0, 0, x, y, bmp->w, bmp->h);
  BITMAP* marker = static_cast<BITMAP*>(d.dp2);
  // The marker goes on the screen and not into the bitmap, so it has to be drawn again after every
  // copy.
  if (marker) draw_sprite(screen, marker, x + half - 7, y + half - (view == 3 ? 9 : 11));
  if (hide_pointer) unscare_mouse();
}

void redraw_constructions() {
  for (int v = 1; v <= 3; v++) flat_view_to_screen(v, true);
}
