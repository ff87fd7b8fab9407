// Drawing words: pixels, lines, brush lines, rectangles, circles, triangle, arc, text.
#include "platform/drawing.h"
#include "platform/modes.h"
#include "platform/palettes.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <cmath>
#include <cstdint>

// Coordinates inside this box go to the library as they are; its line stepping and
// fixed-point polygons stay exact and fast there.
static const int64_t DRAW_BOX = 16384;

// The library's polygon filler keeps x in 14 integer bits: corners stay within this.
static const int64_t DRAW_POLY_BOX = 4000;

static bool draw_in_box(int64_t v) { return v >= -DRAW_BOX && v <= DRAW_BOX; }
static bool draw_in_poly_box(int64_t v) { return v >= -DRAW_POLY_BOX && v <= DRAW_POLY_BOX; }

static int draw_brush_size;  // the brush routines' size while a line is drawn
static int draw_brush_type;

bool clip_segment(double* x0, double* y0, double* x1, double* y1, double lo, double hi) {
  double t0 = 0.0, t1 = 1.0;
  double dx = *x1 - *x0, dy = *y1 - *y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {*x0 - lo, hi - *x0, *y0 - lo, hi - *y0};
  for (int i = 0; i < 4; i++) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else {
      double r = q[i] / p[i];
      if (p[i] < 0.0) {
        if (r > t1) return false;
        if (r > t0) t0 = r;
      } else {
        if (r < t0) return false;
        if (r < t1) t1 = r;
      }
    }
  }
  double ax = *x0 + t0 * dx, ay = *y0 + t0 * dy;
  double bx = *x0 + t1 * dx, by = *y0 + t1 * dy;
  *x0 = ax, *y0 = ay, *x1 = bx, *y1 = by;
  return true;
}

// Cuts the segment to the box; false when nothing of it is inside.
static bool draw_clip_segment(int* x1, int* y1, int* x2, int* y2) {
  double ax = *x1, ay = *y1, bx = *x2, by = *y2;
  if (!clip_segment(&ax, &ay, &bx, &by, (double)-DRAW_BOX, (double)DRAW_BOX)) return false;
  *x1 = (int)std::lround(ax);
  *y1 = (int)std::lround(ay);
  *x2 = (int)std::lround(bx);
  *y2 = (int)std::lround(by);
  return true;
}

// Lines far outside the screen are cut to the box first: the visible pixels then
// follow the same stepping up to rounding.
static bool draw_line_ends(int* x1, int* y1, int* x2, int* y2) {
  if (draw_in_box(*x1) && draw_in_box(*y1) && draw_in_box(*x2) && draw_in_box(*y2)) return true;
  return draw_clip_segment(x1, y1, x2, y2);
}

void draw_line(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour) {
  if (!draw_line_ends(&x1, &y1, &x2, &y2)) return;
  do_line(bmp, x1, y1, x2, y2, colour, putpixel);
}

// Squared distances from (x, y) to the nearest and farthest pixel of the bitmap.
static void draw_reach(BITMAP* bmp, int64_t x, int64_t y, double* near2, double* far2) {
  int64_t w = bmp->w - 1, h = bmp->h - 1;
  int64_t nx = x < 0 ? -x : x > w ? x - w : 0;
  int64_t ny = y < 0 ? -y : y > h ? y - h : 0;
  int64_t fx = std::max(x < 0 ? -x : x, x > w ? x : w - x);
  int64_t fy = std::max(y < 0 ? -y : y, y > h ? y : h - y);
  *near2 = (double)nx * nx + (double)ny * ny;
  *far2 = (double)fx * fx + (double)fy * fy;
}

// Radii beyond the box: the library steps every point of the circle, which takes
// seconds for big ones, so only the rows and columns of the bitmap are walked.
// y of the circle at column dx from the centre, and the like for rows.
static int64_t draw_half_chord(int64_t r, int64_t d) {
  return (int64_t)std::llround(std::sqrt((double)r * r - (double)d * d));
}

// The angle of (dx, dy) in the library's units, 2^24 to a full turn, anticlockwise
// from the right with y growing downward.
static int64_t draw_angle(int64_t dx, int64_t dy) {
  double a = std::atan2(-(double)dy, (double)dx) / (2 * M_PI) * 16777216.0;
  int64_t u = (int64_t)std::llround(a) % 16777216;
  return u < 0 ? u + 16777216 : u;
}

struct DrawArcSpan {
  bool all;
  int64_t from, span;
};

static void draw_big_point(BITMAP* bmp, int64_t cx, int64_t cy, int64_t x, int64_t y, int colour,
                           const DrawArcSpan& a) {
  if (x < 0 || y < 0 || x >= bmp->w || y >= bmp->h) return;
  if (!a.all) {
    int64_t off = (draw_angle(x - cx, y - cy) - a.from) % 16777216;
    if (off < 0) off += 16777216;
    if (off > a.span) return;
  }
  putpixel(bmp, (int)x, (int)y, colour);
}

