// Tests of the flame's pure steps, its palette, its messages and its frame on memory bitmaps.
#include "flame/flame.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Sets the library up once per process, however many tests ask for it. SYSTEM_NONE needs no
// display, which is enough for memory bitmaps, and depth 8 makes each pixel one palette index. A
// failed ASSERT leaves only this helper, with the flag still false, so the next caller tries
// again.
void need_allegro() {
  static bool up = false;
  if (!up) {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    up = true;
  }
}

// Steps the generator so that its next draw gives r with r % m == want.
void arrange_next(int m, int want) {
  // Searches from the start of the sequence, counting the draws that do not fit, then restarts and
  // repeats just those. If the third draw is the first match, skip is 2 and two draws are thrown
  // away. The wanted value must lie in 0..m-1, or the search never ends.
  flame_rand_restart();
  for (int skip = 0;; skip++) {
    int r = flame_rand();
    if (r % m == want) {
      flame_rand_restart();
      for (int i = 0; i < skip; i++) flame_rand();
      return;
    }
  }
}

}  // namespace

TEST(FlameRandom, SameSequenceAsTheUnseededRunTimeGenerator) {
  srand(1);  // the state an unseeded program starts from
  flame_rand_restart();
  for (int i = 0; i < 1000000; i++) ASSERT_EQ(flame_rand(), rand()) << "draw " << i;
}

TEST(FlamePalette, TableOfRamps) {
  PALETTE pal;
  // 0x77 is 119, above the highest colour level of 63, so an entry the builder leaves unwritten
  // fails the comparisons below.
  memset(pal, 0x77, sizeof pal);
  build_flame_palette(pal);
  struct {
    int k, r, g, b;
  } cases[] = {
      {0, 0, 0, 0},      {1, 0, 0, 1},      {63, 0, 0, 63},    {64, 0, 0, 63},
      {65, 0, 1, 63},    {127, 0, 63, 63},  {128, 0, 63, 63},  {150, 22, 63, 63},
      {191, 63, 63, 63}, {192, 63, 63, 63}, {255, 63, 63, 63},
  };
  for (auto& c : cases) {
    EXPECT_EQ(pal[c.k].r, c.r) << c.k;
    EXPECT_EQ(pal[c.k].g, c.g) << c.k;
    EXPECT_EQ(pal[c.k].b, c.b) << c.k;
  }
  for (int k = 0; k < 256; k++) {
    // Three ramps follow one another: blue climbs over 0..63, green over 64..127 and red over
    // 128..191, and each stays at 63 afterwards. Entry 150 is thus red 150 - 128 = 22 with green
    // and blue full.
    int want_r = k < 128 ? 0 : k < 192 ? k - 128 : 63;
    int want_g = k < 64 ? 0 : k < 128 ? k - 64 : 63;
    int want_b = k < 64 ? k : 63;
    EXPECT_EQ(pal[k].r, want_r) << k;
    EXPECT_EQ(pal[k].g, want_g) << k;
    EXPECT_EQ(pal[k].b, want_b) << k;
  }
}

TEST(FlameBottomLine, OneHotSpotGivesTheFortyColumnBump) {
  const int w = 1024;
  // The 16 bytes beyond the width are guards: they must still hold 0xEE after the call.
  std::vector<unsigned char> line(w + 16, 0xEE);
  memset(line.data(), 0x55, w);  // old contents are cleared first
  int spots[1] = {100};
  flame_rand_restart();
  // The spot's drift is worked out from the same first draw the builder will take, a value from
  // -10 to 6. The second restart gives that draw back to the builder.
  int drift = flame_rand() % 17 - 10;
  flame_rand_restart();
  build_bottom_line(line.data(), w, spots, 1);
  for (int c = 0; c < w; c++) {
    // A bump covers the columns h - 20 to h + 19 and falls by one per column: at 100 it is 20, at
    // 119 it is 1 and at 80 already 0. It stands at the spot's old place, as the drift is applied
    // only for the next line.
    int want = (c >= 80 && c <= 119) ? 20 - abs(100 - c) : 0;
    ASSERT_EQ(line[c], want) << "column " << c;
  }
  EXPECT_EQ(line[100], 20);
  EXPECT_EQ(line[119], 1);
  EXPECT_EQ(line[80], 0);
  for (int c = w; c < w + 16; c++) EXPECT_EQ(line[c], 0xEE);
  EXPECT_EQ(spots[0], 100 + drift);
}

