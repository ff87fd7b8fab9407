// The polygon tool's cycles and click rules, and its three results on a mesh.
#include <cmath>
#include <string>
#include <tuple>

#include "mesh/polycycle.h"
#include "mesh/polymesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "tests/mesh/mesh_fixture.h"
#include "tests/mesh/seidel_gen.h"

namespace {

using Pts = std::vector<std::pair<int32_t, int32_t>>;

// A fresh tool: one empty outline, as the dialog opens.
struct Tool {
  // The cycles, the current cycle and the selection are globals, so a test makes one Tool per case
  // and lets it close before the next opens.
  Tool() {
    polycycles_open();
    curCycle = new_cycle();
    select_init();
  }
  ~Tool() {
    polycycles_close();
    select_clear();
  }
};

// Clicks: ("L", x, y) left, ("R") right. Returns the accepted flags as a string of 0/1.
std::string clicks(const std::vector<std::tuple<char, int32_t, int32_t>>& cs) {
  std::string out;
  // The coordinates written beside an 'R' are ignored. One character per click lets a mismatch
  // show which click went wrong.
  for (const auto& [b, x, y] : cs) out += (b == 'L' ? poly_left_click(x, y) : poly_right_click()) ? '1' : '0';
  return out;
}

// Reads the points as they are stored now, which may be the reverse of the order they were clicked
// in once the cycle is closed.
Pts cycle_pts(int32_t c) {
  Pts p;
  for (int32_t i = 0; i < polycycles[c].count; i++)
    p.push_back({(int32_t)polycycles[c].points[i].x, (int32_t)polycycles[c].points[i].y});
  return p;
}

// Refused clicks are not reported here, so callers that depend on the drawing check the counts or
// the closed flag afterwards. The closing right click may reverse the points.
void draw_closed(const Pts& p) {
  for (const auto& [x, y] : p) poly_left_click(x, y);
  poly_right_click();
}

// The selection as a list in selection order: the first num_selected entries of unusual.
std::vector<int32_t> sel() { return std::vector<int32_t>(unusual, unusual + num_selected); }

// Owns the mesh and leaves ananow null, without restoring an earlier one, so one at a time may
// exist. The tests declare it after the Tool, so it is destroyed first and the Tool clears the
// selection with no current mesh.
struct CurrentMesh {
  explicit CurrentMesh(mesh_record* m) { ananow = m; }
  ~CurrentMesh() {
    delete_mesh(ananow);
    ananow = nullptr;
  }
  mesh_record* m() const { return ananow; }
};

// Clockwise on the screen, where y grows downward. That is the direction a closed outline is kept
// in, so this one is stored as listed, while the hole below, listed the same way round, is
// reversed when it closes.
const Pts square_cw_screen = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
const Pts hole_square = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};

}  // namespace

TEST(PolygonCycles, SegmentAndInsideTests) {
  struct Seg {
    float s[8];
    int meet;
  } segs[] = {
      {{0, 0, 10, 10, 0, 10, 10, 0}, 1},  // crossing
      {{0, 0, 10, 0, 10, 0, 10, 10}, 1},  // touching at an end
      {{0, 0, 10, 0, 5, 0, 20, 0}, 1},    // on one line, overlapping
      {{0, 0, 10, 0, 11, 0, 20, 0}, 0},   // on one line, apart
      {{0, 0, 10, 0, 0, 1, 10, 1}, 0},    // parallel
      {{0, 0, 10, 0, 5, 1, 5, 10}, 0},    // would cross beyond the end
      {{0, 0, 10, 10, 5, 5, 9, 1}, 1},    // T: an end on the other
  };
  // The eight numbers are two segments, each as x, y of its start and then of its end.
  for (const Seg& c : segs)
    EXPECT_EQ(SegSegIntersect(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]), c.meet)
        << c.s[4] << "," << c.s[5];

  Tool tool;
  // The points go in directly, without the click rules. The corner (10, 5) cuts a notch into the
  // far side: (10, 10) lies in the notch and counts as outside, while (10, 4) is just inside its
  // tip.
  for (const auto& [x, y] : Pts{{0, 0}, {20, 0}, {20, 20}, {10, 5}, {0, 20}}) new_cyclepoint(0, x, y);
  struct In {
    float x, y;
    int in;
  } ins[] = {{5, 2, 1}, {10, 10, 0}, {15, 10, 1}, {25, 10, 0}, {-1, 10, 0}, {10, 4, 1}};
  for (const In& c : ins) EXPECT_EQ(CrossingsTest(0, c.x, c.y), c.in) << c.x << "," << c.y;
  EXPECT_EQ(CrossingsTest(1, 5, 2), 0);  // an empty cycle
}

