// Shape helpers of the drawing words on memory bitmaps, the picture words' clipping
// and palette steps, and the words without a graphics screen.
#include "tests/unit/fixture.h"
#include "platform/drawing.h"
#include "platform/pictures.h"
#include "platform/palettes.h"
#include <cerrno>
#include <cstdlib>

namespace {

// Memory bitmaps need the library's tables, not a screen.
void library_without_screen() {
  if (!system_driver) { ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0); }
}

struct DrawTest : ::testing::Test {
  BITMAP* b = nullptr;
  void SetUp() override {
    lang_clear();
    library_without_screen();
    b = create_bitmap_ex(8, 64, 48);
    ASSERT_NE(b, nullptr);
    clear_to_color(b, 0);
  }
  void TearDown() override {
    destroy_bitmap(b);
    lang_clear();
  }
  int px(int x, int y) { return getpixel(b, x, y); }
};

// A plain reference for the two-colour outline, straight from its rules.
int dotted_ref(int x, int y, int x1, int y1, int x2, int y2, int a, int c) {
  bool on = false;
  if (x2 >= x1 && x >= x1 && x <= x2 && (y == y1 || y == y2)) on = true;
  if (y2 > y1 + 1 && y > y1 && y < y2 && (x == x1 || x == x2)) on = true;
  if (!on) return 0;
  return (((x + y) & 1) == ((x1 + y1) & 1)) ? a : c;
}

TEST_F(DrawTest, DottedRectMatchesItsRules) {
  const int cases[][4] = {{0, 0, 5, 3}, {1, 2, 9, 9},     {5, 1, 2, 8},  {2, 8, 9, 3},
                          {3, 3, 3, 3}, {-3, -2, 70, 50}, {4, 4, 10, 5}, {0, 0, 0, 7}};
  for (const auto& c : cases) {
    clear_to_color(b, 0);
    draw_dotted_rect(b, c[0], c[1], c[2], c[3], 7, 9);
    for (int y = 0; y < 48; y++)
      for (int x = 0; x < 64; x++)
        ASSERT_EQ(px(x, y), dotted_ref(x, y, c[0], c[1], c[2], c[3], 7, 9))
            << c[0] << "," << c[1] << " " << c[2] << "," << c[3] << " at " << x << "," << y;
  }
}

TEST_F(DrawTest, DottedRectCornersOfTheExample) {
  draw_dotted_rect(b, 0, 0, 5, 3, 7, 9);
  EXPECT_EQ(px(0, 0), 7);
  EXPECT_EQ(px(1, 0), 9);
  EXPECT_EQ(px(5, 3), 7);
  EXPECT_EQ(px(2, 1), 0);
  EXPECT_EQ(px(0, 1), 9);
}

TEST_F(DrawTest, DottedRectFarOutsideCostsNothingAndDrawsNothing) {
  draw_dotted_rect(b, -2000000000, -2000000000, 2000000000, 2000000000, 7, 9);
  for (int y = 0; y < 48; y++)
    for (int x = 0; x < 64; x++) ASSERT_EQ(px(x, y), 0);
}

// The square brush covers (x, y) to (x + s, y + s) at every point of the line.
TEST_F(DrawTest, BrushTypes) {
  draw_brush_line(b, 10, 10, 20, 10, 3, 2, 6);
  EXPECT_EQ(px(10, 10), 6);
  EXPECT_EQ(px(23, 13), 6);
  EXPECT_EQ(px(24, 10), 0);
  EXPECT_EQ(px(9, 10), 0);
  EXPECT_EQ(px(10, 14), 0);
  clear_to_color(b, 0);
  draw_brush_line(b, 30, 20, 30, 20, 4, 1, 5);  // one point, filled circle of radius 4
  EXPECT_EQ(px(30, 20), 5);
  EXPECT_EQ(px(34, 20), 5);
  EXPECT_EQ(px(30, 16), 5);
  EXPECT_EQ(px(35, 20), 0);
  clear_to_color(b, 0);
  draw_brush_line(b, 30, 20, 30, 20, 6, 3, 4);  // triangle (x,y) (x,y+s) (x+s,y)
  EXPECT_EQ(px(31, 21), 4);
  EXPECT_EQ(px(30, 26), 4);
  EXPECT_EQ(px(36, 20), 4);
  EXPECT_EQ(px(35, 25), 0);
  EXPECT_EQ(px(29, 21), 0);
  // any other type: the upper half circle only
  for (int type : {0, 4, -1}) {
    clear_to_color(b, 0);
    draw_brush_line(b, 30, 20, 30, 20, 5, type, 3);
    EXPECT_EQ(px(30, 15), 3) << type;
    EXPECT_EQ(px(30, 25), 0) << type;
    EXPECT_EQ(px(30, 20), 0) << type;
  }
}

