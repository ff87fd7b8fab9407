// Seidel's randomized trapezoid triangulation of a polygon with holes.
// Plain C++: fixed tables, no graphics library.
#pragma once
#include <cstdint>

constexpr int32_t seidel_max_points = 499;  // all cycles together
constexpr int32_t seidel_max_cycles = 500;
// n + 2h - 2 triangles at most: 499 points, 165 holes of 3 points
constexpr int32_t seidel_max_triangles = 1000;
constexpr int32_t seidel_attempts = 4;  // random orders tried before a run gives up

// Triangulates the region inside cycle 0 and outside cycles 1..ncycles-1.
// xy: the points of all cycles, x then y, cycle 0 first, each cycle in its order;
// counts[c]: points of cycle c, at least 3. Cycle 0 must run anticlockwise (y up) and
// every hole clockwise; the cycles must be simple, disjoint, with distinct points.
// tri: room for 3 * seidel_max_triangles corners, 0-based indices into the points.
// The first random order comes from srand48(seed); an overflow of a table or a result
// that fails its own checks (count n + 2h - 2, distinct corners, every triangle wound
// like the outline, areas adding up) tries the next order, up to seidel_attempts.
// Returns the triangle count, or -1 when the input is refused or every attempt failed;
// then tri holds nothing usable. Safe for any input: no table is written out of bounds.
int32_t seidel_triangulate(const double* xy, const int32_t* counts, int32_t ncycles, long seed, int32_t* tri);

// Counters of the last run, for tests and benchmarks.
struct seidel_stats {
  int32_t attempts;    // random orders tried
  int32_t nodes;       // query nodes used by the last attempt
  int32_t trapezoids;  // trapezoids used by the last attempt
  int32_t chain;       // chain positions used by the last attempt
  int32_t monotone;    // monotone pieces of the last attempt
};
extern seidel_stats seidel_last;

// log* n: how often log2 applies to n before the value falls below 1, minus 1.
int32_t math_logstar_n(int32_t n);
// ceil(n / v), v being n with log2 applied h times.
int32_t math_N(int32_t n, int32_t h);
// Turn rank from p0->pnext to p0->p1 over -3..1, the smallest anticlockwise turn greatest.
double get_angle(double p0x, double p0y, double pnx, double pny, double p1x, double p1y);
