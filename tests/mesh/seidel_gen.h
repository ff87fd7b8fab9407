// Random simple polygons with holes for the triangulation's tests and benchmark, and the
// exact checks of a triangulation. Integer coordinates, 64-bit arithmetic throughout.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct gen_polygon {
  // x0 y0 x1 y1 ...; cycle 0 anticlockwise (y up), holes clockwise
  std::vector<std::vector<int64_t>> cycles;
};

enum gen_kind { GEN_STAR, GEN_TWO_OPT, GEN_GRID_STAR, GEN_ORTHO, GEN_COMB };

// --- geometry ---

inline int64_t gen_cross(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Twice the signed area of a cycle.
inline int64_t gen_area2(const std::vector<int64_t>& c) {
  int64_t s = 0;
  size_t n = c.size() / 2;
  for (size_t i = 0; i < n; i++) {
    size_t j = (i + 1) % n;
    s += c[2 * i] * c[2 * j + 1] - c[2 * i + 1] * c[2 * j];
  }
  return s;
}

inline bool gen_on_segment(int64_t px, int64_t py, int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  return gen_cross(ax, ay, bx, by, px, py) == 0 && std::min(ax, bx) <= px && px <= std::max(ax, bx) &&
         std::min(ay, by) <= py && py <= std::max(ay, by);
}

// Closed segments ab and cd share a point.
inline bool gen_segments_meet(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy,
                              int64_t dx, int64_t dy) {
  int64_t d1 = gen_cross(cx, cy, dx, dy, ax, ay), d2 = gen_cross(cx, cy, dx, dy, bx, by);
  int64_t d3 = gen_cross(ax, ay, bx, by, cx, cy), d4 = gen_cross(ax, ay, bx, by, dx, dy);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return gen_on_segment(ax, ay, cx, cy, dx, dy) || gen_on_segment(bx, by, cx, cy, dx, dy) ||
         gen_on_segment(cx, cy, ax, ay, bx, by) || gen_on_segment(dx, dy, ax, ay, bx, by);
}

// Even-odd inside test of a point not on the cycle.
inline bool gen_inside(const std::vector<int64_t>& c, int64_t px, int64_t py) {
  bool in = false;
  size_t n = c.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    int64_t xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
    if ((yi > py) != (yj > py)) {
      // crossing x > px  <=>  (xj - xi) (py - yi) / (yj - yi) + xi > px
      int64_t num = (xj - xi) * (py - yi), den = yj - yi;
      int64_t lhs = num + (xi - px) * den;
      if ((den > 0 && lhs > 0) || (den < 0 && lhs < 0)) in = !in;
    }
  }
  return in;
}

struct gen_edge {
  int64_t ax, ay, bx, by;
  int cyc;
  size_t idx, n;
};

// All cycles simple with distinct points and non-zero area, pairwise disjoint,
// holes inside the outline, no hole inside another.
inline bool gen_valid(const gen_polygon& p) {
  std::vector<gen_edge> es;
  for (size_t c = 0; c < p.cycles.size(); c++) {
    const auto& cy = p.cycles[c];
    size_t n = cy.size() / 2;
    if (n < 3 || gen_area2(cy) == 0) return false;
    for (size_t i = 0; i < n; i++) {
      size_t j = (i + 1) % n;
      es.push_back({cy[2 * i], cy[2 * i + 1], cy[2 * j], cy[2 * j + 1], (int)c, i, n});
    }
  }
  for (size_t a = 0; a < es.size(); a++)
    for (size_t b = a + 1; b < es.size(); b++) {
      const gen_edge &e = es[a], &f = es[b];
      if (!gen_segments_meet(e.ax, e.ay, e.bx, e.by, f.ax, f.ay, f.bx, f.by)) continue;
      if (e.cyc != f.cyc) return false;
      bool f_after = (e.idx + 1) % e.n == f.idx, e_after = (f.idx + 1) % f.n == e.idx;
      if (!f_after && !e_after) return false;
      if (f_after && e_after && e.n > 2) return false;  // a cycle of two edges
      // neighbours meet at their shared end only: not folded back along one line
      int64_t sx = f_after ? e.bx : e.ax, sy = f_after ? e.by : e.ay;
      int64_t ox = f_after ? e.ax : e.bx, oy = f_after ? e.ay : e.by;
      int64_t qx = f_after ? f.bx : f.ax, qy = f_after ? f.by : f.ay;
      if (gen_cross(sx, sy, ox, oy, qx, qy) == 0 && (ox - sx) * (qx - sx) + (oy - sy) * (qy - sy) > 0)
        return false;
    }
  const auto& out = p.cycles[0];
  for (size_t c = 1; c < p.cycles.size(); c++) {
    if (!gen_inside(out, p.cycles[c][0], p.cycles[c][1])) return false;
    for (size_t d = 1; d < p.cycles.size(); d++)
      if (d != c && gen_inside(p.cycles[d], p.cycles[c][0], p.cycles[c][1])) return false;
  }
  return true;
}

