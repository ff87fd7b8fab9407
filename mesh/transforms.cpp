/*
 * Moves, rotates and scales mesh vertices in place, either those in the selection list or all of
 * them. A view number picks the two coordinates an operation works on, and the third is left alone
 * except in uniform scaling. The selected and all variants loop over indices and pass the
 * arithmetic for rotation and scaling to per-vertex helpers, with the centre fixed before the
 * first vertex changes. The selection is read directly from unusual and num_selected, so its
 * entries must be valid indices of the mesh passed in.
 */
#include "mesh/transforms.h"

#include <cmath>

#include "mesh/select.h"
#include "mesh/geometry.h"

// The centre for scale_all. It is writable, so changing it moves the point that whole-mesh scaling
// keeps fixed.
float Origin[3] = {0.0f, 0.0f, 0.0f};

// Hands out pointers into *p, so writing through them changes the vertex itself. For an unknown
// view it returns false and leaves both pointers unset.
bool transforms_plane(int32_t view, mesh_vertex* p, float** u, float** w) {
  switch (view) {
    case 1:
      *u = &p->x;
      *w = &p->y;
      return true;
    case 2:
      *u = &p->z;
      *w = &p->y;
      return true;
    case 3:
      *u = &p->x;
      *w = &p->z;
      return true;
    default: return false;
  }
}

// The two plane coordinates of a point given as (x, y, z).
static bool transforms_centre(int32_t view, float cx, float cy, float cz, float* cu, float* cw) {
  // A temporary vertex lets the centre go through the same view mapping as the points, so the two
  // cannot disagree on the axes.
  mesh_vertex c = {cx, cy, cz, 0};
  float *u, *w;
  if (!transforms_plane(view, &c, &u, &w)) return false;
  *cu = *u;
  *cw = *w;
  return true;
}

// Plain mean of the listed vertices, not weighted by area; an empty selection gives (0, 0, 0).
// Summing in double limits the rounding loss over long lists.
void selected_CG(const mesh_record* mesh, float out[3]) {
  out[0] = out[1] = out[2] = 0.0f;
  if (num_selected <= 0) return;
  double sx = 0, sy = 0, sz = 0;
  for (int32_t p = 0; p < num_selected; p++) {
    const mesh_vertex& q = mesh->vertices[unusual[p]];
    sx += q.x;
    sy += q.y;
    sz += q.z;
  }
  double k = 1.0 / num_selected;
  out[0] = (float)(sx * k);
  out[1] = (float)(sy * k);
  out[2] = (float)(sz * k);
}

void rotate_vertex_about(mesh_record* mesh, int32_t view, int32_t v, double c, double s, float cx, float cy,
                         float cz) {
  float *u, *w, cu, cw;
  if (!transforms_plane(view, &mesh->vertices[v], &u, &w)) return;
  transforms_centre(view, cx, cy, cz, &cu, &cw);
  // Both offsets are taken before either coordinate is written, because each result needs both old
  // values. With c = 0, s = 1 and the centre at 0, (1, 0) goes to (0, 1): a positive angle turns
  // the first axis toward the second.
  double pu = (double)*u - cu, pw = (double)*w - cw;
  double nu = cu + c * pu - s * pw;
  double nw = cw + s * pu + c * pw;
  *u = (float)nu;
  *w = (float)nw;
}

void rotate_vertex(mesh_record* mesh, int32_t view, int32_t v, float c, float s) {
  rotate_vertex_about(mesh, view, v, c, s, 0.0f, 0.0f, 0.0f);
}

// Scales the distance to the centre along one axis: with centre 10 and factor 0.5, 14 becomes 12.
// An axis other than 0 or 1 means z.
void scale_vertex(mesh_record* mesh, int32_t v, int32_t axis, float factor, float cx, float cy, float cz) {
  mesh_vertex& p = mesh->vertices[v];
  float* q = axis == 0 ? &p.x : axis == 1 ? &p.y : &p.z;
  float c = axis == 0 ? cx : axis == 1 ? cy : cz;
  *q = (float)(c + (double)factor * ((double)*q - c));
}

