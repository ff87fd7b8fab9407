// The modeller's views: the flat views' pixel mapping and drawing, the 3D view's
// shading, depth order and projection, the layout line and the datafile's shape.
#include <gtest/gtest.h>
#include <allegro.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <cstring>
#include <vector>
#include "core/neighbours.h"
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/trifile.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/flatviews.h"
#include "modeller/setup.h"
#include "modeller/view3d.h"
#include "modeller/viewmath.h"
#include "platform/drawing.h"

namespace {

const float nan_f = std::numeric_limits<float>::quiet_NaN();
const float inf_f = std::numeric_limits<float>::infinity();

TEST(ModellerViewMath, FlatPixelTruncatesTowardZero) {
  struct Case {
    float u;
    int half;
    bool ok;
    double want;
  };
  // Dropping the fraction toward zero makes the centre pixel almost two units wide: -0.5 lands on
  // 191 itself, where rounding down would give 190. With half 191, 2.9 gives 191 + 2 = 193 and
  // -2.9 gives 191 - 2 = 189. The far values are compared as doubles because -1e30 fits no int.
  // NaN and the infinities have no pixel, so there the return value alone is checked.
  const Case cases[] = {{0.0f, 191, true, 191},
                        {2.9f, 191, true, 193},
                        {-2.9f, 191, true, 189},
                        {10.0f, 191, true, 201},
                        {-0.5f, 191, true, 191},
                        {0.99f, 149, true, 149},
                        {1e9f, 191, true, (double)1e9f + 191},
                        {-1e30f, 191, true, (double)-1e30f + 191},
                        {nan_f, 191, false, 0},
                        {inf_f, 191, false, 0},
                        {-inf_f, 191, false, 0}};
  for (const Case& c : cases) {
    double got = -7;
    EXPECT_EQ(flat_pixel(c.u, c.half, &got), c.ok) << c.u;
    if (c.ok) { EXPECT_EQ(got, c.want) << c.u; }
  }
}

// The shading rule written out plainly, in the same single precision.
int shade_reference(float d, int b, int t, int hc) {
  // With b 64 and t 95, high contrast spreads d over the range around the middle (64 + 95) / 2 =
  // 79: d = 1 gives 15.5 + 79 = 94.5, cut to 94, and d = -1 gives 63.5, cut to 63 and raised to 64
  // by the clamp. The other rule squares d, so both signs shade alike: d = 1 or -1 gives (31 +
  // 159) / 2 = 95. There the cut to an int comes before the halving, and the halving is an integer
  // division; changing that order can shift the index by one.
  int c;
  if (hc) c = (int)std::trunc((float)(t - b) * d * 0.5f + (float)((t + b) / 2));
  else c = (int)std::trunc((float)(t - b) * d * d + (float)(t + b)) / 2;
  return std::min(std::max(c, b), t);
}

TEST(ModellerViewMath, ShadeIndex) {
  struct Case {
    float d;
    int hc;
    int want;
  };
  // NaN and infinity are listed here with their wanted index, the bottom of the range, because
  // shade_reference can't judge them: converting such a value to int is undefined in C++. The
  // sweep below therefore passes finite d only.
  const Case cases[] = {{1.0f, -1, 94}, {-1.0f, -1, 64}, {0.0f, -1, 79}, {1.0f, 0, 95}, {-1.0f, 0, 95},
                        {0.0f, 0, 79},  {nan_f, -1, 64}, {nan_f, 0, 64}, {inf_f, 0, 64}};
  for (const Case& c : cases) EXPECT_EQ(shade_index(c.d, 64, 95, c.hc), c.want) << c.d << " " << c.hc;
  // The range {10, 10} has no width, so each d must give 10. The sweep takes d from -1 to 1 in
  // thousandths, both ends included, where the clamp and the cut to an int matter most.
  const int ranges[][2] = {{64, 95}, {96, 127}, {128, 255}, {10, 10}};
  for (const auto& r : ranges)
    for (int hc : {-1, 0})
      for (int i = -1000; i <= 1000; i++) {
        float d = (float)i / 1000.0f;
        ASSERT_EQ(shade_index(d, r[0], r[1], hc), shade_reference(d, r[0], r[1], hc))
            << d << " " << hc << " " << r[0];
      }
}

// Farthest first with a strict comparison, equal keys in index order, non-finite last.
std::vector<int32_t> order_reference(const std::vector<float>& keys) {
  // Non-finite keys are set apart before sorting because NaN compares false with everything, which
  // breaks the ordering std::stable_sort relies on. For the keys nan, 1, inf, -inf, 1, nan, 0, -0,
  // -5 the finite part sorts to indices 1, 4, 6, 7, 8, and then come 0, 2, 3, 5. Even +inf goes to
  // the end, not to the front as the farthest.
  std::vector<int32_t> fin, bad;
  for (int32_t i = 0; i < (int32_t)keys.size(); i++) (std::isfinite(keys[i]) ? fin : bad).push_back(i);
  std::stable_sort(fin.begin(), fin.end(), [&](int32_t a, int32_t b) { return keys[a] > keys[b]; });
  fin.insert(fin.end(), bad.begin(), bad.end());
  return fin;
}

TEST(ModellerViewMath, DepthOrderTiesAndNonFinite) {
  std::vector<std::vector<float>> cases = {{},
                                           {5.0f},
                                           {1.0f, 3.0f, 2.0f},
                                           {2.0f, 2.0f, 2.0f, 2.0f},
                                           {nan_f, 1.0f, inf_f, -inf_f, 1.0f, nan_f, 0.0f, -0.0f, -5.0f},
                                           {-0.0f, 0.0f, -1e-30f, 1e-30f, 3e38f, -3e38f}};
  std::mt19937 rng(7);
  // 70000 is more than 16 bits can count, so an order kept in 16-bit indices would fail here.
  for (int n : {100, 5000, 70000}) {
    std::vector<float> k(n);
    for (float& f : k) {
      int r = (int)(rng() % 100);
      // Finite keys take just 50 values, from -187.5 to 180 in steps of 7.5, so in the larger
      // arrays each value is shared by many entries and an unstable sort shows up. About three
      // keys in a hundred are NaN and two are -inf.
      f = r < 3 ? nan_f : r < 5 ? -inf_f : (float)((int)(rng() % 50) - 25) * 7.5f;  // many ties
    }
    cases.push_back(k);
  }
  for (const auto& keys : cases) {
    // No index is -1, so a place that depth_order leaves unwritten can't match the reference. For
    // the empty case the count is 0 and the pointers may be null.
    std::vector<int32_t> got(keys.size(), -1);
    depth_order(keys.data(), (int32_t)keys.size(), got.data());
    std::vector<int32_t> want = order_reference(keys);
    // -0 and +0 are one key: the reference's comparison already treats them alike
    ASSERT_EQ(got, want) << "n = " << keys.size();
  }
}

TEST(ModellerViewMath, ClipSegmentKeepsTheInsidePart) {
  // clip_segment moves the ends in place, and the same bounds, 0 to 100, apply to x and y. The
  // first segment is cut at both sides without disturbing its y of 10. The second one crosses the
  // whole y range but has both x values below 0, so nothing of it is inside and the result is
  // false.
  double x0 = -1e9, y0 = 10, x1 = 1e9, y1 = 10;
  ASSERT_TRUE(clip_segment(&x0, &y0, &x1, &y1, 0, 100));
  EXPECT_DOUBLE_EQ(x0, 0);
  EXPECT_DOUBLE_EQ(x1, 100);
  EXPECT_DOUBLE_EQ(y0, 10);
  x0 = -5, y0 = -5, x1 = -1, y1 = 500;
  EXPECT_FALSE(clip_segment(&x0, &y0, &x1, &y1, 0, 100));
}

TEST(ModellerSetup, LayoutLine) {
  struct Case {
    const char* line;
    int ok, w, h;
  };
  // Spaces and a plus sign before a number are accepted, and text after the height is ignored.
  // Zero, negative, missing and overflowing numbers are refused. Width and height are judged
  // together, not each against a fixed minimum: 100x64 passes while 597x600, larger in both, fails
  // and 600x600 passes.
  const Case cases[] = {{"1024x768\n", 1, 1024, 768},
                        {"800x600", 1, 800, 600},
                        {"1024 x 768", 1, 1024, 768},
                        {"  +800x+600", 1, 800, 600},
                        {"640x480 rest x 5", 1, 640, 480},
                        {"0x768", 0, 0, 0},
                        {"-800x600", 0, 0, 0},
                        {"1024x0", 0, 0, 0},
                        {"1024x-768", 0, 0, 0},
                        {"1024x63", 0, 0, 0},
                        {"100x64", 1, 100, 64},
                        {"1024", 0, 0, 0},
                        {"", 0, 0, 0},
                        {"x768", 0, 0, 0},
                        {"597x600", 0, 0, 0},
                        {"600x600", 1, 600, 600},
                        {"99999999999x768", 0, 0, 0}};
  for (const Case& c : cases) {
    // The -1 can't come from an accepted line, so it shows that a refused line leaves the caller's
    // width as it was.
    int w = -1, h = -1;
    EXPECT_EQ(ini_parse_line(c.line, &w, &h), c.ok) << c.line;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.line;
      EXPECT_EQ(h, c.h) << c.line;
    } else {
      EXPECT_EQ(w, -1) << c.line;
    }
  }
}

