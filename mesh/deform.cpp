/*
 * Moves vertices in place by closed formulas, over the whole mesh or the selection list. Point
 * push, wave, ripple, twist and bend hand a per-vertex function to one shared loop, so each result
 * depends on that vertex's own position alone. Roughening first gathers normals and areas over the
 * triangles; its selected form works on a temporary copy and writes the positions back.
 * bend_prepare must succeed before bend_mesh, which takes its normal and length.
 */
#include "mesh/deform.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

#include "mesh/copies.h"
#include "mesh/matrixf.h"
#include "mesh/select.h"
#include "mesh/geometry.h"

static const double deform_pi = 3.14159265358979323846;

// The factor is 256 / 360: 90 degrees become about 64 units.
float deform_units(float degrees) { return (float)(degrees * 0.7111111); }

// Calls f on every vertex index of the target set.
template <typename F>
static void deform_each(mesh_record* mesh, int32_t selected_only, F f) {
  // f runs once per list entry, so an index listed twice would be deformed twice.
  if (selected_only) {
    for (int32_t p = 0; p < num_selected; p++) f(unusual[p]);
    return;
  }
  for (int32_t i = 0; i < mesh->num_vertices; i++) f(i);
}

// The offset itself is scaled, so the shift grows with distance before the exponential damps it.
// With a = 0 and c = 0.5 a vertex 2 units away moves 1 unit outward; a negative c pulls inward.
void around_point_mesh(mesh_record* mesh, const float p[3], float c, float a, float b,
                       int32_t selected_only) {
  deform_each(mesh, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    float dx = q.x - p[0], dy = q.y - p[1], dz = q.z - p[2];
    double r = std::sqrt((double)dx * dx + (double)dy * dy + (double)dz * dz);
    if (r == 0.0) return;  // at the point: no direction to push along
    double f = c * std::exp(-a * std::pow(r, (double)b));
    q.x = (float)(q.x + dx * f);
    q.y = (float)(q.y + dy * f);
    q.z = (float)(q.z + dz * f);
  });
}

int32_t perturb_mesh(mesh_record* mesh, float amount, int32_t seed) {
  const int32_t nv = mesh->num_vertices;
  float* normals = new (std::nothrow) float[3 * (size_t)(nv > 0 ? nv : 1)]();
  float* areas = new (std::nothrow) float[nv > 0 ? nv : 1]();
  if (!normals || !areas) {
    delete[] normals;
    delete[] areas;
    return 0;
  }
  // Reseeds the generator that the whole program shares.
  std::srand(seed == -1 ? (unsigned)std::time(nullptr) : (unsigned)seed);
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    const mesh_vertex& p0 = mesh->vertices[tr.corner0];
    const mesh_vertex& p1 = mesh->vertices[tr.corner1];
    const mesh_vertex& p2 = mesh->vertices[tr.corner2];
    float nx, ny, nz;
    vcross(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z, p2.x - p0.x, p2.y - p0.y, p2.z - p0.z, &nx, &ny, &nz);
    // len is twice the triangle's area. Unit normals are summed unweighted, and each corner is
    // credited with the full area len / 2.
    float len = vlength(nx, ny, nz);
    float ux = nx, uy = ny, uz = nz;
    if (len != 0.0f) {
      ux = nx / len;
      uy = ny / len;
      uz = nz / len;
    }
    const int32_t c[3] = {tr.corner0, tr.corner1, tr.corner2};
    for (int32_t v : c) {
      normals[3 * v] += ux;
      normals[3 * v + 1] += uy;
      normals[3 * v + 2] += uz;
      areas[v] += len / 2;
    }
  }
  for (int32_t v = 0; v < nv; v++) {
    mesh_vertex& q = mesh->vertices[v];
    if (q.flags & 1) continue;
    // Both draws come before the zero-normal test: a loose vertex still uses up two numbers, a
    // marked one none. Another order would change what a given seed produces.
    double r1 = std::rand();
    double r2 = std::rand();
    double m = (r1 - r2) / 2147483648.0 * std::sqrt((double)areas[v]) * amount;
    float nx = normals[3 * v], ny = normals[3 * v + 1], nz = normals[3 * v + 2];
    float len = vlength(nx, ny, nz);
    if (len == 0.0f) continue;
    q.x = (float)(q.x + m * (nx / len));
    q.y = (float)(q.y + m * (ny / len));
    q.z = (float)(q.z + m * (nz / len));
  }
  delete[] normals;
  delete[] areas;
  return 1;
}

// Vertices on the y axis stay put. With scale 0.5, freq 0.25, phase 0 and y = 1 the sine is 1, so
// x = 2 becomes 3.
void wave_mesh(mesh_record* mesh, float scale, float freq, float phase, int32_t selected_only) {
  deform_each(mesh, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    double s = 1.0 + scale * std::sin(2.0 * deform_pi * freq * q.y + phase);
    q.x = (float)(s * q.x);
    q.z = (float)(s * q.z);
  });
}