TEST_F(DrawTest, FarAndHugeShapes) {
  // a filled circle that holds the whole bitmap fills it; its outline is beside it
  draw_circle(b, 30, 20, 2000000000, 8, false);
  EXPECT_EQ(px(0, 0), 0);
  draw_circle(b, 30, 20, 2000000000, 8, true);
  EXPECT_EQ(px(0, 0), 8);
  EXPECT_EQ(px(63, 47), 8);
  clear_to_color(b, 0);
  draw_circle(b, -1000000, 5, 10, 8, true);
  draw_line(b, -2000000000, 10, 2000000000, 10, 3);
  EXPECT_EQ(px(0, 10), 3);
  EXPECT_EQ(px(63, 10), 3);
  EXPECT_EQ(px(0, 5), 0);
  // huge corners: the part below the diagonal y = x is filled, the rest stays
  clear_to_color(b, 0);
  draw_triangle(b, -2000000000, -2000000000, 2000000000, 2000000000, -2000000000, 2000000000, 2);
  EXPECT_EQ(px(0, 40), 2);
  EXPECT_EQ(px(10, 30), 2);
  EXPECT_EQ(px(40, 0), 0);
  EXPECT_EQ(px(63, 20), 0);
  clear_to_color(b, 0);
  // a line whose ends are in the box gives exactly the library's points
  BITMAP* r = create_bitmap_ex(8, 64, 48);
  clear_to_color(r, 0);
  draw_line(b, 3, 40, 60, 1, 9);
  do_line(r, 3, 40, 60, 1, 9, putpixel);
  for (int y = 0; y < 48; y++)
    for (int x = 0; x < 64; x++) ASSERT_EQ(px(x, y), getpixel(r, x, y));
  destroy_bitmap(r);
}

// Pixels of a that have no pixel of b within one step (and the other way round).
int strays(BITMAP* a, BITMAP* b, int colour) {
  int n = 0;
  for (int y = 0; y < a->h; y++)
    for (int x = 0; x < a->w; x++) {
      if (getpixel(a, x, y) != colour) continue;
      bool near = false;
      for (int j = -1; j <= 1 && !near; j++)
        for (int i = -1; i <= 1 && !near; i++) near = getpixel(b, x + i, y + j) == colour;
      n += !near;
    }
  return n;
}

// Big radii walk only the bitmap's rows and columns; they follow the library's own
// circle, arc and filled circle up to one pixel of rounding.
TEST_F(DrawTest, BigRadiiFollowTheLibrary) {
  BITMAP* r = create_bitmap_ex(8, 64, 48);
  const int cases[][2] = {{20000, 0}, {30000, 9}, {50000, 1}};  // radius, offset of the centre row
  for (const auto& c : cases) {
    int rad = c[0], cx = 30 + rad - 20, cy = 20 + c[1];  // the left edge of the circle crosses the bitmap
    clear_to_color(b, 0);
    clear_to_color(r, 0);
    draw_circle(b, cx, cy, rad, 5, false);
    circle(r, cx, cy, rad, 5);
    EXPECT_EQ(strays(b, r, 5), 0) << rad;
    EXPECT_EQ(strays(r, b, 5), 0) << rad;
    EXPECT_EQ(px(10, cy), 5) << rad;
    clear_to_color(b, 0);
    clear_to_color(r, 0);
    draw_circle(b, cx, cy, rad, 5, true);
    circlefill(r, cx, cy, rad, 5);
    int differ = 0, lit = 0;
    for (int y = 0; y < 48; y++)
      for (int x = 0; x < 64; x++) {
        differ += px(x, y) != getpixel(r, x, y);
        lit += px(x, y) == 5;
      }
    EXPECT_LE(differ, 48) << rad;  // at most the edge pixel of each row
    EXPECT_GT(lit, 48 * 40) << rad;
    // an arc around the left side only: from 96 to 160 units (up-left to down-left)
    clear_to_color(b, 0);
    clear_to_color(r, 0);
    draw_arc(b, cx, cy, itofix(96), itofix(160), rad, 6);
    if (rad < 32768) {  // the library's own arc keeps the radius in 16.16 fixed point
      arc(r, cx, cy, itofix(96), itofix(160), rad, 6);
      EXPECT_EQ(strays(b, r, 6), 0) << rad;
      EXPECT_EQ(strays(r, b, 6), 0) << rad;
    }
    EXPECT_EQ(px(10, cy), 6) << rad;
    clear_to_color(b, 0);
    draw_arc(b, cx, cy, itofix(-32), itofix(32), rad, 6);  // the right side: beside the bitmap
    EXPECT_EQ(strays(b, b, 6), 0);
    int any = 0;
    for (int y = 0; y < 48; y++)
      for (int x = 0; x < 64; x++) any += px(x, y) == 6;
    EXPECT_EQ(any, 0) << rad;
  }
  destroy_bitmap(r);
  // a huge circle through the bitmap costs nothing and keeps its curve
  clear_to_color(b, 0);
  draw_circle(b, 2000000000, 20, 2000000000 - 10, 7, false);
  EXPECT_EQ(px(10, 20), 7);
  clear_to_color(b, 0);
  draw_circle(b, 30, 20, -1000000000, 7, true);
  EXPECT_EQ(px(30, 20), 0);
}