TEST(FlameBottomLine, OverlappingBumpsAddUpToAtMost192) {
  const int w = 1024;
  struct {
    int n, peak, next, far;
  } cases[] = {
      // n spots on one column: peak n*20 (capped), next column n*19, column 15 away n*5
      {1, 20, 19, 5},     {8, 160, 152, 40},  {9, 180, 171, 45},
      {10, 192, 190, 50}, {11, 192, 192, 55}, {56, 192, 192, 192},
  };
  // Ten spots would sum to 200 at the peak and are held at 192, while the next column has 190 and
  // stays uncapped. With 56 spots the plain sum would be 1120, far beyond a byte.
  for (auto& c : cases) {
    std::vector<unsigned char> line(w);
    std::vector<int> spots(c.n, 500);
    build_bottom_line(line.data(), w, spots.data(), c.n);
    EXPECT_EQ(line[500], c.peak) << c.n;
    EXPECT_EQ(line[501], c.next) << c.n;
    EXPECT_EQ(line[485], c.far) << c.n;
    for (int v : line) EXPECT_LE(v, 192);
  }
  // nine bumps on column 500 give 180; a tenth one nearby tops it up to 191 or the cap
  struct {
    int tenth, at500;
  } near[] = {{511, 189}, {509, 191}, {508, 192}, {507, 192}};
  // The tenth bump adds 20 minus its distance: from 511 it adds 9 and gives 189, from 508 it adds
  // 12 and meets the cap exactly, from 507 the sum 193 is cut to 192.
  for (auto& c : near) {
    std::vector<unsigned char> line(w);
    std::vector<int> spots(10, 500);
    spots[9] = c.tenth;
    build_bottom_line(line.data(), w, spots.data(), 10);
    EXPECT_EQ(line[500], c.at500) << c.tenth;
  }
}

TEST(FlameBottomLine, BumpsAreCutAtTheEdges) {
  struct {
    int w, h, first, last;
  } cases[] = {
      {1024, 3, 0, 22},
      {1024, 1020, 1000, 1023},
      {320, 310, 290, 319},
      {320, 0, 0, 19},
  };
  // A spot at 3 would reach from -17 to 22, so 0..22 remains; one at 1020 would reach 1039 and
  // stops at 1023. Cut columns must neither wrap to the other side nor touch the guard bytes.
  for (auto& c : cases) {
    std::vector<unsigned char> line(c.w + 32, 0xEE);
    int spots[1] = {c.h};
    build_bottom_line(line.data(), c.w, spots, 1);
    for (int col = 0; col < c.w; col++) {
      int want = (col >= c.first && col <= c.last) ? 20 - abs(c.h - col) : 0;
      ASSERT_EQ(line[col], want) << c.w << " " << c.h << " col " << col;
    }
    for (int col = c.w; col < c.w + 32; col++) ASSERT_EQ(line[col], 0xEE);
    // The generator is not restarted in this test, so only the range of the moved spot is checked.
    EXPECT_GE(spots[0], 0);
    EXPECT_LT(spots[0], c.w);
  }
}

TEST(FlameBottomLine, HotSpotsDriftAndWrapAround) {
  struct {
    int w, h, draw, moved;
  } cases[] = {
      {1024, 3, 0, 1024 - 7},                        // drift -10 at 3 wraps to W - 7
      {1024, 1023, 16, 5},                           // drift +6 at the right edge wraps to 5
      {320, 3, 0, 313},       {1024, 500, 10, 500},  // drift 0
      {1024, 10, 0, 0},
  };
  for (auto& c : cases) {
    std::vector<unsigned char> line(c.w);
    // The drift is the draw's remainder less 10, so 0 moves a spot by -10 and 16 by +6. Nothing
    // may draw between this call and the builder, or the arranged value is used up.
    arrange_next(17, c.draw);
    int spots[1] = {c.h};
    build_bottom_line(line.data(), c.w, spots, 1);
    EXPECT_EQ(spots[0], c.moved) << c.w << " " << c.h;
  }
}