void move_selected(mesh_record* mesh, int32_t view, int32_t du, int32_t dw) {
  for (int32_t p = 0; p < num_selected; p++) {
    float *u, *w;
    // The view is the same for every vertex, so an unknown one ends the loop at the first entry
    // with nothing moved.
    if (!transforms_plane(view, &mesh->vertices[unusual[p]], &u, &w)) return;
    *u += du;
    *w += dw;
  }
}

void move_all(mesh_record* mesh, int32_t view, int32_t du, int32_t dw) {
  for (int32_t i = 0; i < mesh->num_vertices; i++) {
    float *u, *w;
    if (!transforms_plane(view, &mesh->vertices[i], &u, &w)) return;
    *u += du;
    *w += dw;
  }
}

// The angle is in radians, and its cosine and sine are rounded to float before they are widened.
void rotate_selected(mesh_record* mesh, int32_t view, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  rotate_selected(mesh, view, (double)c, (double)s);
}

// Takes the cosine and sine directly, so a caller can pass exact values such as 0 and 1 for a
// quarter turn.
void rotate_selected(mesh_record* mesh, int32_t view, double c, double s) {
  for (int32_t p = 0; p < num_selected; p++)
    rotate_vertex_about(mesh, view, unusual[p], c, s, 0.0f, 0.0f, 0.0f);
}

void rotate_all(mesh_record* mesh, int32_t view, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  for (int32_t i = 0; i < mesh->num_vertices; i++) rotate_vertex(mesh, view, i, c, s);
}

void rotate_selected_cg(mesh_record* mesh, int32_t view, float angle) {
  if (num_selected <= 0) return;
  float cg[3];
  // Computed once before the loop; taken again between vertices, the centre would drift as they
  // move.
  selected_CG(mesh, cg);
  float c = std::cos(angle), s = std::sin(angle);
  for (int32_t p = 0; p < num_selected; p++)
    rotate_vertex_about(mesh, view, unusual[p], c, s, cg[0], cg[1], cg[2]);
}

void rotate_all_cg(mesh_record* mesh, int32_t view, float angle) {
  if (mesh->num_vertices <= 0) return;
  float cg[3];
  mesh_CG(mesh, cg);
  float c = std::cos(angle), s = std::sin(angle);
  for (int32_t i = 0; i < mesh->num_vertices; i++)
    rotate_vertex_about(mesh, view, i, c, s, cg[0], cg[1], cg[2]);
}

// Scales one vertex about the centre: all three coordinates by the mean factor, or the
// view's two coordinates by their own factors.
static void transforms_scale_one(mesh_record* mesh, int32_t view, int32_t v, float fu, float fw,
                                 int32_t uniform, const float c[3]) {
  // Uniform scaling ignores the view: factors 2 and 1 give 1.5 on x, y and z alike.
  if (uniform) {
    float f = (fu + fw) / 2;
    for (int32_t axis = 0; axis < 3; axis++) scale_vertex(mesh, v, axis, f, c[0], c[1], c[2]);
    return;
  }
  int32_t au, aw;
  switch (view) {
    case 1:
      au = 0;
      aw = 1;
      break;
    case 2:
      au = 2;
      aw = 1;
      break;
    case 3:
      au = 0;
      aw = 2;
      break;
    default: return;
  }
  scale_vertex(mesh, v, au, fu, c[0], c[1], c[2]);
  scale_vertex(mesh, v, aw, fw, c[0], c[1], c[2]);
}

void scale_selected(mesh_record* mesh, int32_t view, float fu, float fw, int32_t uniform) {
  // Two zero factors mean "do nothing" rather than a collapse onto the centre. A single zero still
  // goes through and, without uniform, flattens the selection along that axis.
  if (fu == 0.0f && fw == 0.0f) return;
  if (num_selected <= 0) return;
  float cg[3];
  selected_CG(mesh, cg);
  for (int32_t p = 0; p < num_selected; p++)
    transforms_scale_one(mesh, view, unusual[p], fu, fw, uniform, cg);
}

// Unlike scale_selected, this scales about Origin and not about the mean of the vertices, so a
// mesh away from that point also shifts.
void scale_all(mesh_record* mesh, int32_t view, float fu, float fw, int32_t uniform) {
  if (fu == 0.0f && fw == 0.0f) return;
  for (int32_t i = 0; i < mesh->num_vertices; i++)
    transforms_scale_one(mesh, view, i, fu, fw, uniform, Origin);
}