TEST(ModellerSetup, DatafileShape) {
  static RGB pal[256];
  static BITMAP* dummy = reinterpret_cast<BITMAP*>(pal);  // never drawn, only checked for presence
  // Builds n objects and the DAT_END entry that closes an Allegro datafile, hence n + 1 places.
  // Object 3 is the palette and the others are bitmaps, which is the accepted shape once there are
  // 14 objects: 20 pass as well, while 13, or the end entry alone, do not.
  auto make = [&](int n) {
    std::vector<DATAFILE> d(n + 1);
    for (int i = 0; i < n; i++) d[i] = {dummy, DAT_BITMAP, 0, nullptr};
    if (n > 3) d[3] = {pal, DAT_PALETTE, 0, nullptr};
    d[n] = {nullptr, DAT_END, 0, nullptr};
    return d;
  };
  EXPECT_EQ(qxdat_shape_ok(nullptr), 0);
  EXPECT_EQ(qxdat_shape_ok(make(14).data()), 1);
  EXPECT_EQ(qxdat_shape_ok(make(20).data()), 1);
  EXPECT_EQ(qxdat_shape_ok(make(13).data()), 0);
  EXPECT_EQ(qxdat_shape_ok(make(0).data()), 0);
  // Each of these objects is spoiled in two ways, on a fresh copy each time so that one fault
  // can't hide another: first the wrong type (a bitmap in the palette's place, a palette
  // elsewhere), then the right type with no data.
  for (int used : {2, 3, 4, 5, 11, 12, 13}) {
    auto d = make(14);
    d[used].type = used == 3 ? DAT_BITMAP : DAT_PALETTE;
    EXPECT_EQ(qxdat_shape_ok(d.data()), 0) << used;
    d = make(14);
    d[used].dat = nullptr;
    EXPECT_EQ(qxdat_shape_ok(d.data()), 0) << used;
  }
  auto d = make(14);
  d[0].type = d[7].type = DAT_PALETTE;  // objects nothing uses may be anything
  EXPECT_EQ(qxdat_shape_ok(d.data()), 1);
}

