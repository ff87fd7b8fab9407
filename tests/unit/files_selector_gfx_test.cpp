// The save variant of the file selector on the graphics screen, driven by keys put
// into the library's key buffer before each call: the overwrite question for an
// existing file (Yes, No that opens the selector again, BACK), a new name, a cancel.
// Needs a display; without one the cases are skipped.
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "platform/folders.h"
#include "platform/modes.h"

#include <allegro.h>
#include <cstring>
#include <vector>

namespace {

struct SaveDialogTest : DosDriveTest {
  bool shown = false;
  void SetUp() override {
    DosDriveTest::SetUp();
    lang_clear();
    write_file(c + "/DATA/A.TRI", "a\r\n");
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    SUPERLUCKgraph();
    shown = modes_screen_on();
    if (!shown) GTEST_SKIP() << "no graphics screen";
  }
  void TearDown() override {
    if (shown) SUPERLUCKtxt();
    DosDriveTest::TearDown();
  }
};

// Keys as the selector and the alert read them.
int sd_key(const std::string& k) {
  if (k == "Enter") return (KEY_ENTER << 8) | 13;
  if (k == "Esc") return (KEY_ESC << 8) | 27;
  return k[0];
}

// The dialogs empty the key buffer when they open, so the keys are fed one at a
// time from a timer, each once the buffer has stayed empty for 200 ms. When all
// are used and nothing has ended the dialog 3 s later, Esc is fed until it ends,
// and the case counts as one that waited for more keys.
std::vector<int> sd_queue;
volatile size_t sd_next = 0;
volatile int sd_idle = 0;
volatile bool sd_overrun = false;

void sd_feed() {
  if (keypressed()) {
    sd_idle = 0;
    return;
  }
  sd_idle = sd_idle + 1;
  if (sd_next < sd_queue.size() && sd_idle >= 4) {
    simulate_keypress(sd_queue[sd_next]);
    sd_next = sd_next + 1;
    sd_idle = 0;
  } else if (sd_next >= sd_queue.size() && sd_idle >= 60) {
    sd_overrun = true;
    simulate_keypress((KEY_ESC << 8) | 27);
    sd_idle = 40;
  }
}
END_OF_FUNCTION(sd_feed)

TEST_F(SaveDialogTest, OverwriteQuestion) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<std::string> keys;
    int want;
    const char* path;     // the buffer after a confirmed choice
  };
  const Case cases[] = {
      {"yes overwrites", "C:/DATA/A.TRI", {"Enter", "y"}, 1, "C:/DATA/A.TRI"},
      {"no opens the selector again", "C:/DATA/A.TRI", {"Enter", "n", "Enter", "y"}, 1, "C:/DATA/A.TRI"},
      {"back ends it", "C:/DATA/A.TRI", {"Enter", "Esc"}, 0, nullptr},
      {"no then back", "C:/DATA/A.TRI", {"Enter", "n", "Enter", "Esc"}, 0, nullptr},
      {"a new name asks nothing", "C:/DATA/", {"N", "E", "W", ".", "T", "R", "I", "Enter"}, 1,
       "C:/DATA/NEW.TRI"},
      {"cancel", "C:/DATA/A.TRI", {"Esc"}, 0, nullptr},
  };
  LOCK_FUNCTION(sd_feed);
  for (const Case& k : cases) {
    char path[512];
    strcpy(path, k.start);
    sd_queue.clear();
    for (const std::string& key : k.keys) sd_queue.push_back(sd_key(key));
    sd_next = 0;
    sd_idle = 0;
    sd_overrun = false;
    clear_keybuf();
    install_int(sd_feed, 50);
    int got = do_savefiledialog(path);
    remove_int(sd_feed);
    EXPECT_EQ(got, k.want) << k.name;
    if (k.path) {
      EXPECT_STREQ(path, k.path) << k.name;
    }
    EXPECT_EQ(sd_next, k.keys.size()) << k.name << ": ended before all its keys";
    EXPECT_FALSE(sd_overrun) << k.name << ": waited for more keys";
  }
}

}  // namespace
