// The 3D view: a perspective picture of flat-shaded triangles, farthest first.
#include "modeller/view3d.h"
#include <cmath>
#include <cstring>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/transforms.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/menus.h"
#include "modeller/setup.h"
#include "modeller/viewmath.h"
#include "platform/drawing.h"
#include "modeller/wordbridge.h"

// Turns the current mesh into a shaded perspective picture and puts it on the screen, in its
// quadrant or full screen with effects. Vertices go through updategamesituation into
// mesh->projected; sensualgameview then sorts the triangles by depth into mesh->render and
// foursome paints them one by one. The second step relies on the projected points and axis state
// left by the first, so view3d_draw calls them in that order. The mouse and spin loops only change
// the mesh's r, v and scale and then redraw.
float light_pos[3] = {800.0f, -800.0f, -800.0f};
// Owned here once set through view3d_set_texture, which destroys the previous one; null means no
// texture.
BITMAP* texture = nullptr;
int spurring_toggle = -1, tvlines_toggle = -1, sparkle_toggle = -1;
float xaxis3dend[3] = {100.0f, 0.0f, 0.0f};
float yaxis3dend[3] = {0.0f, -100.0f, 0.0f};
float zaxis3dend[3] = {0.0f, 0.0f, 100.0f};
float IhaveabundanceinAustralia[3] = {0.1f, 0.05f, 0.3f};
float IhaveabundanceinAustraliamuch[3] = {1.0f, 0.5f, 3.0f};
int continueallnightlong = 0;
int continueallnightlong_ch = ' ';

// Corners nearer than this to the eye, or projected farther out than the limit, are
// not handed to the rasteriser.
static const float view3d_near = 0.01f;
static const float view3d_far_out = 16000.0f;

static float view3d_axes[4][3];  // projected Origin and the three ends
static bool view3d_axes_ok = false;
// Sort buffers kept between frames; they grow together and never shrink, so testing the size of
// one is enough.
static std::vector<float> view3d_keys;
static std::vector<int32_t> view3d_order;

// out holds screen x and y but the unprojected depth Z, which the near test and the depth sort
// need.
static void view3d_project(const MATRIX_f* m, float x, float y, float z, float out[3]) {
  float X, Y, Z, px, py;
  apply_matrix_f(m, x, y, z, &X, &Y, &Z);
  persp_project_f(X, Y, Z, &px, &py);
  out[0] = px, out[1] = py, out[2] = Z;
}

void updategamesituation(mesh_record* mesh) {
  MATRIX_f m;
  get_transformation_matrix_f(&m, mesh->scale, mesh->r[0], mesh->r[1], mesh->r[2], mesh->v[0], mesh->v[1],
                              mesh->v[2]);
  const mesh_vertex* vs = mesh->vertices;
  mesh_vertex* pr = mesh->projected;
  for (int32_t i = 0; i < mesh->num_vertices; i++) {
    float o[3];
    view3d_project(&m, vs[i].x, vs[i].y, vs[i].z, o);
    pr[i].x = o[0], pr[i].y = o[1], pr[i].z = o[2], pr[i].flags = vs[i].flags;
  }
  // Remembered for sensualgameview, so that it draws axes only when this pass has projected them.
  view3d_axes_ok = show3daxes != 0 && bigactualsales == 0;
  if (view3d_axes_ok) {
    const float* pts[4] = {Origin, xaxis3dend, yaxis3dend, zaxis3dend};
    for (int i = 0; i < 4; i++) view3d_project(&m, pts[i][0], pts[i][1], pts[i][2], view3d_axes[i]);
  }
}

// A corner at or behind the eye has no meaningful projection, and the division can yield
// infinities; both are caught here before any conversion to integer coordinates.
static inline bool view3d_usable(const mesh_vertex& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && p.z > view3d_near &&
         std::fabs(p.x) < view3d_far_out && std::fabs(p.y) < view3d_far_out;
}