// Hole c may join p: simple by itself, meeting no edge of p, inside the outline, neither
// inside nor around another hole.
inline bool gen_hole_fits(const gen_polygon& p, const std::vector<int64_t>& c) {
  gen_polygon alone;
  alone.cycles.push_back(c);
  if (!gen_valid(alone)) return false;
  size_t n = c.size() / 2;
  for (const auto& d : p.cycles) {
    size_t m = d.size() / 2;
    for (size_t i = 0; i < n; i++)
      for (size_t j = 0; j < m; j++) {
        size_t i1 = (i + 1) % n, j1 = (j + 1) % m;
        if (gen_segments_meet(c[2 * i], c[2 * i + 1], c[2 * i1], c[2 * i1 + 1], d[2 * j], d[2 * j + 1],
                              d[2 * j1], d[2 * j1 + 1]))
          return false;
      }
  }
  if (!gen_inside(p.cycles[0], c[0], c[1])) return false;
  for (size_t k = 1; k < p.cycles.size(); k++)
    if (gen_inside(p.cycles[k], c[0], c[1]) || gen_inside(c, p.cycles[k][0], p.cycles[k][1])) return false;
  return true;
}

// --- generators ---

inline void gen_orient(std::vector<int64_t>& c, bool anticlockwise) {
  if ((gen_area2(c) > 0) == anticlockwise) return;
  size_t n = c.size() / 2;
  for (size_t i = 0; i < n / 2; i++) {
    std::swap(c[2 * i], c[2 * (n - 1 - i)]);
    std::swap(c[2 * i + 1], c[2 * (n - 1 - i) + 1]);
  }
}

inline void gen_rotate(std::mt19937& rng, std::vector<int64_t>& c) {
  size_t n = c.size() / 2;
  size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng);
  std::rotate(c.begin(), c.begin() + 2 * k, c.end());
}

// Star-shaped about (cx, cy): distinct angles, radii in [rmin, rmax], snapped to grid g.
inline std::vector<int64_t> gen_star(std::mt19937& rng, int n, double cx, double cy, double rmin, double rmax,
                                     int64_t g) {
  std::uniform_real_distribution<double> ua(0.0, 2 * M_PI), ur(rmin, rmax);
  std::vector<double> ang(n);
  for (double& a : ang) a = ua(rng);
  std::sort(ang.begin(), ang.end());
  std::vector<int64_t> c;
  for (int i = 0; i < n; i++) {
    double r = ur(rng);
    int64_t x = (int64_t)std::llround((cx + r * std::cos(ang[i])) / g) * g;
    int64_t y = (int64_t)std::llround((cy + r * std::sin(ang[i])) / g) * g;
    size_t m = c.size() / 2;
    if (m > 0 && c[2 * m - 2] == x && c[2 * m - 1] == y) continue;
    c.push_back(x);
    c.push_back(y);
  }
  while (c.size() >= 4 && c[0] == c[c.size() - 2] && c[1] == c[c.size() - 1]) c.resize(c.size() - 2);
  return c;
}