// Replays each list of clicks on a fresh tool, then compares the accepted flags, the number of
// cycles and the stored points. A refused click must leave the points as they were.
TEST(PolygonCycles, ClickRules) {
  struct Case {
    const char* name;
    std::vector<std::tuple<char, int32_t, int32_t>> clicks;
    // One character per click, in order: "1101" means that the third was refused. In the longer
    // cases the adjacent pieces join into one string, split where a cycle ends or a new rule comes
    // in.
    std::string accepted;
    std::vector<Pts> cycles;  // after the clicks
  };
  const Case cases[] = {
      {"outline closed, then reversed to turn right on the screen",
       {{'L', 0, 0}, {'L', 0, 40}, {'L', 40, 40}, {'R', 0, 0}},
       "1111",
       {{{40, 40}, {0, 40}, {0, 0}}}},
      {"a repeated point is added once",
       {{'L', 0, 0}, {'L', 40, 0}, {'L', 40, 0}, {'L', 40, 40}},
       "1101",
       {{{0, 0}, {40, 0}, {40, 40}}}},
      {"an edge crossing an earlier edge is refused",
       {{'L', 0, 0}, {'L', 40, 0}, {'L', 40, 40}, {'L', 20, -20}, {'L', 0, 40}},
       "11101",
       {{{0, 0}, {40, 0}, {40, 40}, {0, 40}}}},
      {"closing across an edge is refused",
       {{'L', 0, 0}, {'L', 40, 0}, {'L', 0, 40}, {'L', 40, 40}, {'R', 0, 0}},
       "11110",
       {{{0, 0}, {40, 0}, {0, 40}, {40, 40}}}},
      {"three points on a line close",
       {{'L', 0, 0}, {'L', 10, 0}, {'L', 20, 0}, {'R', 0, 0}},
       "1111",
       {{{0, 0}, {10, 0}, {20, 0}}}},
      {"a right click on two points gives a fresh outline",
       {{'L', 0, 0}, {'L', 10, 0}, {'R', 0, 0}},
       "111",
       {{}}},
      {"a hole starts inside the closed outline, not outside",
       {{'L', -50, -50},
        {'L', 50, -50},
        {'L', 50, 50},
        {'L', -50, 50},
        {'R', 0, 0},
        {'L', 80, 0},
        {'L', 0, 0},
        {'L', 10, 0},
        {'L', 60, 10},
        {'L', 0, 10}},
       "11111"
       "0110"
       "1",
       {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {{0, 0}, {10, 0}, {0, 10}}}},
      {"a hole point outside the outline is refused",
       {{'L', -50, -50},
        {'L', 50, -50},
        {'L', 50, 50},
        {'L', -50, 50},
        {'R', 0, 0},
        {'L', 0, 0},
        {'L', 0, 70},
        {'L', 10, 0}},
       "11111"
       "101",
       {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {{0, 0}, {10, 0}}}},
      {"after a closed hole, a click inside it ends, outside starts the next hole",
       {{'L', -50, -50},
        {'L', 50, -50},
        {'L', 50, 50},
        {'L', -50, 50},
        {'R', 0, 0},
        {'L', 0, 0},
        {'L', 20, 0},
        {'L', 0, 20},
        {'R', 0, 0},
        {'L', 5, 5},
        {'L', -20, -20},
        {'L', 1, 1}},
       "11111"
       "1111"
       "01"
       "0",
       {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {{0, 20}, {20, 0}, {0, 0}}, {{-20, -20}}}},
      {"a right click on a hole of two points makes the outline current again",
       {{'L', -50, -50},
        {'L', 50, -50},
        {'L', 50, 50},
        {'L', -50, 50},
        {'R', 0, 0},
        {'L', 0, 0},
        {'L', 20, 0},
        {'R', 0, 0},
        {'L', 30, 30}},
       "11111"
       "111"
       "1",
       {{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, {{30, 30}}}},
  };
  for (const Case& c : cases) {
    Tool tool;
    EXPECT_EQ(clicks(c.clicks), c.accepted) << c.name;
    // This has to stop the test on a mismatch, since the loop below indexes the expected cycles by
    // num_cycles.
    ASSERT_EQ(num_cycles, (int32_t)c.cycles.size()) << c.name;
    EXPECT_EQ(curCycle, num_cycles - 1) << c.name;
    for (int32_t k = 0; k < num_cycles; k++) EXPECT_EQ(cycle_pts(k), c.cycles[k]) << c.name << " cycle " << k;
  }
}

TEST(PolygonCycles, OrientationRuleIsIdempotent) {
  Tool tool;
  // drawn turning left on the screen (anticlockwise as y grows downward): reversed
  draw_closed({{0, 0}, {0, 40}, {40, 40}, {40, 0}});
  Pts once = cycle_pts(0);
  // The sign of the first turn tells the direction: positive for the outline, negative for a hole,
  // as checked further down.
  EXPECT_GT(cycle_first_turn(0), 0.0f);
  // Closing has already applied the rule, so a second call must change nothing. A rule that
  // reversed without looking at the direction would undo itself here.
  orient_closed_cycle(0);
  EXPECT_EQ(cycle_pts(0), once);
  // a hole drawn the same way as the outline is reversed to turn the other way
  draw_closed({{10, 10}, {30, 10}, {30, 30}});
  EXPECT_LT(cycle_first_turn(1), 0.0f);
  Pts hole = cycle_pts(1);
  orient_closed_cycle(1);
  EXPECT_EQ(cycle_pts(1), hole);
  EXPECT_EQ(hole, (Pts{{30, 30}, {30, 10}, {10, 10}}));
}

TEST(PolygonCycles, LimitsOfPointsAndCycles) {
  {
    Tool tool;
    // The points lie on a parabola, which bends one way throughout, so no new edge can cross an
    // earlier one and each click is accepted up to the limit.
    for (int32_t i = 0; i < poly_max_points; i++) ASSERT_TRUE(poly_left_click(i, -i * i)) << i;
    // 500 points: a further click adds nothing, but still counts and moves the last point
    EXPECT_TRUE(poly_left_click(600, 10));
    EXPECT_EQ(polycycles[0].count, poly_max_points);
    EXPECT_EQ(lastnew_x, 600);
    EXPECT_EQ(lastnew_y, 10);
  }
  {
    Tool tool;
    draw_closed({{-300, -300}, {300, -300}, {300, 300}, {-300, 300}});
    // 499 holes of three points in a grid of cells
    for (int32_t h = 0; h < poly_max_cycles - 1; h++) {
      // Cells of 22 units hold holes 10 units wide, so no two touch. The last, h = 498, is in
      // column 23 and row 19 and starts at (226, 138), well within the outline.
      int32_t x = -280 + (h % 25) * 22, y = -280 + (h / 25) * 22;
      draw_closed({{x, y}, {x + 10, y}, {x, y + 10}});
    }
    ASSERT_EQ(num_cycles, poly_max_cycles);
    ASSERT_TRUE(polycycles[poly_max_cycles - 1].closed);
    // The marker -1 shows whether the refused click moved the last point. (290, 290) is inside the
    // outline and clear of all the holes, so the limit on cycles is the one reason left to refuse
    // it.
    lastnew_x = lastnew_y = -1;
    EXPECT_FALSE(poly_left_click(290, 290));  // a 501st cycle: none made, no point
    EXPECT_EQ(num_cycles, poly_max_cycles);
    EXPECT_EQ(lastnew_x, -1);
    for (int32_t k = 1; k < poly_max_cycles; k++) ASSERT_EQ(polycycles[k].count, 3);
  }
}

// The larger of the two distances from the last point decides which axis is kept. From (10, 10) to
// (50, 14) they are 40 and 4, so y goes back to 10; with 20 and 20 neither changes.
TEST(PolygonCycles, ShiftSnapsToTheLastPoint) {
  struct Case {
    int32_t lx, ly, mx, my, ox, oy;
  } cases[] = {
      {10, 10, 50, 14, 50, 10},  // mostly sideways: horizontal
      {10, 10, 13, 60, 10, 60},  // mostly up or down: vertical
      {10, 10, 30, 30, 30, 30},  // equal: unchanged
  };
  for (const Case& c : cases) {
    lastnew_x = c.lx;
    lastnew_y = c.ly;
    int32_t x = c.mx, y = c.my;
    poly_shift_constrain(&x, &y);
    EXPECT_EQ(x, c.ox);
    EXPECT_EQ(y, c.oy);
  }
}

TEST(PolygonCycles, ClearButtonsAndOpenCycles) {
  Tool tool;
  draw_closed(square_cw_screen);
  draw_closed(hole_square);
  // The point is inside the outline and outside the hole, so it starts a third cycle, which stays
  // open.
  poly_left_click(30, 30);  // an open third cycle
  poly_remove_open_cycles();
  EXPECT_EQ(num_cycles, 2);
  poly_clear_cycle();  // the hole
  EXPECT_EQ(num_cycles, 1);
  EXPECT_EQ(curCycle, 0);
  // The first cycle is replaced by an empty open one, so the count stays at 1 and there is still a
  // cycle to draw in.
  poly_clear_cycle();  // the outline: a fresh one
  EXPECT_EQ(num_cycles, 1);
  EXPECT_EQ(polycycles[0].count, 0);
  EXPECT_EQ(polycycles[0].closed, 0);
  draw_closed(square_cw_screen);
  draw_closed(hole_square);
  poly_clear_all();
  EXPECT_EQ(num_cycles, 1);
  EXPECT_EQ(polycycles[0].count, 0);
  // Slot 1 is now past the end of the cycles in use, and its point array must be gone with it.
  EXPECT_EQ(polycycles[1].points, nullptr);
}

// A drawing of n points with h holes gives n + 2h - 2 triangles: the square with one hole has 8 +
// 2 - 2 = 8, and the one with two holes 11 + 4 - 2 = 13.
TEST(PolygonResults, TriangulateCounts) {
  struct Case {
    const char* name;
    std::vector<Pts> cycles;
    int32_t v, t;
  } cases[] = {
      {"triangle", {{{0, 0}, {40, 0}, {0, 40}}}, 3, 1},
      {"square", {square_cw_screen}, 4, 2},
      {"square with a square hole", {square_cw_screen, hole_square}, 8, 8},
      {"square with two holes",
       {square_cw_screen, {{-40, -40}, {-30, -40}, {-40, -30}}, hole_square},
       11,
       13},
  };
  for (const Case& c : cases) {
    Tool tool;
    // The mesh starts with 5 vertices and 2 triangles, so the results must be appended after them,
    // with new vertex numbers from 5 on.
    CurrentMesh cm(fixture_mesh(fixture_points(5), {{0, 1, 2}, {2, 3, 4}}));
    // A vertex selected beforehand, which must be gone from the selection after the run.
    add_to_selected(1, 0);
    for (const Pts& p : c.cycles) draw_closed(p);
    ASSERT_EQ(triangulate_poly(cm.m(), 0.5f, 42), 0) << c.name;
    ASSERT_EQ(cm.m()->num_vertices, 5 + c.v) << c.name;
    ASSERT_EQ(cm.m()->num_triangles, 2 + c.t) << c.name;
    Tris ts = mesh_tris(cm.m());
    EXPECT_EQ(ts[0], (Tri{0, 1, 2}));
    EXPECT_EQ(ts[1], (Tri{2, 3, 4}));
    // the new vertices in cycle order, scaled, z 0; all and only they selected
    std::vector<int32_t> want_sel;
    int32_t v = 5;
    for (int32_t k = 0; k < num_cycles; k++)
      for (int32_t i = 0; i < polycycles[k].count; i++, v++) {
        EXPECT_EQ(cm.m()->vertices[v].x, 0.5f * polycycles[k].points[i].x);
        EXPECT_EQ(cm.m()->vertices[v].y, 0.5f * polycycles[k].points[i].y);
        EXPECT_EQ(cm.m()->vertices[v].z, 0.0f);
        want_sel.push_back(v);
      }
    EXPECT_EQ(sel(), want_sel) << c.name;
    // the triangles cover the drawing exactly, wound like the outline
    gen_polygon g;
    for (int32_t k = 0; k < num_cycles; k++) {
      std::vector<int64_t> cy;
      for (const auto& [x, y] : cycle_pts(k)) cy.insert(cy.end(), {x, y});
      g.cycles.push_back(cy);
    }
    std::vector<int32_t> flat;
    // Skips the two triangles that were there before and takes 5 off each corner, so the check
    // sees indices into the drawing's own points.
    for (size_t i = 2; i < ts.size(); i++)
      for (int k = 0; k < 3; k++) flat.push_back(ts[i][k] - 5);
    EXPECT_EQ(gen_check(g, flat.data(), c.t), "") << c.name;
    std::vector<int32_t> orients(2 + c.t, 0);
    // The triangles already in the mesh keep orientation 1; the new ones come with 0.
    orients[0] = orients[1] = 1;
    EXPECT_EQ(mesh_orients(cm.m()), orients) << c.name;
  }
}

// A run that cannot succeed changes nothing: neither the mesh nor the selection.
TEST(PolygonResults, FailedTriangulationAddsNothing) {
  // Six holes make 480 + 18 = 498 points and 498 + 12 - 2 = 508 triangles. With the 3 vertices and
  // 1 triangle present that is 501 and 509, and capacities of just those sizes are refused. Seven
  // holes make 501 points, above the limit of 499.
  struct Case {
    const char* name;
    int32_t holes;  // of 3 points beside an outline of 480
    int32_t cap_v, cap_t;
    int32_t result;
  } cases[] = {
      {"more than 499 points", 7, 2000, 2000, -2},
      {"no room for the vertices", 6, 501, 2000, -4},
      {"no room for the triangles", 6, 2000, 509, -5},
  };
  for (const Case& c : cases) {
    Tool tool;
    CurrentMesh cm(fixture_mesh(fixture_points(3), {{0, 1, 2}}, 1, c.cap_v, c.cap_t));
    add_to_selected(2, 0);
    // wound the wrong way round, as the run's own orientation step puts right
    for (int32_t i = 0; i < 480; i++) {
      double a = -2 * M_PI * i / 480;
      new_cyclepoint(0, std::round(280 * std::cos(a)), std::round(280 * std::sin(a)));
    }
    // Setting the flag by hand skips the closing click and its orientation step, so the cycles
    // reach the triangulation as they were entered.
    polycycles[0].closed = 1;
    for (int32_t h = 0; h < c.holes; h++) {
      int32_t hc = new_cycle(), x = -60 + 20 * h;
      new_cyclepoint(hc, x, 0);
      new_cyclepoint(hc, x + 10, 0);
      new_cyclepoint(hc, x, 10);
      polycycles[hc].closed = 1;
    }
    EXPECT_EQ(triangulate_poly(cm.m(), 1.0f, 7), c.result) << c.name;
    EXPECT_EQ(cm.m()->num_vertices, 3) << c.name;
    EXPECT_EQ(cm.m()->num_triangles, 1) << c.name;
    EXPECT_EQ(sel(), (std::vector<int32_t>{2})) << c.name;
  }
  {
    // one vertex and one triangle more, and the same drawing fits
    Tool tool;
    CurrentMesh cm(fixture_mesh(fixture_points(3), {{0, 1, 2}}, 1, 502, 510));
    for (int32_t i = 0; i < 480; i++) {
      // The positive angle goes clockwise on the screen, and the holes here run the other way, so
      // this drawing already has the directions the rule wants.
      double a = 2 * M_PI * i / 480;
      new_cyclepoint(0, std::round(280 * std::cos(a)), std::round(280 * std::sin(a)));
    }
    polycycles[0].closed = 1;
    for (int32_t h = 0; h < 6; h++) {
      int32_t hc = new_cycle(), x = -60 + 20 * h;
      new_cyclepoint(hc, x, 0);
      new_cyclepoint(hc, x, 10);
      new_cyclepoint(hc, x + 10, 0);
      polycycles[hc].closed = 1;
    }
    EXPECT_EQ(triangulate_poly(cm.m(), 1.0f, 7), 0);
    EXPECT_EQ(cm.m()->num_vertices, 3 + 498);
    EXPECT_EQ(cm.m()->num_triangles, 1 + 508);
  }
  {
    // the clicks let a new hole enclose an earlier one; such a drawing gives no triangles
    Tool tool;
    CurrentMesh cm(fixture_mesh({}, {}));
    draw_closed(square_cw_screen);
    draw_closed(hole_square);
    // Each corner lies inside the outline and outside the earlier hole, and no edge crosses
    // another, so the click rules accept it although the finished cycle surrounds that hole.
    draw_closed({{-30, -30}, {30, -30}, {30, 30}, {-30, 30}});
    ASSERT_EQ(num_cycles, 3);
    ASSERT_TRUE(polycycles[2].closed);
    EXPECT_EQ(triangulate_poly(cm.m(), 1.0f, 7), -3);
    EXPECT_EQ(cm.m()->num_vertices, 0);
    EXPECT_EQ(cm.m()->num_triangles, 0);
    EXPECT_EQ(num_selected, 0);
  }
  {
    Tool tool;  // crossing cycles (never drawn by the clicks): no triangulation
    CurrentMesh cm(fixture_mesh({}, {}));
    // The first and third edges cross at (20, 20), which the click rules would refuse, so the
    // points are added directly.
    for (const auto& [x, y] : Pts{{0, 0}, {40, 40}, {40, 0}, {0, 40}}) new_cyclepoint(0, x, y);
    polycycles[0].closed = 1;
    EXPECT_EQ(triangulate_poly(cm.m(), 1.0f, 7), -3);
    EXPECT_EQ(cm.m()->num_vertices, 0);
  }
}

// The lathe and pipe triangles, written from the rule for each ring and band.
static Tris lathe_reference(int32_t first, int32_t n, int32_t N, bool closed) {
  Tris t;
  // Index of profile point j in copy k. The copies lie one after another, n vertices each: with
  // first 2 and n 2, point 1 of copy 3 is vertex 9.
  auto P = [&](int32_t j, int32_t k) { return first + k * n + j; };
  for (int32_t k = 1; k < N; k++) {
    for (int32_t j = 1; j < n; j++) {
      t.push_back({P(j - 1, k - 1), P(j, k - 1), P(j - 1, k)});
      t.push_back({P(j - 1, k), P(j, k - 1), P(j, k)});
      // The last step also joins copy N - 1 back to copy 0. These triangles come between those of
      // the band for each j, and as the test compares whole lists, their order matters.
      if (k == N - 1) {
        t.push_back({P(j - 1, k), P(j, k), P(j - 1, 0)});
        t.push_back({P(j - 1, 0), P(j, k), P(j, 0)});
      }
    }
    // A closed profile has one side more, from its last point to its first. That makes 2nN
    // triangles in place of 2(n - 1)N: the triangle in 3 copies has 18, the open pair in 12 copies
    // 24.
    if (closed) {
      t.push_back({P(n - 1, k - 1), P(0, k - 1), P(n - 1, k)});
      t.push_back({P(n - 1, k), P(0, k - 1), P(0, k)});
      if (k == N - 1) {
        t.push_back({P(n - 1, k), P(0, k), P(n - 1, 0)});
        t.push_back({P(n - 1, 0), P(0, k), P(0, 0)});
      }
    }
  }
  return t;
}

TEST(PolygonResults, LatheCountsPositionsAndTriangles) {
  struct Case {
    const char* name;
    Pts pts;
    bool closed;
    int32_t N;
    int32_t v, t;
  } cases[] = {
      {"open profile of 2 points", {{30, -20}, {50, 20}}, false, 12, 24, 24},
      {"closed triangle", {{30, 0}, {60, 0}, {30, 30}}, true, 3, 9, 18},
      {"closed square, 5 copies", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true, 5, 20, 40},
      {"a point on the axis is repeated", {{0, -10}, {40, 10}, {0, 30}}, false, 4, 12, 16},
  };
  for (const Case& c : cases) {
    Tool tool;
    CurrentMesh cm(fixture_mesh(fixture_points(2), {}));
    for (const auto& [x, y] : c.pts) new_cyclepoint(0, x, y);
    polycycles[0].closed = c.closed;
    num_lathe_segments = c.N;
    ASSERT_EQ(lathe_poly(cm.m(), 0.5f), 0) << c.name;
    // The segment count is a global, so 12 is put back for the tests that follow. The capacity
    // test below counts on it: 3 points in 12 copies are 36 vertices.
    num_lathe_segments = 12;
    EXPECT_EQ(cm.m()->num_vertices, 2 + c.v) << c.name;
    EXPECT_EQ(mesh_tris(cm.m()), lathe_reference(2, (int32_t)c.pts.size(), c.N, c.closed)) << c.name;
    EXPECT_EQ(cm.m()->num_triangles, c.t) << c.name;
    int32_t n = (int32_t)c.pts.size();
    for (int32_t k = 0; k < c.N; k++)
      for (int32_t j = 0; j < n; j++) {
        const mesh_vertex& p = cm.m()->vertices[2 + k * n + j];
        // Copy k is turned by k parts of a full turn in N about the y axis, after the scale of
        // 0.5. With N = 4, point (40, 10) in copy 1 lands at x 0, y 5, z 20.
        double a = k * 2 * M_PI / c.N, px = 0.5 * c.pts[j].first;
        EXPECT_NEAR(p.x, std::cos(a) * px, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(p.y, 0.5f * c.pts[j].second) << c.name;
        EXPECT_NEAR(p.z, std::sin(a) * px, 1e-4) << c.name;
      }
    std::vector<int32_t> want;
    for (int32_t v = 2; v < 2 + c.v; v++) want.push_back(v);
    EXPECT_EQ(sel(), want) << c.name;
  }
}

TEST(PolygonResults, PipeSelectsTheFirstCopy) {
  Tool tool;
  CurrentMesh cm(fixture_mesh(fixture_points(1), {}));
  draw_closed(square_cw_screen);
  // The outline is closed, so these clicks start a second cycle inside it. Without a right click
  // it stays open, and the pipe must take it as an open strip.
  poly_left_click(0, 0);  // an open hole of 2 points
  poly_left_click(20, 0);
  ASSERT_EQ(init_poly_pipe(cm.m(), 1.0f), 0);
  // Each cycle goes in twice, hence 2 * 4 and 2 * 2 vertices. The closed square gives two
  // triangles for each of its 4 sides, the open cycle two for its single side.
  EXPECT_EQ(cm.m()->num_vertices, 1 + 8 + 4);
  EXPECT_EQ(cm.m()->num_triangles, 8 + 2);
  Tris want;
  // Expected triangles between the two copies of one cycle: the first copy starts at first, the
  // second n vertices later. A closed cycle gets one more pair, from its last point to its first.
  auto band = [&](int32_t first, int32_t n, bool closed) {
    for (int32_t j = 1; j < n; j++) {
      want.push_back({first + j - 1, first + j, first + n + j - 1});
      want.push_back({first + n + j - 1, first + j, first + n + j});
    }
    if (closed) {
      want.push_back({first + n - 1, first, first + 2 * n - 1});
      want.push_back({first + 2 * n - 1, first, first + n});
    }
  };
  // Vertex 0 was in the mesh already. The square's copies are 1 to 4 and 5 to 8, those of the open
  // cycle 9 to 10 and 11 to 12, so the selection holds the first half of each.
  band(1, 4, true);
  band(9, 2, false);
  EXPECT_EQ(mesh_tris(cm.m()), want);
  EXPECT_EQ(sel(), (std::vector<int32_t>{1, 2, 3, 4, 9, 10}));
  for (int32_t j = 0; j < 4; j++) {  // both copies on top of each other at z = 0
    EXPECT_EQ(cm.m()->vertices[1 + j].x, cm.m()->vertices[5 + j].x);
    EXPECT_EQ(cm.m()->vertices[1 + j].y, cm.m()->vertices[5 + j].y);
    EXPECT_EQ(cm.m()->vertices[5 + j].z, 0.0f);
  }
}

// One slot must remain free after the result. The lathe ends at 38 vertices and is refused at a
// capacity of 39 but fits 40; the pipe ends at 8, is refused at 9 and fits 10. Too few vertices
// give -1, too few triangles -2.
TEST(PolygonResults, LatheAndPipeRefuseWhatTheMeshCannotHold) {
  struct Case {
    int lathe;
    int32_t cap_v, cap_t, result;
  } cases[] = {
      // a closed triangle on a mesh of 2 vertices and 2 triangles: the lathe needs room
      // beyond 2 + 36 vertices and 2 + 72 triangles, the pipe beyond 2 + 6 and 2 + 12
      {1, 39, 200, -1}, {1, 40, 200, 0}, {1, 200, 75, -2}, {1, 200, 76, 0},
      {0, 9, 200, -1},  {0, 10, 200, 0}, {0, 200, 15, -2}, {0, 200, 16, 0},
  };
  for (const Case& c : cases) {
    Tool tool;
    // The two starting triangles repeat corners; here they serve to fill the count, and a refusal
    // must leave them and the selection of vertex 0 as they are.
    CurrentMesh cm(fixture_mesh(fixture_points(2), {{0, 1, 1}, {1, 0, 0}}, 1, c.cap_v, c.cap_t));
    add_to_selected(0, 0);
    draw_closed({{10, 0}, {20, 0}, {10, 10}});
    int32_t r = c.lathe ? lathe_poly(cm.m(), 1.0f) : init_poly_pipe(cm.m(), 1.0f);
    EXPECT_EQ(r, c.result) << c.lathe << " " << c.cap_v << " " << c.cap_t;
    if (r != 0) {
      EXPECT_EQ(cm.m()->num_vertices, 2);
      EXPECT_EQ(cm.m()->num_triangles, 2);
      EXPECT_EQ(sel(), (std::vector<int32_t>{0}));
    } else {
      EXPECT_GT(cm.m()->num_vertices, 2);
    }
  }
}
