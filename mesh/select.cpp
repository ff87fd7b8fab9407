// The ordered selection list and its position index.
#include "mesh/select.h"
#include <cstdlib>
#include <cstring>
#include <vector>
#include "mesh/walks.h"

int32_t* unusual = nullptr;
int32_t num_selected = 0;
// select_pos[v] is v's position when select_pos[v] < num_selected and
// unusual[select_pos[v]] == v; any other value means "not selected".
static int32_t* select_pos = nullptr;

// The position table needs no reset here: with num_selected at 0 no stored position passes the
// membership test. Later calls keep both arrays and only empty the list. If either allocation
// fails, both are released and the process ends.
void select_init() {
  if (!unusual) {
    unusual = (int32_t*)calloc(unusual_alloc_size, sizeof(int32_t));
    select_pos = (int32_t*)calloc(unusual_alloc_size, sizeof(int32_t));
    if (!unusual || !select_pos) {
      free(unusual);
      free(select_pos);
      unusual = select_pos = nullptr;
      mesh_fatal_report("YOUR PC MUST HAVE MORE FREE RAM!!!");
      exit(1);
    }
  }
  num_selected = 0;
}

// Positions left in select_pos become stale but harmless. If 7 was at position 0 and 9 is appended
// after the clear, select_pos[7] is still 0, yet unusual[0] is 9, so 7 reads as not selected.
void select_clear() { num_selected = 0; }

// Entries outside the table range stay in the list but get no position. If a vertex is listed
// twice, its last position wins.
void select_reindex() {
  if (!unusual) return;
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t v = unusual[p];
    if (v >= 0 && v < unusual_alloc_size) select_pos[v] = p;
  }
}

int32_t vertex_in_selected(int32_t v) {
  if (!unusual || v < 0 || v >= unusual_alloc_size) return -1;
  int32_t p = select_pos[v];
  return (p >= 0 && p < num_selected && unusual[p] == v) ? p : -1;
}

static void select_append(int32_t v) {
  // The list holds at most unusual_alloc_size - 1 = 499999 entries; a further vertex is dropped
  // without a report.
  if (num_selected >= unusual_alloc_size - 1) return;
  unusual[num_selected] = v;
  select_pos[v] = num_selected;
  num_selected++;
}

// A vertex already listed is not appended again: it keeps its place when toggle is 0 and is
// removed otherwise.
void add_to_selected(int32_t v, int toggle) {
  if (v < 0 || v >= unusual_alloc_size) return;
  if (!unusual) select_init();
  int32_t p = vertex_in_selected(v);
  if (p < 0) select_append(v);
  else if (toggle) unselect_vertex(p);
}

// Keeps the order by moving the tail down one place, so the cost grows with the entries behind it.
// Removing position 0 from {4, 9, 2} leaves {9, 2}, and the loop then sets the positions of 9 and
// 2 to 0 and 1. A bad position changes nothing.
int32_t unselect_vertex(int32_t position) {
  if (!unusual || position < 0 || position >= num_selected) return num_selected;
  memmove(unusual + position, unusual + position + 1,
          (size_t)(num_selected - position - 1) * sizeof(int32_t));
  num_selected--;
  for (int32_t p = position; p < num_selected; p++) {
    int32_t v = unusual[p];
    if (v >= 0 && v < unusual_alloc_size) select_pos[v] = p;
  }
  return num_selected;
}

// The three positions are written only when all corners are selected; on 0 the caller's variables
// are untouched.
int triangle_in_selected(const mesh_triangle* t, int32_t* p0, int32_t* p1, int32_t* p2) {
  int32_t a = vertex_in_selected(t->corner0);
  if (a < 0) return 0;
  int32_t b = vertex_in_selected(t->corner1);
  if (b < 0) return 0;
  int32_t c = vertex_in_selected(t->corner2);
  if (c < 0) return 0;
  *p0 = a;
  *p1 = b;
  *p2 = c;
  return 1;
}

// With '&' the mask names the bits to keep, with '|' the bits to set. Entries beyond this mesh's
// vertices are skipped.
void mark_selected(mesh_record* mesh, int32_t mask, char op) {
  if (!mesh || !unusual || (op != '&' && op != '|')) return;
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t v = unusual[p];
    if (v < 0 || v >= mesh->num_vertices) continue;
    if (op == '&') mesh->vertices[v].flags &= mask;
    else mesh->vertices[v].flags |= mask;
  }
}

void select_renumber(const int32_t* new_index, int32_t old_count) {
  if (!unusual) return;
  // Compacts in place: kept never exceeds p, so no entry is overwritten before it is read. With
  // new_index[5] = 4, new_index[2] = -1 and new_index[8] = 6, the list {5, 2, 8} becomes {4, 6}.
  int32_t kept = 0;
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t v = unusual[p];
    int32_t n = (v >= 0 && v < old_count) ? new_index[v] : -1;
    if (n < 0) continue;
    unusual[kept++] = n;
  }
  num_selected = kept;
  select_reindex();
}