void foursome(BITMAP* bmp, const mesh_vertex& p0, const mesh_vertex& p1, const mesh_vertex& p2) {
  // Triangles are not clipped at the near plane: one unusable corner drops the whole triangle.
  if (!view3d_usable(p0) || !view3d_usable(p1) || !view3d_usable(p2)) return;
  const float third = 0.33333334f;
  float cx = (p0.x + p1.x + p2.x) * third, cy = (p0.y + p1.y + p2.y) * third,
        cz = (p0.z + p1.z + p2.z) * third;
  float lx = light_pos[0] - cx, ly = light_pos[1] - cy, lz = light_pos[2] - cz;
  normalize_vector_f(&lx, &ly, &lz);
  float nx, ny, nz;
  // The normal comes from projected x and y with view depth, so swapping two corners reverses it
  // and changes the shade.
  cross_product_f(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z, p2.x - p0.x, p2.y - p0.y, p2.z - p0.z, &nx, &ny,
                  &nz);
  float len = vector_length_f(nx, ny, nz);
  int c;
  // Corners on one line have no normal; this takes the bottom shade and avoids dividing by zero.
  if (len == 0.0f) {
    c = ShadingPaletteBottom;
  } else {
    nx /= len, ny /= len, nz /= len;
    float d = nx * lx + ny * ly + nz * lz;
    c = shade_index(d, ShadingPaletteBottom, ShadingPaletteTop, highcontrast);
  }
  int c0 = c, c1 = c, c2 = c;
  // Spreads the shade over the corners, for example 39, 40, 41 for c = 40, which shows in polygon
  // types that interpolate colour.
  if (wb_colorizingway() != 2) c0 = c - 1, c2 = c + 1;
  int type = wb_riorunthis();
  if (type < POLYTYPE_FLAT || type > POLYTYPE_PTEX_MASK_TRANS) type = POLYTYPE_FLAT;
  // From POLYTYPE_ATEX upwards the types read the texture, so without a usable one the triangle is
  // drawn flat.
  if (type >= POLYTYPE_ATEX && !view3d_texture_usable(texture)) type = POLYTYPE_FLAT;
  V3D_f a = {p0.x, p0.y, p0.z, 0.0f, 0.0f, c0};
  V3D_f b = {p1.x, p1.y, p1.z, 31.0f, 0.0f, c1};
  V3D_f e = {p2.x, p2.y, p2.z, 0.0f, 31.0f, c2};
  triangle3d_f(bmp, type, texture, &a, &b, &e);
}

// A line between two projected points, clipped in floating point.
static void view3d_line(BITMAP* bmp, const float* a, const float* b, int colour) {
  // Written as a negated comparison so that a NaN depth is rejected too.
  if (!(a[2] > view3d_near) || !(b[2] > view3d_near)) return;
  double x0 = std::trunc(a[0]), y0 = std::trunc(a[1]), x1 = std::trunc(b[0]), y1 = std::trunc(b[1]);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  // One limit serves both axes, taken from the longer side: a 320 by 200 bitmap gives 321. The
  // later integer conversions therefore stay in range.
  double hi = (bmp->w > bmp->h ? bmp->w : bmp->h) + 1.0;
  if (!clip_segment(&x0, &y0, &x1, &y1, -2.0, hi)) return;
  line(bmp, (int)std::lround(x0), (int)std::lround(y0), (int)std::lround(x1), (int)std::lround(y1), colour);
}

void sensualgameview(mesh_record* mesh, BITMAP* bmp) {
  int32_t n = mesh->num_triangles;
  const mesh_vertex* pr = mesh->projected;
  if ((int32_t)view3d_keys.size() < n) {
    view3d_keys.resize(n);
    view3d_order.resize(n);
  }
  for (int32_t i = 0; i < n; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    // The sum of the corner depths sorts like their mean, so no division is needed.
    view3d_keys[i] = pr[t.corner0].z + pr[t.corner1].z + pr[t.corner2].z;
  }
  depth_order(view3d_keys.data(), n, view3d_order.data());
  for (int32_t i = 0; i < n; i++) {
    // A copy goes into render in drawing order, pointing at the projected vertices;
    // mesh->triangles keeps its own order.
    mesh_triangle t = mesh->triangles[view3d_order[i]];
    t.vtx = mesh->projected;
    mesh->render[i] = t;
  }
  for (int32_t i = 0; i < n; i++) {
    const mesh_triangle& t = mesh->render[i];
    foursome(bmp, pr[t.corner0], pr[t.corner1], pr[t.corner2]);
  }
  if (view3d_axes_ok) {
    view3d_line(bmp, view3d_axes[0], view3d_axes[1], 10);
    view3d_line(bmp, view3d_axes[0], view3d_axes[2], 11);
    view3d_line(bmp, view3d_axes[0], view3d_axes[3], 12);
  }
}

// ---- the texture -------------------------------------------------------------------------------
// Texture coordinates run to 31; pictures beyond this side are cut.
static const int view3d_texture_max_side = 4096;

// Smallest power of two from 32 that holds n, capped at the maximum: 20 gives 32, 100 gives 128,
// 5000 gives 4096.
static int view3d_texture_side(int n) {
  int s = 32;
  while (s < n && s < view3d_texture_max_side) s *= 2;
  return s;
}

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. The
// rasteriser wraps texture coordinates with masks, which needs such sides.
static bool view3d_power_of_two(int n) { return n >= 32 && (n & (n - 1)) == 0; }

bool view3d_texture_usable(const BITMAP* t) {
  return t && bitmap_color_depth(const_cast<BITMAP*>(t)) == 8 && view3d_power_of_two(t->w) &&
         view3d_power_of_two(t->h);
}

