// The busy pointer, the fatal alert and the screen dump on the graphics screen.
// Needs a display; without one the cases are skipped.
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "modeller/alerts.h"
#include "modeller/setup.h"
#include "platform/modes.h"

#include <allegro.h>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

struct AlertsTest : DosDriveTest {
  bool shown = false;
  void SetUp() override {
    DosDriveTest::SetUp();
    lang_clear();
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    SUPERLUCKgraph();
    shown = modes_screen_on();
    if (!shown) GTEST_SKIP() << "no graphics screen";
    show_mouse(nullptr);
  }
  void TearDown() override {
    if (shown) SUPERLUCKtxt();
    DosDriveTest::TearDown();
  }
};

std::set<int> counter_values(int ms) {
  std::set<int> seen;
  for (int t = 0; t < ms; t += 20) {
    seen.insert(wait_counter.load());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return seen;
}

TEST_F(AlertsTest, BusyPointerCountsAndGivesThePointerBack) {
  if (!balletfeet_pointer) balletfeet_pointer = create_pointer(balletfeet_pointer_data, 10, 16, 0);
  set_mouse_sprite(balletfeet_pointer);
  waiting_call();
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(ok_timer, 1);
  EXPECT_NE(mouse_sprite, balletfeet_pointer);  // the library's own arrow
  EXPECT_GE(counter_values(1000).size(), 2u);   // 8 steps a second
  waiting_done();
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(ok_timer, 0);
  EXPECT_EQ(mouse_sprite, balletfeet_pointer);
  EXPECT_EQ(counter_values(400).size(), 1u);  // the callback is gone
}

// Two dumps in a row: the file holds the later picture, the whole screen, and the
// palette with each value cut to its low 6 bits.
TEST_F(AlertsTest, DumpHoldsTheWholeScreenAndItsPalette) {
  RGB odd = {70, 20, 127, 0};
  set_color(7, &odd);
  const std::string file = c + "/Marlo/MarloVan/dump.pcx";
  ASSERT_TRUE(change_dos_folder("\\Marlo\\MarloVan"));
  for (int round = 0; round < 2; round++) {
    clear_to_color(screen, 0);
    rectfill(screen, 100, 200, 139, 219, round == 0 ? 7 : 9);
    putpixel(screen, SCREEN_W - 1, SCREEN_H - 1, 12);
    EXPECT_EQ(dump_screen(), 0);
  }
  PALETTE pal;
  BITMAP* b = load_pcx(file.c_str(), pal);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->w, SCREEN_W);
  EXPECT_EQ(b->h, SCREEN_H);
  EXPECT_EQ(getpixel(b, 100, 200), 9);
  EXPECT_EQ(getpixel(b, 139, 219), 9);
  EXPECT_EQ(getpixel(b, 140, 219), 0);
  EXPECT_EQ(getpixel(b, SCREEN_W - 1, SCREEN_H - 1), 12);
  EXPECT_EQ(pal[7].r, 70 & 63);
  EXPECT_EQ(pal[7].g, 20);
  EXPECT_EQ(pal[7].b, 127 & 63);
  destroy_bitmap(b);
}

// From a timer, once the alert is open: the pointer onto its button (which takes the
// focus), then far from it, then Enter, again and again.
volatile int alerts_step = 0;
void alerts_press_enter() {
  DIALOG* d = active_dialog;
  if (!d) return;
  DIALOG* button = nullptr;
  for (DIALOG* o = d; o->proc; o++)
    if ((o->flags & D_EXIT) && !(o->flags & D_HIDDEN)) button = o;
  if (!button) return;
  const int step = alerts_step;
  alerts_step = step + 1;
  if (step == 0) position_mouse(button->x + button->w / 2, button->y + button->h / 2);
  else if (step == 1) position_mouse(2, 2);
  else simulate_keypress((KEY_ENTER << 8) | 13);
}
END_OF_FUNCTION(alerts_press_enter)

// Runs one fatal alert in a child, the pointer moved away from its button and Enter
// pressed from a timer; what the child printed. The child runs the test again with
// drives of its own: it is told where to write and removes its drives before it ends.
std::string fatal_alert_printed(const std::string& c, const std::string& d, bool memory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string out = c + "/alert.out";
  setenv("KORVA_ALERT_OUT", out.c_str(), 0);  // the child keeps the parent's
  EXPECT_EXIT(
      {
        if (!freopen(getenv("KORVA_ALERT_OUT"), "w", stdout)) exit(3);
        std::error_code ec;
        std::filesystem::remove_all(c, ec);
        std::filesystem::remove_all(d, ec);
        alarm(10);  // an alert that Enter cannot end fails the test
        show_mouse(screen);
        waiting_call();
        install_int(alerts_press_enter, 150);
        if (memory) reqfree2();
        reqfree("??? vertex space", "more to say");
      },
      ::testing::ExitedWithCode(1), "");
  unsetenv("KORVA_ALERT_OUT");
  return DosDriveTest::read_file(out);
}

// The alert waits for its button, which Enter presses wherever the pointer is; then
// the library is shut down, the message and the text are printed and the program
// ends with exit code 1.
TEST_F(AlertsTest, FatalAlertEndsOnEnterPrintsAndEndsWithOne) {
  EXPECT_EQ(fatal_alert_printed(c, d, false), "\n??? vertex space\nmore to say\n");
}

// The memory alert likewise, and prints nothing.
TEST_F(AlertsTest, FatalMemoryAlertEndsOnEnterAndEndsWithOne) {
  EXPECT_EQ(fatal_alert_printed(c, d, true), "");
}

}  // namespace
