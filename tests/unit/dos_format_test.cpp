// Command lines built from a fixed format and texts: each text is data inside its
// word of the format, never a blank, an operator, a quote or a switch.
#include "tests/unit/dos_fixture.h"
#include "dos/command.h"
#include "dos/console.h"

namespace {

const char* ARGS_STUB =
    "#!/bin/sh\n"
    "printf '%s' \"$(basename \"$0\")\" >> \"$STUB_OUT\"\n"
    "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$STUB_OUT\"; done\n"
    "echo >> \"$STUB_OUT\"\n";

struct DosFormat : DosDriveTest {
  std::string out, log;
  void SetUp() override {
    DosDriveTest::SetUp();
    con_init();
    out = c + "/stub.out";
    log = c + "/command.log";
    setenv("STUB_OUT", out.c_str(), 1);
    setenv("KORVA871_COMMAND_LOG", log.c_str(), 1);
    write_file(c + "/Marlo/MarloVan/echoargs", ARGS_STUB, true);
    write_file(c + "/YourText/notes.txt", "keep me\n");
    ASSERT_TRUE(change_dos_folder("\\marlo\\marlovan"));
  }
  void TearDown() override {
    unsetenv("STUB_OUT");
    DosDriveTest::TearDown();
  }
  std::string stub_out() { return read_file(out); }
};

TEST_F(DosFormat, TextsStayOneLiteralWordOfTheFormat) {
  struct Case { const char* format; std::vector<std::string> texts; const char* seen; };
  const Case cases[] = {
    {"echoargs -bits 78 %s.WAV > contrib.wa", {"x > c:\\yourtext\\notes.txt"},
     "echoargs[-bits][78][x > c:\\yourtext\\notes.txt.WAV]"},
    {"echoargs %s", {"< c:\\yourtext\\notes.txt"}, "echoargs[< c:\\yourtext\\notes.txt]"},
    {"echoargs %s", {">>c:\\yourtext\\notes.txt"}, "echoargs[>>c:\\yourtext\\notes.txt]"},
    {"echoargs \"%s\" ", {"he said \"hi\" & left"}, "echoargs[\"he said \"hi\" & left\"]"},
    {"echoargs %s.SND %s", {"BELL", "30"}, "echoargs[BELL.SND][30]"},
    {"echoargs -bits %s -volume %s %s.WAV", {"182", "1", "OKAY"},
     "echoargs[-bits][182][-volume][1][OKAY.WAV]"},
    {"echoargs %s", {"?cd \\"}, "echoargs[?cd \\]"},
    {"echoargs %s", {"@x"}, "echoargs[@x]"},
    {"echoargs %s", {"  padded  "}, "echoargs[  padded  ]"},
    {"echoargs %s end", {""}, "echoargs[end]"},        // an empty text alone adds no word
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.format);
    unlink(out.c_str());
    dos_system_format(k.format, k.texts);
    EXPECT_EQ(stub_out(), std::string(k.seen) + "\n");
  }
  EXPECT_EQ(read_file(c + "/YourText/notes.txt"), "keep me\n");
  // the format's own redirection still works
  EXPECT_TRUE(dos_exists("C:\\MARLO\\MARLOVAN\\CONTRIB.WA"));
}

TEST_F(DosFormat, TheLogShowsTheLineAsBuilt) {
  dos_system_format("echoargs %s.WAV > contrib.wa", {"a > b"});
  EXPECT_EQ(read_file(log), "CMD echoargs a > b.WAV > contrib.wa\nRUN echoargs a > b.WAV\n");
  EXPECT_FALSE(dos_exists("C:\\MARLO\\MARLOVAN\\B.WAV"));
}

TEST_F(DosFormat, AProgramNameFromATextIsLookedUpWhole) {
  // a name with blanks is one name; host programs outside the drive are never reached
  const char* names[] = {"echoargs a b", "/bin/true", "../../../../bin/true", "C:\\..\\..\\bin\\true",
                         "echoargs>x"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    unlink(out.c_str());
    unlink(log.c_str());
    EXPECT_EQ(dos_system_format("%s", {n}), -1);
    EXPECT_EQ(stub_out(), "");
    EXPECT_NE(read_file(log).find(std::string("MISSING ") + n), std::string::npos);
  }
  EXPECT_FALSE(dos_exists("C:\\MARLO\\MARLOVAN\\X"));
}

TEST_F(DosFormat, InternalCommandsTakeATextAsOneName) {
  write_file(c + "/YourText/two words.txt", "both\n");
  dos_system_format("COPY %s C:\\MARLO\\MARLOVAN", {"C:\\YOURTEXT\\two words.txt"});
  EXPECT_EQ(read_file(c + "/Marlo/MarloVan/two words.txt"), "both\n");
  // a text that looks like a switch is a name, and a folder given as data is changed into
  EXPECT_EQ(dos_system_format("CD %s", {"/nosuch"}), 1);
  EXPECT_EQ(current_dos_folder(), "\\MARLO\\MARLOVAN");
  EXPECT_EQ(dos_system_format("cd %s", {"\\yourtext"}), 0);
  EXPECT_EQ(current_dos_folder(), "\\YOURTEXT");
}

TEST_F(DosFormat, BatchParametersAreData) {
  write_file(c + "/Marlo/MarloVan/pass.bat", "@echo off\r\nechoargs %1 %2\r\n");
  dos_system_format("pass %s z", {"a > c:\\yourtext\\notes.txt"});
  // the text is one word of the format's line, and stays one inside the batch file
  EXPECT_EQ(stub_out(), "echoargs[a > c:\\yourtext\\notes.txt][z]\n");
  EXPECT_EQ(read_file(c + "/YourText/notes.txt"), "keep me\n");
  unlink(out.c_str());
  dos_spawn_wait("pass", {"b < nowhere", "@"});
  EXPECT_EQ(stub_out(), "echoargs[b < nowhere][@]\n");
}

}  // namespace
