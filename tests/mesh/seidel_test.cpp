// The trapezoid triangulation: small drawings, a randomized stress run, refusals.
#include <gtest/gtest.h>

#include <vector>

#include "mesh/seidel.h"
#include "tests/mesh/seidel_gen.h"

namespace {

struct run_result {
  int32_t ntri;
  std::vector<int32_t> tri;
};

run_result run(const gen_polygon& p, long seed) {
  std::vector<double> xy;
  std::vector<int32_t> counts;
  gen_flatten(p, xy, counts);
  run_result r;
  r.tri.assign(3 * seidel_max_triangles, -7);
  r.ntri = seidel_triangulate(xy.data(), counts.data(), (int32_t)counts.size(), seed, r.tri.data());
  return r;
}

gen_polygon poly(std::vector<std::vector<int64_t>> cycles) { return gen_polygon{cycles}; }

}  // namespace

TEST(Seidel, SmallDrawings) {
  struct Case {
    const char* name;
    gen_polygon p;
    int32_t ntri;
  };
  const Case cases[] = {
      {"triangle", poly({{0, 0, 10, 0, 0, 10}}), 1},
      {"square", poly({{0, 0, 10, 0, 10, 10, 0, 10}}), 2},
      {"square with square hole", poly({{-20, -20, 20, -20, 20, 20, -20, 20}, {-5, -5, -5, 5, 5, 5, 5, -5}}),
       8},
      {"collinear run on every side", poly({{0, 0, 5, 0, 10, 0, 10, 5, 10, 10, 5, 10, 0, 10, 0, 5}}), 6},
      {"zigzag with shared y values", poly({{0, 0, 4, 0, 4, 4, 8, 0, 12, 0, 12, 8, 8, 4, 4, 8, 0, 8}}), 7},
      {"hole touching the outline's y lines",
       poly({{0, 0, 30, 0, 30, 30, 0, 30}, {10, 1, 10, 29, 20, 29, 20, 1}}), 8},
      {"two triangular holes side by side",
       poly({{0, 0, 40, 0, 40, 20, 0, 20}, {5, 5, 10, 15, 15, 5}, {25, 5, 30, 15, 35, 5}}), 12},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(gen_valid(c.p)) << c.name;
    for (long seed = 1; seed <= 40; seed++) {
      run_result r = run(c.p, seed);
      ASSERT_EQ(r.ntri, c.ntri) << c.name << " seed " << seed;
      EXPECT_EQ(gen_check(c.p, r.tri.data(), r.ntri), "") << c.name << " seed " << seed;
      EXPECT_EQ(seidel_last.attempts, 1) << c.name;
    }
  }
}

// y values closer than 1e-7 are one height, ordered by x: a nearly flat edge is handled
// as a horizontal one.
TEST(Seidel, HeightsWithinEpsilonOrderByX) {
  std::vector<double> xy = {0, 0, 10, 3e-8, 10, 10, 5, 10 - 2e-8, 0, 10};
  int32_t counts[] = {5};
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  for (long seed = 1; seed <= 30; seed++) {
    ASSERT_EQ(seidel_triangulate(xy.data(), counts, 1, seed, tri.data()), 3) << seed;
    for (int k = 0; k < 9; k++) EXPECT_TRUE(tri[k] >= 0 && tri[k] < 5);
  }
}

TEST(Seidel, SameSeedSameTriangles) {
  std::mt19937 rng(77);
  gen_polygon p = gen_make(rng, GEN_STAR, 60, 4);
  run_result a = run(p, 123456), b = run(p, 123456);
  ASSERT_GT(a.ntri, 0);
  EXPECT_EQ(a.ntri, b.ntri);
  EXPECT_EQ(a.tri, b.tri);
}