TEST(FlameBottomLine, SpotsMoveInIndexOrderOneDrawEach) {
  const int w = 1024;
  int spots[HOTSPOTS], want[HOTSPOTS];
  for (int i = 0; i < HOTSPOTS; i++) spots[i] = (i * 97) % w;
  flame_rand_restart();
  for (int i = 0; i < HOTSPOTS; i++) {
    int h = spots[i] + flame_rand() % 17 - 10;
    want[i] = h < 0 ? h + w : h >= w ? h - w : h;
  }
  // This is the draw that follows one per spot. Meeting the same value after the real call shows
  // that the builder took neither more nor fewer.
  int after = flame_rand();
  flame_rand_restart();
  std::vector<unsigned char> line(w);
  build_bottom_line(line.data(), w, spots, HOTSPOTS);
  for (int i = 0; i < HOTSPOTS; i++) EXPECT_EQ(spots[i], want[i]) << i;
  EXPECT_EQ(flame_rand(), after);
}

TEST(FlameLine, CoolingDrawsOnlyForWarmColumns) {
  const int w = 2000;
  std::vector<unsigned char> line(w), before;
  int warm = 0;
  for (int c = 0; c < w; c++) {
    // Every third column is cold and the others hold 1..250, so the line mixes columns that take a
    // draw with columns that take none.
    line[c] = (c % 3 == 0) ? 0 : (unsigned char)(1 + c % 250);
    if (line[c]) warm++;
  }
  before = line;
  flame_rand_restart();
  std::vector<int> draws(warm);
  for (int& d : draws) d = flame_rand();
  int after = flame_rand();
  flame_rand_restart();
  cool_line(line.data(), w);
  EXPECT_EQ(flame_rand(), after);
  int k = 0, lowered = 0;
  for (int c = 0; c < w; c++) {
    if (!before[c]) {
      EXPECT_EQ(line[c], 0);
      continue;
    }
    // Remainders 894..999 lower a column by one, 106 of 1000. The index k advances for warm
    // columns only, so a draw spent on a cold one would shift all later expectations.
    int want = draws[k++] % 1000 > 893 ? before[c] - 1 : before[c];
    EXPECT_EQ(line[c], want) << c;
    if (line[c] != before[c]) lowered++;
  }
  EXPECT_GT(lowered, 0);
}

TEST(FlameLine, CoolingRateIs106InAThousand) {
  const int w = 1000000;
  std::vector<unsigned char> line(w, 1);
  flame_rand_restart();
  cool_line(line.data(), w);
  int lowered = 0;
  // All columns start at 1, so a lowered one is exactly a zero. The tolerance of 1500 is nearly
  // five standard deviations, about 308 each.
  for (int v : line) lowered += v == 0;
  EXPECT_NEAR(lowered, 106000, 1500);
}

TEST(FlameLine, SparksDrawForEveryColumn) {
  const int w = 3000000;
  std::vector<unsigned char> line(w);
  // Cold columns are mixed in because sparks, unlike cooling, draw for them too.
  for (int c = 0; c < w; c++) line[c] = (unsigned char)(c % 7 == 0 ? 0 : 40);
  std::vector<unsigned char> before = line;
  flame_rand_restart();
  std::vector<unsigned char> want = before;
  // A hit takes its second draw, the new value, at once and before the next column's draw; the
  // replay has to keep that order. Remainders 999921..999999 are hits, 79 in a million, or 237
  // over three million columns.
  for (int c = 0; c < w; c++)
    if (flame_rand() % 1000000 > 999920) want[c] = (unsigned char)(flame_rand() % 256);
  int after = flame_rand();
  flame_rand_restart();
  spark_line(line.data(), w);
  EXPECT_EQ(flame_rand(), after);
  int sparks = 0;
  for (int c = 0; c < w; c++) {
    ASSERT_EQ(line[c], want[c]) << c;
    sparks += want[c] != before[c];
  }
  EXPECT_NEAR(sparks, 237, 60);  // 79 in a million, a few land on their old value
}