void select_all_vertices(const mesh_record* mesh) {
  select_init();
  for (int32_t v = 0; v < mesh->num_vertices; v++) add_to_selected(v, 0);
}

void select_invert(const mesh_record* mesh) {
  if (!unusual) select_init();
  // Membership of the old list, then the others in ascending order.
  std::vector<char> was((size_t)(mesh->num_vertices > 0 ? mesh->num_vertices : 0), 0);
  // The old membership must be copied out first, because the appends below overwrite the list from
  // its front.
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t v = unusual[p];
    if (v >= 0 && v < mesh->num_vertices) was[v] = 1;
  }
  num_selected = 0;
  for (int32_t v = 0; v < mesh->num_vertices; v++)
    if (!was[v]) add_to_selected(v, 0);
}

// Moves each entry to the neighbouring index and wraps at the ends: with 4 vertices, 3 steps
// forward to 0 and 0 steps back to 3. The places in the list stay, but the vertices in them
// change, so the index is rebuilt.
void select_step(const mesh_record* mesh, int backward) {
  if (!unusual || num_selected == 0 || mesh->num_vertices <= 0) return;
  int32_t n = mesh->num_vertices;
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t e = unusual[p];
    if (backward) unusual[p] = e == 0 ? n - 1 : e - 1;
    else unusual[p] = (int32_t)(((int64_t)e + 1) % n);
  }
  select_reindex();
}

void select_remove_flagged(const int32_t* gone, int32_t count) {
  if (!unusual) return;
  int32_t kept = 0;
  for (int32_t p = 0; p < num_selected; p++) {
    int32_t v = unusual[p];
    if (v >= 0 && v < count && gone[v]) continue;
    unusual[kept++] = v;
  }
  num_selected = kept;
  select_reindex();
}

// Marks the piece of v in a fresh `connected` array; nullptr when it cannot be had.
static int32_t* select_flood(const mesh_record* m, int32_t v) {
  // At least one element is requested, since calloc may return null for zero elements and that
  // would look like a failure.
  size_t n = m->num_vertices > 0 ? (size_t)m->num_vertices : 1;
  int32_t* marks = (int32_t*)calloc(n, sizeof(int32_t));
  if (!marks) return nullptr;
  // The walk takes no array argument; its marks go through the global `connected`, which points to
  // the fresh array for this call only and is then restored. The caller frees the returned array.
  int32_t* saved = connected;
  connected = marks;
  mesh_busy_on();
  freeagain_connected(m, v);
  mesh_busy_off();
  connected = saved;
  return marks;
}

int32_t select_connected_component(const mesh_record* mesh, int32_t v) {
  int32_t* marks = select_flood(mesh, v);
  if (!marks) return -1;
  for (int32_t u = 0; u < mesh->num_vertices; u++)
    if (marks[u] == 1) add_to_selected(u, 0);
  free(marks);
  return 0;
}

int32_t unselect_connected_component(const mesh_record* mesh, int32_t v) {
  int32_t* marks = select_flood(mesh, v);
  if (!marks) return -1;
  // Reduces the marks to 0 or 1, because select_remove_flagged takes any non-zero value as a hit
  // while only 1 means membership here.
  for (int32_t u = 0; u < mesh->num_vertices; u++) marks[u] = marks[u] == 1;
  select_remove_flagged(marks, mesh->num_vertices);
  free(marks);
  return 0;
}

void select_rectangle(const mesh_record* mesh, int view, float u0, float w0, float u1, float w1, int select) {
  if (view < 1 || view > 3) return;
  if (!unusual) select_init();
  float ulo = u0 < u1 ? u0 : u1, uhi = u0 < u1 ? u1 : u0;
  float wlo = w0 < w1 ? w0 : w1, whi = w0 < w1 ? w1 : w0;
  // Removal collects flags and compacts the list once at the end, instead of shifting the tail for
  // each vertex found.
  std::vector<int32_t> gone;
  if (!select) gone.assign((size_t)(mesh->num_vertices > 0 ? mesh->num_vertices : 0), 0);
  for (int32_t v = 0; v < mesh->num_vertices; v++) {
    const mesh_vertex& p = mesh->vertices[v];
    float u = view == 2 ? p.z : p.x;
    float w = view == 3 ? p.z : p.y;
    // Written as a negated test so that a NaN coordinate counts as outside.
    if (!(u >= ulo && u <= uhi && w >= wlo && w <= whi)) continue;
    if (select) add_to_selected(v, 0);
    else gone[v] = 1;
  }
  if (!select) select_remove_flagged(gone.data(), mesh->num_vertices);
}