// ---- drawing into memory bitmaps -------------------------------------------------------------
struct ModellerDraw : ::testing::Test {
  BITMAP* b = nullptr;
  int saved_show = 0, saved_axes = 0, saved_hc = 0, saved_big = 0, saved_cw = 0;
  void SetUp() override {
    // Allegro is set up once per process and stays up for later tests. SYSTEM_NONE is enough,
    // because memory bitmaps need no window.
    if (!system_driver) { ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0); }
    saved_show = show_vertices, saved_axes = show3daxes, saved_hc = highcontrast;
    saved_big = bigactualsales, saved_cw = colorizingway;
    // The pixel numbers in these tests, such as the centre at 191, belong to this layout, so it is
    // set before the bitmap is made from VIEWS_WIDTH and VIEWS_HEIGHT.
    modeller_set_layout(1024, 768);
    bigactualsales = 0;
    show_vertices = 1;
    b = create_bitmap_ex(8, VIEWS_WIDTH, VIEWS_HEIGHT);
    ASSERT_NE(b, nullptr);
    clear_to_color(b, 0);
    mesh_forget_current();
    ASSERT_NE(mesh_ensure_current(), nullptr);
  }
  void TearDown() override {
    destroy_bitmap(b);
    mesh_forget_current();
    show_vertices = saved_show, show3daxes = saved_axes, highcontrast = saved_hc;
    bigactualsales = saved_big, colorizingway = saved_cw;
  }
  int px(int x, int y) { return getpixel(b, x, y); }
  // Looks at the 3 by 3 block around a point, because a midpoint found by integer division can lie
  // a pixel beside the drawn line. Allegro's getpixel gives -1 outside the bitmap, so a block over
  // the border is harmless as long as c is a real colour.
  bool near_colour(int x, int y, int c) {
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if (px(x + dx, y + dy) == c) return true;
    return false;
  }
  // Counts the pixels of each colour. A map with one entry means that nothing was drawn on the
  // cleared bitmap.
  std::map<int, int> colours() {
    std::map<int, int> n;
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++) n[px(x, y)]++;
    return n;
  }
};

