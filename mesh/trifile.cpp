// The TRI writer and reader.
#include "mesh/trifile.h"
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "dos/replacefile.h"
#include "mesh/adjacency.h"
#include "mesh/meshtext.h"
#include "mesh/orient.h"
#include "mesh/select.h"

// Output through a block buffer; any failed write makes the save fail at the end.
struct trifile_out {
  FILE* f;
  char buf[1 << 16];
  size_t len = 0;
  bool failed = false;
};

// The block is emptied even when the write failed, so the lines that follow still have room and
// the failure is reported once, at the end.
static void trifile_flush(trifile_out* o) {
  if (o->len && fwrite(o->buf, 1, o->len, o->f) != o->len) o->failed = true;
  o->len = 0;
}

// Appends a formatted line with CR LF.
static void trifile_line(trifile_out* o, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
static void trifile_line(trifile_out* o, const char* fmt, ...) {
  // The longest mesh line fits in 256 bytes: three of the largest floats in "%f" take 47
  // characters each, with the spaces 143.
  if (sizeof o->buf - o->len < 256) trifile_flush(o);
  va_list ap;
  va_start(ap, fmt);
  // Two bytes are held back for CR LF, which then overwrites the terminating zero.
  int n = vsnprintf(o->buf + o->len, sizeof o->buf - o->len - 2, fmt, ap);
  va_end(ap);
  if (n < 0 || (size_t)n >= sizeof o->buf - o->len - 2) {  // a line longer than the block
    o->failed = true;
    return;
  }
  o->len += (size_t)n;
  o->buf[o->len++] = '\r';
  o->buf[o->len++] = '\n';
}

int save_TRI_triangle_mesh(const mesh_record* mesh, const char* path, int32_t flags) {
  mesh_busy_on();
  replace_file target;
  if (!path || !replace_begin(&target, path)) {
    mesh_busy_off();
    return -1;
  }
  trifile_out* o = new trifile_out;
  o->f = target.out;
  trifile_line(o, "vertices:");
  for (int32_t i = 0; i < mesh->num_vertices; i++) {
    const mesh_vertex& v = mesh->vertices[i];
    float ny = -v.y;
    trifile_line(o, "%f %f %f", (double)v.x, (double)ny, (double)v.z);
  }
  trifile_line(o, "triangles:");
  for (int32_t i = 0; i < mesh->num_triangles; i++) {
    const mesh_triangle& t = mesh->triangles[i];
    trifile_line(o, "%d %d %d", t.corner0, t.corner1, t.corner2);
  }
  if ((flags & 1) && unusual && num_selected > 0) {
    trifile_line(o, "selected:");
    for (int32_t p = 0; p < num_selected; p++) trifile_line(o, "%d", unusual[p]);
  }
  if (flags & 2) {
    int32_t first = 0;
    while (first < mesh->num_vertices && !(mesh->vertices[first].flags & 1)) first++;
    if (first < mesh->num_vertices) {
      trifile_line(o, "marked:");
      for (int32_t i = first; i < mesh->num_vertices; i++)
        if (mesh->vertices[i].flags & 1) trifile_line(o, "%d", i);
    }
  }
  trifile_flush(o);
  bool failed = o->failed;
  delete o;
  if (!replace_end(&target, !failed)) failed = true;
  mesh_busy_off();
  return failed ? -1 : 0;
}

enum trifile_section { TRI_NONE, TRI_VERTICES, TRI_EDGES, TRI_TRIANGLES, TRI_MARKED, TRI_SELECTED };

// The section a header line starts, or TRI_NONE for a data line.
static trifile_section trifile_header(const char* s) {
  static const struct {
    const char* word;
    trifile_section section;
  } headers[] = {{"vert", TRI_VERTICES},
                 {"edge", TRI_EDGES},
                 {"tria", TRI_TRIANGLES},
                 {"mark", TRI_MARKED},
                 {"sele", TRI_SELECTED}};
  for (const auto& h : headers)
    if (s[0] == h.word[0] && strncmp(s, h.word, 4) == 0) return h.section;
  return TRI_NONE;
}

// One reading of a file into a mesh: what the sections need between lines.
struct trifile_load {
  mesh_record* mesh;
  int32_t base_v, base_e;
  trifile_section section = TRI_NONE;
  bool edge_form = false;
  adj_pair_map sides;    // per side the first oriented triangle, for orienting each new one
  orient_queue waiting;  // triangles read but not yet in the mesh
};

// The range grows as vertices are read. With base_v = 100 and 108 vertices so far, 0 to 7 are
// accepted, so a vertex must come before the lines that use it.
static bool trifile_vertex_ok(const trifile_load* L, int32_t k) {
  return k >= 0 && k < L->mesh->num_vertices - L->base_v;
}

// Edge number e of this file (from 1, either sign): its table entry, or nullptr.
static const mesh_edge* trifile_edge(const trifile_load* L, int32_t e) {
  // Widened first, since negating the smallest int32_t would overflow.
  int64_t n = e < 0 ? -(int64_t)e : e;
  if (n < 1 || n > L->mesh->num_edges - L->base_e) return nullptr;
  return &L->mesh->edges[L->base_e + n - 1];
}

// A data line, up to a remark; 0 to go on, else the reader's result.
static int trifile_data(trifile_load* L, char* text) {
  mesh_record* m = L->mesh;
  char* tok[3];
  switch (L->section) {
    case TRI_NONE: return 0;
    case TRI_VERTICES: {
      if (m->num_vertices >= m->max_vertices - 1) return -1;
      if (meshtext_tokens(text, tok, 3, '#') < 3) return 0;
      float x = (float)meshtext_real(tok[0]);
      float y = (float)meshtext_real(tok[1]);
      float z = (float)meshtext_real(tok[2]);
      new_vertex(m, x, -y, z, 0);
      return 0;
    }
    case TRI_EDGES: {
      if (!m->edges || m->num_edges >= m->max_edges - 1) return -2;
      if (meshtext_tokens(text, tok, 2, '#') < 2) return 0;
      int32_t i = meshtext_int(tok[0]), j = meshtext_int(tok[1]);
      if (!trifile_vertex_ok(L, i) || !trifile_vertex_ok(L, j)) return -5;
      mesh_edge& e = m->edges[m->num_edges++];
      e.end0 = i + L->base_v;
      e.end1 = j + L->base_v;
      e.tri0 = e.tri1 = -1;
      return 0;
    }
    case TRI_TRIANGLES: {
      if (m->num_triangles + L->waiting.count >= m->max_triangles - 1) return -3;
      if (meshtext_tokens(text, tok, 3, '#') < 3) return 0;
      int32_t a = meshtext_int(tok[0]), b = meshtext_int(tok[1]), c;
      if (!L->edge_form) {
        c = meshtext_int(tok[2]);
        if (!trifile_vertex_ok(L, a) || !trifile_vertex_ok(L, b) || !trifile_vertex_ok(L, c)) return -5;
        a += L->base_v;
        b += L->base_v;
        c += L->base_v;
      } else {
        // Two edges of this file give the corners; the third token is not used.
        const mesh_edge* e1 = trifile_edge(L, a);
        const mesh_edge* e2 = trifile_edge(L, b);
        if (!e1 || !e2) return -5;
        int32_t p = a > 0 ? e1->end0 : e1->end1, q = a > 0 ? e1->end1 : e1->end0;
        c = (e2->end1 == p || e2->end1 == q) ? e2->end0 : e2->end1;
        a = p;
        b = q;
      }
      orient_queue_push(m, &L->waiting, a, b, c, &L->sides);
      return 0;
    }
    case TRI_MARKED:
    case TRI_SELECTED: {
      const int cap = meshtext_line_size / 2 + 1;  // a 510-character line holds fewer
      char* all[cap];
      int n = meshtext_tokens(text, all, cap, '#');
      if (n > cap) n = cap;
      for (int i = 0; i < n; i++) {
        int32_t k = meshtext_int(all[i]);
        if (!trifile_vertex_ok(L, k)) return -5;
        if (L->section == TRI_MARKED) m->vertices[k + L->base_v].flags = 1;
        else add_to_selected(k + L->base_v, 0);
      }
      return 0;
    }
  }
  return 0;
}

int analoadher(mesh_record* mesh, const char* path) {
  textmode_reader* r = new textmode_reader;
  if (!textmode_open(r, path)) {
    delete r;
    return -1;
  }
  trifile_load* L = new trifile_load;
  L->mesh = mesh;
  L->base_v = mesh->num_vertices;
  L->base_e = mesh->num_edges;
  orient_sides_build(&L->sides, mesh);
  char line[meshtext_line_size];
  int result = 0;
  while (result == 0 && meshtext_read_line(r, line)) {
    char* s = line;
    while (isspace((unsigned char)*s)) s++;
    // "#" starts a remark; no header word holds one, and the data reads stop there
    trifile_section h = trifile_header(s);
    if (h != TRI_NONE) {
      orient_queue_flush(mesh, &L->waiting, &L->sides);
      L->section = h;
      if (h == TRI_EDGES) L->edge_form = true;
      // room for two sides a vertex of this file (a surface has up to three): seldom grows
      if (h == TRI_TRIANGLES)
        adj_map_reserve(&L->sides, (size_t)L->sides.count + 2 * (size_t)(mesh->num_vertices - L->base_v));
      continue;
    }
    result = trifile_data(L, s);
  }
  orient_queue_flush(mesh, &L->waiting, &L->sides);
  textmode_close(r);
  delete r;
  delete L;
  return result;
}
