// Command lines against stub programs on a temporary drive.
#include "tests/unit/dos_fixture.h"
#include "dos/command.h"
#include "dos/console.h"

#include <fcntl.h>
#include <sys/wait.h>

namespace {

// Stubs are small host executables; each appends what it saw to $STUB_OUT.
const char* ARGS_STUB =
    "#!/bin/sh\n"
    "printf '%s' \"$(basename \"$0\")\" >> \"$STUB_OUT\"\n"
    "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$STUB_OUT\"; done\n"
    "echo >> \"$STUB_OUT\"\n";
const char* PWD_STUB = "#!/bin/sh\npwd >> \"$STUB_OUT\"\n";
const char* EXIT7_STUB = "#!/bin/sh\nexit 7\n";
const char* CAT_STUB = "#!/bin/sh\ncat >> \"$STUB_OUT\"\n";
const char* SAY_STUB = "#!/bin/sh\necho \"said $1\"\n";

// Base of these tests: c and d are the host folders behind the two drives, and the stubs go to
// C:\MARLO\MARLOVAN, which is on the default program path, so a bare name finds them from other
// folders too.
struct DosCommand : DosDriveTest {
  std::string out, log;
  void SetUp() override {
    DosDriveTest::SetUp();
    con_init();
    out = c + "/stub.out";
    log = c + "/command.log";
    setenv("STUB_OUT", out.c_str(), 1);
    setenv("KORVA871_COMMAND_LOG", log.c_str(), 1);
    std::string mv = c + "/Marlo/MarloVan";
    write_file(mv + "/echoargs", ARGS_STUB, true);
    write_file(mv + "/showpwd", PWD_STUB, true);
    write_file(mv + "/exit7", EXIT7_STUB, true);
    write_file(mv + "/catin", CAT_STUB, true);
    write_file(mv + "/say", SAY_STUB, true);
  }
  void TearDown() override {
    unsetenv("STUB_OUT");
    DosDriveTest::TearDown();
  }
  std::string stub_out() { return read_file(out); }
};

// Runs f with standard output sent to a file and returns what it wrote there.
#define NEED_STREAM() \
  if (con_output_is_terminal()) GTEST_SKIP() << "standard output is a terminal"

template <class F>
std::string capture_stdout(F f) {
  // Both buffers are emptied before descriptor 1 is switched, or earlier output would land in the
  // file; the same flush before switching back keeps f's output from going to the real one. The
  // descriptor is replaced rather than a stream, so programs started by f are caught too.
  con_flush();
  fflush(stdout);
  char tmpl[] = "/tmp/korva-out-XXXXXX";
  int fd = mkstemp(tmpl);
  int saved = dup(1);
  dup2(fd, 1);
  f();
  con_flush();
  fflush(stdout);
  dup2(saved, 1);
  close(saved);
  close(fd);
  std::string s = DosDriveTest::read_file(tmpl);
  unlink(tmpl);
  return s;
}

TEST_F(DosCommand, InternalCommandsChangeOurOwnFolder) {
  struct Step {
    const char* line;
    const char* folder;
    char drive;
  };
  // Each step starts from the folder the step before it left. cd d:\sub sets the folder of D
  // without leaving C, which shows when d: then lands in \SUB.
  const Step steps[] = {
      {"cd\\marlo\\marlovan", "\\MARLO\\MARLOVAN", 'C'},
      {"cd..", "\\MARLO", 'C'},
      {"CD MARLOVAN", "\\MARLO\\MARLOVAN", 'C'},
      {"cd\\", "\\", 'C'},
      {"chdir c:\\yourtext", "\\YOURTEXT", 'C'},
      {"CD \\nosuch", "\\YOURTEXT", 'C'},  // refused: nothing changes
      {"cd d:\\sub", "\\YOURTEXT", 'C'},   // another drive's folder
      {"d:", "\\SUB", 'D'},
      {"q:", "\\SUB", 'D'},  // no such drive
      {"C:", "\\YOURTEXT", 'C'},
      {"  @cd   \\marlo\\marlovan  ", "\\MARLO\\MARLOVAN", 'C'},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    dos_system(s.line);
    EXPECT_EQ(current_drive(), s.drive);
    EXPECT_EQ(current_dos_folder(), s.folder);
  }
  // a program started now runs in that folder
  dos_system("showpwd");
  EXPECT_EQ(stub_out(), c + "/Marlo/MarloVan\n");
}

// Quotes do not group, so "q r" becomes two arguments that keep their quote marks. $HOME, %PATH%,
// * and ; arrive as typed, which they would not if a shell read the line.
TEST_F(DosCommand, ArgumentsAreSplitAtBlanksOnly) {
  struct Case {
    const char* line;
    const char* seen;
  };
  const Case cases[] = {
      {"echoargs a;b $(x) `x`", "echoargs[a;b][$(x)][`x`]"},
      {"echoargs \"q r\" 'z' a&b|c", "echoargs[\"q][r\"]['z'][a&b|c]"},
      {"echoargs   spaced\tout  ", "echoargs[spaced][out]"},
      {"ECHOARGS $HOME %PATH% *", "echoargs[$HOME][%PATH%][*]"},  // found ignoring case
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    // The stubs append, so the output of the case before must go first.
    unlink(out.c_str());
    dos_system(k.line);
    EXPECT_EQ(stub_out(), std::string(k.seen) + "\n");
  }
}

TEST_F(DosCommand, ProgramsAreFoundInTheCurrentFolderThenAlongThePath) {
  write_file(c + "/YourText/Local", "#!/bin/sh\necho local >> \"$STUB_OUT\"\n", true);
  write_file(c + "/Marlo/MarloVan/Local", "#!/bin/sh\necho path >> \"$STUB_OUT\"\n", true);
  write_file(c + "/Marlo/MarloVan/tool.EXE", "#!/bin/sh\necho exe >> \"$STUB_OUT\"\n", true);
  write_file(c + "/Marlo/MarloVan/tool", "not a program", false);  // skipped: not executable
  write_file(c + "/Marlo/MarloVan/Only.Com", "#!/bin/sh\necho com >> \"$STUB_OUT\"\n", true);
  write_file(d + "/sub/Other", "#!/bin/sh\necho other >> \"$STUB_OUT\"\n", true);
  struct Case {
    const char* folder;
    const char* line;
    const char* seen;
  };
  const Case cases[] = {
      {"C:\\yourtext", "local", "local\n"},  // the current folder first
      {"C:\\", "LOCAL", "path\n"},           // then KORVA871_PATH's default
      {"C:\\", "tool", "exe\n"},             // name, .COM, .EXE, .BAT in turn
      {"C:\\", "only", "com\n"},
      {"C:\\", "only.com", "com\n"},
      {"C:\\", "c:\\marlo\\marlovan\\only", "com\n"},  // a path is looked at alone
      {"C:\\", "\\yourtext\\local", "local\n"},
      {"C:\\", "other", ""},  // not on the path
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    unlink(out.c_str());
    ASSERT_TRUE(change_dos_folder(k.folder));
    dos_system(k.line);
    EXPECT_EQ(stub_out(), k.seen);
  }
  setenv("KORVA871_PATH", "C:\\nowhere;d:\\SUB\\;C:\\MARLO\\MARLOVAN", 1);
  unlink(out.c_str());
  dos_system("other");
  dos_system("local");
  EXPECT_EQ(stub_out(), "other\npath\n");
}

TEST_F(DosCommand, BatchFilesRunThroughTheInterpreter) {
  // %1 takes the first argument, %% gives a single %, the label line does nothing, and the >
  // behind rem makes no file.
  write_file(c + "/Marlo/MarloVan/JOB.BAT",
             "@echo off\r\nrem a remark > nowhere.txt\r\ncd \\yourtext\r\n"
             "echoargs %1 second %%\r\n:label\r\nshowpwd\r\n");
  dos_system("job first");
  EXPECT_EQ(current_dos_folder(), "\\YOURTEXT");  // its CD changed our own folder
  EXPECT_EQ(stub_out(), "echoargs[first][second][%]\n" + c + "/YourText\n");
  EXPECT_FALSE(dos_exists("C:\\YOURTEXT\\NOWHERE.TXT"));
  // CMD is the line as given, BAT a batch line with its parameters already filled in, and RUN a
  // program start; cd is internal and has no RUN line.
  std::string l = read_file(log);
  EXPECT_EQ(l,
            "CMD job first\nRUN job first\nBAT @echo off\nBAT rem a remark > nowhere.txt\n"
            "BAT cd \\yourtext\nBAT echoargs first second %\nRUN echoargs first second %\n"
            "BAT showpwd\nRUN showpwd\n");
}

TEST_F(DosCommand, ABatchStartedFromABatchTakesItsPlace) {
  NEED_STREAM();
  // The line two hands over for good: one.bat is not taken up again, so its last echo prints
  // nothing.
  write_file(c + "/Marlo/MarloVan/one.bat", "@echo off\necho one\ntwo\necho never\n");
  write_file(c + "/Marlo/MarloVan/two.bat", "@echo off\necho two\n");
  ASSERT_TRUE(change_dos_folder("\\marlo\\marlovan"));
  std::string shown = capture_stdout([] { dos_system("one"); });
  EXPECT_EQ(shown, "one\ntwo\n");
}

TEST_F(DosCommand, MissingProgramsAreSilentOnStandardOutput) {
  NEED_STREAM();
  std::string shown = capture_stdout([&] {
    EXPECT_EQ(dos_system("nosuchprogram with args"), -1);
    EXPECT_EQ(dos_spawn_wait("nosuch", {"a"}), -1);
    dos_spawn_overlay("nosuch", {});  // returns: nothing replaced us
  });
  EXPECT_EQ(shown, "");
  std::string l = read_file(log);
  EXPECT_NE(l.find("MISSING nosuchprogram"), std::string::npos);
  EXPECT_EQ(l.find("RUN nosuch"), std::string::npos);
}

TEST_F(DosCommand, ExitCodesComeBack) {
  // The program's own exit code is the result; for cd, 1 tells that the folder was refused, and an
  // empty line counts as success.
  EXPECT_EQ(dos_system("exit7"), 7);
  EXPECT_EQ(dos_spawn_wait("exit7", {}), 7);
  EXPECT_EQ(dos_spawn_wait("echoargs", {"x y", "z"}), 0);
  EXPECT_EQ(stub_out(), "echoargs[x y][z]\n");  // spawn arguments are not split
  EXPECT_EQ(dos_system("cd \\nosuch"), 1);
  EXPECT_EQ(dos_system(""), 0);
}

TEST_F(DosCommand, OverlayEndsWithTheChildsCode) {
  // An overlay that finds its program ends the calling process, so each one runs in the child that
  // EXPECT_EXIT makes. The stubs write to a file, which is how their output reaches the parent.
  EXPECT_EXIT(dos_spawn_overlay("exit7", {}), ::testing::ExitedWithCode(7), "");
  EXPECT_EXIT(dos_spawn_overlay("echoargs", {"a", "b"}), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(stub_out(), "echoargs[a][b]\n");
  write_file(c + "/Marlo/MarloVan/quit.bat", "@echo off\r\nexit7\r\n");
  // A batch ends with the code of its last program, here 7.
  EXPECT_EXIT(dos_spawn_overlay("quit", {}), ::testing::ExitedWithCode(7), "");
}

TEST_F(DosCommand, RedirectionSendsOutputToFilesAndReadsInput) {
  NEED_STREAM();
  ASSERT_TRUE(change_dos_folder("\\yourtext"));
  std::string shown = capture_stdout([] {
    dos_system("say hello > SAID.TXT");
    dos_system("say again >>said.txt");
    // > starts a file and >> adds to it, with case ignored in the name. The blank before >>
    // belongs to the echo text, hence "more " with a blank below, while "internal>" has none.
    dos_system("echo internal> echo.txt");
    dos_system("echo more >> ECHO.TXT");
    dos_system("say nothing > nul");
  });
  EXPECT_EQ(shown, "");
  EXPECT_EQ(read_file(c + "/YourText/SAID.TXT"), "said hello\nsaid again\n");
  EXPECT_EQ(read_file(c + "/YourText/echo.txt"), "internal\nmore \n");
  write_file(c + "/YourText/in.txt", "line one\nline two\n");
  dos_system("catin < in.txt");
  EXPECT_EQ(stub_out(), "line one\nline two\n");
  // the output file is made before the program is looked for, as DOS does
  dos_system("nosuchplayer -bits 78 okay.wav > contrib.wa");
  EXPECT_TRUE(dos_exists("C:\\YOURTEXT\\CONTRIB.WA"));
  EXPECT_EQ(read_file(c + "/YourText/contrib.wa"), "");
}

TEST_F(DosCommand, EchoClsAndRemPrintAsDosDoes) {
  NEED_STREAM();
  struct Case {
    const char* line;
    const char* shown;
  };
  // When the output is not a terminal, cls writes a form feed. cd with just a drive shows that
  // drive's folder, a bare echo tells its state, and echo with a dot gives an empty line.
  const Case cases[] = {
      {"echo hello world", "hello world\n"},
      {"ECHO.", "\n"},
      {"echo", "ECHO is on\n"},
      {"rem echo not shown", ""},
      {"REM", ""},
      {"cls", "\f"},
      {"mode k ok", ""},
      {"cd", "C:\\\n"},
      {"cd d:", "D:\\\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    EXPECT_EQ(capture_stdout([&] { dos_system(k.line); }), k.shown);
  }
}

TEST_F(DosCommand, CopyAndDirWorkOnTheDrive) {
  NEED_STREAM();
  write_file(c + "/YourText/a.txt", "alpha");
  write_file(c + "/YourText/b.txt", "beta");
  write_file(c + "/YourText/c.doc", "gamma");
  std::string shown = capture_stdout([] {
    dos_system("COPY C:\\YOURTEXT\\A.TXT C:\\MARLO");
    dos_system("copy c:\\yourtext\\*.txt d:\\sub");
    // The names differ in case but mean one file. Opening it for writing would empty it before it
    // was read, so the copy has to be refused and alpha must still be there.
    dos_system("copy c:\\yourtext\\a.txt c:\\yourtext\\A.TXT");  // onto itself
    dos_system("copy c:\\yourtext\\missing.txt c:\\marlo");
  });
  EXPECT_EQ(read_file(c + "/Marlo/a.txt"), "alpha");
  EXPECT_EQ(read_file(d + "/sub/b.txt"), "beta");
  EXPECT_EQ(read_file(c + "/YourText/a.txt"), "alpha");  // nothing lost
  EXPECT_EQ(shown,
            "        1 file(s) copied\n"
            "        2 file(s) copied\n"
            "File cannot be copied onto itself\n        0 file(s) copied\n"
            "File not found - c:\\yourtext\\missing.txt\n        0 file(s) copied\n");
  // Several sources going to one file name are joined in order, alpha then beta.
  dos_system("copy c:\\yourtext\\*.txt c:\\joined.txt");
  EXPECT_EQ(read_file(c + "/joined.txt"), "alphabeta");

  std::string dir = capture_stdout([] { dos_system("dir c:\\yourtext\\*.TXT"); });
  EXPECT_NE(dir.find(" Directory of C:\\YOURTEXT\n"), std::string::npos) << dir;
  // Names are padded to eight columns, then come a blank and the extension, so A is followed by
  // eight blanks.
  EXPECT_NE(dir.find("A        TXT"), std::string::npos) << dir;
  EXPECT_NE(dir.find("B        TXT"), std::string::npos) << dir;
  EXPECT_EQ(dir.find("DOC"), std::string::npos) << dir;
  EXPECT_NE(dir.find("2 file(s)"), std::string::npos) << dir;
  dos_system("dir/w c:\\yourtext > c:\\list.txt");
  EXPECT_NE(read_file(c + "/list.txt").find("C        DOC"), std::string::npos);
}

// Commands that read keys run in a child with the keys from a pipe.
int run_with_keys(const char* keys, const char* line, int next_key = -1) {
  // A child is used because descriptor 0 is replaced by the pipe, and the test program itself must
  // not lose its own input.
  pid_t pid = fork();
  if (pid == 0) {
    int p[2];
    if (pipe(p) != 0) _exit(99);
    if (write(p[1], keys, strlen(keys)) < 0) _exit(99);
    // With the writing end closed, a command that wants more keys meets the end of input instead
    // of waiting for good.
    close(p[1]);
    dup2(p[0], 0);
    int fd = open("/dev/null", O_WRONLY);
    dup2(fd, 1);
    dos_system(line);
    con_flush();
    // Exit code 9 reports that the key expected next was no longer there after the command. _exit
    // leaves without running the test program's own ending code a second time.
    if (next_key >= 0 && !(con_kbhit() && con_getch() == next_key)) _exit(9);
    _exit(0);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST_F(DosCommand, TimeShowsTheTimeAndNeverSetsIt) {
  NEED_STREAM();
  write_file(c + "/empty.txt", "");
  std::string shown = capture_stdout([] {
    dos_system("TIME 01:02:03");
    dos_system("time < c:\\empty.txt");
  });
  EXPECT_EQ(shown.rfind("Current time is ", 0), 0u) << shown;
  EXPECT_NE(shown.find("\nEnter new time: \n"), std::string::npos) << shown;
  // from piped input no line is taken
  if (!con_input_is_terminal()) { EXPECT_EQ(run_with_keys("keep\n", "time", 'k'), 0); }
}

TEST_F(DosCommand, QuestionMarkAsksFirst) {
  EXPECT_EQ(run_with_keys("y", "?echoargs yes"), 0);
  // x is neither answer and is passed over; N then refuses. Yes is taken in either case, as the y
  // and Y lines show.
  EXPECT_EQ(run_with_keys("xN", "?echoargs no"), 0);
  EXPECT_EQ(run_with_keys("Y", "? copy c:\\stub.out c:\\copied.txt"), 0);
  EXPECT_EQ(stub_out(), "echoargs[yes]\n");
  EXPECT_EQ(read_file(c + "/copied.txt"), "echoargs[yes]\n");
}

// Command lines built from a fixed format and texts: each text is data inside its
// word of the format, never a blank, an operator, a quote or a switch.
struct DosFormat : DosCommand {
  void SetUp() override {
    DosCommand::SetUp();
    // This file shows whether an operator inside a text was obeyed: a > or >> aimed at it would
    // change its content.
    write_file(c + "/YourText/notes.txt", "keep me\n");
    ASSERT_TRUE(change_dos_folder("\\marlo\\marlovan"));
  }
};

TEST_F(DosFormat, TextsStayOneLiteralWordOfTheFormat) {
  struct Case {
    const char* format;
    std::vector<std::string> texts;
    const char* seen;
  };
  // In the first case the > inside the text stays in the argument and .WAV joins on behind it,
  // while the > of the format itself still makes contrib.wa. A leading ? or @ is plain text here
  // too, and blanks around a text are kept.
  const Case cases[] = {
      {"echoargs -bits 78 %s.WAV > contrib.wa",
       {"x > c:\\yourtext\\notes.txt"},
       "echoargs[-bits][78][x > c:\\yourtext\\notes.txt.WAV]"},
      {"echoargs %s", {"< c:\\yourtext\\notes.txt"}, "echoargs[< c:\\yourtext\\notes.txt]"},
      {"echoargs %s", {">>c:\\yourtext\\notes.txt"}, "echoargs[>>c:\\yourtext\\notes.txt]"},
      {"echoargs \"%s\" ", {"he said \"hi\" & left"}, "echoargs[\"he said \"hi\" & left\"]"},
      {"echoargs %s.SND %s", {"BELL", "30"}, "echoargs[BELL.SND][30]"},
      {"echoargs -bits %s -volume %s %s.WAV",
       {"182", "1", "OKAY"},
       "echoargs[-bits][182][-volume][1][OKAY.WAV]"},
      {"echoargs %s", {"?cd \\"}, "echoargs[?cd \\]"},
      {"echoargs %s", {"@x"}, "echoargs[@x]"},
      {"echoargs %s", {"  padded  "}, "echoargs[  padded  ]"},
      {"echoargs %s end", {""}, "echoargs[end]"},  // an empty text alone adds no word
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
  // Written out, the > of the text and the > of the format look alike. The RUN line tells them
  // apart: it holds the first and not the second.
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
    // The text is the whole command word: "echoargs a b" is not split into a program and two
    // arguments, and .. or a leading / does not lead out of the drive. Each name gives -1 and a
    // MISSING line with its spelling unchanged.
    EXPECT_EQ(dos_system_format("%s", {n}), -1);
    EXPECT_EQ(stub_out(), "");
    EXPECT_NE(read_file(log).find(std::string("MISSING ") + n), std::string::npos);
  }
  EXPECT_FALSE(dos_exists("C:\\MARLO\\MARLOVAN\\X"));
}

TEST_F(DosFormat, InternalCommandsTakeATextAsOneName) {
  write_file(c + "/YourText/two words.txt", "both\n");
  // Split at its blank, the text would name C:\YOURTEXT\two, which is not there.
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
  // Filled in for %1, the text keeps its > as data, so z is still the second parameter and
  // notes.txt is untouched.
  dos_system_format("pass %s z", {"a > c:\\yourtext\\notes.txt"});
  // the text is one word of the format's line, and stays one inside the batch file
  EXPECT_EQ(stub_out(), "echoargs[a > c:\\yourtext\\notes.txt][z]\n");
  EXPECT_EQ(read_file(c + "/YourText/notes.txt"), "keep me\n");
  unlink(out.c_str());
  // Arguments given as a list reach the batch in the same way, and a lone @ stays an argument.
  dos_spawn_wait("pass", {"b < nowhere", "@"});
  EXPECT_EQ(stub_out(), "echoargs[b < nowhere][@]\n");
}

}  // namespace
