// Palette words on the stored records (no graphics screen: the current palette
// is still read and set), the colour searches and the BMP palette reader.
#include "tests/unit/fixture.h"
#include "platform/palettes.h"
#include "dos/path.h"
#include <cstdlib>

namespace {

// Starts and ends each test with cleared language state and insists on text mode. Only the stacks
// are cleared by the fixture itself; the palette records are globals that outlive a test, so a
// test has to store the palette it reads.
struct PaletteTest : ::testing::Test {
  void SetUp() override {
    lang_clear();
    ASSERT_EQ(landscape_on, 0);
  }
  void TearDown() override { lang_clear(); }
};

// Needs room for 256 entries. Values are cut to a byte but not to six bits, so 250 stays 250.
void fill(RGB* p, int r, int g, int b) {
  for (int i = 0; i < 256; i++) {
    p[i].r = (unsigned char)r;
    p[i].g = (unsigned char)g;
    p[i].b = (unsigned char)b;
    p[i].filler = 0;
  }
}

// Leaves filler as it was. Palettes built by this helper alone have no defined filler, so compare
// them channel by channel rather than with memcmp.
void set_entry(RGB* p, int i, int r, int g, int b) {
  p[i].r = (unsigned char)r;
  p[i].g = (unsigned char)g;
  p[i].b = (unsigned char)b;
}

// The expected levels are the low six bits times 255/63, rounded down: 250 & 63 is 58, and 58 *
// 255 / 63 gives 234.
TEST_F(PaletteTest, LevelsComeFromTheLowSixBits) {
  const int cases[][2] = {{0, 0},    {12, 48}, {13, 52},   {42, 170}, {43, 174},
                          {63, 255}, {64, 0},  {250, 234}, {255, 255}};
  for (const auto& c : cases) EXPECT_EQ(pal_level(c[0]), c[1]) << c[0];
}

// The current palette has to keep full bytes; only the pal_mask6 copy is reduced. Entry 200 shows
// both cases: red 200 becomes 8, while green 55 is already below 64 and stays.
TEST_F(PaletteTest, StoredBytesReadBackUnchanged) {
  PALETTE p, q;
  for (int i = 0; i < 256; i++) set_entry(p, i, i, 255 - i, (i * 7) & 255);
  pal_set(p);
  pal_get(q);
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(q[i].r, p[i].r);
    EXPECT_EQ(q[i].g, p[i].g);
    EXPECT_EQ(q[i].b, p[i].b);
  }
  RGB m[256];
  pal_mask6(p, m);
  EXPECT_EQ(m[200].r, 200 & 63);
  EXPECT_EQ(m[200].g, 55);
}

// Each transformation of one entry (r, g, b) = (10, 20, 250).
TEST_F(PaletteTest, TransformationsOfAnEntry) {
  struct Case {
    const char* word;
    void (*fn)();
    int r, g, b;
  } cases[] = {
      {"intobnwpal", SUPERLUCKintobnwpal, 250, 250, 250}, {"intogpal", SUPERLUCKintogpal, 0, 250, 0},
      {"intobpal", SUPERLUCKintobpal, 0, 0, 14},          {"intorpal", SUPERLUCKintorpal, 250, 0, 0},
      {"intoypal", SUPERLUCKintoypal, 250, 250, 0},       {"reversepal", SUPERLUCKreversepal, 245, 235, 5},
      {"palrenew1", SUPERLUCKpalrenew1, 250, 250, 10},    {"palrenew2", SUPERLUCKpalrenew2, 5, 5, 10},
      {"palrenew3", SUPERLUCKpalrenew3, 20, 20, 5},
  };
  // The palette is refilled for each word because the words transform the current one in place.
  // Each result must show up both through pal_get and in the_palette.
  for (const auto& c : cases) {
    PALETTE p;
    fill(p, 10, 20, 250);
    pal_set(p);
    c.fn();
    PALETTE q;
    pal_get(q);
    EXPECT_EQ(q[77].r, c.r) << c.word;
    EXPECT_EQ(q[77].g, c.g) << c.word;
    EXPECT_EQ(q[77].b, c.b) << c.word;
    EXPECT_EQ(the_palette[77].b, c.b) << c.word;
  }
}

// The expected blues agree with 108 percent of the brightest channel, rounded down and kept as a
// byte: 25 gives 27, 30 gives 32, and the 250 of the table above gives 270, stored as 14. The
// second pal_set restores the original entries before palrenew1 runs.
TEST_F(PaletteTest, IntobpalOfSmallBlueAndPalrenew1OfTheExample) {
  PALETTE p;
  fill(p, 10, 20, 30);
  set_entry(p, 1, 0, 0, 25);
  pal_set(p);
  SUPERLUCKintobpal();
  PALETTE q;
  pal_get(q);
  EXPECT_EQ(q[1].b, 27);
  EXPECT_EQ(q[0].b, 32);
  pal_set(p);
  SUPERLUCKpalrenew1();
  pal_get(q);
  EXPECT_EQ(q[5].r, 30);
  EXPECT_EQ(q[5].g, 30);
  EXPECT_EQ(q[5].b, 10);
}

