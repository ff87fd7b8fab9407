#include "mesh/meld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "mesh/select.h"
#include "mesh/transforms.h"
#include "mesh/meshops.h"

// ---------------------------------------------------------------------------------------
// Small predicates

int meld_coincident_p(const mesh_record* mesh, int32_t a, int32_t b, float eps) {
  const mesh_vertex& p = mesh->vertices[a];
  const mesh_vertex& q = mesh->vertices[b];
  float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  float d2 = dx * dx + dy * dy + dz * dz;
  float e2 = eps * eps;
  return d2 <= e2 ? 1 : 0;
}

int meld_share_triangle_p(const mesh_record* mesh, int32_t a, int32_t b) {
  for (int32_t t = 0; t < mesh->num_triangles; t++)
    if (triangle_has_vertex_p(mesh, t, a) && triangle_has_vertex_p(mesh, t, b)) return 1;
  return 0;
}

// ---------------------------------------------------------------------------------------
// One vertex pair

int32_t meld_vertex_pair(mesh_record* mesh, int32_t keep, int32_t gone) {
  const int32_t nv = mesh->num_vertices;
  if (keep == gone || keep < 0 || gone < 0 || keep >= nv || gone >= nv) return 0;
  // Selection: gone leaves it, the indices above it drop; keep follows when gone was in.
  bool gone_selected = vertex_in_selected(gone) >= 0;
  std::vector<int32_t> new_index(nv);
  for (int32_t v = 0; v < nv; v++) new_index[v] = v < gone ? v : v == gone ? -1 : v - 1;
  select_renumber(new_index.data(), nv);
  int32_t keep_after = gone < keep ? keep - 1 : keep;
  if (gone_selected) add_to_selected(keep_after, 0);
  // Corners and vertex records.
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    mesh_triangle& tr = mesh->triangles[t];
    int32_t* c[3] = {&tr.corner0, &tr.corner1, &tr.corner2};
    for (int k = 0; k < 3; k++) {
      if (*c[k] == gone) *c[k] = keep;
      if (*c[k] > gone) *c[k] -= 1;
    }
  }
  std::memmove(mesh->vertices + gone, mesh->vertices + gone + 1,
               sizeof(mesh_vertex) * (size_t)(nv - gone - 1));
  mesh->num_vertices = nv - 1;
  remove_duplicate_triangles(mesh);
  return 1;
}

// ---------------------------------------------------------------------------------------
// Batch melds: gone vertices are marked and mapped to their keepers as the one-at-a-time
// loops would meld them; at the end one pass removes them, renumbers the corners and
// removes duplicate and degenerate triangles, which gives the same mesh as the loop.

// Drops the vertices with alive[v] == 0 (their corners already point at keepers),
// removes duplicates and degenerates, fills new_index.
static void meld_finish(mesh_record* mesh, const std::vector<uint8_t>& alive,
                        std::vector<int32_t>* new_index) {
  const int32_t nv = mesh->num_vertices;
  remove_duplicate_triangles(mesh);
  new_index->assign(nv > 0 ? nv : 1, -1);
  int32_t kept = 0;
  for (int32_t v = 0; v < nv; v++)
    if (alive[v]) (*new_index)[v] = kept++;
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    mesh_triangle& tr = mesh->triangles[t];
    tr.corner0 = (*new_index)[tr.corner0];
    tr.corner1 = (*new_index)[tr.corner1];
    tr.corner2 = (*new_index)[tr.corner2];
    assert(tr.corner0 >= 0 && tr.corner1 >= 0 && tr.corner2 >= 0);  // corners moved to keepers
  }
  for (int32_t v = 0; v < nv; v++)
    if (alive[v]) mesh->vertices[(*new_index)[v]] = mesh->vertices[v];
  mesh->num_vertices = kept;
}

int32_t meld_selected(mesh_record* mesh) {
  if (num_selected < 2) return 0;
  const int32_t nv = mesh->num_vertices;
  const int32_t n = num_selected;
  float mean[3];
  selected_CG(mesh, mean);
  const int32_t keep = unusual[0];
  std::vector<uint8_t> alive(nv > 0 ? nv : 1, 1);
  for (int32_t p = 1; p < n; p++) {
    assert(unusual[p] >= 0 && unusual[p] < nv);
    alive[unusual[p]] = 0;
  }
  for (int32_t t = 0; t < mesh->num_triangles; t++) {
    mesh_triangle& tr = mesh->triangles[t];
    if (!alive[tr.corner0]) tr.corner0 = keep;
    if (!alive[tr.corner1]) tr.corner1 = keep;
    if (!alive[tr.corner2]) tr.corner2 = keep;
  }
  std::vector<int32_t> new_index;
  meld_finish(mesh, alive, &new_index);
  int32_t survivor = new_index[keep];
  select_clear();
  add_to_selected(survivor, 0);
  mesh->vertices[survivor].x = mean[0];
  mesh->vertices[survivor].y = mean[1];
  mesh->vertices[survivor].z = mean[2];
  return 1;
}