// The fixture's vertices, as the file gives them with y negated back.
const float fixture_vertices[4][3] = {{0, 0, 0}, {2.9f, 10, 20}, {-2.9f, -20, 10}, {50, 30, -40}};

// Picks the model axes that run across (u) and down (w): x and y in view 1, z and y in view 2, x
// and z in view 3. Fixture vertex 3, (50, 30, -40), thus lands at column 241, row 221 in view 1,
// at 151, 221 in view 2 and at 241, 151 in view 3.
void view_uw(const float* p, int view, float* u, float* w) {
  if (view == 1) *u = p[0], *w = p[1];
  else if (view == 2) *u = p[2], *w = p[1];
  else *u = p[0], *w = p[2];
}

TEST_F(ModellerDraw, FlatViewsOfAFixture) {
  ASSERT_EQ(analoadher(ananow, KORVA_FIXTURES "/modeller_views.tri"), 0);
  ASSERT_EQ(ananow->num_vertices, 4);
  ASSERT_EQ(ananow->num_triangles, 1);
  ASSERT_EQ(num_selected, 2);
  const int half = VIEWS_WIDTH / 2;
  ASSERT_EQ(half, 191);
  for (int view = 1; view <= 3; view++) {
    clear_to_color(b, 0);
    draw_flat_wire_view(ananow, b, view);
    int col[4], row[4];
    for (int i = 0; i < 4; i++) {
      float u, w;
      view_uw(fixture_vertices[i], view, &u, &w);
      col[i] = (int)std::trunc(u) + half;
      row[i] = (int)std::trunc(w) + half;
    }
    // the triangle's three sides (0-1, 1-3, 3-0) near their midpoints
    const int sides[3][2] = {{0, 1}, {1, 3}, {3, 0}};
    // Midpoints are used because the vertex marks are painted over the ends of the sides and reach
    // two pixels out. In view 1 side 0-1 runs from (191, 191) to (193, 201), so its midpoint (192,
    // 196) is clear of both marks.
    for (const auto& s : sides) {
      int mx = (col[s[0]] + col[s[1]]) / 2, my = (row[s[0]] + row[s[1]]) / 2;
      EXPECT_TRUE(near_colour(mx, my, 255)) << "view " << view << " side " << s[0] << s[1];
    }
    // vertex 0: a circle of colour 1 (plain); vertex 3: circle and the mark's square
    EXPECT_EQ(px(col[0] - 2, row[0]), 1) << view;
    EXPECT_EQ(px(col[3] + 2, row[3]), 1) << view;
    // The square reaches one pixel from the centre and the circle two, so neither hides the other
    // and both can be checked on one vertex.
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) EXPECT_EQ(px(col[3] + dx, row[3] + dy), 4) << view;
    // vertex 1 selected and marked: a filled circle of 2 with the square of 4 on top
    EXPECT_EQ(px(col[1], row[1] + 2), 2) << view;
    EXPECT_EQ(px(col[1] - 2, row[1]), 2) << view;
    EXPECT_EQ(px(col[1] + 1, row[1] - 1), 4) << view;
    // vertex 2 selected: filled, centre included
    EXPECT_EQ(px(col[2], row[2]), 2) << view;
    EXPECT_EQ(px(col[2] + 1, row[2]), 2) << view;
  }
  // the selection hidden with the vertices: only the sides remain
  show_vertices = 0;
  clear_to_color(b, 0);
  draw_flat_wire_view(ananow, b, 1);
  auto n = colours();
  EXPECT_EQ(n.count(1) + n.count(2) + n.count(4), 0u);
  // In view 1 side 3-0 alone spans the columns from 191 to 241, so more than 40 pixels of colour
  // 255 are certain when the sides are drawn.
  EXPECT_GT(n[255], 40);
}