// Each byte v becomes 255 - v, which undoes itself when repeated. Masking to six bits on the way
// would lose the high bits, and the entries cover every byte value in red to catch that.
TEST_F(PaletteTest, ReversepalTwiceRestoresEveryByte) {
  PALETTE p, q;
  for (int i = 0; i < 256; i++) set_entry(p, i, i, (i * 3) & 255, (i * 11) & 255);
  pal_set(p);
  SUPERLUCKreversepal();
  pal_get(q);
  EXPECT_EQ(q[3].r, 252);
  SUPERLUCKreversepal();
  pal_get(q);
  for (int i = 0; i < 256; i++) {
    ASSERT_EQ(q[i].r, p[i].r) << i;
    ASSERT_EQ(q[i].g, p[i].g) << i;
    ASSERT_EQ(q[i].b, p[i].b) << i;
  }
}

// The expected blue is ten times the index up to 25; ten times 26 would be 260 and no longer fit a
// byte, and there the blue is the index itself.
TEST_F(PaletteTest, Setpal2RampKeepsBytesAboveSixtyThree) {
  PALETTE p;
  pal_fill_setpal2(p);
  EXPECT_EQ(p[25].b, 250);
  EXPECT_EQ(p[26].b, 26);
  EXPECT_EQ(p[255].b, 255);
  EXPECT_EQ(p[3].b, 30);
  EXPECT_EQ(p[25].b & 63, 58);
  EXPECT_EQ(p[25].r, 0);
}

// The second argument is the bottom of the range, and the ramp follows the distance from it: 95
// over 64 and 127 over 96 are both 31 steps and both give 14.
TEST_F(PaletteTest, ShadingRangesAndTheirBlueRamp) {
  EXPECT_EQ(RedScaleBottom, 64);
  EXPECT_EQ(RedScaleTop, 95);
  EXPECT_EQ(GreenScaleBottom, 96);
  EXPECT_EQ(GreenScaleTop, 127);
  EXPECT_EQ(RegalScaleBottom, 128);
  EXPECT_EQ(RegalScaleTop, 255);
  EXPECT_EQ(pal_range_blue(64, 64), 3);
  EXPECT_EQ(pal_range_blue(95, 64), 14);
  EXPECT_EQ(pal_range_blue(127, 96), 14);
  EXPECT_EQ(pal_range_blue(255, 128), 46);
}

// finddeep and findlucid: index found for a palette built by the lambda.
TEST_F(PaletteTest, ColourSearches) {
  struct Case {
    const char* what;
    void (*build)(RGB*);
    int deep, lucid;
  } cases[] = {
      // entry 0 dark: finddeep stops at once; entry 255 light: findlucid stops at once
      {"setpal3 palette",
       [](RGB* p) {
         fill(p, 3, 2, 7);
         // Each index is measured from the bottom of its own range: 100 counts from 96, 200 from
         // 128.
         for (int k = 64; k < 256; k++)
           set_entry(p, k, 0, 2, pal_range_blue(k, k < 96 ? 64 : k < 128 ? 96 : 128));
       },
       0, 255},
      // all mid grey: nothing dark or light, searched to the end, margins never passed
      {"flat grey", [](RGB* p) { fill(p, 32, 32, 32); }, 0, 255},
      // darker entry before the dark one wins by the margin
      {"darker first",
       [](RGB* p) {
         fill(p, 40, 40, 40);
         set_entry(p, 5, 20, 20, 20);
         set_entry(p, 9, 5, 5, 5);
       },
       9, 255},
      // a near step of less than the margin does not replace the best
      {"within margin",
       [](RGB* p) {
         fill(p, 40, 40, 40);
         set_entry(p, 0, 14, 14, 14);
         set_entry(p, 1, 12, 12, 12);
       },
       0, 255},
      // a light entry 3 makes its neighbour 4 the best dark one (green and blue 80
      // against 0), and nothing is dark enough to stop
      {"light low entry",
       [](RGB* p) {
         fill(p, 20, 20, 20);
         set_entry(p, 3, 63, 0, 0);
       },
       4, 3},
      // bytes above 63 count by their low six bits
      {"high bytes",
       [](RGB* p) {
         fill(p, 64, 64, 64);
         set_entry(p, 200, 127, 127, 127);
       },
       0, 200},
  };
  // The dark index is pushed first, so it lies below the light one. The stack is cleared after
  // each case, as the next comparison expects exactly two texts.
  for (const auto& c : cases) {
    PALETTE p;
    c.build(p);
    pal_set(p);
    EXPECT_EQ(pal_finddeep(), c.deep) << c.what;
    EXPECT_EQ(pal_findlucid(), c.lucid) << c.what;
    SUPERLUCKfinddeep();
    SUPERLUCKfindlucid();
    EXPECT_EQ(texts(), (Texts{std::to_string(c.deep), std::to_string(c.lucid)})) << c.what;
    lang_clear();
  }
}