// Distinct grid points of an annulus joined in the order of their angle about a point off
// the grid: a star-shaped polygon with many shared y values and collinear runs.
inline std::vector<int64_t> gen_grid_star(std::mt19937& rng, int n, int64_t g, int64_t rmax) {
  int64_t cells = rmax / g;
  std::uniform_int_distribution<int64_t> u(-cells, cells);
  std::vector<std::pair<int64_t, int64_t>> pts;
  std::map<std::pair<int64_t, int64_t>, bool> seen;
  const double cx = 0.37 * g, cy = 0.61 * g;
  for (int tries = 0; (int)pts.size() < n && tries < 50 * n; tries++) {
    int64_t x = u(rng) * g, y = u(rng) * g;
    double r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    if (r2 > (double)rmax * rmax || r2 < 4.0 * g * g || seen[{x, y}]) continue;
    seen[{x, y}] = true;
    pts.push_back({x, y});
  }
  std::sort(pts.begin(), pts.end(), [&](const auto& a, const auto& b) {
    return std::atan2(a.second - cy, a.first - cx) < std::atan2(b.second - cy, b.first - cx);
  });
  std::vector<int64_t> c;
  for (const auto& q : pts) {
    c.push_back(q.first);
    c.push_back(q.second);
  }
  return c;
}

// Random points untangled by 2-opt moves into a simple polygon (a few tries).
inline std::vector<int64_t> gen_two_opt(std::mt19937& rng, int n, int64_t range) {
  std::uniform_int_distribution<int64_t> u(-range, range);
  std::vector<int64_t> c;
  for (int i = 0; i < n; i++) {
    c.push_back(u(rng));
    c.push_back(u(rng));
  }
  for (int pass = 0; pass < 40 * n; pass++) {
    bool moved = false;
    for (int i = 0; i < n && !moved; i++)
      for (int j = i + 2; j < n && !moved; j++) {
        if (i == 0 && j == n - 1) continue;
        int i1 = i + 1, j1 = (j + 1) % n;
        int64_t cr1 = gen_cross(c[2 * i], c[2 * i + 1], c[2 * i1], c[2 * i1 + 1], c[2 * j], c[2 * j + 1]);
        int64_t cr2 = gen_cross(c[2 * i], c[2 * i + 1], c[2 * i1], c[2 * i1 + 1], c[2 * j1], c[2 * j1 + 1]);
        int64_t cr3 = gen_cross(c[2 * j], c[2 * j + 1], c[2 * j1], c[2 * j1 + 1], c[2 * i], c[2 * i + 1]);
        int64_t cr4 = gen_cross(c[2 * j], c[2 * j + 1], c[2 * j1], c[2 * j1 + 1], c[2 * i1], c[2 * i1 + 1]);
        if (((cr1 > 0 && cr2 < 0) || (cr1 < 0 && cr2 > 0)) &&
            ((cr3 > 0 && cr4 < 0) || (cr3 < 0 && cr4 > 0))) {
          std::reverse(c.begin() + 2 * i1, c.begin() + 2 * j + 2);
          for (int k = i1; k <= j; k++) std::swap(c[2 * k], c[2 * k + 1]);
          moved = true;
        }
      }
    if (!moved) break;
  }
  return c;
}

// An orthogonal histogram polygon: columns of random heights over a base line, so most
// edges are horizontal or vertical and many points share y; equal neighbours leave
// collinear runs.
inline std::vector<int64_t> gen_ortho(std::mt19937& rng, int columns, int64_t w, int64_t hmax) {
  std::uniform_int_distribution<int64_t> uh(1, hmax);
  std::vector<int64_t> c = {0, 0, columns * w, 0};
  int64_t prev = -1;
  for (int k = columns - 1; k >= 0; k--) {
    int64_t h = uh(rng);
    if (h != prev) {
      c.push_back((k + 1) * w);
      c.push_back(h);
    }
    c.push_back(k * w);
    c.push_back(h);
    prev = h;
  }
  // drop a repeated corner where the run meets the base line
  std::vector<int64_t> d;
  size_t n = c.size() / 2;
  for (size_t i = 0; i < n; i++) {
    size_t j = (i + n - 1) % n;
    if (c[2 * i] == c[2 * j] && c[2 * i + 1] == c[2 * j + 1]) continue;
    d.push_back(c[2 * i]);
    d.push_back(c[2 * i + 1]);
  }
  return d;
}