TEST_F(ModellerDraw, FlatViewsClipFarAndSkipNonFinite) {
  new_vertex(ananow, 0, 0, 0, 0);
  new_vertex(ananow, 1e9f, 0, 0, 0);
  new_vertex(ananow, 0, 1e9f, 0, 0);
  // The NaN is in x, which view 1 uses. The second triangle therefore loses its sides 0-3 and 3-1
  // and keeps 1-0, which the first triangle draws too. Side 1-2 passes far outside the view and
  // leaves no pixel.
  new_vertex(ananow, nan_f, 5, 5, 0);
  new_triangle(ananow, 0, 1, 2, 1);
  new_triangle(ananow, 0, 3, 1, 1);
  show_vertices = 0;
  draw_flat_wire_view(ananow, b, 1);
  // the side toward x = 1e9 runs to the border along the centre row
  for (int x = 191; x < VIEWS_WIDTH; x += 17) EXPECT_EQ(px(x, 191), 255) << x;
  for (int y = 191; y < VIEWS_HEIGHT; y += 17) EXPECT_EQ(px(191, y), 255) << y;
  // nothing above or left of the centre: the NaN corner's sides are left out
  for (int x = 0; x < 185; x += 5) EXPECT_EQ(px(x, 100), 0);
  show_vertices = 1;
  clear_to_color(b, 0);
  draw_flat_wire_view(ananow, b, 1);  // vertices far away or NaN draw nothing either
  EXPECT_EQ(px(189, 191), 1);
}

TEST_F(ModellerDraw, FastLineIsTheLibrarysLine) {
  BITMAP* ref = create_bitmap_ex(8, VIEWS_WIDTH, VIEWS_HEIGHT);
  ASSERT_NE(ref, nullptr);
  std::mt19937 rng(3);
  for (int k = 0; k < 4000; k++) {
    // Half of the rounds use offsets of at most 4, where single points, flat and steep lines are
    // frequent and a wrong rounding step shows; the others reach 40 pixels or the whole width.
    int span = k % 4 == 0 ? VIEWS_WIDTH : k % 4 == 1 ? 40 : 4;
    int x0 = (int)(rng() % VIEWS_WIDTH), y0 = (int)(rng() % VIEWS_HEIGHT);
    // Both ends are clamped into the bitmap, so this test vouches for flat_line_inside only on
    // lines that need no clipping.
    int x1 = std::min(std::max(x0 + (int)(rng() % (2 * span + 1)) - span, 0), VIEWS_WIDTH - 1);
    int y1 = std::min(std::max(y0 + (int)(rng() % (2 * span + 1)) - span, 0), VIEWS_HEIGHT - 1);
    clear_to_color(b, 0);
    clear_to_color(ref, 0);
    flat_line_inside(b, x0, y0, x1, y1, 255);
    line(ref, x0, y0, x1, y1, 255);
    bool same = true;
    // Whole rows are compared, not just the line's own pixels, so a stray pixel anywhere fails
    // too. That is why both bitmaps are cleared in every round.
    for (int y = 0; y < VIEWS_HEIGHT && same; y++) same = memcmp(b->line[y], ref->line[y], VIEWS_WIDTH) == 0;
    ASSERT_TRUE(same) << x0 << "," << y0 << " - " << x1 << "," << y1;
  }
  destroy_bitmap(ref);
}