// One channel that is more than 20 levels higher is enough, so two colours can each be lighter
// than the other, as a and b are. The test is therefore no ordering and cannot serve as a sort
// comparison.
TEST_F(PaletteTest, LighterTestTakesRedThenGreenThenBlue) {
  RGB a = {30, 0, 0, 0}, b = {0, 40, 40, 0};
  EXPECT_TRUE(pal_is_lighter(a, b));  // red by 120
  EXPECT_TRUE(pal_is_lighter(b, a));  // green by 160
  RGB c = {5, 5, 5, 0}, d = {0, 0, 0, 0};
  EXPECT_FALSE(pal_is_lighter(c, d));  // 20 is not more than 20
  RGB e = {6, 0, 0, 0};
  EXPECT_TRUE(pal_is_lighter(e, d));  // 24
}

TEST_F(PaletteTest, ReadpalAndWritepalStackOrders) {
  memset(a_palette8, 0, sizeof(PALETTE));
  // red green blue index
  for (int v : {300, 20, 250, 7}) push_var(v);
  // Takes four values with the index on top and writes to a_palette8. Red 300 is stored as its low
  // byte, 44.
  SUPERLUCKwritepal();
  EXPECT_EQ(varstkptr, 0);
  EXPECT_EQ(a_palette8[7].r, 300 & 255);
  EXPECT_EQ(a_palette8[7].g, 20);
  EXPECT_EQ(a_palette8[7].b, 250);
  push_var(99);
  push_var(7);
  SUPERLUCKreadpal();
  // The index is replaced by three channels, so two values become four; varstk counts from 1, and
  // the 99 at the bottom must survive.
  ASSERT_EQ(varstkptr, 4);
  EXPECT_EQ(varstk[1], 99);
  EXPECT_EQ(varstk[2], 44);
  EXPECT_EQ(varstk[3], 20);
  EXPECT_EQ(varstk[4], 250);  // blue on top
  // read then write back leaves the record as it was
  PALETTE before;
  memcpy(before, a_palette8, sizeof before);
  // Red, green and blue still lie in the order writepal takes them, so pushing the index again
  // completes its operands.
  push_var(7);
  SUPERLUCKwritepal();
  EXPECT_EQ(memcmp(before, a_palette8, sizeof before), 0);
  EXPECT_EQ(varstkptr, 1);
}

// Three values are one short for writepal. It must check the count before it takes or stores
// anything.
TEST_F(PaletteTest, TooFewValuesLeaveTheVarStack) {
  SUPERLUCKreadpal();
  EXPECT_EQ(varstkptr, 0);
  for (int v : {1, 2, 3}) push_var(v);
  PALETTE before;
  memcpy(before, a_palette8, sizeof before);
  SUPERLUCKwritepal();
  EXPECT_EQ(varstkptr, 3);
  EXPECT_EQ(memcmp(before, a_palette8, sizeof before), 0);
}

// 265 selects entry 9 and -1 selects entry 255, so no index reaches beyond the 256 entries.
TEST_F(PaletteTest, IndicesOutsideTheRangeUseTheirLowByte) {
  for (int v : {1, 2, 3, 256 + 9}) push_var(v);
  SUPERLUCKwritepal();
  EXPECT_EQ(a_palette8[9].b, 3);
  push_var(-1);
  SUPERLUCKreadpal();
  EXPECT_EQ(varstk[3], a_palette8[255].b);
}

// a_palette8 is a separate copy: the changed red reaches the current palette only with putpal.
TEST_F(PaletteTest, GetpalAndPutpalGoThroughTheCurrentPalette) {
  PALETTE p;
  fill(p, 1, 2, 200);
  pal_set(p);
  SUPERLUCKgetpal();
  EXPECT_EQ(a_palette8[9].b, 200);
  a_palette8[9].r = 77;
  SUPERLUCKputpal();
  PALETTE q;
  pal_get(q);
  EXPECT_EQ(q[9].r, 77);
}

