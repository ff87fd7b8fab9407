// The mesh record, the fatal hooks and the element primitives.
#include "mesh/mesh.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "mesh/edges.h"

// Keeps the mesh record's life from allocation to release, with appends, deletions and searches on
// its fixed-size arrays. The arrays never grow: an append that finds no room goes through
// mesh_fatal, which calls the installed hook and then exits. Deletions close the gap at once, so
// indices stay dense but every later element's index drops by one. They leave the edges array as
// it was, so edge entries built earlier may name the wrong elements.
static void mesh_default_report(const char* message) {
  if (message) printf("\n%s\n", message);
  fflush(stdout);
  exit(1);
}

static void mesh_default_memory() {
  fflush(stdout);
  exit(1);
}

// Never null by default, and called without a null test, so a replacement must be a real function.
// The two busy hooks may be null.
void (*mesh_fatal_report)(const char* message) = mesh_default_report;
void (*mesh_fatal_memory)() = mesh_default_memory;
void (*mesh_busy_begin)() = nullptr;
void (*mesh_busy_end)() = nullptr;

void mesh_busy_on() {
  if (mesh_busy_begin) mesh_busy_begin();
}

void mesh_busy_off() {
  if (mesh_busy_end) mesh_busy_end();
}

void mesh_fatal(const char* message) {
  mesh_fatal_report(message);
  exit(1);  // a hook must not come back
}

mesh_record* new_mesh(int32_t max_vertices, int32_t max_triangles, int32_t max_edges, const float v[3],
                      const float r[3], float scale) {
  // Zero filling matters: counts start at 0, and array pointers not yet assigned are null if
  // delete_mesh has to run early.
  mesh_record* m = (mesh_record*)calloc(1, sizeof(mesh_record));
  if (!m) return nullptr;
  m->max_vertices = max_vertices;
  m->max_triangles = max_triangles;
  m->max_edges = max_edges;
  // At least one element is requested, because calloc of zero may return null and would then pass
  // for a failed allocation.
  size_t nv = max_vertices > 0 ? (size_t)max_vertices : 1;
  size_t nt = max_triangles > 0 ? (size_t)max_triangles : 1;
  size_t ne = max_edges > 0 ? (size_t)max_edges : 1;
  m->vertices = (mesh_vertex*)calloc(nv, sizeof(mesh_vertex));
  m->projected = (mesh_vertex*)calloc(nv, sizeof(mesh_vertex));
  m->triangles = (mesh_triangle*)calloc(nt, sizeof(mesh_triangle));
  m->render = (mesh_triangle*)calloc(nt, sizeof(mesh_triangle));
  m->edges = (mesh_edge*)calloc(ne, sizeof(mesh_edge));
  if (!m->vertices || !m->projected || !m->triangles || !m->render || !m->edges) {
    // Some arrays may exist and others not; free accepts null, so one call releases whatever was
    // obtained.
    delete_mesh(m);
    mesh_fatal_memory();
    exit(1);
  }
  for (int i = 0; i < 3; i++) {
    m->v[i] = v[i];
    m->r[i] = r[i];
  }
  m->scale = scale;
  return m;
}

void delete_mesh(mesh_record* mesh) {
  if (!mesh) return;
  free(mesh->vertices);
  free(mesh->triangles);
  free(mesh->projected);
  free(mesh->render);
  free(mesh->edges);
  free(mesh);
}

// Only counts and view are reset. The arrays and capacities stay, so the record can be refilled
// without allocating.
void mesh_empty(mesh_record* mesh) {
  if (!mesh) return;
  mesh->num_vertices = 0;
  mesh->num_triangles = 0;
  mesh->num_edges = 0;
  for (int i = 0; i < 3; i++) {
    mesh->v[i] = Initial_v[i];
    mesh->r[i] = Initial_r[i];
  }
  mesh->scale = Initial_scale;
}

int32_t new_vertex(mesh_record* mesh, float x, float y, float z, int32_t flags) {
  // One slot stays unused: with max_vertices 4, indices 0 to 2 are handed out and the fourth
  // request is fatal.
  if (mesh->num_vertices >= mesh->max_vertices - 1) mesh_fatal("??? vertex space");
  int32_t n = mesh->num_vertices++;
  mesh_vertex& p = mesh->vertices[n];
  p.x = x;
  p.y = y;
  p.z = z;
  p.flags = flags;
  return n;
}