// A comb: spikes down from the line y = 0 and up from y = w, tips on shared y lines,
// and collinear runs up both ends.
inline std::vector<int64_t> gen_comb(std::mt19937& rng, int teeth, int64_t w) {
  std::uniform_int_distribution<int64_t> ut(1, 6);
  std::vector<int64_t> c;
  for (int k = 0; k < teeth; k++) c.insert(c.end(), {2 * k * w, 0, 2 * k * w + w, -ut(rng) * w});
  int64_t xe = 2 * teeth * w;
  c.insert(c.end(), {xe, 0, xe, w / 3, xe, 2 * w / 3});
  for (int k = teeth - 1; k >= 0; k--)
    c.insert(c.end(), {2 * k * w + 2 * w, w, 2 * k * w + w, w + ut(rng) * w});
  c.insert(c.end(), {0, w, 0, 2 * w / 3, 0, w / 3});
  return c;
}

// Points of the cycles together.
inline int gen_points(const gen_polygon& p) {
  int n = 0;
  for (const auto& c : p.cycles) n += (int)(c.size() / 2);
  return n;
}

// Adds up to `holes` small holes (at most `budget` points in all) inside the outline,
// some of them close to it; a hole that would not fit is left out.
inline void gen_add_holes(std::mt19937& rng, gen_polygon& p, int holes, int budget) {
  const auto& out = p.cycles[0];
  int64_t x0 = out[0], x1 = out[0], y0 = out[1], y1 = out[1];
  for (size_t i = 0; i < out.size(); i += 2) {
    x0 = std::min(x0, out[i]);
    x1 = std::max(x1, out[i]);
    y0 = std::min(y0, out[i + 1]);
    y1 = std::max(y1, out[i + 1]);
  }
  std::uniform_int_distribution<int64_t> ux(x0, x1), uy(y0, y1);
  std::uniform_int_distribution<int> usz(3, 8), ukind(0, 3);
  int64_t span = std::max<int64_t>(std::min(x1 - x0, y1 - y0), 8);
  for (int h = 0, tries = 0; h < holes && tries < 30 * holes; tries++) {
    int k = std::min(usz(rng), budget);
    if (k < 3) break;
    int64_t cx = ux(rng), cy = uy(rng);
    int64_t r = std::max<int64_t>(1, span / std::uniform_int_distribution<int64_t>(8, 40)(rng));
    std::vector<int64_t> c;
    switch (ukind(rng)) {
      case 0:  // a square, sharing y values with its neighbours
        c = {cx - r, cy - r, cx + r, cy - r, cx + r, cy + r, cx - r, cy + r};
        break;
      case 1:  // a flat triangle
        c = {cx - r, cy, cx + r, cy, cx, cy + r};
        break;
      default: c = gen_star(rng, k, (double)cx, (double)cy, 0.4 * r, (double)r + 1, 1);
    }
    if (c.size() < 6 || (int)(c.size() / 2) > budget) continue;
    gen_orient(c, false);
    gen_rotate(rng, c);
    if (gen_hole_fits(p, c)) {
      p.cycles.push_back(c);
      h++;
      budget -= (int)(c.size() / 2);
    }
  }
}