namespace {

// Per-call tables of the coincident melds, freed when the call ends.
struct meld_state {
  mesh_record* mesh;
  float eps;
  double r, cs;  // search radius and grid cell size
  std::vector<uint8_t> alive;
  std::vector<uint8_t> dead_tri;  // degenerate triangles, gone after the first meld
  bool any_meld = false;
  // Corner incidences as linked lists per vertex: node 3t + k is corner k of triangle t.
  std::vector<int32_t> head, tail, count, next;
  // Uniform grid: cells in a hash, their vertices (ascending) in one array.
  std::vector<int64_t> cell_key;  // 3 per cell
  std::vector<int32_t> cell_start, cell_end, cell_items;
  std::vector<int32_t> table;  // open addressing: cell ids
  std::vector<int32_t> candidates;
};

}  // namespace

// Cell index of a coordinate; monotone in x, so a coordinate within r of x lies in a
// cell between those of x - r and x + r.
static int64_t meld_cell(double x, double cs) {
  double k = std::floor(x / cs);
  if (k < -4e18) return (int64_t)-4e18;
  if (k > 4e18) return (int64_t)4e18;
  return (int64_t)k;
}

static uint64_t meld_key_hash(int64_t a, int64_t b, int64_t c) {
  uint64_t h = (uint64_t)a * 0x9E3779B97F4A7C15ull;
  h ^= (uint64_t)b + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
  h ^= (uint64_t)c * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
  return h ^ (h >> 31);
}

static int32_t meld_find_cell(const meld_state& s, int64_t kx, int64_t ky, int64_t kz) {
  size_t mask = s.table.size() - 1;
  size_t h = meld_key_hash(kx, ky, kz) & mask;
  while (s.table[h] >= 0) {
    int32_t c = s.table[h];
    if (s.cell_key[3 * c] == kx && s.cell_key[3 * c + 1] == ky && s.cell_key[3 * c + 2] == kz) return c;
    h = (h + 1) & mask;
  }
  return -1;
}

static bool meld_finite(const mesh_vertex& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

static void meld_setup(meld_state& s, mesh_record* mesh, float eps) {
  const int32_t nv = mesh->num_vertices, nt = mesh->num_triangles;
  s.mesh = mesh;
  s.eps = eps;
  s.alive.assign(nv > 0 ? nv : 1, 1);
  s.dead_tri.assign(nt > 0 ? nt : 1, 0);
  // Incidence lists in triangle order.
  s.head.assign(nv > 0 ? nv : 1, -1);
  s.tail.assign(nv > 0 ? nv : 1, -1);
  s.count.assign(nv > 0 ? nv : 1, 0);
  s.next.assign(3 * (size_t)nt + 1, -1);
  for (int32_t t = 0; t < nt; t++) {
    const mesh_triangle& tr = mesh->triangles[t];
    const int32_t c[3] = {tr.corner0, tr.corner1, tr.corner2};
    for (int k = 0; k < 3; k++) {
      int32_t node = 3 * t + k, v = c[k];
      assert(v >= 0 && v < nv);
      if (s.tail[v] < 0) s.head[v] = node;
      else s.next[s.tail[v]] = node;
      s.tail[v] = node;
      s.count[v]++;
    }
  }
  // Grid: a cell of at least twice the largest distance that can still count as
  // coincident (float squares underflow below about 1e-22), so that the search interval
  // of a vertex meets at most two or three cells per axis; and not so small that the
  // cell numbers of the largest coordinates lose their meaning.
  double biggest = 0;
  for (int32_t v = 0; v < nv; v++) {
    const mesh_vertex& p = mesh->vertices[v];
    if (!meld_finite(p)) continue;
    biggest = std::max(biggest, (double)std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}));
  }
  s.r = std::fabs((double)eps) * 1.0001 + 1e-20;
  s.cs = std::max(2.0 * s.r, biggest * 0x1p-40);
  size_t size = 16;
  while (size < (size_t)nv * 2) size <<= 1;
  s.table.assign(size, -1);
  std::vector<int32_t> cell_of(nv > 0 ? nv : 1, -1);
  int32_t cells = 0;
  for (int32_t v = 0; v < nv; v++) {
    const mesh_vertex& p = mesh->vertices[v];
    if (!meld_finite(p)) continue;
    int64_t kx = meld_cell(p.x, s.cs), ky = meld_cell(p.y, s.cs), kz = meld_cell(p.z, s.cs);
    size_t mask = size - 1;
    size_t h = meld_key_hash(kx, ky, kz) & mask;
    int32_t c = -1;
    while (s.table[h] >= 0) {
      int32_t d = s.table[h];
      if (s.cell_key[3 * d] == kx && s.cell_key[3 * d + 1] == ky && s.cell_key[3 * d + 2] == kz) {
        c = d;
        break;
      }
      h = (h + 1) & mask;
    }
    if (c < 0) {
      c = cells++;
      s.table[h] = c;
      s.cell_key.push_back(kx);
      s.cell_key.push_back(ky);
      s.cell_key.push_back(kz);
    }
    cell_of[v] = c;
  }
  // Counting sort of the vertices by cell, ascending within each cell.
  s.cell_start.assign(cells + 1, 0);
  for (int32_t v = 0; v < nv; v++)
    if (cell_of[v] >= 0) s.cell_start[cell_of[v] + 1]++;
  for (int32_t c = 0; c < cells; c++) s.cell_start[c + 1] += s.cell_start[c];
  s.cell_items.assign(s.cell_start[cells] + 1, -1);
  s.cell_end.assign(s.cell_start.begin(), s.cell_start.end() - 1);
  for (int32_t v = 0; v < nv; v++)
    if (cell_of[v] >= 0) s.cell_items[s.cell_end[cell_of[v]]++] = v;
