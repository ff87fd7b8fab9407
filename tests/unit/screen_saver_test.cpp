// The screensaver chain's draws, its palette bands, the rotation and the renewal,
// on a scripted random source.
#include <gtest/gtest.h>
#include "platform/screensaver.h"
#include "platform/palettes.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The numbers the saver draws, handed out in order; past the end, 0.
std::vector<int> script;
size_t drawn = 0;
int scripted() {
  int v = drawn < script.size() ? script[drawn] : 0;
  drawn++;
  return v;
}

struct SaverTest : ::testing::Test {
  void SetUp() override {
    sc_random = scripted;
    abs_flickermode = 0;
    use({});
  }
  void TearDown() override { sc_random = rand; }
  static void use(const std::vector<int>& v) {
    script = v;
    drawn = 0;
  }
};

// A raw number that gives r of n = want (r of n is raw mod n, plus 1); times k adds
// whole rounds of n, to show only the remainder counts.
int raw(int want, int n, int k = 0) { return (want - 1) + k * n; }

TEST_F(SaverTest, TheFirstDrawThatHoldsChooses) {
  struct Case { std::vector<int> draws; int choice; };
  const Case cases[] = {
      {{raw(88883, 88888)}, 5},
      {{raw(88883, 88888, 3)}, 5},
      {{raw(88882, 88888), raw(90000001, 97565554)}, 4},
      {{raw(88882, 88888), raw(90000000, 97565554), raw(99999, 1000000)}, 1},
      {{raw(1, 88888), raw(1, 97565554), raw(100000, 1000000), raw(1, 1000000)}, 2},
      {{0, 0, raw(100000, 1000000), raw(100000, 1000000), raw(99999, 1000000)}, 3},
      {{0, 0, 999999, 999999, 999999, raw(221, 777)}, 6},
      {{0, 0, 999999, 999999, 999999, raw(222, 777), raw(777778, 999999)}, 7},
      {{0, 0, 999999, 999999, 999999, 776, raw(777777, 999999), raw(801, 1000)}, 8},
      {{0, 0, 999999, 999999, 999999, 776, 0, raw(800, 1000), raw(333, 1000)}, 9},
      {{0, 0, 999999, 999999, 999999, 776, 0, 0, raw(334, 1000)}, 10},
  };
  for (const Case& k : cases) {
    use(k.draws);
    EXPECT_EQ(sc_choose(), k.choice) << "after " << k.draws.size() << " draws";
    EXPECT_EQ(drawn, k.draws.size()) << "choice " << k.choice << ": draws taken";
  }
}

TEST_F(SaverTest, TheFourBands) {
  PALETTE p;
  memset(p, 0xee, sizeof p);
  sc_fill_bands(p);
  struct Row { int k, r, g, b; };
  const Row rows[] = {{0, 0, 0, 0},     {63, 63, 0, 63},  {64, 95, 0, 63},  {65, 95, 0, 62},
                      {66, 94, 1, 61},  {127, 64, 31, 0}, {128, 0, 63, 0},  {191, 0, 0, 63},
                      {192, 16, 0, 63}, {255, 16, 0, 0}};
  for (const Row& w : rows) {
    EXPECT_EQ(p[w.k].r, w.r) << w.k;
    EXPECT_EQ(p[w.k].g, w.g) << w.k;
    EXPECT_EQ(p[w.k].b, w.b) << w.k;
  }
}

TEST_F(SaverTest, ARotationMovesEveryColourOneUp) {
  PALETTE p, before;
  sc_fill_bands(p);
  memcpy(before, p, sizeof p);
  sc_rotate(p);
  // entry 0's black goes to 1, entry 255's (16, 0, 0) to 0
  EXPECT_EQ(p[1].r, 0);
  EXPECT_EQ(p[1].b, 0);
  EXPECT_EQ(p[0].r, 16);
  EXPECT_EQ(p[0].g, 0);
  EXPECT_EQ(p[0].b, 0);
  for (int k = 0; k < 256; k++) {
    const RGB& w = before[(k + 255) % 256];
    ASSERT_TRUE(p[k].r == w.r && p[k].g == w.g && p[k].b == w.b) << k;
  }
  EXPECT_EQ(drawn, 0u) << "no draws outside flicker mode";
  // 256 steps bring every colour back
  for (int i = 1; i < 256; i++) sc_rotate(p);
  EXPECT_EQ(memcmp(p, before, sizeof p), 0);
}

TEST_F(SaverTest, FlickerPutsARandomColourWhereTheDrawIs49) {
  abs_flickermode = 1;
  PALETTE p, before;
  sc_fill_bands(p);
  memcpy(before, p, sizeof p);
  // k runs 255 down to 1: the third entry visited (253) flickers, red drawn first
  use({0, 10000, 10049, raw(7, 255), raw(8, 255), raw(9, 255)});
  sc_rotate(p);
  EXPECT_EQ(p[253].r, 7);
  EXPECT_EQ(p[253].g, 8);
  EXPECT_EQ(p[253].b, 9);
  EXPECT_EQ(drawn, 255u + 3u);        // one test per entry, three for the colour
  for (int k = 0; k < 256; k++) {
    if (k == 253) continue;
    const RGB& w = before[(k + 255) % 256];
    ASSERT_TRUE(p[k].r == w.r && p[k].g == w.g && p[k].b == w.b) << k;
  }
}

TEST_F(SaverTest, TheRenewalRefillsAndNowAndThenRecolours) {
  struct Case { int flicker; std::vector<int> draws; int o; size_t taken; };
  const Case cases[] = {
      {0, {0, 5}, 5, 2},                 // the second band gets o = 5
      {0, {100000000 + 7, 64 + 9}, 9, 2},
      {0, {29999}, -1, 1},               // stops: the bands only
      {0, {100000000 + 29999}, -1, 1},
      {1, {149}, -1, 1},                 // flicker's test holds first
      {1, {48, 0, 20}, 20, 3},
      {1, {48, 29999}, -1, 2},
  };
  for (const Case& k : cases) {
    abs_flickermode = k.flicker;
    memset(a_palette5, 0x55, sizeof(PALETTE));
    use(k.draws);
    updateapalette();
    EXPECT_EQ(drawn, k.taken);
    PALETTE want;
    sc_fill_bands(want);
    if (k.o >= 0)
      for (int j = 0; j < 64; j++) {
        want[64 + j].r = (unsigned char)(63 - j);
        want[64 + j].g = (unsigned char)(k.o + 1 + j);
        want[64 + j].b = (unsigned char)(63 - j);
      }
    for (int i = 0; i < 256; i++)
      ASSERT_TRUE(a_palette5[i].r == want[i].r && a_palette5[i].g == want[i].g &&
                  a_palette5[i].b == want[i].b)
          << "entry " << i << " flicker " << k.flicker << " o " << k.o;
  }
}

}  // namespace