TEST_F(DrawTest, TextBytesArePlainCharacters) {
  draw_text(b, "%d", 0, 0, 1);
  draw_text(b, "%", 0, 16, 1);
  draw_text(b, "d", 8, 16, 1);
  int lit = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 16; x++) {
      ASSERT_EQ(px(x, y), px(x, y + 16)) << x << "," << y;
      lit += px(x, y) == 1;
    }
  EXPECT_GT(lit, 10);
  // the cell background is colour 0 over what was there; the colour is a palette index
  clear_to_color(b, 5);
  draw_text(b, "A", 3, 2, 256 + 12);
  int zero = 0, twelve = 0;
  for (int y = 2; y < 10; y++)
    for (int x = 3; x < 11; x++) {
      zero += px(x, y) == 0;
      twelve += px(x, y) == 12;
    }
  EXPECT_EQ(zero + twelve, 64);
  EXPECT_GT(twelve, 5);
  EXPECT_EQ(px(2, 2), 5);
  EXPECT_EQ(px(11, 2), 5);
}

// Picture rectangles: (x, y, w, h) on a 1024x768 screen → clipped destination,
// source offset and size, or nothing.
TEST(PictureClip, Cases) {
  struct C {
    int64_t x, y, w, h;
    bool ok;
    int dx, dy, sx, sy, cw, ch;
  } cases[] = {
      {0, 0, 99, 49, true, 0, 0, 0, 0, 99, 49},
      {999, 0, 23, 10, true, 999, 0, 0, 0, 23, 10},
      {1000, 0, 100, 10, true, 1000, 0, 0, 0, 24, 10},
      {-5, -3, 10, 10, true, 0, 0, 5, 3, 5, 7},
      {0, 0, 0, 10, false, 0, 0, 0, 0, 0, 0},
      {0, 0, 10, -1, false, 0, 0, 0, 0, 0, 0},
      {1024, 0, 10, 10, false, 0, 0, 0, 0, 0, 0},
      {0, 768, 10, 10, false, 0, 0, 0, 0, 0, 0},
      {-20, 0, 10, 10, false, 0, 0, 0, 0, 0, 0},
      {2147483646, 0, 2147483646, 5, false, 0, 0, 0, 0, 0, 0},
      {-2147483649LL, 0, 4294967296LL, 5, true, 0, 0, 2147483649LL & 0x7fffffff, 0, 1024, 5},
  };
  for (const auto& c : cases) {
    int dx = -1, dy = -1, sx = -1, sy = -1, cw = -1, ch = -1;
    bool ok = pict_clip(c.x, c.y, c.w, c.h, 1024, 768, &dx, &dy, &sx, &sy, &cw, &ch);
    EXPECT_EQ(ok, c.ok) << c.x << " " << c.y << " " << c.w << " " << c.h;
    if (ok && c.ok) {
      EXPECT_EQ(dx, c.dx);
      EXPECT_EQ(dy, c.dy);
      EXPECT_EQ(sy, c.sy);
      EXPECT_EQ(cw, c.cw);
      EXPECT_EQ(ch, c.ch);
      if (c.x >= -1000000) { EXPECT_EQ(sx, c.sx); }
    }
  }
}

TEST(PicturePaletteSteps, RainbowCycleOfTheExample) {
  PALETTE p;
  for (int i = 0; i < 256; i++) p[i] = RGB{5, 3, 18, 0};
  const int want[][3] = {{0, 0, 3}, {3, 0, 0}, {0, 3, 0}, {0, 3, 0}, {0, 0, 3}};
  for (int step = 0; step < 5; step++) {
    pict_rainbow_step(p, step & 3);
    EXPECT_EQ(p[40].r, want[step][0]) << step;
    EXPECT_EQ(p[40].g, want[step][1]) << step;
    EXPECT_EQ(p[40].b, want[step][2]) << step;
  }
  for (int i = 0; i < 256; i++) p[i] = RGB{5, 250, 0, 0};
  pict_invert_step(p);
  EXPECT_EQ(p[1].r, 250);
  EXPECT_EQ(p[1].g, 5);
  EXPECT_EQ(p[1].b, 255);
}

