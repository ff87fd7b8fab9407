/*
 * Moves vertices softly after a drag step in one of the flat views. A step (du, dw) is turned into
 * a model-space vector, and each affected vertex gets that vector scaled by an exponential weight,
 * based either on straight distance to the grabbed vertex or on a supplied distance table. The
 * grabbed vertex is left out of the weighted pulls and takes the full step through
 * pull_move_grabbed, which has to run first when the distance pull is to measure from its new
 * position. The push is handed on to around_point_mesh.
 */
#include "mesh/pull.h"

#include <cmath>

#include "mesh/deform.h"
#include "mesh/edges.h"
#include "mesh/select.h"
#include "mesh/transforms.h"

float pull_a = 0.0001f;
int32_t moving_vertex = -1;

bool pull_step_vector(int32_t view, int32_t du, int32_t dw, float s[3]) {
  switch (view) {
    case 1:
      s[0] = (float)du;
      s[1] = (float)dw;
      s[2] = 0;
      return true;
    case 2:
      s[0] = 0;
      s[1] = (float)dw;
      s[2] = (float)du;
      return true;
    case 3:
      s[0] = (float)du;
      s[1] = 0;
      s[2] = (float)dw;
      return true;
    default: return false;
  }
}

void pull_move_grabbed(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw) {
  float *u, *w;
  if (g < 0 || g >= mesh->num_vertices) return;
  if (!transforms_plane(view, &mesh->vertices[g], &u, &w)) return;
  *u += du;
  *w += dw;
}

// Calls f for the chosen vertices except g. A g of -1 matches no index, so then nothing is left
// out.
template <typename F>
static void pull_each(mesh_record* mesh, int32_t g, int32_t selected_only, F f) {
  if (selected_only) {
    for (int32_t p = 0; p < num_selected; p++)
      if (unusual[p] != g) f(unusual[p]);
    return;
  }
  for (int32_t i = 0; i < mesh->num_vertices; i++)
    if (i != g) f(i);
}

void pull_by_distance(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw, float a,
                      int32_t selected_only) {
  float s[3];
  if (g < 0 || g >= mesh->num_vertices || !pull_step_vector(view, du, dw, s)) return;
  const mesh_vertex m = mesh->vertices[g];
  pull_each(mesh, g, selected_only, [&](int32_t i) {
    mesh_vertex& q = mesh->vertices[i];
    double dx = (double)m.x - q.x, dy = (double)m.y - q.y, dz = (double)m.z - q.z;
    // With a = 0.0001 and a distance of 100 the weight is e^-1, about 0.37, so a step of 10 moves
    // the vertex by about 3.7.
    double wgt = std::exp(-(double)a * (dx * dx + dy * dy + dz * dz));
    q.x = (float)(q.x + wgt * s[0]);
    q.y = (float)(q.y + wgt * s[1]);
    q.z = (float)(q.z + wgt * s[2]);
  });
}

void pull_by_edges(mesh_record* mesh, int32_t view, int32_t g, int32_t du, int32_t dw, float a,
                   const float* dist, int32_t selected_only) {
  float s[3];
  if (!dist || !pull_step_vector(view, du, dw, s)) return;
  pull_each(mesh, g, selected_only, [&](int32_t i) {
    // Written as a negation so that NaN is skipped along with negative distances.
    if (!(dist[i] >= 0.0f)) return;
    mesh_vertex& q = mesh->vertices[i];
    // The distance is not squared here. With a = 0.0001, a distance of 200 gives e^-2, where
    // pull_by_distance would give e^-4.
    double wgt = std::exp(-100.0 * a * dist[i]);
    q.x = (float)(q.x + wgt * s[0]);
    q.y = (float)(q.y + wgt * s[1]);
    q.z = (float)(q.z + wgt * s[2]);
  });
}

void pull_selected_by_edges(mesh_record* mesh, int32_t view, int32_t du, int32_t dw) {
  if (!mesh) return;
  pull_by_edges(mesh, view, moving_vertex, du, dw, pull_a, connection_dist, 1);
}

void push_step(mesh_record* mesh, const float q[3], float c, float a, float b, int32_t selected_only) {
  around_point_mesh(mesh, q, c, a, b, selected_only);
}