int32_t new_triangle(mesh_record* mesh, int32_t a, int32_t b, int32_t c, int32_t orient) {
  if (mesh->num_triangles >= mesh->max_triangles - 1) mesh_fatal("??? triangle space!");
  int32_t n = mesh->num_triangles++;
  mesh_triangle& t = mesh->triangles[n];
  // Corners are plain indices into this array, and their range is not checked here.
  t.vtx = mesh->vertices;
  t.corner0 = a;
  t.corner1 = b;
  t.corner2 = c;
  t.orient = orient;
  return n;
}

int32_t new_triangle_o(mesh_record* mesh, int32_t a, int32_t b, int32_t c) {
  int32_t n = new_triangle(mesh, a, b, c, 0);
  // Index 0 means the mesh had no triangles, so there is no neighbour to follow and this one sets
  // the reference orientation.
  if (n == 0) mesh->triangles[0].orient = 1;
  else try_orient_triangle_w_neighbors(mesh, n);
  return n;
}

void delete_triangle(mesh_record* mesh, int32_t t) {
  if (t < 0 || t >= mesh->num_triangles) return;
  // The ranges overlap, hence memmove; the order of the remaining triangles is kept.
  memmove(mesh->triangles + t, mesh->triangles + t + 1,
          (size_t)(mesh->num_triangles - t - 1) * sizeof(mesh_triangle));
  mesh->num_triangles--;
}

int32_t delete_vertex(mesh_record* mesh, int32_t v) {
  if (v < 0 || v >= mesh->num_vertices) return mesh->num_vertices;
  // Drop the triangles on v, keeping the order of the others, and renumber.
  int32_t kept = 0;
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    // Copied out first, since the kept triangles are packed into the same array. kept never passes
    // i, so no unread triangle is overwritten.
    mesh_triangle t = mesh->triangles[i];
    if (t.corner0 == v || t.corner1 == v || t.corner2 == v) continue;
    // Follows the shift of the vertex array below: deleting vertex 2 turns corners (0, 3, 4) into
    // (0, 2, 3).
    if (t.corner0 > v) t.corner0--;
    if (t.corner1 > v) t.corner1--;
    if (t.corner2 > v) t.corner2--;
    mesh->triangles[kept++] = t;
  }
  mesh->num_triangles = kept;
  memmove(mesh->vertices + v, mesh->vertices + v + 1,
          (size_t)(mesh->num_vertices - v - 1) * sizeof(mesh_vertex));
  mesh->num_vertices--;
  return mesh->num_vertices;
}

int triangle_has_vertex_p(const mesh_record* mesh, int32_t t, int32_t v) {
  const mesh_triangle& p = mesh->triangles[t];
  return (p.corner0 == v || p.corner1 == v || p.corner2 == v) ? 1 : 0;
}

int vertex_used_p(const mesh_record* mesh, int32_t v) {
  for (int32_t i = 0; i < mesh->num_triangles; i++)
    if (triangle_has_vertex_p(mesh, i, v)) return 1;
  return 0;
}

static void mesh_sort3(int32_t* a, int32_t* b, int32_t* c) {
  int32_t t;
  // Three compare-and-swap steps are enough: 3, 2, 1 becomes 2, 3, 1, then 2, 1, 3, then 1, 2, 3.
  if (*a > *b) t = *a, *a = *b, *b = t;
  if (*b > *c) t = *b, *b = *c, *c = t;
  if (*a > *b) t = *a, *a = *b, *b = t;
}

// Compares sorted copies, so corner order and winding don't matter; the lowest matching index
// wins, and -1 means none.
int32_t find_triangle_in_mesh(const mesh_record* mesh, int32_t a, int32_t b, int32_t c) {
  mesh_sort3(&a, &b, &c);
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    int32_t p = t.corner0, q = t.corner1, r = t.corner2;
    mesh_sort3(&p, &q, &r);
    if (p == a && q == b && r == c) return i;
  }
  return -1;
}

// Swapping the outer corners flips the winding: (1, 2, 3) becomes (3, 2, 1). orient is left alone.
void reverse_triangle(mesh_triangle* t) {
  int32_t s = t->corner0;
  t->corner0 = t->corner2;
  t->corner2 = s;
}