int32_t ripple_mesh(mesh_record* mesh, float scale, const float axis[3], float freq, float phase,
                    int32_t selected_only) {
  if (axis[0] == 0.0f && axis[1] == 0.0f && axis[2] == 0.0f) return 0;
  float nx = axis[0], ny = axis[1], nz = axis[2];
  vnormalize(&nx, &ny, &nz);
  // The shift uses the unit axis but r below uses the raw one, so a longer axis packs the waves
  // closer: (0, 2, 0) gives no shift in y and r = 2 |y|.
  const float amp[3] = {scale * (1 - nx), scale * (1 - ny), scale * (1 - nz)};
  deform_each(mesh, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    double ax = (double)axis[0] * q.x, ay = (double)axis[1] * q.y, az = (double)axis[2] * q.z;
    double r = std::sqrt(ax * ax + ay * ay + az * az);
    double s = std::sin(r * freq + phase);
    q.x = (float)(q.x + amp[0] * s);
    q.y = (float)(q.y + amp[1] * s);
    q.z = (float)(q.z + amp[2] * s);
  });
  return 1;
}

int32_t twist_mesh(mesh_record* mesh, float t, const float centre[3], const float axis[3], int32_t about_axis,
                   int32_t selected_only) {
  if (t == 0.0f) return 0;
  bool use_axis = about_axis && !(axis[0] == 0.0f && axis[1] == 0.0f && axis[2] == 0.0f);
  deform_each(mesh, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    float dx = q.x - centre[0], dy = q.y - centre[1], dz = q.z - centre[2];
    mf_matrix m;
    if (use_axis) {
      // The axis is not normalized here, so its length multiplies the twist: t = 10 at 9 units
      // along (0, 1, 0) turns 90 degrees, along (0, 2, 0) 180.
      float along = vdot(axis[0], axis[1], axis[2], dx, dy, dz);
      mf_vector_rotation_matrix(&m, axis[0], axis[1], axis[2], deform_units(t * along));
    } else {
      mf_rotation_matrix(&m, deform_units(t * dx), deform_units(t * dy), deform_units(t * dz));
    }
    float rx, ry, rz;
    mf_apply(&m, dx, dy, dz, &rx, &ry, &rz);
    q.x = centre[0] + rx;
    q.y = centre[1] + ry;
    q.z = centre[2] + rz;
  });
  return 1;
}

// Both zero tests precede the divisions by a length. For P1 = (0, 0, 0), P2 = (0, 4, 0) and
// direction (2, 0, 0) the direction becomes (1, 0, 0), n is (0, 0, -1) and length 4; length is
// written only on success.
int32_t bend_prepare(const float p1[3], const float p2[3], float direction[3], float n[3], float* length) {
  float ex = p2[0] - p1[0], ey = p2[1] - p1[1], ez = p2[2] - p1[2];
  if (direction[0] == 0.0f && direction[1] == 0.0f && direction[2] == 0.0f) return 0;
  if (ex == 0.0f && ey == 0.0f && ez == 0.0f) return 0;
  float l = vlength(ex, ey, ez);
  vnormalize(&direction[0], &direction[1], &direction[2]);
  ex /= l;
  ey /= l;
  ez /= l;
  vcross(ex, ey, ez, direction[0], direction[1], direction[2], &n[0], &n[1], &n[2]);
  if (n[0] == 0.0f && n[1] == 0.0f && n[2] == 0.0f) return 0;
  *length = l;
  return 1;
}

void bend_mesh(mesh_record* mesh, float angle, const float p1[3], const float n[3], float length,
               int32_t selected_only) {
  deform_each(mesh, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    float dx = q.x - p1[0], dy = q.y - p1[1], dz = q.z - p1[2];
    float r = vlength((1 - n[0]) * dx, (1 - n[1]) * dy, (1 - n[2]) * dz);
    mf_matrix m;
    // The angle grows linearly with r and reaches its full value at r = length: for 90 degrees and
    // length 4, r = 2 turns by 45. length must not be zero.
    mf_vector_rotation_matrix(&m, n[0], n[1], n[2], deform_units(r * angle / length));
    float rx, ry, rz;
    mf_apply(&m, dx, dy, dz, &rx, &ry, &rz);
    q.x = p1[0] + rx;
    q.y = p1[1] + ry;
    q.z = p1[2] + rz;
  });
}

int32_t perturb_selected(mesh_record* mesh, float amount, int32_t seed) {
  mesh_record* copy = copy_selected_to_new_mesh(mesh);
  if (!copy) return 0;
  perturb_mesh(copy, amount, seed);
  // Copy vertex p stands for unusual[p], so the selection must not change since the copy was made.
  // Only positions go back; if perturb_mesh returned 0 they are the old ones.
  for (int32_t p = 0; p < num_selected && p < copy->num_vertices; p++) {
    mesh_vertex& q = mesh->vertices[unusual[p]];
    q.x = copy->vertices[p].x;
    q.y = copy->vertices[p].y;
    q.z = copy->vertices[p].z;
  }
  delete_mesh(copy);
  return 1;
}