#ifndef NDEBUG
  for (int32_t c = 0; c < cells; c++) assert(s.cell_end[c] == s.cell_start[c + 1]);
#endif
}

// The live vertices coincident with a (other than a, and above a when above_only),
// ascending, into s.candidates.
static void meld_gather(meld_state& s, int32_t a, bool above_only) {
  s.candidates.clear();
  const mesh_vertex& p = s.mesh->vertices[a];
  if (!meld_finite(p)) return;
  int64_t lo[3], hi[3];
  const double xyz[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; k++) {
    lo[k] = meld_cell(xyz[k] - s.r, s.cs);
    hi[k] = meld_cell(xyz[k] + s.r, s.cs);
  }
  for (int64_t kx = lo[0]; kx <= hi[0]; kx++)
    for (int64_t ky = lo[1]; ky <= hi[1]; ky++)
      for (int64_t kz = lo[2]; kz <= hi[2]; kz++) {
        int32_t c = meld_find_cell(s, kx, ky, kz);
        if (c < 0) continue;
        // Scan the cell and drop the vertices melded away meanwhile.
        int32_t w = s.cell_start[c];
        for (int32_t i = s.cell_start[c]; i < s.cell_end[c]; i++) {
          int32_t b = s.cell_items[i];
          if (!s.alive[b]) continue;
          s.cell_items[w++] = b;
          if (b == a || (above_only && b < a)) continue;
          if (meld_coincident_p(s.mesh, a, b, s.eps)) s.candidates.push_back(b);
        }
        s.cell_end[c] = w;
      }
  std::sort(s.candidates.begin(), s.candidates.end());
}

static bool meld_tri_has(const mesh_triangle& tr, int32_t v) {
  return tr.corner0 == v || tr.corner1 == v || tr.corner2 == v;
}

static bool meld_share(const meld_state& s, int32_t a, int32_t b) {
  int32_t from = s.count[a] <= s.count[b] ? a : b;
  int32_t other = from == a ? b : a;
  for (int32_t node = s.head[from]; node >= 0; node = s.next[node]) {
    int32_t t = node / 3;
    if (s.dead_tri[t]) continue;
    if (meld_tri_has(s.mesh->triangles[t], other)) return true;
  }
  return false;
}

