// The flat views x-y, z-y and x-z: one model unit per pixel, the origin at the
// view's centre, coordinates truncated toward zero.
#include "modeller/flatviews.h"
#include <cmath>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "modeller/dialog.h"
#include "modeller/setup.h"
#include "modeller/viewmath.h"

static const int edge_colour = 255, vertex_colour = 1, selected_colour = 2, mark_colour = 4;
// Ends within this distance of the bitmap go to the line primitive as they are.
static const double direct_range = 8192.0;

int view_screen_x(int view) { return (view == 2 || view == 4) ? VIEWS_WIDTH + 2 : 0; }
int view_screen_y(int view) { return (view == 3 || view == 4) ? VIEWS_HEIGHT + 2 : 0; }

static inline void flat_uw(const mesh_vertex& p, int view, float* u, float* w) {
  if (view == 1) *u = p.x, *w = p.y;
  else if (view == 2) *u = p.z, *w = p.y;
  else *u = p.x, *w = p.z;
}

// Pixel of a vertex in the view; false when a coordinate is not finite.
static inline bool flat_vertex_pixel(const mesh_vertex& p, int view, int half, double* c, double* r) {
  float u, w;
  flat_uw(p, view, &u, &w);
  return flat_pixel(u, half, c) && flat_pixel(w, half, r);
}

static void flat_segment(BITMAP* bmp, double x0, double y0, double x1, double y1, int size) {
  double lo = -direct_range, hi = size + direct_range;
  if (x0 >= lo && x0 <= hi && y0 >= lo && y0 <= hi && x1 >= lo && x1 <= hi && y1 >= lo &&
      y1 <= hi) {
    line(bmp, (int)x0, (int)y0, (int)x1, (int)y1, edge_colour);
    return;
  }
  if (!clip_segment(&x0, &y0, &x1, &y1, -2.0, size + 1.0)) return;
  line(bmp, (int)std::lround(x0), (int)std::lround(y0), (int)std::lround(x1), (int)std::lround(y1),
       edge_colour);
}

static inline bool flat_near(double c, double r, int size) {
  return c >= -4 && r >= -4 && c <= size + 4 && r <= size + 4;
}

void draw_flat_wire_view(const mesh_record* mesh, BITMAP* bmp, int view) {
  if (!mesh || !bmp) return;
  int size = bmp->w > bmp->h ? bmp->w : bmp->h;
  int half = VIEWS_WIDTH / 2;
  const mesh_vertex* vs = mesh->vertices;
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    int32_t k[3] = {tr.corner0, tr.corner1, tr.corner2};
    double c[3], r[3];
    bool ok[3];
    for (int i = 0; i < 3; i++)
      ok[i] = k[i] >= 0 && k[i] < mesh->num_vertices && flat_vertex_pixel(vs[k[i]], view, half, &c[i], &r[i]);
    for (int i = 0; i < 3; i++) {
      int j = (i + 1) % 3;
      if (ok[i] && ok[j]) flat_segment(bmp, c[i], r[i], c[j], r[j], size);
    }
  }
  if (show_vertices == 0) return;
  for (int32_t v = 0; v < mesh->num_vertices; v++) {
    double c, r;
    if (!flat_vertex_pixel(vs[v], view, half, &c, &r) || !flat_near(c, r, size)) continue;
    int x = (int)c, y = (int)r;
    circle(bmp, x, y, 2, vertex_colour);
    if (vs[v].flags & 1) rectfill(bmp, x - 1, y - 1, x + 1, y + 1, mark_colour);
  }
  if (!unusual) return;
  for (int32_t i = 0; i < num_selected; i++) {
    int32_t v = unusual[i];
    double c, r;
    if (v < 0 || v >= mesh->num_vertices) continue;
    if (!flat_vertex_pixel(vs[v], view, half, &c, &r) || !flat_near(c, r, size)) continue;
    int x = (int)c, y = (int)r;
    circlefill(bmp, x, y, 2, selected_colour);
    if (vs[v].flags & 1) rectfill(bmp, x - 1, y - 1, x + 1, y + 1, mark_colour);
  }
}

void flat_view_to_screen(int view, bool hide_pointer) {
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
  if (marker) draw_sprite(screen, marker, x + half - 7, y + half - (view == 3 ? 9 : 11));
  if (hide_pointer) unscare_mouse();
}

void redraw_constructions() {
  for (int v = 1; v <= 3; v++) flat_view_to_screen(v, true);
}