// The flat view drawn plainly with the library's primitives, straight from the rules.
void flat_reference(const mesh_record* m, BITMAP* bmp, int view) {
  int half = VIEWS_WIDTH / 2;
  // The casts need finite coordinates that fit an int. The random mesh below keeps to that, with
  // sizes up to 2000; unlike the tested view, this reference has no rule for NaN.
  auto at = [&](int32_t v, int* c, int* r) {
    float p[3] = {m->vertices[v].x, m->vertices[v].y, m->vertices[v].z}, u, w;
    view_uw(p, view, &u, &w);
    *c = (int)std::trunc(u) + half, *r = (int)std::trunc(w) + half;
  };
  for (int32_t t = 0; t < m->num_triangles; t++) {
    int32_t k[3] = {m->triangles[t].corner0, m->triangles[t].corner1, m->triangles[t].corner2};
    for (int i = 0; i < 3; i++) {
      int c0, r0, c1, r1;
      at(k[i], &c0, &r0);
      at(k[(i + 1) % 3], &c1, &r1);
      line(bmp, c0, r0, c1, r1, 255);
    }
  }
  if (!show_vertices) return;
  for (int32_t v = 0; v < m->num_vertices; v++) {
    int c, r;
    at(v, &c, &r);
    circle(bmp, c, r, 2, 1);
    if (m->vertices[v].flags & 1) rectfill(bmp, c - 1, r - 1, c + 1, r + 1, 4);
  }
  // The selected vertices come after all the plain ones, so a selected vertex stays on top of its
  // neighbours. Their filled circle covers the square drawn in the loop above, and so the square
  // of a marked vertex has to be drawn again.
  for (int32_t i = 0; i < num_selected; i++) {
    int c, r;
    at(unusual[i], &c, &r);
    circlefill(bmp, c, r, 2, 2);
    if (m->vertices[unusual[i]].flags & 1) rectfill(bmp, c - 1, r - 1, c + 1, r + 1, 4);
  }
}

TEST_F(ModellerDraw, FlatViewsMatchTheirPlainReference) {
  BITMAP* ref = create_bitmap_ex(8, VIEWS_WIDTH, VIEWS_HEIGHT);
  ASSERT_NE(ref, nullptr);
  std::mt19937 rng(11);
  auto coord = [&]() {
    int r = (int)(rng() % 10);
    // Gives -250 to just under 250 in steps of 1/40, while the view reaches about 191 from its
    // centre. One value in ten is multiplied by 8, up to 2000 in size, so many sides have to be
    // clipped.
    float f = (float)((int)(rng() % 20000) - 10000) / 40.0f;  // mostly inside the view
    return r == 0 ? f * 8.0f : f;                             // some well outside it
  };
  // C++ leaves open in which order the coord() arguments are evaluated, so the mesh can differ
  // between compilers. The test doesn't depend on it, because both drawings start from the same
  // mesh.
  for (int i = 0; i < 3000; i++) new_vertex(ananow, coord(), coord(), coord(), (int32_t)(rng() % 5 == 0));
  for (int i = 0; i < 4000; i++)
    new_triangle(ananow, (int32_t)(rng() % 3000), (int32_t)(rng() % 3000), (int32_t)(rng() % 3000), 1);
  for (int i = 0; i < 300; i++) add_to_selected((int32_t)(rng() % 3000), 0);
  for (int shown : {1, 0}) {
    show_vertices = shown;
    for (int view = 1; view <= 3; view++) {
      clear_to_color(b, 0);
      clear_to_color(ref, 0);
      draw_flat_wire_view(ananow, b, view);
      flat_reference(ananow, ref, view);
      int differ = 0;
      for (int y = 0; y < VIEWS_HEIGHT; y++)
        for (int x = 0; x < VIEWS_WIDTH; x++) differ += b->line[y][x] != ref->line[y][x];
      EXPECT_EQ(differ, 0) << "view " << view << " vertices shown " << shown;
    }
  }
  destroy_bitmap(ref);
}