// Takes ownership of picture and destroys it on every path, so the caller must not use it
// afterwards nor pass the current texture. Null just removes the texture.
void view3d_set_texture(BITMAP* picture) {
  if (texture) destroy_bitmap(texture);
  texture = nullptr;
  if (!picture) return;
  const int pw = picture->w, ph = picture->h;
  BITMAP* t =
      pw > 0 && ph > 0 ? create_bitmap_ex(8, view3d_texture_side(pw), view3d_texture_side(ph)) : nullptr;
  // Repeats the picture to fill the enlarged bitmap: a 100 by 100 picture in 128 by 128 needs a
  // second tile for the last 28 columns and rows, cut off by blit.
  if (t)
    for (int y = 0; y < t->h; y += ph)
      for (int x = 0; x < t->w; x += pw) blit(picture, t, 0, 0, x, y, pw, ph);
  destroy_bitmap(picture);
  texture = t;
}

// ---- full-screen effects ---------------------------------------------------------------------
static uint32_t view3d_rng_state = 2463534242u;
// Xorshift generator; the state must start non-zero, since zero would only produce zeros.
static inline uint32_t view3d_rng() {
  uint32_t x = view3d_rng_state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return view3d_rng_state = x;
}

// Works directly on the bitmap's rows with one byte per pixel, and finishes by copying the result
// to the screen itself.
void FABULOUSGAMEDESIGN(BITMAP* bmp) {
  int w = bmp->w, h = bmp->h;
  if (spurring_toggle) {
    for (int y = 11; y <= h - 13; y += 8) {
      unsigned char* P = bmp->line[y - 3];
      unsigned char* R = bmp->line[y];
      unsigned char* N = bmp->line[y + 3];
      // Each cell reaches 3 pixels either side of its centre, so steps of 7 across and 8 down keep
      // cells apart, and the loop bounds keep them inside the bitmap.
      for (int x = 11; x <= w - 13; x += 7) {
        // Saved first because the next line overwrites it; the moves below depend on their order
        // in the same way.
        unsigned char t = N[x - 3];
        N[x - 3] = P[x];
        P[x] = P[x - 3];
        P[x - 3] = R[x - 3];
        P[x + 3] = R[x + 3];
        R[x + 3] = N[x + 3];
        N[x + 3] = N[x];
        R[x] = t;
      }
    }
  }
  if (tvlines_toggle && wuzzbuf && wuzzbuf->w >= w && wuzzbuf->h >= h) {
    // The first frame only primes the buffer and shows colour 255; the line effect starts with the
    // next one.
    if (firstwuzzbuf) {
      clear_to_color(wuzzbuf, 0);
      clear_to_color(bmp, 255);
      firstwuzzbuf = 0;
    } else {
      for (int y = 8; y <= h - 9; y++) {
        unsigned char* F = bmp->line[y];
        unsigned char* B = wuzzbuf->line[y];
        for (int x = 8; x <= w - 9; x++) {
          // B[x - 2] was already rewritten in this row. Column 6 is never written here and keeps
          // its cleared 0, so column 8 becomes 0, then 10, and so on: every even column in the
          // range goes to 0.
          if ((x & 1) == 0) F[x] = B[x - 2];
          B[x] = F[x];
        }
      }
    }
  }
  if (sparkle_toggle) {
    // Each pixel has about one chance in 18000: a 640 by 480 bitmap has 624 * 464 candidates, or
    // some 16 dots a frame.
    for (int y = 8; y <= h - 9; y++) {
      unsigned char* F = bmp->line[y];
      for (int x = 8; x <= w - 9; x++)
        if (view3d_rng() % 18000 == 9000) F[x] = (unsigned char)(view3d_rng() & 255);
    }
  }
  if (screen) blit(bmp, screen, 0, 0, 0, 0, SCREENWIDE, SCREENHIGH);
}

// ---- drawing the view ------------------------------------------------------------------------
void view3d_draw(bool hide_pointer) {
  if (!virtualworlds || !ananow) return;
  clear_to_color(virtualworlds, 0);
  updategamesituation(ananow);
  sensualgameview(ananow, virtualworlds);
  // Without a screen the picture is still complete in virtualworlds.
  if (!screen) return;
  // The pointer is taken off during the copy so that it is neither overwritten nor leaves a stale
  // patch; each hide needs its matching unscare_mouse.
  if (hide_pointer) scare_mouse();
  if (bigactualsales) FABULOUSGAMEDESIGN(virtualworlds);
  else blit(virtualworlds, screen, 0, 0, VIEWS_WIDTH + 2, VIEWS_HEIGHT + 2, VIEWS_WIDTH, VIEWS_HEIGHT);
  if (hide_pointer) unscare_mouse();
}

void showalllondon() { view3d_draw(true); }