// Random drawings of every kind, up to 499 points with holes: every result checked
// exactly; no run may fail or need a second random order.
TEST(Seidel, RandomizedStress) {
  std::mt19937 rng(20261227);
  struct Kind {
    gen_kind kind;
    int count, min_points, max_points, max_holes;
  };
  const Kind kinds[] = {
      {GEN_STAR, 900, 3, 120, 12},       {GEN_STAR, 60, 300, 499, 40}, {GEN_TWO_OPT, 500, 4, 40, 6},
      {GEN_GRID_STAR, 700, 3, 120, 10},  {GEN_ORTHO, 500, 4, 160, 10}, {GEN_COMB, 400, 9, 200, 8},
      {GEN_GRID_STAR, 40, 300, 499, 60},
  };
  int runs = 0, failures = 0, retries = 0, holes = 0, max_points = 0;
  for (const Kind& k : kinds) {
    std::uniform_int_distribution<int> up(k.min_points, k.max_points), uh(0, k.max_holes);
    for (int i = 0; i < k.count; i++) {
      gen_polygon p = gen_make(rng, k.kind, up(rng), uh(rng));
      run_result r = run(p, 1000 + runs);
      runs++;
      holes += (int)p.cycles.size() - 1;
      max_points = std::max(max_points, gen_points(p));
      std::string why = r.ntri < 0 ? "refused" : gen_check(p, r.tri.data(), r.ntri);
      if (!why.empty()) {
        failures++;
        if (failures <= 5) ADD_FAILURE() << "kind " << k.kind << " run " << runs << ": " << why;
      }
      if (seidel_last.attempts != 1) retries++;
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(retries, 0);
  EXPECT_GT(holes, runs);  // the drawings did have holes
  EXPECT_GE(max_points, 450);
}

TEST(Seidel, RefusedInput) {
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  std::vector<double> square = {0, 0, 10, 0, 10, 10, 0, 10};
  int32_t four[] = {4}, two[] = {2}, none[] = {0};
  EXPECT_EQ(seidel_triangulate(square.data(), four, 0, 1, tri.data()), -1);  // no cycle
  EXPECT_EQ(seidel_triangulate(square.data(), two, 1, 1, tri.data()), -1);   // too few points
  EXPECT_EQ(seidel_triangulate(square.data(), none, 1, 1, tri.data()), -1);

  // 500 points: more than the tables take
  std::vector<double> big;
  for (int i = 0; i < 500; i++) {
    double a = 2 * M_PI * i / 500;
    big.push_back(std::round(250 * std::cos(a) * 100));
    big.push_back(std::round(250 * std::sin(a) * 100));
  }
  int32_t n500[] = {500}, n499[] = {499};
  EXPECT_EQ(seidel_triangulate(big.data(), n500, 1, 1, tri.data()), -1);
  EXPECT_EQ(seidel_triangulate(big.data(), n499, 1, 1, tri.data()), 497);

  // not finite
  std::vector<double> nan_sq = square;
  nan_sq[3] = NAN;
  EXPECT_EQ(seidel_triangulate(nan_sq.data(), four, 1, 1, tri.data()), -1);
}

// Drawings the tool would never pass on: crossing, wrongly wound, nested, touching.
// They give -1 (or a triangulation that is exact), never a crash or a bad index.
TEST(Seidel, BadDrawingsAreRefusedSafely) {
  const gen_polygon cases[] = {
      poly({{0, 0, 10, 10, 10, 0, 0, 10}}),                                  // bow tie
      poly({{0, 0, 0, 10, 10, 10, 10, 0}}),                                  // clockwise outline
      poly({{0, 0, 20, 0, 20, 20, 0, 20}, {5, 5, 15, 5, 15, 15, 5, 15}}),    // anticlockwise hole
      poly({{0, 0, 20, 0, 20, 20, 0, 20}, {5, 5, 5, 25, 15, 25, 15, 5}}),    // hole across the side
      poly({{0, 0, 20, 0, 20, 20, 0, 20}, {30, 5, 30, 15, 40, 15, 40, 5}}),  // hole outside
      poly({{0, 0, 10, 0, 10, 10, 10, 0, 0, 10}}),                           // repeated point
      poly({{0, 0, 10, 0, 20, 0}}),                                          // all on one line
  };
  std::vector<int32_t> tri(3 * seidel_max_triangles);
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    for (long seed = 1; seed <= 20; seed++) {
      run_result r = run(cases[i], seed);
      if (r.ntri >= 0) {
        EXPECT_EQ(gen_check(cases[i], r.tri.data(), r.ntri), "") << i;
      } else {
        EXPECT_EQ(r.ntri, -1);
      }
    }
  }
}

TEST(Seidel, LogStarRounds) {
  struct Case {
    int32_t n, logstar, n0, n1, n2;
  };
  // log2 chains (-1: a round never used): 1 -> 0; 2 -> 1 -> 0; 16 -> 4 -> 2 -> 1 -> 0; 499 -> 8.96 -> 3.16 -> 1.66 -> 0.73
  const Case cases[] = {
      {1, 0, 1, -1, -1}, {2, 1, 1, 2, -1}, {16, 3, 1, 4, 8}, {499, 3, 1, 56, 158}, {0, -1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(math_logstar_n(c.n), c.logstar) << c.n;
    if (c.n < 1) continue;
    EXPECT_EQ(math_N(c.n, 0), c.n0) << c.n;
    if (c.n1 >= 0) {  // rounds beyond log* n are never used
      EXPECT_EQ(math_N(c.n, 1), c.n1) << c.n;
    }
    if (c.n2 >= 0) { EXPECT_EQ(math_N(c.n, 2), c.n2) << c.n; }
  }
}

TEST(Seidel, AngleRanks) {
  // from (0,0): towards (1,0), then to (0,1) is a quarter turn anticlockwise, (0,-1) clockwise
  EXPECT_DOUBLE_EQ(get_angle(0, 0, 1, 0, 1, 0), 1.0);
  EXPECT_DOUBLE_EQ(get_angle(0, 0, 1, 0, 0, 1), 0.0);
  EXPECT_DOUBLE_EQ(get_angle(0, 0, 1, 0, -1, 0), -1.0);
  EXPECT_DOUBLE_EQ(get_angle(0, 0, 1, 0, 0, -1), -2.0);
  EXPECT_NEAR(get_angle(0, 0, 1, 0, 1, -1e-9), -3.0, 1e-6);
}