static void draw_big_outline(BITMAP* bmp, int64_t cx, int64_t cy, int64_t r, int colour,
                             const DrawArcSpan& a) {
  for (int64_t y = std::max<int64_t>(0, cy - r); y <= std::min<int64_t>(bmp->h - 1, cy + r); y++) {
    int64_t dx = draw_half_chord(r, y - cy);
    draw_big_point(bmp, cx, cy, cx - dx, y, colour, a);
    draw_big_point(bmp, cx, cy, cx + dx, y, colour, a);
  }
  for (int64_t x = std::max<int64_t>(0, cx - r); x <= std::min<int64_t>(bmp->w - 1, cx + r); x++) {
    int64_t dy = draw_half_chord(r, x - cx);
    draw_big_point(bmp, cx, cy, x, cy - dy, colour, a);
    draw_big_point(bmp, cx, cy, x, cy + dy, colour, a);
  }
}

static void draw_big_fill(BITMAP* bmp, int64_t cx, int64_t cy, int64_t r, int colour) {
  for (int64_t y = std::max<int64_t>(0, cy - r); y <= std::min<int64_t>(bmp->h - 1, cy + r); y++) {
    int64_t dx = draw_half_chord(r, y - cy);
    int64_t x1 = std::max<int64_t>(0, cx - dx), x2 = std::min<int64_t>(bmp->w - 1, cx + dx);
    if (x1 <= x2) hline(bmp, (int)x1, (int)y, (int)x2, colour);
  }
}

void draw_circle(BITMAP* bmp, int x, int y, int r, int colour, bool filled) {
  double near2, far2;
  draw_reach(bmp, x, y, &near2, &far2);
  double rr = std::fabs((double)r) + 2;
  if (near2 > rr * rr) return;  // wholly beside the bitmap
  double in = (double)r - 2;
  if (in > 0 && far2 < in * in) {  // the bitmap lies wholly inside
    if (filled) rectfill(bmp, 0, 0, bmp->w - 1, bmp->h - 1, colour);
    return;
  }
  if (r < -DRAW_BOX) return;  // no circle of its own: nothing drawn
  if (r > DRAW_BOX) {
    if (filled) draw_big_fill(bmp, x, y, r, colour);
    else draw_big_outline(bmp, x, y, r, colour, DrawArcSpan{true, 0, 0});
    return;
  }
  if (filled) circlefill(bmp, x, y, r, colour);
  else circle(bmp, x, y, r, colour);
}

void draw_arc(BITMAP* bmp, int x, int y, int32_t a1, int32_t a2, int r, int colour) {
  double near2, far2;
  draw_reach(bmp, x, y, &near2, &far2);
  double rr = std::fabs((double)r) + 2, in = std::fabs((double)r) - 2;
  if (near2 > rr * rr) return;
  if (in > 0 && far2 < in * in) return;
  if (r < -DRAW_BOX) return;
  if (r > DRAW_BOX) {
    int64_t from = ((int64_t)a1 % 16777216 + 16777216) % 16777216;
    int64_t span = (((int64_t)a2 - a1) % 16777216 + 16777216) % 16777216;
    draw_big_outline(bmp, x, y, r, colour, DrawArcSpan{false, from, span});
    return;
  }
  arc(bmp, x, y, a1, a2, r, colour);
}

// Sutherland-Hodgman against one side of the box.
static int draw_clip_side(const double* in, int n, double* out, int axis, double limit, bool upper) {
  int m = 0;
  for (int i = 0; i < n; i++) {
    const double* a = in + 2 * i;
    const double* b = in + 2 * ((i + 1) % n);
    bool ain = upper ? a[axis] <= limit : a[axis] >= limit;
    bool bin = upper ? b[axis] <= limit : b[axis] >= limit;
    if (ain) {
      out[2 * m] = a[0];
      out[2 * m + 1] = a[1];
      m++;
    }
    if (ain != bin) {
      double t = (limit - a[axis]) / (b[axis] - a[axis]);
      out[2 * m] = a[0] + t * (b[0] - a[0]);
      out[2 * m + 1] = a[1] + t * (b[1] - a[1]);
      m++;
    }
  }
  return m;
}