// A simple polygon of about `points` points of the kind, with up to `holes` holes;
// never more than 499 points in all. Tries until the drawing is valid.
inline gen_polygon gen_make(std::mt19937& rng, gen_kind kind, int points, int holes) {
  for (;;) {
    gen_polygon p;
    std::vector<int64_t> c;
    switch (kind) {
      case GEN_STAR:  // in the drawing area's range while the points fit there
        c = gen_star(rng, points, 0, 0, 30, std::max(280.0, 6.0 * points), 1);
        break;
      case GEN_TWO_OPT: c = gen_two_opt(rng, points, 20000); break;
      case GEN_GRID_STAR:
        c = gen_grid_star(rng, points, 20, std::max<int64_t>(280, 40 * (int64_t)std::sqrt(points)));
        break;
      case GEN_ORTHO: c = gen_ortho(rng, std::max(2, points / 2), 12, 20); break;
      case GEN_COMB: c = gen_comb(rng, std::max(1, points / 9), 10); break;
    }
    if (c.size() < 6 || c.size() / 2 > 499) continue;
    gen_orient(c, true);
    gen_rotate(rng, c);
    p.cycles.push_back(c);
    if (!gen_valid(p)) continue;
    gen_add_holes(rng, p, holes, 499 - gen_points(p));
    return p;
  }
}

// --- the checks of a result ---

// Empty when tri (0-based corners into the points of all cycles) triangulates the polygon
// exactly, else what is wrong.
inline std::string gen_check(const gen_polygon& p, const int32_t* tri, int32_t ntri) {
  std::vector<int64_t> xy;
  std::vector<int32_t> next;
  int64_t area = 0;
  for (const auto& c : p.cycles) {
    int32_t first = (int32_t)(xy.size() / 2), n = (int32_t)(c.size() / 2);
    xy.insert(xy.end(), c.begin(), c.end());
    for (int32_t i = 0; i < n; i++) next.push_back(first + (i + 1) % n);
    area += gen_area2(c);
  }
  int32_t n = (int32_t)next.size(), h = (int32_t)p.cycles.size() - 1;
  if (ntri != n + 2 * h - 2)
    return "count " + std::to_string(ntri) + " instead of " + std::to_string(n + 2 * h - 2);
  std::map<std::pair<int32_t, int32_t>, int> used;
  int64_t sum = 0;
  for (int32_t t = 0; t < ntri; t++) {
    const int32_t* v = tri + 3 * t;
    for (int k = 0; k < 3; k++)
      if (v[k] < 0 || v[k] >= n) return "corner out of range in triangle " + std::to_string(t);
    if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2])
      return "repeated corner in triangle " + std::to_string(t);
    int64_t cr = gen_cross(xy[2 * v[0]], xy[2 * v[0] + 1], xy[2 * v[1]], xy[2 * v[1] + 1], xy[2 * v[2]],
                           xy[2 * v[2] + 1]);
    if (cr <= 0) return "triangle " + std::to_string(t) + " not wound like the outline";
    sum += cr;
    for (int k = 0; k < 3; k++) used[{v[k], v[(k + 1) % 3]}]++;
  }
  if (sum != area) return "areas add up to " + std::to_string(sum) + " not " + std::to_string(area);
  for (int32_t i = 0; i < n; i++) {
    auto f = used.find({i, next[i]});
    auto b = used.find({next[i], i});
    if (f == used.end() || f->second != 1 || b != used.end())
      return "side " + std::to_string(i) + " not used once in its direction";
  }
  for (const auto& [e, k] : used) {
    if (next[e.first] == e.second || next[e.second] == e.first) continue;
    auto b = used.find({e.second, e.first});
    if (k != 1 || b == used.end() || b->second != 1)
      return "inner edge " + std::to_string(e.first) + "-" + std::to_string(e.second) +
             " not used once each way";
  }
  return "";
}

// The points of all cycles as doubles and the cycle counts, as the triangulation takes them.
inline void gen_flatten(const gen_polygon& p, std::vector<double>& xy, std::vector<int32_t>& counts) {
  xy.clear();
  counts.clear();
  for (const auto& c : p.cycles) {
    for (int64_t v : c) xy.push_back((double)v);
    counts.push_back((int32_t)(c.size() / 2));
  }
}
