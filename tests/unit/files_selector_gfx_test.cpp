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

// The dialogs empty the key buffer when they open, so the steps are fed one at a
// time from a timer, each once one dialog has been open with an empty buffer for
// 200 ms (the time between two dialogs does not count). A step is
// "Enter", "Esc" or a text typed at once. When all are used and nothing has ended
// the dialog 3 s later, Esc is fed until it ends, and the run counts as one that
// waited for more keys.
std::vector<std::vector<int>> sd_queue;
volatile size_t sd_next = 0;
volatile int sd_idle = 0;
volatile bool sd_overrun = false;

DIALOG* volatile sd_dialog = nullptr;

// What the selector shows before each step: the path field, '|', then the list's
// entries, each followed by a blank, the selected one marked with '*'.
std::vector<std::string> sd_seen;
void sd_capture(DIALOG* d) {
  int n = 0;
  while (d[n].proc) n++;
  if (n != 6 || !d[1].dp || strcmp((const char*)d[1].dp, "THE KORVA DISK VIEW") != 0) return;
  std::string seen = (const char*)d[4].dp;
  seen += '|';
  auto getter = (char* (*)(int, int*))d[5].dp;
  int size = 0;
  getter(-1, &size);
  for (int i = 0; i < size; i++) {
    if (i == d[5].d1) seen += '*';
    seen += getter(i, nullptr);
    seen += ' ';
  }
  sd_seen.push_back(seen);
}

void sd_feed() {
  DIALOG* d = active_dialog;
  if (keypressed() || !d || d != sd_dialog) {
    sd_dialog = d;
    sd_idle = 0;
    return;
  }
  sd_idle = sd_idle + 1;
  if (sd_next < sd_queue.size() && sd_idle >= 4) {
    sd_capture(d);
    for (int k : sd_queue[sd_next]) simulate_keypress(k);
    sd_next = sd_next + 1;
    sd_idle = 0;
  } else if (sd_next >= sd_queue.size() && sd_idle >= 60) {
    sd_overrun = true;
    simulate_keypress((KEY_ESC << 8) | 27);
    sd_idle = 40;
  }
}
END_OF_FUNCTION(sd_feed)

struct SdRun {
  int result;
  std::string path;
  bool all_keys_used, waited_for_more;
};

SdRun sd_run(int (*dialog)(char*), const std::string& start, const std::vector<std::string>& steps) {
  static char path[512];
  snprintf(path, sizeof path, "%s", start.c_str());
  sd_queue.clear();
  for (const std::string& st : steps) {
    std::vector<int> keys;
    if (st == "Enter") keys.push_back((KEY_ENTER << 8) | 13);
    else if (st == "Esc") keys.push_back((KEY_ESC << 8) | 27);
    else
      for (char ch : st) keys.push_back((unsigned char)ch);
    sd_queue.push_back(keys);
  }
  sd_seen.clear();
  sd_next = 0;
  sd_idle = 0;
  sd_overrun = false;
  sd_dialog = nullptr;
  LOCK_FUNCTION(sd_feed);
  clear_keybuf();
  install_int(sd_feed, 50);
  int r = dialog(path);
  remove_int(sd_feed);
  return SdRun{r, path, sd_next == sd_queue.size(), sd_overrun};
}

TEST_F(SaveDialogTest, OverwriteQuestion) {
  struct Case {
    const char* name;
    const char* start;
    std::vector<std::string> keys;
    int want;
    const char* path;  // the buffer after a confirmed choice
  };
  const Case cases[] = {
      {"yes overwrites", "C:/DATA/A.TRI", {"Enter", "y"}, 1, "C:/DATA/A.TRI"},
      {"no opens the selector again", "C:/DATA/A.TRI", {"Enter", "n", "Enter", "y"}, 1, "C:/DATA/A.TRI"},
      {"back ends it", "C:/DATA/A.TRI", {"Enter", "Esc"}, 0, nullptr},
      {"no then back", "C:/DATA/A.TRI", {"Enter", "n", "Enter", "Esc"}, 0, nullptr},
      {"a new name asks nothing", "C:/DATA/", {"NEW.TRI", "Enter"}, 1, "C:/DATA/NEW.TRI"},
      {"cancel", "C:/DATA/A.TRI", {"Esc"}, 0, nullptr},
  };
  for (const Case& k : cases) {
    SdRun r = sd_run(do_savefiledialog, k.start, k.keys);
    EXPECT_EQ(r.result, k.want) << k.name;
    if (k.path) { EXPECT_EQ(r.path, k.path) << k.name; }
    EXPECT_TRUE(r.all_keys_used) << k.name << ": ended before all its keys";
    EXPECT_FALSE(r.waited_for_more) << k.name << ": waited for more keys";
  }
}

// The DOS form of a choice keeps within the selector's capacity of 80: the typed
// name is cut where the library cuts a path in a buffer of 80 (at 78 characters),
// whatever the length of the drive's host folder; an over-long
// start path opens the selector all the same, and a cancel leaves the buffer.
TEST_F(SaveDialogTest, CapacityOfTheDosForm) {
  std::string q(75, 'Q');
  SdRun r = sd_run(framefolders, "C:/DATA/", {q.substr(0, 40), q.substr(40), "Enter"});
  EXPECT_NE(r.result, 0);
  EXPECT_EQ(r.path, "C:/DATA/" + std::string(70, 'Q'));
  EXPECT_TRUE(r.all_keys_used && !r.waited_for_more);

  std::string longstart = "C:/DATA/" + std::string(200, 'L') + "/";
  r = sd_run(framefolders, longstart, {"Esc"});
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.path, longstart);
  EXPECT_TRUE(r.all_keys_used && !r.waited_for_more);
}

// The selector shows DOS paths and the drive's entries only: the folders as the
// drive spells them, the entries folders first ("../" but at a root), a link that
// leads out of the drive left out, the start file selected; ".." stops at the root.
TEST_F(SaveDialogTest, ShowsTheDrivesPathsAndEntries) {
  write_file(c + "/DATA/b.txt", "b");
  mkdirs(c + "/DATA/SUB");
  mkdirs(c + "/DATA/aaa");
  std::string out = make_temp();
  ASSERT_EQ(symlink(out.c_str(), (c + "/DATA/out").c_str()), 0);
  ASSERT_EQ(symlink("..", (c + "/DATA/up").c_str()), 0);
  const std::string data = "../ aaa/ SUB/ up/ ";
  struct Case {
    const char* name;
    const char* start;
    std::vector<std::string> keys;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"a file", "c:\\data\\a.tri", {"Esc"}, {"C:/DATA/A.TRI|" + data + "*A.TRI b.txt "}},
      {"a folder without its separator", "C:/data", {"Esc"}, {"C:/DATA/|*" + data + "A.TRI b.txt "}},
      {"up past the root, then into a folder",
       "C:/",
       {"../../", "Enter", "data/", "Enter", "Esc"},
       {"C:/|*DATA/ Marlo/ YourText/ ", "C:/../../|*DATA/ Marlo/ YourText/ ", "C:/|*DATA/ Marlo/ YourText/ ",
        "C:/data/|*DATA/ Marlo/ YourText/ ", "C:/DATA/|*" + data + "A.TRI b.txt "}},
  };
  for (const Case& k : cases) {
    SdRun r = sd_run(framefolders, k.start, k.keys);
    EXPECT_EQ(r.result, 0) << k.name;
    EXPECT_EQ(sd_seen, k.seen) << k.name;
  }
  std::string rm = "rm -rf '" + out + "'";
  if (system(rm.c_str()) != 0) {}
}

}  // namespace