TEST_F(ModellerDraw, ThreeDAxesOfAnEmptyMesh) {
  show3daxes = -1;
  set_projection_viewport(0, 0, VIEWS_WIDTH, VIEWS_HEIGHT);
  updategamesituation(ananow);
  sensualgameview(ananow, b);
  // the camera (0, 0, 400), scale 1.5: x end at 150/400*191 + 191, y end above
  int xend = (int)std::trunc(150.0f / 400.0f * 191.0f + 191.0f);
  int yend = (int)std::trunc(-150.0f / 400.0f * 191.0f + 191.0f);
  EXPECT_EQ(px((191 + xend) / 2, 191), 10);
  EXPECT_EQ(px(xend + 2, 191), 0);
  EXPECT_EQ(px(191, (191 + yend) / 2), 11);
  EXPECT_EQ(px(191, yend - 2), 0);
  EXPECT_EQ(px(191, 191), 12);  // the z axis points away: drawn last, at the origin
  EXPECT_EQ(px(191, 200), 0);
  show3daxes = 0;
  clear_to_color(b, 0);
  updategamesituation(ananow);
  sensualgameview(ananow, b);
  EXPECT_EQ(colours().size(), 1u);
}

TEST_F(ModellerDraw, ThreeDShadingOrderAndSkippedTriangles) {
  show3daxes = 0;
  set_projection_viewport(0, 0, VIEWS_WIDTH, VIEWS_HEIGHT);
  // near triangle (model z 0) and a farther one (z 100) behind it
  new_vertex(ananow, -50, -50, 0, 0);
  new_vertex(ananow, 50, -50, 0, 0);
  new_vertex(ananow, 0, 50, 0, 0);
  new_vertex(ananow, -200, -200, 100, 0);
  new_vertex(ananow, 200, -200, 100, 0);
  new_vertex(ananow, 0, 200, 100, 0);
  new_triangle(ananow, 0, 1, 2, 1);
  new_triangle(ananow, 3, 4, 5, 1);
  // Tries both contrast rules with two values of colorizingway. The depth order and the use of the
  // projected vertices must hold in all four cases; only the expected colour changes.
  for (int hc : {-1, 0})
    for (int cw : {2, 1}) {
      highcontrast = hc;
      colorizingway = cw;
      clear_to_color(b, 0);
      updategamesituation(ananow);
      sensualgameview(ananow, b);
      EXPECT_EQ(ananow->render[0].corner0, 3);  // the farther one first
      EXPECT_EQ(ananow->render[1].corner0, 0);
      EXPECT_EQ(ananow->render[1].vtx, ananow->projected);
      // the near triangle's colour from its projected corners
      const mesh_vertex* p = ananow->projected;
      float t = 0.33333334f;
      float cx = (p[0].x + p[1].x + p[2].x) * t, cy = (p[0].y + p[1].y + p[2].y) * t,
            cz = (p[0].z + p[1].z + p[2].z) * t;
      // Repeats the lighting sum: the unit vector from the triangle's centre to light_pos, times
      // the cross product of two edges divided by its length. The edges must be taken in this
      // order, 0-1 and then 0-2, since swapping them turns the normal round and changes the sign
      // of d, which the high contrast rule turns into another shade.
      float lx = light_pos[0] - cx, ly = light_pos[1] - cy, lz = light_pos[2] - cz;
      float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
      lx /= ll, ly /= ll, lz /= ll;
      float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, az = p[1].z - p[0].z;
      float bx = p[2].x - p[0].x, by = p[2].y - p[0].y, bz = p[2].z - p[0].z;
      float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
      float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      float d = (nx * lx + ny * ly + nz * lz) / nl;
      int c = shade_reference(d, ShadingPaletteBottom, ShadingPaletteTop, hc);
      if (cw != 2) c -= 1;  // the flat type takes corner 0's colour
      EXPECT_EQ(px((int)cx, (int)cy), c) << hc << " " << cw;
      // the far triangle shows only where the near one does not cover it
      EXPECT_NE(px(191, (int)p[5].y - 15), 0);
    }
  // a triangle with a corner behind the eye is not drawn; nor one with a NaN corner
  mesh_forget_current();
  mesh_ensure_current();
  new_vertex(ananow, -50, -50, 0, 0);
  new_vertex(ananow, 50, -50, 0, 0);
  new_vertex(ananow, 0, 50, -1000, 0);
  new_vertex(ananow, nan_f, 0, 0, 0);
  new_triangle(ananow, 0, 1, 2, 1);
  new_triangle(ananow, 0, 1, 3, 1);
  clear_to_color(b, 0);
  updategamesituation(ananow);
  sensualgameview(ananow, b);
  EXPECT_EQ(colours().size(), 1u);
}

