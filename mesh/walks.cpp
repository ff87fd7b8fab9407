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

// The sides from each vertex with their lengths, made when the walk first leaves it.
struct walks_sides {
  struct side {
    int32_t w;
    float length;
  };
  adj_vertex_tris adj;
  std::vector<int32_t> first;  // per vertex: its first side in `sides`, -1 = not made
  std::vector<int32_t> count;
  std::vector<side> sides;
};

static void walks_sides_init(walks_sides* s, const mesh_record* mesh) {
  adj_vertex_build(&s->adj, mesh);
  s->first.assign((size_t)mesh->num_vertices, -1);
  s->count.assign((size_t)mesh->num_vertices, 0);
  s->sides.clear();
}

static const walks_sides::side* walks_sides_of(walks_sides* s, const mesh_record* mesh, int32_t u,
                                               int32_t* n) {
  if (s->first[u] < 0) {
    size_t from = s->sides.size();
    for (int32_t k = s->adj.start[u]; k < s->adj.start[(size_t)u + 1]; k++) {
      const mesh_triangle& t = mesh->triangles[s->adj.tris[k]];
      for (int32_t w : {t.corner0, t.corner1, t.corner2}) {
        if (w == u || w < 0 || w >= mesh->num_vertices) continue;
        bool seen = false;
        for (size_t i = from; i < s->sides.size() && !seen; i++) seen = s->sides[i].w == w;
        if (!seen) s->sides.push_back({w, vtx2vtx_dist(mesh, u, w)});
      }
    }
    s->first[u] = (int32_t)from;
    s->count[u] = (int32_t)(s->sides.size() - from);
  }
  *n = s->count[u];
  return s->sides.data() + s->first[u];
}

int walks_edge_distances(const mesh_record* mesh, int32_t v, float dist, int32_t nedges, int32_t limit,
                         float* cd, int32_t* cn) {
  if (!mesh || !cd || !cn || v < 0 || v >= mesh->num_vertices) return 1;
  if (nedges >= limit) return 1;
  if (cd[v] >= 0 && !(cd[v] > dist)) return 1;
  cd[v] = dist;
  cn[v] = nedges;
  walks_sides sides;
  walks_sides_init(&sides, mesh);
  // Round r extends by one edge the paths that round r - 1 improved, from the lengths
  // they had at its end, so a count is always the edges of the path giving the length.
  struct walks_step {
    int32_t v;
    float dist;
  };
  std::vector<walks_step> frontier{{v, dist}};
  std::vector<int32_t> next;
  std::vector<int32_t> stamp((size_t)mesh->num_vertices, -1);
  for (int64_t r = (int64_t)nedges + 1; r < limit && !frontier.empty(); r++) {
    next.clear();
    for (const walks_step& f : frontier) {
      int32_t n;
      const walks_sides::side* e = walks_sides_of(&sides, mesh, f.v, &n);
      for (int32_t i = 0; i < n; i++) {
        int32_t w = e[i].w;
        float nd = f.dist + e[i].length;
        if (!(cd[w] < 0 || cd[w] > nd)) continue;
        cd[w] = nd;
        cn[w] = (int32_t)r;
        if (stamp[w] != (int32_t)r) {
          stamp[w] = (int32_t)r;
          next.push_back(w);
        }
      }
    }
    frontier.clear();
    for (int32_t w : next) frontier.push_back({w, cd[w]});
  }
  return 0;
}

int freeagain_edge_dist_from(const mesh_record* mesh, int32_t v, float dist, int32_t nedges) {
  return walks_edge_distances(mesh, v, dist, nedges, maxnedge, connection_dist, connected);
}

int threesupermodelsinbed(const mesh_record* mesh, int32_t v) {
  free_connected_distances();
  size_t n = mesh->num_vertices > 0 ? (size_t)mesh->num_vertices : 1;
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
  walks_edge_distances(mesh, v, 0.0f, 0, maxnedge, connection_dist, connected);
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
