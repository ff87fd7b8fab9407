// The pictures saved from the graphics screen (screenbmp, xyscreenbmp, the modeller's
// "dump.pcx") on a full disk, a file size limit: the old picture keeps its bytes and no
// temporary file stays; without the limit the same save replaces it with a picture
// the library reads back. Needs a display; without one the cases are skipped.
#include "tests/fsize_limit.h"
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "modeller/alerts.h"
#include "platform/modes.h"

#include <allegro.h>
#include <functional>

namespace {

struct ScreenSaves : DosDriveTest {
  bool shown = false;
  std::string dir;
  void SetUp() override {
    DosDriveTest::SetUp();
    lang_clear();
    dir = c + "/Marlo/MarloVan";
    ASSERT_TRUE(change_dos_folder("\\Marlo\\MarloVan"));
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    SUPERLUCKgraph();
    shown = modes_screen_on();
    if (!shown) GTEST_SKIP() << "no graphics screen";
  }
  void TearDown() override {
    if (shown) SUPERLUCKtxt();
    lang_clear();
    DosDriveTest::TearDown();
  }
};

TEST_F(ScreenSaves, FullDiskKeepsTheOldPicture) {
  const struct {
    const char* why;
    const char* target;
    std::function<void()> save;
    int w, h;
  } cases[] = {
      {"screenbmp", "SHOT.BMP",
       [] {
         put({"SHOT"});
         SUPERLUCKscreenbmp();
       },
       SCREEN_W, SCREEN_H},
      {"xyscreenbmp", "PART.BMP",
       [] {
         put({"PART", "1", "1", "201", "101"});
         SUPERLUCKxyscreenbmp();
       },
       200, 100},
      {"dump", "dump.pcx", [] { dump_screen(); }, SCREEN_W, SCREEN_H},
  };
  clear_to_color(screen, 3);
  rectfill(screen, 10, 10, 60, 40, 9);
  for (const auto& k : cases) {
    const std::string target = dir + "/" + k.target;
    write_file(target, "old picture");
    const std::vector<std::string> names = folder_names(dir);
    {
      FileSizeLimit full(4096);
      k.save();
    }
    EXPECT_EQ(read_file(target), "old picture") << k.why;
    EXPECT_EQ(folder_names(dir), names) << k.why << ": a temporary file stayed";
    k.save();
    EXPECT_EQ(folder_names(dir), names) << k.why;
    PALETTE pal;
    BITMAP* b = load_bitmap(target.c_str(), pal);
    ASSERT_NE(b, nullptr) << k.why;
    EXPECT_EQ(b->w, k.w) << k.why;
    EXPECT_EQ(b->h, k.h) << k.why;
    EXPECT_EQ(getpixel(b, 10, 10), 9) << k.why;
    EXPECT_EQ(getpixel(b, 61, 41), 3) << k.why;
    destroy_bitmap(b);
  }
}

}  // namespace