void draw_triangle(BITMAP* bmp, int x1, int y1, int x2, int y2, int x3, int y3, int colour) {
  if (draw_in_poly_box(x1) && draw_in_poly_box(y1) && draw_in_poly_box(x2) && draw_in_poly_box(y2) &&
      draw_in_poly_box(x3) && draw_in_poly_box(y3)) {
    triangle(bmp, x1, y1, x2, y2, x3, y3, colour);
    return;
  }
  double a[32] = {(double)x1, (double)y1, (double)x2, (double)y2, (double)x3, (double)y3};
  double b[32];
  int n = 3;
  n = draw_clip_side(a, n, b, 0, (double)-DRAW_POLY_BOX, false);
  n = draw_clip_side(b, n, a, 0, (double)DRAW_POLY_BOX, true);
  n = draw_clip_side(a, n, b, 1, (double)-DRAW_POLY_BOX, false);
  n = draw_clip_side(b, n, a, 1, (double)DRAW_POLY_BOX, true);
  if (n < 3) return;
  int pts[32];
  for (int i = 0; i < 2 * n; i++) pts[i] = (int)std::lround(a[i]);
  polygon(bmp, n, pts, colour);
}

static void draw_brush(BITMAP* bmp, int x, int y, int colour) {
  int s = draw_brush_size;
  switch (draw_brush_type) {
    case 1: draw_circle(bmp, x, y, s, colour, true); break;
    case 2:
      rectfill(bmp, x, y, (int)((int64_t)x + s > INT32_MAX ? INT32_MAX : x + (int64_t)s),
               (int)((int64_t)y + s > INT32_MAX ? INT32_MAX : y + (int64_t)s), colour);
      break;
    case 3:
      draw_triangle(bmp, x, y, x, (int)(int32_t)((int64_t)y + s), (int)(int32_t)((int64_t)x + s), y, colour);
      break;
    default: draw_arc(bmp, x, y, itofix(0), itofix(128), s, colour); break;
  }
}

void draw_brush_line(BITMAP* bmp, int x1, int y1, int x2, int y2, int size, int type, int colour) {
  if (!draw_line_ends(&x1, &y1, &x2, &y2)) return;
  draw_brush_size = size;
  draw_brush_type = type;
  do_line(bmp, x1, y1, x2, y2, colour, draw_brush);
}

static void draw_put(BITMAP* bmp, int64_t x, int64_t y, int colour) {
  if (x >= 0 && y >= 0 && x < bmp->w && y < bmp->h) putpixel(bmp, (int)x, (int)y, colour);
}

void draw_dotted_rect(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour_a, int colour_b) {
  int64_t X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
  int64_t par = (X1 + Y1) & 1;
  auto dot = [&](int64_t x, int64_t y) { draw_put(bmp, x, y, ((x + y) & 1) == par ? colour_a : colour_b); };
  // only the part of each edge that can meet the bitmap is walked
  int64_t w = bmp->w, h = bmp->h;
  if (X2 >= X1) {
    int64_t from = std::max<int64_t>(X1, 0), to = std::min<int64_t>(X2, w - 1);
    for (int64_t x = from; x <= to; x++) {
      dot(x, Y1);
      dot(x, Y2);
    }
  }
  if (Y2 > Y1 + 1) {
    int64_t from = std::max<int64_t>(Y1 + 1, 0), to = std::min<int64_t>(Y2 - 1, h - 1);
    for (int64_t y = from; y <= to; y++) {
      dot(X1, y);
      dot(X2, y);
    }
  }
}

void draw_text(BITMAP* bmp, const std::string& text, int x, int y, int colour) {
  colour &= 255;
  int64_t cx = x;
  for (unsigned char c : text) {
    if (cx > bmp->w) break;
    if (cx > -8) {
      if (c == 0) {
        rectfill(bmp, (int)cx, y, (int)cx + 7, y + 7, 0);
      } else {
        char one[2] = {(char)c, 0};
        textout_ex(bmp, font, one, (int)cx, y, colour, 0);
      }
    }
    cx += 8;
  }
}

// ---- taking operands ----------------------------------------------------------------------
// n numbers from the text stack, top first: v[n-1] is the top, v[0] the deepest.
static bool draw_take_texts(int n, int32_t* v) {
  if (morenow < n) return false;
  for (int i = n - 1; i >= 0; i--) v[i] = pop_int();
  return true;
}

// n values from the var stack: v[n-1] is the top.
static bool draw_take_vars(int n, int32_t* v) {
  if (varstkptr < n) return false;
  for (int i = 0; i < n; i++) v[i] = varstk[varstkptr - n + 1 + i];
  varstkptr -= n;
  return true;
}

// The word's text and position: y on top, then x, then the text.
static bool draw_take_text(int numbers, int32_t* v, std::string* text) {
  if (morenow < numbers + 1) return false;
  for (int i = numbers - 1; i >= 0; i--) v[i] = pop_int();
  ctext t = pop_text();
  int n = ct_len(t);
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  text->assign((const char*)t + 1, n);
  ct_free(t);
  return true;
}