TEST(ModellerViewMath, ScaleFactorIsRealDivision) {
  EXPECT_DOUBLE_EQ(view3d_scale_factor(383, 383), 0.5);
  EXPECT_DOUBLE_EQ(view3d_scale_factor(-383, 383), 2.0);
  // The factor is 2 to the power of minus the first argument over the second, so a full height one
  // way halves and the other way doubles. The pair 1, 2 gives about 0.707; an integer division
  // would turn 1 / 2 into 0 and give 1.
  EXPECT_DOUBLE_EQ(view3d_scale_factor(1, 2), std::pow(2.0, -0.5));
  EXPECT_DOUBLE_EQ(view3d_scale_factor(0, 383), 1.0);
}

}  // namespace

namespace {

struct ModellerSpin : ::testing::Test {
  void SetUp() override {
    if (!system_driver) { ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0); }
    mesh_forget_current();
    ASSERT_NE(mesh_ensure_current(), nullptr);
    // each frame draws the view into its bitmap, as in the modeller
    ASSERT_EQ(virtualworlds, nullptr);
    // The fixture owns this bitmap and puts it in the global pointer, which has to be null
    // beforehand. TearDown sets it back to null, or the check would stop the next test.
    virtualworlds = create_bitmap_ex(8, SCREENWIDE, SCREENHIGH);
    ASSERT_NE(virtualworlds, nullptr);
  }
  void TearDown() override {
    destroy_bitmap(virtualworlds);
    virtualworlds = nullptr;
    mesh_forget_current();
  }
};

TEST_F(ModellerSpin, TimedSpinsTurnByWholeSteps) {
  // keys need the window's keyboard: here the loops run for their time alone
  typedef void (*spin_fn)(int);
  for (spin_fn spin : {commonwealth, fuckfivenewvirginsprday}) {
    ananow->r[0] = ananow->r[1] = ananow->r[2] = 0.0f;
    auto t0 = std::chrono::steady_clock::now();
    spin(3);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(s, 0.18);
    EXPECT_LT(s, 2.0);
    // How many frames fit into the time depends on the machine, so the count is worked out from
    // the first angle and the other two are checked against it. Seven frames, for example, give
    // 0.7, 0.35 and 2.1. The tolerance grows with the count because each addition in single
    // precision can add a rounding error.
    float frames = std::round(ananow->r[0] / 0.1f);
    EXPECT_GE(frames, 1.0f);
    EXPECT_NEAR(ananow->r[0], frames * 0.1f, 1e-3f * frames);
    EXPECT_NEAR(ananow->r[1], frames * 0.05f, 1e-3f * frames);
    EXPECT_NEAR(ananow->r[2], frames * 0.3f, 1e-3f * frames);
    EXPECT_EQ(ananow->scale, 1.5f);
  }
  ananow->r[0] = ananow->r[1] = ananow->r[2] = 0.0f;
  rotatealittle();
  EXPECT_FLOAT_EQ(ananow->r[0], 0.1f);
  EXPECT_FLOAT_EQ(ananow->r[1], 0.05f);
  EXPECT_FLOAT_EQ(ananow->r[2], 0.3f);
}

}  // namespace