TEST(FlameMessages, GroupsHaveTheirSizesAndOrder) {
  // The sizes add up to 65 lines. One text is used twice, in the groups at index 7 and 14, which
  // is why 64 distinct lines are expected further down.
  std::vector<int> sizes = {6, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 3, 4, 3, 1};
  for (int i = 0; i < 20; i++) sizes.push_back(1);
  sizes.push_back(5);
  sizes.push_back(8);
  ASSERT_EQ((int)sizes.size(), MESSAGE_GROUPS);
  for (int g = 0; g < MESSAGE_GROUPS; g++) EXPECT_EQ(flame_messages[g].count, sizes[g]) << g + 1;
  EXPECT_STREQ(flame_messages[14].lines[0], flame_messages[7].lines[0]);

  std::set<std::string> distinct;
  for (int g = 0; g < MESSAGE_GROUPS; g++)
    for (int i = 0; i < flame_messages[g].count; i++) {
      const char* s = flame_messages[g].lines[i];
      ASSERT_NE(s, nullptr);
      size_t n = strlen(s);
      EXPECT_GE(n, 12u) << s;
      // Text starts at x = 26 with 8 pixels a character, so 71 characters end at 594, well inside
      // the 1024 screen; on the 320 one they are clipped.
      EXPECT_LE(n, 71u) << s;
      for (const char* p = s; *p; p++) {
        EXPECT_TRUE(*p >= 32 && *p <= 126) << s;
        EXPECT_FALSE(*p >= 'a' && *p <= 'z') << s;
        EXPECT_NE(*p, '%') << s;
      }
      distinct.insert(s);
    }
  EXPECT_EQ(distinct.size(), 64u);
}

TEST(FlameMessages, AGroupAboutOneFrameInAHundred) {
  flame_rand_restart();
  const int frames = 200000;
  std::vector<int> shown(MESSAGE_GROUPS);
  int any = 0;
  for (int f = 0; f < frames; f++) {
    int g = pick_message_group();
    if (g >= 0) {
      any++;
      shown[g]++;
    }
  }
  // 1 - (1 - 4/15000)^37 of the frames
  EXPECT_NEAR(any, 1964, 200);
  // Each group hits on 4 of 15000 draws, about 53 times in these frames. The last one is reached
  // only when all the groups before it miss, which costs it less than one percent.
  EXPECT_GT(shown[0], 0);
  EXPECT_GT(shown[MESSAGE_GROUPS - 1], 0);
}

TEST(FlameMessages, GroupsAreTestedInOrderAndStopAtTheFirstHit) {
  // replay the draws: the group shown is the first whose draw is above 14995,
  // and a frame without a group uses all 37 draws
  flame_rand_restart();
  int pos = 0, seen = 0;
  // Expectation and real call share one generator, so each starts from a restart followed by the
  // pos draws of earlier frames. A hit at index g uses g + 1 draws, and pos must grow by just
  // that. The replay lengthens with each frame; stopping at the third hit bounds it.
  for (int f = 0; f < 20000; f++) {
    // draws in this frame, read from an independent replay
    flame_rand_restart();
    for (int i = 0; i < pos; i++) flame_rand();
    int want = -1, used = 0;
    for (int g = 0; g < MESSAGE_GROUPS; g++) {
      used++;
      if (flame_rand() % 15000 > 14995) {
        want = g;
        break;
      }
    }
    flame_rand_restart();
    for (int i = 0; i < pos; i++) flame_rand();
    ASSERT_EQ(pick_message_group(), want) << "frame " << f;
    pos += used;
    if (want >= 0) seen++;
    if (seen >= 3) break;
  }
  EXPECT_GE(seen, 1);
}