TEST(PicturePath, NamesAreCutAndGetTheirExtension) {
  std::string host;
  ASSERT_TRUE(pict_path("PIC", &host));
  EXPECT_EQ(host.substr(host.size() - 8), "/PIC.BMP");
  std::string long_name(300, 'a');
  ASSERT_TRUE(pict_path(long_name, &host));
  EXPECT_EQ(host.substr(host.size() - 255), "/" + std::string(250, 'a') + ".BMP");
  ASSERT_TRUE(pict_path(std::string("AB\0CD", 5), &host));
  EXPECT_EQ(host.substr(host.size() - 7), "/AB.BMP");
}

// Without a graphics screen the words take their operands and draw nothing; with
// too few operands they leave the stack alone.
TEST(DrawWordsInTextMode, OperandsTakenOrLeft) {
  lang_clear();
  ASSERT_EQ(landscape_on, 0);
  struct C {
    const char* word;
    void (*fn)();
    int texts;
  } cases[] = {
      {"putpixel", SUPERLUCKputpixel, 3},
      {"line", SUPERLUCKline, 5},
      {"hline", SUPERLUCKhline, 4},
      {"vline", SUPERLUCKvline, 4},
      {"rect", SUPERLUCKrect, 5},
      {"rectfill", SUPERLUCKrectfill, 5},
      {"circle", SUPERLUCKcircle, 4},
      {"circlefill", SUPERLUCKcirclefill, 4},
      {"dotted_rect", SUPERLUCKdotted_rect, 6},
      {"broadline", SUPERLUCKbroadline, 5},
      {"paintline", SUPERLUCKpaintline, 7},
      {"writetext", SUPERLUCKwritetext, 3},
      {"writetextcol", SUPERLUCKwritetextcol, 4},
      {"lucidwrite", SUPERLUCKlucidwrite, 3},
      {"deepwrite", SUPERLUCKdeepwrite, 3},
  };
  for (const auto& c : cases) {
    lang_clear();
    Texts few(c.texts - 1, "5");
    put(few);
    c.fn();
    EXPECT_EQ(texts(), few) << c.word;
    lang_clear();
    put({"under"});
    put(Texts(c.texts, "5"));
    c.fn();
    EXPECT_EQ(texts(), Texts{"under"}) << c.word;
  }
  struct V {
    const char* word;
    void (*fn)();
    int vars;
  } vcases[] = {
      {"paintlinev", SUPERLUCKpaintlinev, 7}, {"triangle", SUPERLUCKtriangle, 7}, {"arc", SUPERLUCKarc, 6}};
  for (const auto& c : vcases) {
    lang_clear();
    for (int i = 1; i < c.vars; i++) push_var(i);
    c.fn();
    EXPECT_EQ(varstkptr, c.vars - 1) << c.word;
    push_var(99);
    push_var(5);
    c.fn();
    EXPECT_EQ(varstkptr, c.vars + 1 - c.vars) << c.word;
  }
  // the screen readers and savers leave the stack unchanged in text mode
  lang_clear();
  put({"N", "1", "1", "9", "9"});
  SUPERLUCKxyscreenbmp();
  SUPERLUCKscreenbmp();
  SUPERLUCKmousexy();
  EXPECT_EQ(texts(), (Texts{"N", "1", "1", "9", "9"}));
  SUPERLUCKmouseclick();
  SUPERLUCKmouseclickr();
  EXPECT_EQ(texts(), (Texts{"N", "1", "1", "9", "9", "n", "n"}));
  lang_clear();
}

}  // namespace

namespace {

// The flash words with an empty name on top stop before the screen: flash and
// flashsec leave every text, the xyflash family takes only y and x.
TEST(PictureWordsEmptyName, StopBeforeTheScreen) {
  struct C {
    const char* word;
    void (*fn)();
    Texts before, after;
  } cases[] = {
      {"flash", SUPERLUCKflash, {"7", ""}, {"7", ""}},
      {"flashsec", SUPERLUCKflashsec, {"5", ""}, {"5", ""}},
      {"xyflash", SUPERLUCKxyflash, {"5", "", "1", "1"}, {"5", ""}},
      {"flashflash", SUPERLUCKflashflash, {"5", "", "1", "1"}, {"5", ""}},
      {"rainbowflash", SUPERLUCKrainbowflash, {"5", "", "1", "1"}, {"5", ""}},
      {"flashsec, one text", SUPERLUCKflashsec, {"N"}, {"N"}},
      {"xyflash, three texts", SUPERLUCKxyflash, {"N", "1", "1"}, {"N", "1", "1"}},
  };
  for (const auto& c : cases) {
    lang_clear();
    put(c.before);
    c.fn();
    EXPECT_EQ(texts(), c.after) << c.word;
    EXPECT_EQ(landscape_on, 0) << c.word;
  }
  lang_clear();
}

}  // namespace
