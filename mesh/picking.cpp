// Picking and the single-click edits of the flat views.
#include "mesh/picking.h"

#include <cmath>
#include <vector>

#include "mesh/meshops.h"
#include "mesh/select.h"

// The pointers lead into p itself, so a write through them changes that vertex. Another view
// number leaves all three unset, so a caller must test the result or check the view beforehand.
bool picking_plane(int32_t view, mesh_vertex* p, float** u, float** w, float** third) {
  switch (view) {
    case 1: *u = &p->x, *w = &p->y, *third = &p->z; return true;
    case 2: *u = &p->z, *w = &p->y, *third = &p->x; return true;
    case 3: *u = &p->x, *w = &p->z, *third = &p->y; return true;
    default: return false;
  }
}

// u, w and the dropped coordinate of p in a view 1 to 3.
static void picking_uwt(int32_t view, const mesh_vertex& p, float out[3]) {
  // Views other than 1 and 2 fall to the last branch, so callers check the range first.
  if (view == 1) out[0] = p.x, out[1] = p.y, out[2] = p.z;
  else if (view == 2) out[0] = p.z, out[1] = p.y, out[2] = p.x;
  else out[0] = p.x, out[1] = p.z, out[2] = p.y;
}

int mouse_in_this_vertex_p(const mesh_record* mesh, int32_t view, int32_t vertex, int32_t dx, int32_t dy) {
  if (!mesh || vertex < 0 || vertex >= mesh->num_vertices) return 0;
  float *u, *w, *t;
  if (!picking_plane(view, &mesh->vertices[vertex], &u, &w, &t)) return 0;
  // The hit disc is centred one unit past the vertex on both axes. With the vertex at (5, 5) and
  // the pointer at (8, 7), a = 2 and b = 1, and 5 < 10 is a hit.
  const float a = (float)dx - *u - 1.0f, b = (float)dy - *w - 1.0f;
  return a * a + b * b < 10.0f ? 1 : 0;
}

int32_t mouse_in_vertex_number(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy) {
  if (!mesh) return -1;
  for (int32_t v = 0; v < mesh->num_vertices; v++)
    if (mouse_in_this_vertex_p(mesh, view, v, dx, dy)) return v;
  return -1;
}

int select_mouse_vertex_selection(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy) {
  if (!mesh) return 0;
  int any = 0;
  // There is no early exit: vertices that lie on top of each other in this view are all handled by
  // one click.
  for (int32_t v = 0; v < mesh->num_vertices; v++) {
    if (!mouse_in_this_vertex_p(mesh, view, v, dx, dy)) continue;
    add_to_selected(v, 1);
    any = 1;
  }
  return any;
}

int unselect_mouse_vertex_selection(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy) {
  for (int32_t p = 0; p < num_selected; p++) {
    if (!mouse_in_this_vertex_p(mesh, view, unusual[p], dx, dy)) continue;
    // unselect_vertex gets the position in the selection, not the vertex number. The loop ends
    // here, so it does not go on scanning a list that has just changed.
    unselect_vertex(p);
    return 1;
  }
  return 0;
}

void mouse_delete(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy) {
  const int32_t v = mouse_in_vertex_number(mesh, view, dx, dy);
  if (v < 0) return;
  // The count is read before the deletion because the table must cover the old numbering, the
  // deleted vertex included.
  const int32_t n = mesh->num_vertices;
  delete_vertex(mesh, v);
  std::vector<int32_t> renumber(n);
  // Maps old numbers to new ones, with -1 for the deleted vertex. For n = 5 and v = 2 the table is
  // 0, 1, -1, 2, 3.
  for (int32_t i = 0; i < n; i++) renumber[i] = i < v ? i : i == v ? -1 : i - 1;
  select_renumber(renumber.data(), n);
}

void move_vertex(mesh_record* mesh, int32_t view, int32_t vertex, float du, float dw) {
  if (!mesh || vertex < 0 || vertex >= mesh->num_vertices) return;
  float *u, *w, *t;
  if (!picking_plane(view, &mesh->vertices[vertex], &u, &w, &t)) return;
  *u += du;
  *w += dw;
}

void mouse_createvertex(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy, int add) {
  if (!mesh || view < 1 || view > 3) return;
  mesh_vertex q = {0, 0, 0, 0};
  float *u, *w, *t;
  // The result can be ignored since the view was checked above. The pointers lead into the local
  // q, which is filled in before new_vertex gets its coordinates.
  picking_plane(view, &q, &u, &w, &t);
  if (num_selected > 0) {
    float last[3];
    picking_uwt(view, mesh->vertices[unusual[num_selected - 1]], last);
    *t = last[2];
  }
  *u = (float)dx;
  *w = (float)dy;
  const int32_t v = new_vertex(mesh, q.x, q.y, q.z, 0);
  // Clearing has to wait until here, because the last selected vertex supplied the third
  // coordinate above.
  if (!add) select_clear();
  add_to_selected(v, 0);
}

int mouse_nearest_edge(const mesh_record* mesh, int32_t view, int32_t dx, int32_t dy, int32_t* a,
                       int32_t* b) {
  if (!mesh || view < 1 || view > 3) return 0;
  double best = 0;
  bool found = false;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    const mesh_triangle& tr = mesh->triangles[i];
    const int32_t ends[3][2] = {{tr.corner0, tr.corner1}, {tr.corner1, tr.corner2}, {tr.corner2, tr.corner0}};
    for (const auto& e : ends) {
      float p[3], q[3];
      picking_uwt(view, mesh->vertices[e[0]], p);
      picking_uwt(view, mesh->vertices[e[1]], q);
      const double ax = p[0], ay = p[1], bx = q[0] - ax, by = q[1] - ay;
      const double len2 = bx * bx + by * by;
      // The start of the edge is the default nearest point. It stands when the edge has no length
      // in this view, which also avoids a division by zero, and when s is negative.
      double nx = ax, ny = ay;
      if (len2 > 0) {
        // s is the pointer's projection along the edge, 0 at its start and 1 at its end. For an
        // edge (0, 0)-(10, 0) and the pointer at (4, 3), s = 0.4, the nearest point is (4, 0) and
        // d = 9.
        const double s = ((dx - ax) * bx + (dy - ay) * by) / len2;
        if (s > 1) {
          nx = q[0], ny = q[1];
        } else if (s >= 0) {
          nx = ax + s * bx, ny = ay + s * by;
        }
      }
      const double d = (dx - nx) * (dx - nx) + (dy - ny) * (dy - ny);
      if (!found || d < best) {
        found = true;
        best = d;
        *a = e[0];
        *b = e[1];
      }
    }
  }
  return 0;
}

void mouse_insertvertex(mesh_record* mesh, int32_t view, int32_t dx, int32_t dy) {
  if (!mesh || mesh->num_triangles == 0 || view < 1 || view > 3) return;
  // The search returns 0 whether or not it found an edge, so a still being -1 is the sign that
  // there is none.
  int32_t a = -1, b = -1;
  mouse_nearest_edge(mesh, view, dx, dy, &a, &b);
  if (a < 0) return;
  mesh_vertex q = {0, 0, 0, 0};
  float *u, *w, *t, pa[3], pb[3];
  picking_plane(view, &q, &u, &w, &t);
  picking_uwt(view, mesh->vertices[a], pa);
  picking_uwt(view, mesh->vertices[b], pb);
  *u = (float)dx;
  *w = (float)dy;
  *t = (pa[2] + pb[2]) / 2.0f;
  insert_vertex(mesh, a, b, q.x, q.y, q.z);
}
