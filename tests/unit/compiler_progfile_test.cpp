// Program text files read line by line: line ends, long lines, pauses.
#include "tests/unit/fixture.h"
#include "dos/clock.h"
#include "dos/path.h"
#include <dirent.h>
#include <cstdlib>
#include <fstream>

namespace {

class ProgFileTest : public CoreTest {
 protected:
  std::string dir, saved;
  // Tells an unset variable from an empty one, so that TearDown can unset it instead of leaving it
  // empty.
  bool had = false;
  void SetUp() override {
    CoreTest::SetUp();
    char tmpl[] = "/tmp/korva-prog-XXXXXX";
    dir = mkdtemp(tmpl);
    const char* e = getenv("KORVA871_C");
    had = e != nullptr;
    if (e) saved = e;
    setenv("KORVA871_C", dir.c_str(), 1);
    path_init();
  }
  void TearDown() override {
    // A test may stop with a program file still open; it is closed before its directory is
    // removed. The pacing values below are globals that outlive the test, so they are put back as
    // well.
    if (compiledoc_active) capture([] { compiledoc_complete(); });
    compfast = -1;
    comppausedalittle = 30;
    viscomp = 0;
    if (had) setenv("KORVA871_C", saved.c_str(), 1);
    else unsetenv("KORVA871_C");
    path_init();
    std::string cmd = "rm -rf " + dir;
    if (system(cmd.c_str()) != 0) {}
    CoreTest::TearDown();
  }
  // Replaces any file of that name, which lets lines_of reuse PF.TXT for each case. Binary mode
  // keeps \r and \n as given, and the stream closes on return, so the text is on disk before it is
  // read.
  void write(const std::string& name, const std::string& body) {
    std::ofstream f(dir + "/" + name, std::ios::binary);
    f << body;
  }
  // every line the file gives, as the main loop would take them
  std::vector<std::string> lines_of(const std::string& body) {
    write("PF.TXT", body);
    std::vector<std::string> got;
    capture([&] {
      compiledoc_start("C:\\PF");
      while (compiledoc_active && compiledoc_nextline()) got.push_back(ct_str(textline));
    });
    return got;
  }
};

TEST_F(ProgFileTest, LineEnds) {
  struct Case {
    std::string body;
    std::vector<std::string> lines;
  };
  // \r\n is one line end, but \n\r is two and gives an empty line between. A last line without an
  // end still counts, while an end at the very end of the file starts no further line.
  std::vector<Case> cases = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
      {"x\ty 2\n", {"x\ty 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines_of(c.body), c.lines) << testing::PrintToString(c.body);
}

TEST_F(ProgFileTest, LineNumbersAndLastLines) {
  write("PF.TXT", "one\n\nthree\nfour\n");
  capture([] { compiledoc_start("C:\\PF"); });
  ASSERT_TRUE(compiledoc_active);
  EXPECT_EQ(compiledoclinenr, 0);
  EXPECT_EQ(ct_str(compiledocname), "C:\\PF");
  for (int i = 0; i < 4; i++) ASSERT_TRUE(compiledoc_nextline());
  EXPECT_EQ(compiledoclinenr, 4);
  EXPECT_EQ(ct_str(actualcompileddocline), "four");
  EXPECT_EQ(ct_str(justcompileddocline2), "three");
  EXPECT_EQ(ct_str(justcompileddocline3), "");
  // a file that cannot be opened changes nothing of the one being read
  std::string out = capture([] { compiledoc_start("C:\\NONE"); });
  EXPECT_NE(out.find("     C:\\NONE   <<< IS THAT A KORVA871 PROGRAM?  \n"), std::string::npos);
  EXPECT_TRUE(compiledoc_active);
  EXPECT_EQ(compiledoclinenr, 4);
  EXPECT_EQ(ct_str(compiledocname), "C:\\PF");
  EXPECT_EQ(ct_str(actualcompileddocline), "four");
  // The fifth call finds the end of the file: it returns false, ends the reading and sets the
  // number to -1.
  EXPECT_FALSE(compiledoc_nextline());
  EXPECT_FALSE(compiledoc_active);
  EXPECT_EQ(compiledoclinenr, -1);
}

TEST_F(ProgFileTest, LongLinesAreCut) {
  std::string longline(300, 'z');
  std::vector<std::string> got;
  write("PF.TXT", longline + "\nnext\n");
  std::string out = capture([&] {
    compiledoc_start("C:\\PF");
    while (compiledoc_active && compiledoc_nextline()) got.push_back(ct_str(textline));
  });
  // The 45 characters beyond 255 are dropped, not handed on as a line of their own.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], std::string(255, 'z'));
  EXPECT_EQ(got[1], "next");
  EXPECT_NE(out.find("LONGER THAN 255"), std::string::npos);
}

// The count includes the . and .. entries and the descriptor opendir itself uses. That surplus is
// the same on each call, so only differences between two counts mean anything. Gives -1 if the
// directory cannot be opened.
int open_fds() {
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  if (!d) return -1;
  while (readdir(d)) n++;
  closedir(d);
  return n;
}

// in switching files closes the one it leaves; the end of a file closes it
TEST_F(ProgFileTest, FilesAreClosed) {
  write("PF.TXT", "1\n2\n");
  write("PG.TXT", "3\n");
  int before = open_fds();
  capture([] { compiledoc_start("C:\\PF"); });
  ASSERT_TRUE(compiledoc_nextline());
  // in takes the file name from the text stack.
  push_cstr("C:\\PG");
  capture([] { SUPERLUCKin(); });
  // One more than before means PG alone is open; with PF still open it would be two.
  EXPECT_EQ(open_fds(), before + 1);
  EXPECT_EQ(ct_str(compiledocname), "C:\\PG");
  EXPECT_EQ(compiledoclinenr, 0);
  ASSERT_TRUE(compiledoc_nextline());
  EXPECT_EQ(ct_str(textline), "3");
  capture([] { EXPECT_FALSE(compiledoc_nextline()); });
  EXPECT_EQ(open_fds(), before);
}

TEST_F(ProgFileTest, NegativePauseIsNoPause) {
  std::string body;
  for (int i = 0; i < 40; i++) body += "x\n";
  write("PF.TXT", body);
  capture([] { compiledoc_start("C:\\PF"); });
  // 0 is what the pausing words set, as against -1 for fast, so the negative pause is tried in the
  // paced state.
  compfast = 0;
  comppausedalittle = -100000;
  int64_t t0 = monotonic_us();
  int n = 0;
  capture([&] {
    while (compiledoc_active && compiledoc_nextline()) {
      n++;
      // Both are set again after each line, so every read starts from the negative pause even if
      // the reader changed them.
      compfast = 0;
      comppausedalittle = -100000;
    }
  });
  EXPECT_EQ(n, 40);
  // Half a second for 40 lines, or 12.5 ms a line.
  EXPECT_LT(monotonic_us() - t0, 500000);
}

TEST_F(ProgFileTest, PacingWords) {
  struct Case {
    void (*word)();
    int fast, pause;
  };
  // Each row differs from the one before in at least one value, so a word that did nothing would
  // fail. The last one also restores the pause of 30.
  std::vector<Case> cases = {
      {SUPERLUCKcompilepaused, 0, 200},        {SUPERLUCKcompilepausedalittle, 0, 10},
      {SUPERLUCKcompilepausedatinybit, 0, 1},  {SUPERLUCKcompilefast, -1, 1},
      {SUPERLUCKinvisiblecompilation, -1, 30},
  };
  for (const Case& c : cases) {
    c.word();
    EXPECT_EQ(compfast, c.fast);
    EXPECT_EQ(comppausedalittle, c.pause);
  }
  capture([] { SUPERLUCKvisiblecompilation(); });
  EXPECT_EQ(viscomp, -1);
  // The same word that set the pacing above also clears viscomp.
  capture([] { SUPERLUCKinvisiblecompilation(); });
  EXPECT_EQ(viscomp, 0);
}

}  // namespace