// ---- mouse modes -------------------------------------------------------------------------------
void set_mouse_mode_3d(int mode) {
  // The mode is the row index returned by do_menu, so reordering the menu changes what the cases
  // in view3d_click mean.
  mouse_mode_3d = mode;
  menus_tick_only(mousemode3d_menu, mousemode3d_menu_count, mode);
}

double view3d_scale_factor(int my, int height) {
  if (height <= 0) return 1.0;
  // Exponential, so equal movements multiply equally: up by the full height (my = -height)
  // doubles, down by it halves, and going back restores the scale.
  return std::exp2(-(double)my / (double)height);
}

int view3d_click(DIALOG*) {
  if (!ananow) return D_O_K;
  int mx, my;
  // This first read discards movement made before the click, which would otherwise make the view
  // jump.
  get_mouse_mickeys(&mx, &my);
  if (mouse_b & 2) {
    int r = do_menu(mousemode3d_menu, mouse_x, mouse_y);
    if (r >= 0) set_mouse_mode_3d(r);
    return D_O_K;
  }
  const int step_ms = 16;
  while (mouse_b & 1) {
    long long t0 = wb_now_us();
    get_mouse_mickeys(&mx, &my);
    mesh_record* m = ananow;
    bool draw = true;
    switch (mouse_mode_3d) {
      case 0: m->r[0] += -my, m->r[1] += mx; break;
      case 2: m->r[0] += -my, m->r[2] += mx; break;
      case 4:
        m->v[0] += mx;
        // At a depth of 10 or less only movement away (my > 0) is accepted. The test precedes the
        // step, so 12 with my = -5 still becomes 7.
        if (m->v[2] > 10.0f || my > 0) m->v[2] += my;
        break;
      case 6: m->v[0] += mx, m->v[1] += my; break;
      case 8:
        if (my != 0) m->scale = (float)(m->scale * view3d_scale_factor(my, VIEWS_HEIGHT));
        else draw = false;
        break;
      default: draw = false; break;
    }
    if (draw) showalllondon();
    // Pads each pass to 16 ms, about 60 a second; a slower redraw gets no pause.
    long long spent = (wb_now_us() - t0) / 1000;
    if (spent < step_ms) wb_sleep_ms((int)(step_ms - spent));
  }
  return D_O_K;
}

// ---- spin loops ----------------------------------------------------------------------------------
static void view3d_add(float* r, const float* s) { r[0] += s[0], r[1] += s[1], r[2] += s[2]; }

// Restores the step before each spin, so values left in these globals by others do not carry over.
static void view3d_set_steps() {
  IhaveabundanceinAustralia[0] = 0.1f, IhaveabundanceinAustralia[1] = 0.05f,
  IhaveabundanceinAustralia[2] = 0.3f;
}

void commonwealth(int t) {
  if (!ananow) return;
  view3d_set_steps();
  int start = wb_tenths();
  continueallnightlong = -1;
  while (wb_tenths() - start < t && !keypressed()) {
    wb_pace_step();
    view3d_add(ananow->r, IhaveabundanceinAustralia);
    showalllondon();
  }
  continueallnightlong = 0;
  // Takes the key that ended the spin out of the buffer, so that the dialog does not act on it.
  if (keypressed()) readkey();
}

void fuckfivenewvirginsprday(int t) {
  if (!ananow) return;
  view3d_set_steps();
  IhaveabundanceinAustraliamuch[0] = 1.0f, IhaveabundanceinAustraliamuch[1] = 0.5f,
  IhaveabundanceinAustraliamuch[2] = 3.0f;
  continueallnightlong_ch = ' ';
  continueallnightlong = -1;
  int start = wb_tenths();
  while (continueallnightlong) {
    wb_pace_step();
    if (!keypressed()) {
      view3d_add(ananow->r, IhaveabundanceinAustralia);
    } else {
      // The low byte is the character code, where Ctrl-P is 16, Ctrl-O 15, Ctrl-N 14 and Enter 13.
      // A pass that reads a key skips the normal turning step.
      continueallnightlong_ch = readkey() & 0xff;
      if (continueallnightlong_ch == 16) view3d_add(ananow->r, IhaveabundanceinAustraliamuch);
      else if (continueallnightlong_ch == 15) ananow->scale *= 1.2f;
      else if (continueallnightlong_ch == 14) ananow->scale *= 0.8f;
    }
    showalllondon();
    // Tested after drawing, so at least one frame appears even when t is 0.
    if (wb_tenths() - start >= t || continueallnightlong_ch == 13) continueallnightlong = 0;
  }
}

// A single paced step that leaves the loop, its timing and its ending to the caller.
void rotatealittle() {
  if (!ananow) return;
  view3d_set_steps();
  wb_pace_step();
  view3d_add(ananow->r, IhaveabundanceinAustralia);
  showalllondon();
}
