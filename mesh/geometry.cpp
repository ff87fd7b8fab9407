// Small geometry helpers on floats and on mesh vertices.
#include "mesh/geometry.h"
#include <cmath>

float vdot(float ax, float ay, float az, float bx, float by, float bz) { return ax * bx + ay * by + az * bz; }

// Inputs are taken by value, so the outputs may be the very variables passed in. (1, 0, 0) x (0,
// 1, 0) gives (0, 0, 1).
void vcross(float ax, float ay, float az, float bx, float by, float bz, float* ox, float* oy, float* oz) {
  *ox = ay * bz - az * by;
  *oy = az * bx - ax * bz;
  *oz = ax * by - ay * bx;
}

float vlength(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }

void vnormalize(float* x, float* y, float* z) {
  // The length is taken before the first component changes; all three divisions need the old one.
  float l = vlength(*x, *y, *z);
  *x /= l;
  *y /= l;
  *z /= l;
}

float vtx2vtx_dist(const mesh_record* mesh, int32_t i, int32_t j) {
  const mesh_vertex& a = mesh->vertices[i];
  const mesh_vertex& b = mesh->vertices[j];
  return vlength(b.x - a.x, b.y - a.y, b.z - a.z);
}

// Corner order sets the sign: swapping b and c flips the normal. Corners on one line give a zero
// cross product and so NaN.
void triangle_normal_V(mesh_vertex a, mesh_vertex b, mesh_vertex c, float out[3]) {
  vcross(b.x - a.x, b.y - a.y, b.z - a.z, c.x - a.x, c.y - a.y, c.z - a.z, &out[0], &out[1], &out[2]);
  vnormalize(&out[0], &out[1], &out[2]);
}

void mesh_CG(const mesh_record* mesh, float out[3]) {
  out[0] = out[1] = out[2] = 0.0f;
  if (mesh->num_vertices <= 0) return;
  // Sums run in double so that many float coordinates add up with little rounding loss. Each
  // vertex counts once, used by a triangle or not.
  double sx = 0, sy = 0, sz = 0;
  for (int32_t i = 0; i < mesh->num_vertices; i++) {
    sx += mesh->vertices[i].x;
    sy += mesh->vertices[i].y;
    sz += mesh->vertices[i].z;
  }
  double k = 1.0 / mesh->num_vertices;
  out[0] = (float)(sx * k);
  out[1] = (float)(sy * k);
  out[2] = (float)(sz * k);
}

void get_mesh_extent(const mesh_record* mesh, float* maxx, float* maxy, float* maxz, float* minx, float* miny,
                     float* minz) {
  if (mesh->num_vertices <= 0) {
    *maxx = *maxy = *maxz = *minx = *miny = *minz = 0.0f;
    return;
  }
  const mesh_vertex& v0 = mesh->vertices[0];
  *maxx = *minx = v0.x;
  *maxy = *miny = v0.y;
  *maxz = *minz = v0.z;
  for (int32_t i = 1; i < mesh->num_vertices; i++) {
    const mesh_vertex& p = mesh->vertices[i];
    if (p.x > *maxx) *maxx = p.x;
    if (p.y > *maxy) *maxy = p.y;
    if (p.z > *maxz) *maxz = p.z;
    if (p.x < *minx) *minx = p.x;
    if (p.y < *miny) *miny = p.y;
    if (p.z < *minz) *minz = p.z;
  }
}

// t is the position of the foot of the perpendicular along the segment, 0 at a and 1 at b; outside
// that range the nearer end counts. For a = (0, 0), b = (10, 0), the point (3, 4) has t = 0.3 and
// distance 4, while (13, 4) has t = 1.3 and distance 5 to b.
float DistPointToSegment2d(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  // Equal ends would make the division for t 0 / 0.
  if (ax == bx && ay == by) return std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
  float t = (dx * (px - ax) + dy * (py - ay)) / (dx * dx + dy * dy);
  if (t < 0) return std::sqrt((px - ax) * (px - ax) + (py - ay) * (py - ay));
  if (t > 1) return std::sqrt((px - bx) * (px - bx) + (py - by) * (py - by));
  float cx = ax + t * dx, cy = ay + t * dy;
  return std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
}
