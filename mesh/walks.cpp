// The connected walk and the edge-distance walk.
#include "mesh/walks.h"
#include <cstdlib>
#include <vector>
#include "mesh/adjacency.h"
#include "mesh/geometry.h"

// The two walks use this differently. The connected walk reads 0 as unvisited and 1 as marked; the
// distance walk stores edge counts, with -1 for vertices not reached.
int32_t* connected = nullptr;
float* connection_dist = nullptr;
// A visit needs a count below this, so a value of 10 lets a path run over at most 9 edges.
int32_t maxnedge = 10;

// The marks must be set up beforehand, with one entry per vertex and 0 where the walk may go.
void freeagain_connected(const mesh_record* mesh, int32_t v) {
  if (!connected || v < 0 || v >= mesh->num_vertices) return;
  connected[v] = 1;
  adj_vertex_tris adj;
  adj_vertex_build(&adj, mesh);
  // The marks end closed under triangles: every triangle with a corner marked 1 has all
  // its unvisited corners marked. Seed with every vertex already at 1.
  std::vector<int32_t> stack;
  for (int32_t u = 0; u < mesh->num_vertices; u++)
    if (connected[u] == 1) stack.push_back(u);
  while (!stack.empty()) {
    int32_t u = stack.back();
    stack.pop_back();
    for (int32_t k = adj.start[u]; k < adj.start[(size_t)u + 1]; k++) {
      const mesh_triangle& t = mesh->triangles[adj.tris[k]];
      int32_t c[3] = {t.corner0, t.corner1, t.corner2};
      for (int32_t w : c) {
        if (w < 0 || w >= mesh->num_vertices || connected[w] != 0) continue;
        // Marked when pushed, so a vertex enters the stack only once.
        connected[w] = 1;
        stack.push_back(w);
      }
    }
  }
}

// Stands for one level of a recursive visit, so that long paths do not use up the call stack.
struct walks_frame {
  int32_t v;
  float dist;
  int32_t nedges;
  int32_t pos;     // next entry of v's triangle list
  int32_t corner;  // next corner of that triangle
};

// Steps 1 to 3 of a visit; 1 when it stops at once.
static int walks_enter(int32_t v, float dist, int32_t nedges) {
  if (nedges >= maxnedge) return 1;
  // A negative distance means not reached yet. An equal distance also stops the visit, which keeps
  // edges of length zero from looping forever.
  if (connection_dist[v] >= 0 && !(connection_dist[v] > dist)) return 1;
  connection_dist[v] = dist;
  connected[v] = nedges;
  return 0;
}

// Goes depth first, so a vertex may first be reached by a detour; a shorter path found later
// replaces its distance and its neighbours are tried again.
static int walks_distance(const mesh_record* mesh, const adj_vertex_tris* adj, int32_t v,
                          float dist, int32_t nedges) {
  if (v < 0 || v >= adj->num_vertices) return 1;
  if (walks_enter(v, dist, nedges)) return 1;
  std::vector<walks_frame> stack;
  stack.push_back({v, dist, nedges, adj->start[v], 0});
  while (!stack.empty()) {
    walks_frame& f = stack.back();
    if (f.pos >= adj->start[(size_t)f.v + 1]) {
      stack.pop_back();
      continue;
    }
    const mesh_triangle& t = mesh->triangles[adj->tris[f.pos]];
    int32_t c[3] = {t.corner0, t.corner1, t.corner2};
    int32_t w = c[f.corner];
    // The position moves on before the push below, which may move the stack's storage and leave f
    // invalid.
    if (++f.corner == 3) {
      f.corner = 0;
      f.pos++;
    }
    if (w == f.v || w < 0 || w >= adj->num_vertices) continue;
    float d = vtx2vtx_dist(mesh, f.v, w);
    float nd = f.dist + d;
    if (f.nedges + 1 < maxnedge && (connection_dist[w] < 0 || connection_dist[w] > nd)) {
      int32_t ne = f.nedges + 1;
      if (walks_enter(w, nd, ne)) continue;
      stack.push_back({w, nd, ne, adj->start[w], 0});
    }
  }
  return 0;
}

// The arrays are not reset, so a further start only improves on the distances already there. Gives
// 1 when the start itself is refused.
int freeagain_edge_dist_from(int32_t v, float dist, int32_t nedges) {
  if (!ananow || !connected || !connection_dist) return 1;
  adj_vertex_tris adj;
  adj_vertex_build(&adj, ananow);
  return walks_distance(ananow, &adj, v, dist, nedges);
}

int threesupermodelsinbed(int32_t v) {
  mesh_ensure_current();
  free_connected_distances();
  // At least one entry, because malloc(0) may return null and look like a failure.
  size_t n = ananow->num_vertices > 0 ? (size_t)ananow->num_vertices : 1;
  connection_dist = (float*)malloc(n * sizeof(float));
  connected = (int32_t*)malloc(n * sizeof(int32_t));
  if (!connection_dist || !connected) {
    free_connected_distances();
    return -1;
  }
  for (size_t i = 0; i < n; i++) {
    connection_dist[i] = -1.0f;
    connected[i] = -1;
  }
  mesh_busy_on();
  adj_vertex_tris adj;
  adj_vertex_build(&adj, ananow);
  walks_distance(ananow, &adj, v, 0.0f, 0);
  mesh_busy_off();
  return 0;
}

// Also clears up when only one of the two allocations worked, as freeing null does nothing. The
// null pointers make a repeated call harmless.
void free_connected_distances() {
  free(connection_dist);
  free(connected);
  connection_dist = nullptr;
  connected = nullptr;
}