TEST(FlameMessages, ShownGroupIsDrawnOpaqueAtItsPlace) {
  need_allegro();
  BITMAP *scr = create_bitmap(1024, 768), *mem = create_bitmap(1024, 768);
  ASSERT_TRUE(scr && mem);
  // The two bitmaps get different colours, neither of them 0 or 192, so leftovers of either one
  // inside a text box are told from the text and its background.
  clear_to_color(scr, 50);
  clear_to_color(mem, 7);
  const int g = MESSAGE_GROUPS - 1;  // the 8-line group
  show_message_group(scr, mem, g);
  const message_group& m = flame_messages[g];
  int lit = 0;
  for (int y = 0; y < 768; y++)
    for (int x = 0; x < 1024; x++) {
      int v = getpixel(scr, x, y);
      bool in_text = false;
      for (int i = 0; i < m.count; i++) {
        int top = 9 + 20 * i, len = (int)strlen(m.lines[i]);
        if (y >= top && y < top + 8 && x >= 26 && x < 26 + 8 * len) in_text = true;
      }
      if (in_text) {
        ASSERT_TRUE(v == 192 || v == 0) << x << "," << y << " " << v;
        lit += v == 192;
      } else {
        ASSERT_EQ(v, 50) << x << "," << y;
      }
    }
  // Boxes filled with plain background would pass the pixel checks above; this makes sure that
  // letters were drawn.
  EXPECT_GT(lit, 1000);
  destroy_bitmap(scr);
  destroy_bitmap(mem);
}

TEST(FlameMessages, LinesAreClippedOnTheSmallScreen) {
  need_allegro();
  BITMAP *scr = create_bitmap(320, 200), *mem = create_bitmap(320, 200);
  ASSERT_TRUE(scr && mem);
  clear_to_color(scr, 3);
  show_message_group(scr, mem, 0);
  int lit = 0;
  // From x = 26 only 294 pixels are left, room for 36 whole characters. The first line must show
  // what fits, and the column left of the text keeps its colour.
  for (int y = 9; y < 17; y++)
    for (int x = 26; x < 320; x++) lit += getpixel(scr, x, y) == 192;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(getpixel(scr, 10, 10), 3);
  destroy_bitmap(scr);
  destroy_bitmap(mem);
}

TEST(FlameRise, EveryLineMovesUpOneAndCools) {
  need_allegro();
  const int w = 1024, h = 64;
  ASSERT_TRUE(flame_alloc(w, h));
  BITMAP* bmp = create_bitmap(w, h);
  ASSERT_TRUE(bmp);
  // Vertical neighbours differ by 13 or 187, so a line that failed to move cannot pass for one
  // that moved and cooled by one.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) putpixel(bmp, x, y, (x * 7 + y * 13) % 200);
  std::vector<int> old(w * h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) old[y * w + x] = getpixel(bmp, x, y);
  rise_and_cool(bmp);
  int cooled = 0, other = 0;
  for (int y = 0; y < h - 1; y++)
    for (int x = 0; x < w; x++) {
      int was = old[(y + 1) * w + x], now = getpixel(bmp, x, y);
      if (now == was) continue;
      if (was > 0 && now == was - 1) cooled++;
      else other++;  // a spark
    }
  // The bottom line has nothing below it to take over and must come through unchanged.
  for (int x = 0; x < w; x++) ASSERT_EQ(getpixel(bmp, x, h - 1), old[(h - 1) * w + x]);
  // 0.106 of 1024 * 63 pixels is about 6838; black pixels do not cool, which takes off some 34. At
  // 79 sparks in a million only about five are expected, so 30 is a wide limit.
  EXPECT_NEAR(cooled, 0.106 * w * (h - 1), 400);
  EXPECT_LT(other, 30);
  destroy_bitmap(bmp);
  flame_free();
}

