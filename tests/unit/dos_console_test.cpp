// The 80x25 screen model, the stream back-end and the end of input.
#include <gtest/gtest.h>
#include "dos/console.h"
#include "dos/cp437.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Columns and rows count from 1. Trailing blanks are cut, so an empty row gives "" and blanks
// written at the end of a text cannot be seen here; check cells for those.
std::string row_text(int row) {
  std::string s;
  for (int c = 1; c <= SCREEN_COLS; c++) s += (char)con_cell_char(c, row);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The console state is shared by the whole process, so each test starts from a new one. The
// colours come before the clear because a clear fills the cells with the current attribute, here
// 0x07.
struct DosConsole : ::testing::Test {
  void SetUp() override {
    con_init();
    con_textcolor(7);
    con_textbackground(0);
    con_clrscr();
  }
};

// Swaps descriptor 1 itself, not the stdout stream, so bytes sent by plain write calls are caught
// too. The first flush keeps earlier output out of the file; the one after f() must run before
// descriptor 1 is restored, or late bytes would miss the file.
template <class F>
std::string capture_stdout(F f) {
  con_flush();
  char tmpl[] = "/tmp/korva-con-XXXXXX";
  int fd = mkstemp(tmpl);
  int saved = dup(1);
  dup2(fd, 1);
  f();
  con_flush();
  dup2(saved, 1);
  close(saved);
  close(fd);
  std::ifstream in(tmpl, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(tmpl);
  return s;
}

TEST_F(DosConsole, OutputMovesTheCursorAsStandardOutputDoes) {
  // On row 2, "cd" leaves the cursor at 3, the TAB moves it to 9, X fills 9, BS goes back from 10
  // to 9 and Y replaces X.
  con_puts("ab\ncd\tX\bY");
  EXPECT_EQ(row_text(1), "ab");
  EXPECT_EQ(row_text(2), "cd      Y");  // TAB to column 9, BS back one
  EXPECT_EQ(con_wherex(), 10);
  EXPECT_EQ(con_wherey(), 2);
  con_puts("\r\b\b");  // BS stops at column 1
  EXPECT_EQ(con_wherex(), 1);
  // The CR left the cursor at column 1 of row 2, so these six bytes fill columns 1 to 6. Neither
  // the escape sequence nor the form feed may clear the model.
  std::string control = "\x1b[2J\f\x01";
  con_write(control.data(), control.size());  // every other byte is a cell
  EXPECT_EQ(con_cell_char(1, 2), 0x1b);
  EXPECT_EQ(con_cell_char(4, 2), 'J');
  EXPECT_EQ(con_cell_char(5, 2), '\f');
  EXPECT_EQ(con_cell_char(6, 2), 1);
}

TEST_F(DosConsole, LongLinesWrapAndTheBottomScrolls) {
  std::string line(85, 'x');
  con_puts(line.c_str());
  EXPECT_EQ(row_text(1), std::string(80, 'x'));
  EXPECT_EQ(row_text(2), "xxxxx");
  con_clrscr();
  for (int i = 1; i <= 26; i++) {
    char b[16];
    snprintf(b, sizeof b, "line%d\n", i);
    con_puts(b);
  }
  EXPECT_EQ(row_text(1), "line3");
  EXPECT_EQ(row_text(24), "line26");
  EXPECT_EQ(row_text(25), "");
  EXPECT_EQ(con_wherey(), 25);
}

// A tab near the row's end fills it and wraps once (it used to loop for ever).
TEST_F(DosConsole, TabAtTheRowsEndWrapsOnce) {
  // start is the number of letters before the tab, which so begins at column start + 1. Stops are
  // every 8 columns from 9 to 73: start 71 goes from column 72 to 73, but start 72 is already on
  // 73 and wraps to row 2.
  struct {
    int start;
    int row, col;
  } cases[] = {
      {0, 1, 9}, {63, 1, 65}, {64, 1, 73}, {71, 1, 73}, {72, 2, 1}, {75, 2, 1}, {78, 2, 1}, {79, 2, 1},
  };
  for (auto& t : cases) {
    con_clrscr();
    con_puts((std::string((size_t)t.start, 'a') + "\tZ").c_str());
    EXPECT_EQ(con_cell_char(t.col, t.row), 'Z') << "tab from column " << t.start + 1;
    EXPECT_EQ(con_wherey(), t.row) << "tab from column " << t.start + 1;
    EXPECT_EQ(con_wherex(), t.col + 1) << "tab from column " << t.start + 1;
  }
  con_clrscr();
  con_puts(" }\t\t\t\t\t\t\t\t\t\t} (ln");  // the tenth tab starts at column 73: it wraps
  EXPECT_EQ(row_text(1), " }");
  EXPECT_EQ(row_text(2), "} (ln");
}

TEST_F(DosConsole, ColoursAndAttributes) {
  con_textcolor(14);
  con_textbackground(1);
  con_putc('A');
  EXPECT_EQ(con_cell_attr(1, 1), 0x1E);
  con_textcolor(2);
  con_highvideo();
  EXPECT_EQ(con_textattr(), 0x1A);
  con_textbackground(12);  // backgrounds are 0..7
  EXPECT_EQ(con_textattr() >> 4, 4);
  con_clrscr();  // a clear takes the colours
  EXPECT_EQ(con_cell_attr(80, 25), con_textattr());
}

TEST_F(DosConsole, GotoxyInsertAndDeleteLines) {
  con_puts("one\ntwo\nthree");
  con_gotoxy(0, 5);
  con_gotoxy(81, 1);
  con_gotoxy(3, 26);  // outside the screen: nothing
  EXPECT_EQ(con_wherex(), 6);
  EXPECT_EQ(con_wherey(), 3);
  con_gotoxy(1, 2);
  con_insline();
  EXPECT_EQ(row_text(2), "");
  EXPECT_EQ(row_text(3), "two");
  EXPECT_EQ(row_text(4), "three");
  con_delline();
  con_delline();
  EXPECT_EQ(row_text(1), "one");
  EXPECT_EQ(row_text(2), "three");
  EXPECT_EQ(row_text(3), "");
  con_gotoxy(80, 25);
  con_insline();  // the last row: it is just blanked
  EXPECT_EQ(row_text(25), "");
}

TEST_F(DosConsole, TextMemoryReadsWritesAndMovesInsideTheScreen) {
  con_puts("abcdef\n123456");
  // Two bytes per cell, character first, with rows packed to the rectangle's width: 3 columns take
  // 6 bytes, so buf[6] begins the second row.
  uint8_t buf[SCREEN_ROWS * SCREEN_COLS * 2];
  ASSERT_TRUE(con_gettext(2, 1, 4, 2, buf));
  EXPECT_EQ(buf[0], 'b');
  EXPECT_EQ(buf[4], 'd');
  EXPECT_EQ(buf[6], '2');
  struct Rect {
    int l, t, r, b;
  };
  const Rect bad[] = {{0, 1, 4, 2}, {1, 0, 4, 2}, {1, 1, 81, 2}, {1, 1, 4, 26}, {5, 1, 4, 2}, {1, 3, 4, 2}};
  for (const Rect& r : bad) {
    EXPECT_FALSE(con_gettext(r.l, r.t, r.r, r.b, buf));
    EXPECT_FALSE(con_puttext(r.l, r.t, r.r, r.b, buf));
    EXPECT_FALSE(con_movetext(r.l, r.t, r.r, r.b, 1, 1));
  }
  EXPECT_FALSE(con_movetext(1, 1, 6, 2, 76, 1));  // the target would leave the screen
  EXPECT_FALSE(con_movetext(1, 1, 6, 2, 1, 25));
  // The target's first row is the source's second, so a plain top-down copy would overwrite
  // "123456" before moving it. Row 2 keeps its "12" in columns 1 and 2.
  ASSERT_TRUE(con_movetext(1, 1, 6, 2, 3, 2));  // overlapping move
  EXPECT_EQ(row_text(2), "12abcdef");
  EXPECT_EQ(row_text(3), "  123456");
  // the scroll the language does: rows 2..25 one up, the last row stays
  con_gotoxy(1, 25);
  con_puts("bottom");
  uint8_t* mem = con_screen_memory();
  memmove(mem, mem + SCREEN_COLS * 2, (SCREEN_ROWS - 1) * SCREEN_COLS * 2);
  con_refresh();
  EXPECT_EQ(row_text(1), "12abcdef");
  EXPECT_EQ(row_text(24), "bottom");
  EXPECT_EQ(row_text(25), "bottom");
}

TEST_F(DosConsole, StreamBackEndWritesBytesUnchanged) {
  if (con_output_is_terminal()) GTEST_SKIP() << "standard output is a terminal";
  std::string bytes("hi\n\x1b[31m\t\a\xb2\r\n", 12);
  std::string out = capture_stdout([&] {
    con_write(bytes.data(), bytes.size());
    con_gotoxy(10, 10);  // moves only the model
    con_insline();
    con_clrscr();
    con_puts("x");
  });
  // Of the calls after con_write, the clear adds one form feed and the cursor move and inserted
  // line add nothing.
  EXPECT_EQ(out, bytes + "\fx");
}

TEST_F(DosConsole, ScreenDumpWritesTheModelRows) {
  char name[] = "/tmp/korva-dump-XXXXXX";
  int fd = mkstemp(name);
  close(fd);
  setenv("KORVA871_SCREEN_DUMP", name, 1);
  con_puts("top\n");
  con_gotoxy(5, 25);
  con_puts("end");
  con_dump_screen();
  unsetenv("KORVA871_SCREEN_DUMP");
  std::ifstream in(name, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(name);
  // 25 line ends: row 1, the empty rows 2 to 24, and row 25, whose four leading blanks are kept.
  EXPECT_EQ(s, "top\n" + std::string(23, '\n') + "    end\n");
}

TEST_F(DosConsole, CodePageGlyphs) {
  struct Case {
    uint8_t b;
    const char* utf8;
  };
  const Case cases[] = {{'A', "A"},       {0x01, "\u263A"}, {0x1B, "\u2190"}, {0x7F, "\u2302"},
                        {0xB2, "\u2593"}, {0xDB, "\u2588"}, {0x82, "\u00E9"}, {0xFF, "\u00A0"},
                        {0x00, " "},      {0x0D, "\u266A"}};
  for (const Case& k : cases) {
    char buf[4];
    int n = cp437_utf8(k.b, buf);
    EXPECT_EQ(std::string(buf, (size_t)n), k.utf8) << (int)k.b;
  }
  // Starts at 0x20 because byte 0 is drawn as a blank too, and a blank can lead back to only one
  // byte.
  for (int b = 0x20; b < 256; b++) EXPECT_EQ(cp437_from_unicode(cp437_to_unicode((uint8_t)b)), b);
}

// End of a non-terminal standard input: the handler runs, then the program ends with 0.
void marker_handler() { fprintf(stderr, "normal exit sequence\n"); }

// EXPECT_EXIT runs each block in a child process, so replacing descriptor 0 does not touch the
// test runner. The exit code tells which step failed; 7 means the read at the end of input
// returned. p[1] must be closed, since an open writer means waiting, not an end.
TEST(DosConsoleDeath, EndOfInputRunsTheExitSequence) {
  EXPECT_EXIT(
      {
        int p[2];
        if (pipe(p) != 0) exit(3);
        if (write(p[1], " q", 2) != 2) exit(3);
        close(p[1]);
        dup2(p[0], 0);
        con_init();
        con_eof_handler = marker_handler;
        if (con_getch() != ' ') exit(4);
        if (!con_kbhit()) exit(5);
        if (con_getch() != 'q') exit(6);
        if (con_kbhit()) exit(8);  // at the end no key is waiting
        con_clear_keys();          // and dropping keys does not end the program
        con_getch();               // a read does
        exit(7);
      },
      ::testing::ExitedWithCode(0), "normal exit sequence");
  EXPECT_EXIT(
      {
        int p[2];
        if (pipe(p) != 0) exit(3);
        close(p[1]);
        dup2(p[0], 0);
        con_init();
        con_eof_handler = nullptr;
        con_getch_timeout(5000);
        exit(7);
      },
      ::testing::ExitedWithCode(0), "");
}

// clock() counts processor time, not elapsed time: sleeping through the 200 ms costs almost
// nothing, while a busy loop would use about 0.2 s and break the 0.05 limit.
TEST(DosConsoleDeath, KeyWaitsTimeOutWithoutSpinning) {
  EXPECT_EXIT(
      {
        int p[2];
        if (pipe(p) != 0) exit(3);
        dup2(p[0], 0);  // the writer stays open: no key, no end
        con_init();
        clock_t c0 = clock();
        if (con_getch_timeout(200) != -1) exit(4);
        if (con_kbhit()) exit(5);
        double cpu = (double)(clock() - c0) / CLOCKS_PER_SEC;
        exit(cpu < 0.05 ? 0 : 6);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
