// The texture that @ 76 hands to the 3D view: whatever the picture's size, an 8-bit
// copy with power-of-two sides of at least 32, the picture repeated across it, since
// the library's textured fillers wrap the texture coordinates by masking.
#include <cerrno>
#include <string>

#include "modeller/at.h"
#include "modeller/view3d.h"
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"

namespace {

struct TextureLoad : DosDriveTest {
  void SetUp() override {
    DosDriveTest::SetUp();
    if (!system_driver) { ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0); }
    set_color_depth(8);
    saved_type = riorunthis;
  }
  void TearDown() override {
    view3d_set_texture(nullptr);
    riorunthis = saved_type;
    lang_clear();
    DosDriveTest::TearDown();
  }
  // An 8-bit picture NAME.BMP at the drive's root whose pixel (x, y) is (3x + 7y) mod 256.
  void picture(const std::string& name, int w, int h) {
    BITMAP* b = create_bitmap_ex(8, w, h);
    ASSERT_NE(b, nullptr);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) putpixel(b, x, y, (3 * x + 7 * y) & 255);
    PALETTE pal;
    for (int i = 0; i < 256; i++) pal[i].r = pal[i].g = pal[i].b = i / 4;
    ASSERT_EQ(save_bitmap((c + "/" + name + ".BMP").c_str(), b, pal), 0);
    destroy_bitmap(b);
  }
  int saved_type = 0;
};

TEST_F(TextureLoad, EveryPictureBecomesAPowerOfTwoCopyOfAtLeast32) {
  struct row {
    int w, h, want_w, want_h;
  } rows[] = {{5, 5, 32, 32},   {3, 3, 32, 32},  {37, 21, 64, 32},  {32, 32, 32, 32},
              {64, 16, 64, 32}, {1, 40, 32, 64}, {100, 33, 128, 64}};
  for (const row& r : rows) {
    const std::string name = "P" + std::to_string(r.w) + "X" + std::to_string(r.h);
    picture(name, r.w, r.h);
    lang_clear();
    put({"C:\\" + name});
    run_line("-1 0 1 76 @");
    EXPECT_EQ(morenow, 0) << name;
    EXPECT_EQ(riorunthis, 7) << name;
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_EQ(texture->w, r.want_w) << name;
    EXPECT_EQ(texture->h, r.want_h) << name;
    EXPECT_EQ(bitmap_color_depth(texture), 8) << name;
    int wrong = 0;
    for (int y = 0; y < texture->h; y++)
      for (int x = 0; x < texture->w; x++)
        if (getpixel(texture, x, y) != ((3 * (x % r.w) + 7 * (y % r.h)) & 255)) wrong++;
    EXPECT_EQ(wrong, 0) << name << ": pixels not the picture repeated";
  }
  // a missing picture after a loaded one leaves no texture
  lang_clear();
  put({"C:\\NOSUCH"});
  run_line("-1 0 1 76 @");
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(riorunthis, 7);
}

TEST_F(TextureLoad, TheRendererTakesOnlyPowerOfTwoTextures) {
  struct row {
    int w, h, depth;
    bool usable;
  } rows[] = {{32, 32, 8, true},  {64, 128, 8, true}, {5, 5, 8, false},
              {16, 16, 8, false}, {48, 32, 8, false}, {32, 32, 16, false}};
  for (const row& r : rows) {
    BITMAP* b = create_bitmap_ex(r.depth, r.w, r.h);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(view3d_texture_usable(b), r.usable) << r.w << "x" << r.h << "x" << r.depth;
    destroy_bitmap(b);
  }
  EXPECT_FALSE(view3d_texture_usable(nullptr));
}

}  // namespace