TEST(FlameFrame, FlameRisesFromTheBottomAndRunsRepeat) {
  need_allegro();
  const int w = 1024, h = 768, frames = 120;
  std::vector<std::vector<unsigned char>> runs;
  for (int run = 0; run < 2; run++) {
    // The restart stands before flame_alloc, so that any draws made while setting up repeat as
    // well as those of the frames; both runs must match byte for byte.
    flame_rand_restart();
    ASSERT_TRUE(flame_alloc(w, h));
    for (int i = 0; i < HOTSPOTS; i++) {
      ASSERT_GE(hotspot[i], 0);
      ASSERT_LT(hotspot[i], w);
    }
    BITMAP *scr = create_bitmap(w, h), *mem = create_bitmap(w, h);
    ASSERT_TRUE(scr && mem);
    clear_to_color(scr, 0);
    for (int f = 0; f < frames; f++) flame_frame(scr, mem, 0);
    std::vector<unsigned char> pix(w * h);
    for (int y = 0; y < h; y++) memcpy(&pix[y * w], scr->line[y], w);
    runs.push_back(pix);
    destroy_bitmap(scr);
    destroy_bitmap(mem);
    flame_free();
  }
  EXPECT_TRUE(runs[0] == runs[1]);
  const std::vector<unsigned char>& pix = runs[0];
  auto lit_share = [&](int y0, int y1) {
    long lit = 0;
    for (int y = y0; y < y1; y++)
      for (int x = 0; x < w; x++) lit += pix[y * w + x] != 0;
    return (double)lit / ((y1 - y0) * (double)w);
  };
  EXPECT_GT(lit_share(h - 20, h), 0.5);  // the flame at the bottom edge
  // Each frame lifts the picture one line, so after 120 frames the oldest flame is near row 648.
  // Rows 658..687 must hold plenty of it, while the top half ends at row 383, far out of its
  // reach.
  EXPECT_GT(lit_share(h - frames + 10, h - frames + 40), 0.3);
  EXPECT_LT(lit_share(0, h / 2), 0.03);  // black at the top, but for sparks and messages
  for (int x = 0; x < w; x++) EXPECT_LE(pix[(h - 1) * w + x], 192);
}

TEST(FlameFrame, MessageDrawnInAFrameHasRisenOneLineByItsEnd) {
  need_allegro();
  const int w = 1024, h = 768;
  ASSERT_TRUE(flame_alloc(w, h));
  BITMAP *scr = create_bitmap(w, h), *mem = create_bitmap(w, h), *ref = create_bitmap(w, h);
  ASSERT_TRUE(scr && mem && ref);
  clear_to_color(scr, 0);
  clear_to_color(ref, 0);
  const message_group& m = flame_messages[0];
  for (int i = 0; i < m.count; i++) textout_ex(ref, font, m.lines[i], 26, 9 + 20 * i, 192, 0);
  // Arranged last, right before the frame: the message test has to be the frame's first draw for
  // this value to reach group 1.
  arrange_next(15000, 14999);  // group 1 wins at its first test
  flame_frame(scr, mem, 0);
  int text = 0, kept = 0;
  for (int y = 1; y < 9 + 20 * m.count; y++)
    for (int x = 0; x < w; x++) {
      // Row y of the reference is compared with row y - 1 of the screen, for the one-line rise. A
      // text pixel may also have cooled from 192 to 191 and still counts as kept.
      int want = getpixel(ref, x, y), now = getpixel(scr, x, y - 1);
      if (want) text++;
      if (now == want || (want && now == want - 1)) kept++;
    }
  EXPECT_GT(text, 3000);
  // The loop covers 8 + 20 * count rows, 128 for the six lines of this group, or 131072 pixels.
  // About ten sparks are expected among them, so 100 misses leave room.
  EXPECT_GT(kept, w * (8 + 20 * m.count) - 100);  // all but a few sparks
  destroy_bitmap(scr);
  destroy_bitmap(mem);
  destroy_bitmap(ref);
  flame_free();
}