// Melds gone into keep in the working tables (indices stay the old ones until the end).
static void meld_join(meld_state& s, int32_t keep, int32_t gone) {
  assert(keep != gone && s.alive[keep] && s.alive[gone]);
  mesh_triangle* tris = s.mesh->triangles;
  for (int32_t node = s.head[gone]; node >= 0; node = s.next[node]) {
    mesh_triangle& tr = tris[node / 3];
    int k = node % 3;
    if (k == 0) tr.corner0 = keep;
    else if (k == 1) tr.corner1 = keep;
    else tr.corner2 = keep;
  }
  if (s.head[gone] >= 0) {
    if (s.tail[keep] < 0) s.head[keep] = s.head[gone];
    else s.next[s.tail[keep]] = s.head[gone];
    s.tail[keep] = s.tail[gone];
    s.count[keep] += s.count[gone];
    s.head[gone] = s.tail[gone] = -1;
    s.count[gone] = 0;
  }
  s.alive[gone] = 0;
  if (!s.any_meld) {
    // The first meld removes the degenerate triangles the mesh already had; a meld of
    // two vertices that share no triangle never makes a new one.
    s.any_meld = true;
    for (int32_t t = 0; t < s.mesh->num_triangles; t++) {
      const mesh_triangle& tr = tris[t];
      if (tr.corner0 == tr.corner1 || tr.corner1 == tr.corner2 || tr.corner0 == tr.corner2) s.dead_tri[t] = 1;
    }
  }
}

int meld_all_coincident_vertices(mesh_record* mesh, float eps, meld_stop_fn stop) {
  const int32_t nv = mesh->num_vertices;
  meld_state s;
  meld_setup(s, mesh, eps);
  // Selection as the pair meld keeps it: a selected gone vertex leaves, its keeper is
  // appended when not yet in; keepers are never melded away here.
  std::vector<uint8_t> in_sel(nv > 0 ? nv : 1, 0);
  for (int32_t p = 0; p < num_selected; p++) in_sel[unusual[p]] = 1;
  std::vector<int32_t> appended;
  for (int32_t a = 0; a < nv; a++) {
    if (!s.alive[a]) continue;
    if (stop && stop()) break;
    meld_gather(s, a, true);
    for (int32_t b : s.candidates) {
      if (meld_share(s, a, b)) continue;
      meld_join(s, a, b);
      if (in_sel[b]) {
        in_sel[b] = 0;
        if (!in_sel[a]) {
          in_sel[a] = 1;
          appended.push_back(a);
        }
      }
    }
  }
  if (!s.any_meld) return 1;
  std::vector<int32_t> old_list(unusual, unusual + num_selected);
  std::vector<int32_t> new_index;
  meld_finish(mesh, s.alive, &new_index);
  select_clear();
  for (int32_t v : old_list)
    if (s.alive[v]) add_to_selected(new_index[v], 0);
  for (int32_t v : appended) add_to_selected(new_index[v], 0);
  return 1;
}

namespace {
// Positions in the shrinking selection: a Fenwick tree over its original slots.
struct meld_ranks {
  std::vector<int32_t> tree;
  int32_t n = 0;
  void init(int32_t size) {
    n = size;
    tree.assign(size + 1, 0);
    for (int32_t i = 1; i <= n; i++) {
      tree[i] += 1;
      int32_t j = i + (i & -i);
      if (j <= n) tree[j] += tree[i];
    }
  }
  void remove(int32_t slot) {
    for (int32_t i = slot + 1; i <= n; i += i & -i) tree[i]--;
  }
  // The slot holding position p (0-based) among those left.
  int32_t find(int32_t p) const {
    int32_t pos = 0, step = 1;
    while (step * 2 <= n) step *= 2;
    int32_t rest = p + 1;
    for (; step > 0; step >>= 1)
      if (pos + step <= n && tree[pos + step] < rest) {
        pos += step;
        rest -= tree[pos];
      }
    return pos;
  }
};
}  // namespace

int meld_selected_coincident_vertices(mesh_record* mesh, float eps, meld_stop_fn stop) {
  const int32_t nv = mesh->num_vertices;
  meld_state s;
  meld_setup(s, mesh, eps);
  const int32_t n = num_selected;
  std::vector<int32_t> slot_vertex(unusual, unusual + n);
  std::vector<int32_t> slot_of(nv > 0 ? nv : 1, -1);
  for (int32_t p = 0; p < n; p++) slot_of[slot_vertex[p]] = p;
  meld_ranks ranks;
  ranks.init(n);
  int32_t left = n;
  for (int32_t p = 0; p < left; p++) {
    if (stop && stop()) break;
    int32_t v = slot_vertex[ranks.find(p)];
    meld_gather(s, v, false);
    for (int32_t j : s.candidates) {
      if (meld_share(s, v, j)) continue;
      meld_join(s, v, j);
      if (slot_of[j] >= 0) {
        ranks.remove(slot_of[j]);
        slot_of[j] = -1;
        left--;
      }
    }
  }
  if (!s.any_meld) return 1;
  std::vector<int32_t> new_index;
  std::vector<uint8_t> alive = s.alive;
  int32_t old_count = mesh->num_vertices;
  meld_finish(mesh, alive, &new_index);
  select_renumber(new_index.data(), old_count);
  return 1;
}
