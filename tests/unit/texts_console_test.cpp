// Console words on the screen model: colours, bold text, cursor glyphs and shapes.
#include "tests/unit/fixture.h"
#include "dos/console.h"
#include "dos/clock.h"

namespace {

void start() {
  static bool started = false;
  if (!started) {
    initvars();
    initialize_hyperc();
    con_init();
    started = true;
  }
  while (morenow > 0) pop_drop();
}

// The attribute of the cell where the next character goes, after printing one.
int attr_of_next_char() {
  int col = con_wherex(), row = con_wherey();
  con_putc('x');
  return con_cell_attr(col, row);
}

TEST(TextsConsole, ColoursAndStandingColours) {
  start();
  SUPERLUCKtxt();  // green on black from the standing colours
  EXPECT_EQ(attr_of_next_char(), 0x02);
  put({"4"});
  SUPERLUCKtextcolor();
  put({"1"});
  SUPERLUCKtextcolorbg();
  EXPECT_EQ(attr_of_next_char(), 0x14);
  SUPERLUCKboldtext();
  EXPECT_EQ(attr_of_next_char(), 0x1C);
  EXPECT_EQ(TEXTCOLOR, 2);  // textcolor leaves the standing colour
  EXPECT_EQ(TEXTBACKGROUND, 0);
  SUPERLUCKtxt();  // back to the standing colours, screen cleared
  EXPECT_EQ(con_cell_char(1, 1), ' ');
  EXPECT_EQ(attr_of_next_char(), 0x02);
  SUPERLUCKlighter();
  EXPECT_EQ(TEXTCOLOR, 11);
  EXPECT_EQ(attr_of_next_char(), 0x0B);
  SUPERLUCKdarker();
  EXPECT_EQ(TEXTCOLOR, 2);
  EXPECT_EQ(attr_of_next_char(), 0x02);
  put({"5"});
  SUPERLUCKtextcolorbg();
  SUPERLUCKl();  // green on black again, solid cursor
  EXPECT_EQ(TEXTBACKGROUND, 0);
  EXPECT_EQ(attr_of_next_char(), 0x02);
  EXPECT_EQ(morenow, 0);
}

TEST(TextsConsole, CursorGlyphsFollowTheScreen) {
  start();
  ASSERT_EQ(landscape_on, 0);
  char land = landscapecursorchar;
  SUPERLUCKsolidcursor();
  EXPECT_EQ(solidcursorflag, -1);
  EXPECT_EQ((unsigned char)textscapecursorchar, 0x20);
  EXPECT_EQ(landscapecursorchar, land);  // the other screen's glyph stays
  SUPERLUCKfuncursor();
  EXPECT_EQ(solidcursorflag, 0);
  EXPECT_EQ((unsigned char)textscapecursorchar, 0xB2);
  SUPERLUCKl();
  EXPECT_EQ(solidcursorflag, -1);
  EXPECT_EQ((unsigned char)textscapecursorchar, 0x20);
  SUPERLUCKfuncursor();
}

TEST(TextsConsole, AffirmtxtOnTheTextScreenKeepsIt) {
  start();
  SUPERLUCKtxt();
  con_puts("keep");
  SUPERLUCKaffirmTXT();
  EXPECT_EQ(con_cell_char(1, 1), 'k');
  SUPERLUCKcls();
  EXPECT_EQ(con_cell_char(1, 1), ' ');
}

TEST(TextsConsole, MsecpauseNeedsTenVarEntries) {
  start();
  while (varstkptr > 0) varstkptr--;
  for (int i = 0; i < 9; i++) push_var(2000000);
  int64_t t0 = monotonic_us();
  SUPERLUCKmsecpause();  // nine entries: no wait
  EXPECT_LT(monotonic_us() - t0, 500000);
  varstkptr = 0;
  push_var(30000);  // v10: the entry nine below the top
  for (int i = 0; i < 9; i++) push_var(2000000);
  t0 = monotonic_us();
  SUPERLUCKmsecpause();
  int64_t took = monotonic_us() - t0;
  EXPECT_GE(took, 30000);
  EXPECT_LT(took, 1000000);
  EXPECT_EQ(varstkptr, 10);
  varstkptr = 0;
}

}  // namespace