// ---- BMP palettes ------------------------------------------------------------------------------
struct BmpPaletteTest : PaletteTest {
  std::string dir;
  void SetUp() override {
    PaletteTest::SetUp();
    // A writable array, because mkdtemp replaces the X characters in place.
    char t[] = "/tmp/korva_palXXXXXX";
    dir = mkdtemp(t);
    setenv("KORVA871_C", dir.c_str(), 1);
    path_init();
  }
  void TearDown() override {
    std::string cmd = "rm -rf " + dir;
    (void)!system(cmd.c_str());
    PaletteTest::TearDown();
  }
  // An 8-bit BMP of 2x1 pixels with n colours, entry i = (4i+3, 2i, 255-i) as R, G, B.
  void write_bmp(const std::string& name, int bits, int n) {
    // 14 bytes of file header, 40 of info header, four per colour and one pixel row padded to four
    // bytes: 1082 bytes for 256 colours. The colour count field stays 0, which in a BMP means the
    // full table, so n has to be 1 << bits.
    std::vector<unsigned char> b(54 + 4 * n + 4, 0);
    auto u32 = [&](int o, uint32_t v) {
      for (int k = 0; k < 4; k++) b[o + k] = (v >> (8 * k)) & 255;
    };
    b[0] = 'B';
    b[1] = 'M';
    u32(2, (uint32_t)b.size());
    u32(10, 54 + 4 * n);
    u32(14, 40);
    u32(18, 2);
    u32(22, 1);
    b[26] = 1;
    b[28] = (unsigned char)bits;
    for (int i = 0; i < n; i++) {
      // BMP tables store blue, green, red and a reserved byte. The casts wrap: red is 255 at entry
      // 63 and 3 again at entry 64.
      b[54 + 4 * i] = (unsigned char)(255 - i);
      b[54 + 4 * i + 1] = (unsigned char)(2 * i);
      b[54 + 4 * i + 2] = (unsigned char)(4 * i + 3);
    }
    FILE* f = fopen((dir + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
  }
};

// File bytes are divided by four, so 245 becomes 61. The file is written as P.BMP and requested as
// p.bmp, so the lookup must bridge the difference in case.
TEST_F(BmpPaletteTest, ColourTableScaledToSixBits) {
  write_bmp("P.BMP", 8, 256);
  PALETTE p;
  fill(p, 9, 9, 9);
  ASSERT_TRUE(pal_read_bmp_palette("C:\\p.bmp", p));
  EXPECT_EQ(p[0].r, 0);
  EXPECT_EQ(p[0].b, 63);
  EXPECT_EQ(p[10].r, 43 / 4);
  EXPECT_EQ(p[10].g, 5);
  EXPECT_EQ(p[10].b, 245 / 4);
  EXPECT_EQ(p[255].r, (4 * 255 + 3) % 256 / 4);
}

// The 9s put in beforehand show that entries past the 16 in the file are set to 0, not merely left
// alone.
TEST_F(BmpPaletteTest, ShortTableLeavesTheRestBlack) {
  write_bmp("S.BMP", 4, 16);
  PALETTE p;
  fill(p, 9, 9, 9);
  ASSERT_TRUE(pal_read_bmp_palette("C:\\S.BMP", p));
  EXPECT_EQ(p[15].r, 63 / 4);
  EXPECT_EQ(p[16].r, 0);
  EXPECT_EQ(p[200].b, 0);
}

// No file, a wrong signature, and a right signature with nothing behind it. The palette must stay
// untouched until the file has proved readable, hence the 9 after all three.
TEST_F(BmpPaletteTest, MissingOrBrokenFilesSetNothing) {
  FILE* f = fopen((dir + "/BAD.BMP").c_str(), "wb");
  fputs("not a picture", f);
  fclose(f);
  f = fopen((dir + "/CUT.BMP").c_str(), "wb");
  fputs("BM", f);
  fclose(f);
  PALETTE p;
  fill(p, 9, 9, 9);
  EXPECT_FALSE(pal_read_bmp_palette("C:\\NONE.BMP", p));
  EXPECT_FALSE(pal_read_bmp_palette("C:\\BAD.BMP", p));
  EXPECT_FALSE(pal_read_bmp_palette("C:\\CUT.BMP", p));
  EXPECT_EQ(p[0].r, 9);
}

// The word adds the .BMP extension itself and fills both a_palette7 and the current palette. Green
// of entries 1 and 2 is 2 and 4 in the file, giving 0 and 1.
TEST_F(BmpPaletteTest, LoadpalTakesItsTextAlsoWhenTheFileIsMissing) {
  write_bmp("PIC.BMP", 8, 256);
  put({"keep", "C:\\NOPE"});
  SUPERLUCKloadpal();
  EXPECT_EQ(texts(), Texts{"keep"});
  put({"C:\\pic"});
  SUPERLUCKloadpal();
  EXPECT_EQ(texts(), Texts{"keep"});
  EXPECT_EQ(a_palette7[1].r, 7 / 4);
  PALETTE q;
  pal_get(q);
  EXPECT_EQ(q[1].g, 0);
  EXPECT_EQ(q[2].g, 1);
  lang_clear();
  SUPERLUCKloadpal();  // empty stack: nothing
  EXPECT_EQ(morenow, 0);
}

}  // namespace
