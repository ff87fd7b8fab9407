// The screensaver chain's draws, its palette bands, the rotation and the renewal,
// on a scripted random source.
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "platform/screensaver.h"
#include "platform/palettes.h"
#include "dos/console.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The numbers the saver draws, handed out in order; past the end, 0.
std::vector<int> script;
size_t drawn = 0;
std::vector<int> flag_at_draw;  // the activation flag when each number was drawn
int scripted() {
  int v = drawn < script.size() ? script[drawn] : 0;
  drawn++;
  flag_at_draw.push_back(screensaver_enabled_now);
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
  struct Case {
    std::vector<int> draws;
    int choice;
  };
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
  struct Row {
    int k, r, g, b;
  };
  const Row rows[] = {{0, 0, 0, 0},     {63, 63, 0, 63}, {64, 95, 0, 63}, {65, 95, 0, 62},  {66, 94, 1, 61},
                      {127, 64, 31, 0}, {128, 0, 63, 0}, {191, 0, 0, 63}, {192, 16, 0, 63}, {255, 16, 0, 0}};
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
  EXPECT_EQ(drawn, 255u + 3u);  // one test per entry, three for the colour
  for (int k = 0; k < 256; k++) {
    if (k == 253) continue;
    const RGB& w = before[(k + 255) % 256];
    ASSERT_TRUE(p[k].r == w.r && p[k].g == w.g && p[k].b == w.b) << k;
  }
}

TEST_F(SaverTest, TheRenewalRefillsAndNowAndThenRecolours) {
  struct Case {
    int flicker;
    std::vector<int> draws;
    int o;
    size_t taken;
  };
  const Case cases[] = {
      {0, {0, 5}, 5, 2},  // the second band gets o = 5
      {0, {100000000 + 7, 64 + 9}, 9, 2},
      {0, {29999}, -1, 1},  // stops: the bands only
      {0, {100000000 + 29999}, -1, 1},
      {1, {149}, -1, 1},  // flicker's test holds first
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

// The word sc around a saver batch file (the choice named by KORVA871_SAVER): the flag
// is 0 while it runs and comes back; only an active chain clears in the language's
// colours and, when its last draw modulo 8 is 1, prints the notice.
struct SaverWordTest : DosDriveTest {
  int keys[2] = {-1, -1}, saved_stdin = -1;
  void SetUp() override {
    DosDriveTest::SetUp();
    // standard input: a pipe that stays open and empty, so that no key is waiting
    ASSERT_EQ(pipe(keys), 0);
    saved_stdin = dup(0);
    dup2(keys[0], 0);
    lang_clear();
    con_init();
    write_file(c + "/Marlo/MarloVan/saver1.bat", "@echo off\r\n");
    setenv("KORVA871_SAVER", "1", 1);
    sc_random = scripted;
  }
  void TearDown() override {
    unsetenv("KORVA871_SAVER");
    dup2(saved_stdin, 0);
    close(saved_stdin);
    close(keys[0]);
    close(keys[1]);
    sc_random = rand;
    screensaver_enabled_now = 0;
    lang_clear();
    DosDriveTest::TearDown();
  }
};

TEST_F(SaverWordTest, TheFlagComesBackAndOnlyAnActiveChainTellsAboutItself) {
  if (con_output_is_terminal()) GTEST_SKIP() << "standard output is a terminal";
  struct Case {
    int flag;
    int last;
    bool notice;
  };
  const Case cases[] = {{-1, 1, true},  {-1, 9, true}, {-1, 0, false},
                        {-1, 7, false}, {0, 1, false}, {5, 17, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << k.flag << " last draw " << k.last);
    screensaver_enabled_now = k.flag;
    script = {0, k.last};  // the pause (1 ms), then the notice's draw
    drawn = 0;
    flag_at_draw.clear();
    std::string shown = capture([] { SUPERLUCKsc(); });
    EXPECT_EQ(screensaver_enabled_now, k.flag);
    EXPECT_EQ(sc_smooth_duration, 1);
    ASSERT_FALSE(flag_at_draw.empty());
    EXPECT_EQ(flag_at_draw[0], 0) << "the flag while the saver runs";
    if (k.flag) {
      ASSERT_EQ(flag_at_draw.size(), 2u);
      EXPECT_EQ(flag_at_draw[1], k.flag);
    } else {
      EXPECT_EQ(flag_at_draw.size(), 1u);
    }
    size_t clears = 0;
    for (char ch : shown) clears += ch == '\f';
    EXPECT_EQ(clears, k.flag ? 5u : 4u) << "txt, txt_force's three, and the active chain's own";
    bool told = shown.find("Type latentsc to switch the automatic screensaver off,") != std::string::npos;
    EXPECT_EQ(told, k.notice);
  }
}

}  // namespace