static BITMAP* draw_surface() { return modes_screen_on() ? screen : nullptr; }

// 1-based coordinates to 0-based, wrapping as 32-bit arithmetic does.
static int draw_z(int32_t v) { return (int)(int32_t)((uint32_t)v - 1u); }

void SUPERLUCKputpixel() {
  int32_t v[3];
  if (!draw_take_texts(3, v)) return;
  if (BITMAP* b = draw_surface()) putpixel(b, draw_z(v[0]), draw_z(v[1]), v[2]);
}

void SUPERLUCKline() {
  int32_t v[5];
  if (!draw_take_texts(5, v)) return;
  if (BITMAP* b = draw_surface()) draw_line(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), v[4]);
}

void SUPERLUCKhline() {
  int32_t v[4];
  if (!draw_take_texts(4, v)) return;
  if (BITMAP* b = draw_surface()) hline(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), v[3]);
}

void SUPERLUCKvline() {
  int32_t v[4];
  if (!draw_take_texts(4, v)) return;
  if (BITMAP* b = draw_surface()) vline(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), v[3]);
}

void SUPERLUCKrect() {
  int32_t v[5];
  if (!draw_take_texts(5, v)) return;
  if (BITMAP* b = draw_surface()) rect(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), v[4]);
}

void SUPERLUCKrectfill() {
  int32_t v[5];
  if (!draw_take_texts(5, v)) return;
  if (BITMAP* b = draw_surface()) rectfill(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), v[4]);
}

void SUPERLUCKcircle() {
  int32_t v[4];
  if (!draw_take_texts(4, v)) return;
  if (BITMAP* b = draw_surface()) draw_circle(b, draw_z(v[0]), draw_z(v[1]), v[2], v[3], false);
}

void SUPERLUCKcirclefill() {
  int32_t v[4];
  if (!draw_take_texts(4, v)) return;
  if (BITMAP* b = draw_surface()) draw_circle(b, draw_z(v[0]), draw_z(v[1]), v[2], v[3], true);
}

void SUPERLUCKdotted_rect() {
  int32_t v[6];
  if (!draw_take_texts(6, v)) return;
  if (BITMAP* b = draw_surface())
    draw_dotted_rect(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), v[4], v[5]);
}

void SUPERLUCKbroadline() {
  int32_t v[5];
  if (!draw_take_texts(5, v)) return;
  if (BITMAP* b = draw_surface())
    draw_brush_line(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), 2, 1, v[4]);
}

void SUPERLUCKpaintline() {
  int32_t v[7];
  if (!draw_take_texts(7, v)) return;
  if (BITMAP* b = draw_surface())
    draw_brush_line(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), v[4], v[5], v[6]);
}

// Read from the top down: x1, y1, x2, y2, size, type, colour.
void SUPERLUCKpaintlinev() {
  int32_t v[7];
  if (!draw_take_vars(7, v)) return;
  if (BITMAP* b = draw_surface())
    draw_brush_line(b, draw_z(v[6]), draw_z(v[5]), draw_z(v[4]), draw_z(v[3]), v[2], v[1], v[0]);
}

void SUPERLUCKtriangle() {
  int32_t v[7];
  if (!draw_take_vars(7, v)) return;
  if (BITMAP* b = draw_surface())
    draw_triangle(b, draw_z(v[0]), draw_z(v[1]), draw_z(v[2]), draw_z(v[3]), draw_z(v[4]), draw_z(v[5]),
                  v[6]);
}

void SUPERLUCKarc() {
  int32_t v[6];
  if (!draw_take_vars(6, v)) return;
  if (BITMAP* b = draw_surface()) draw_arc(b, draw_z(v[0]), draw_z(v[1]), v[2], v[3], v[4], v[5]);
}

void SUPERLUCKwritetext() {
  int32_t v[2];
  std::string t;
  if (!draw_take_text(2, v, &t)) return;
  if (BITMAP* b = draw_surface()) draw_text(b, t, v[0], v[1], 1);
}

void SUPERLUCKwritetextcol() {
  int32_t v[3];
  std::string t;
  if (!draw_take_text(3, v, &t)) return;
  if (BITMAP* b = draw_surface()) draw_text(b, t, v[0], v[1], v[2]);
}

void SUPERLUCKlucidwrite() {
  int32_t v[2];
  std::string t;
  if (!draw_take_text(2, v, &t)) return;
  if (BITMAP* b = draw_surface()) draw_text(b, t, v[0], v[1], pal_findlucid());
}

void SUPERLUCKdeepwrite() {
  int32_t v[2];
  std::string t;
  if (!draw_take_text(2, v, &t)) return;
  if (BITMAP* b = draw_surface()) draw_text(b, t, v[0], v[1], pal_finddeep());
}
