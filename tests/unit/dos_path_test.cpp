// Drive letters and DOS paths on a temporary tree.
#include "tests/unit/dos_fixture.h"

#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

using DosPath = DosDriveTest;

TEST_F(DosPath, MapsDosPathsOntoTheDrive) {
  write_file(c + "/Marlo/MarloVan/Demo.TXT", "x");
  struct Case {
    const char* dos;
    const char* host;
  };  // host relative to C:, "-" = refused
  const Case cases[] = {
      {"C:\\marlo\\marlovan\\demo.txt", "/Marlo/MarloVan/Demo.TXT"},  // case does not matter
      {"c:/MARLO/MARLOVAN/DEMO.TXT", "/Marlo/MarloVan/Demo.TXT"},     // both separators
      {"C:\\Marlo\\MarloVan\\", "/Marlo/MarloVan"},                   // trailing separator
      {"C:\\", ""},
      {"C:\\..\\..\\marlo", "/Marlo"},                        // .. stops at the root
      {"C:\\marlo\\..\\..\\..\\etc\\passwd", "/etc/passwd"},  // never outside the drive
      {"C:\\marlo\\.\\marlovan\\..\\..\\yourtext", "/YourText"},
      {"C:\\marlo\\new file.txt", "/Marlo/new file.txt"},  // a new name stays as given
      {"\\yourtext\\a.txt", "/YourText/a.txt"},            // drive-relative absolute
      {"marlo", "/Marlo"},                                 // relative to the current folder
      {"X:\\anything", "-"},                               // a drive that is not mapped
      {"1:\\x", "/1:/x"},                                  // not a drive letter: a name
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dos);
    std::string host;
    bool ok = dos_to_host(k.dos, &host);
    if (std::string(k.host) == "-") {
      EXPECT_FALSE(ok);
      continue;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(host, c + k.host);
  }
}

// A symbolic link inside the drive never leads a DOS path out of it.
TEST_F(DosPath, LinksLeadingOutOfTheDriveAreRefused) {
  std::string out = make_temp();
  ASSERT_FALSE(out.empty());
  write_file(out + "/secret.txt", "secret");
  write_file(c + "/Marlo/inner.txt", "inner");
  ASSERT_EQ(symlink(out.c_str(), (c + "/out").c_str()), 0);
  ASSERT_EQ(symlink((out + "/secret.txt").c_str(), (c + "/YourText/link.txt").c_str()), 0);
  ASSERT_EQ(symlink((out + "/made.txt").c_str(), (c + "/dangle.txt").c_str()), 0);
  ASSERT_EQ(symlink("../Marlo", (c + "/YourText/up").c_str()), 0);
  ASSERT_EQ(symlink(d.c_str(), (c + "/other").c_str()), 0);  // another drive's folder is outside too
  struct Case {
    const char* dos;
    const char* host;
  };  // host relative to C:, "-" = refused
  const Case cases[] = {
      {"C:\\out", "-"},
      {"C:\\OUT\\secret.txt", "-"},
      {"C:\\out\\new.txt", "-"},
      {"C:\\yourtext\\link.txt", "-"},
      {"C:\\dangle.txt", "-"},
      {"C:\\other\\sub", "-"},
      {"C:\\yourtext\\up\\inner.txt", "/YourText/up/inner.txt"},  // a link that stays inside works
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dos);
    std::string host;
    bool ok = dos_to_host(k.dos, &host);
    if (std::string(k.host) == "-") {
      EXPECT_FALSE(ok);
      EXPECT_FALSE(dos_exists(k.dos));
      EXPECT_EQ(dos_fopen(k.dos, "r"), nullptr);
      EXPECT_EQ(dos_fopen(k.dos, "a"), nullptr);
      continue;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(host, c + k.host);
  }
  std::vector<std::string> lines;
  EXPECT_TRUE(dos_read_lines("C:\\yourtext\\up\\inner.txt", &lines));
  EXPECT_FALSE(dos_read_lines("C:\\yourtext\\link.txt", &lines));
  EXPECT_FALSE(dos_write_lines("C:\\out\\w.txt", {"a"}, false));
  EXPECT_FALSE(dos_remove("C:\\yourtext\\link.txt"));
  EXPECT_FALSE(change_dos_folder("C:\\out"));
  EXPECT_EQ(read_file(out + "/secret.txt"), "secret");  // nothing outside changed
  EXPECT_FALSE(access((out + "/made.txt").c_str(), F_OK) == 0);
  EXPECT_FALSE(access((out + "/new.txt").c_str(), F_OK) == 0);
  EXPECT_FALSE(access((out + "/w.txt").c_str(), F_OK) == 0);
  std::string rm = "rm -rf '" + out + "'";
  if (system(rm.c_str()) != 0) {}
}

// A path through a link that leads out of the drive is refused before anything is
// looked up in the folder the link reaches: nothing there is opened or listed (an
// inotify watch on it sees no event), nor is a name below the link checked for.
TEST_F(DosPath, LinksOutOfTheDriveAreRefusedBeforeTheirFolderIsRead) {
  std::string out = make_temp();
  ASSERT_FALSE(out.empty());
  mkdirs(out + "/Inner");
  ASSERT_EQ(symlink(out.c_str(), (c + "/out").c_str()), 0);
  const int fd = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_GE(inotify_add_watch(fd, out.c_str(), IN_ALL_EVENTS), 0);
  // names that must be searched for ignoring case, and one on a folder below
  for (const char* dos : {"C:\\out\\missing.txt", "C:\\OUT\\inner\\x", "C:\\out\\INNER"}) {
    SCOPED_TRACE(dos);
    std::string host;
    EXPECT_FALSE(dos_to_host(dos, &host));
    EXPECT_FALSE(dos_exists(dos));
  }
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  EXPECT_LE(n, 0) << "the folder outside the drive was read";
  close(fd);
  std::string rm = "rm -rf '" + out + "'";
  if (system(rm.c_str()) != 0) {}
}

TEST_F(DosPath, ChangeFolderFollowsDosRules) {
  struct Step {
    const char* cd;
    bool ok;
    const char* folder;
  };
  const Step steps[] = {
      {"\\marlo\\marlovan", true, "\\MARLO\\MARLOVAN"},
      {"..", true, "\\MARLO"},
      {"marlovan", true, "\\MARLO\\MARLOVAN"},
      {"..\\..\\..\\..", true, "\\"},
      {"\\nosuch", false, "\\"},
      {"C:/YOURTEXT/", true, "\\YOURTEXT"},
      {"\\marlo\\marlovan\\missing", false, "\\YOURTEXT"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.cd);
    EXPECT_EQ(change_dos_folder(s.cd), s.ok);
    EXPECT_EQ(current_dos_folder(), s.folder);
  }
  // a file is not a folder
  write_file(c + "/YourText/f.txt", "x");
  EXPECT_FALSE(change_dos_folder("f.txt"));
  // the host process follows the current folder, for the programs it starts
  char buf[4096];
  ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
  EXPECT_EQ(std::string(buf), c + "/YourText");
  EXPECT_EQ(host_current_folder(), c + "/YourText");
}

TEST_F(DosPath, EachDriveKeepsItsOwnCurrentFolder) {
  ASSERT_TRUE(change_dos_folder("C:\\marlo"));
  ASSERT_TRUE(change_dos_folder("D:\\sub"));  // another drive: ours stays C:
  EXPECT_EQ(current_drive(), 'C');
  EXPECT_EQ(current_dos_folder(), "\\MARLO");
  EXPECT_EQ(current_dos_folder('D'), "\\SUB");
  std::string host;
  ASSERT_TRUE(dos_to_host("D:deeper\\x.txt", &host));  // D:'s own current folder
  EXPECT_EQ(host, d + "/sub/deeper/x.txt");
  ASSERT_TRUE(dos_to_host("x.txt", &host));
  EXPECT_EQ(host, c + "/Marlo/x.txt");

  EXPECT_FALSE(set_current_drive('Q'));
  EXPECT_EQ(current_drive(), 'C');
  ASSERT_TRUE(set_current_drive('d'));
  EXPECT_EQ(current_drive(), 'D');
  ASSERT_TRUE(dos_to_host("x.txt", &host));
  EXPECT_EQ(host, d + "/sub/x.txt");
  ASSERT_TRUE(set_current_drive('C'));
  EXPECT_EQ(current_dos_folder(), "\\MARLO");  // kept while D: was current
  EXPECT_TRUE(drive_exists('c'));
  EXPECT_FALSE(drive_exists('E'));
  EXPECT_FALSE(drive_exists('?'));
}

TEST_F(DosPath, TextFilesReadAnyLineEndAndWriteCrLf) {
  write_file(c + "/mixed.txt", "one\r\ntwo\nthree\rfour\r\n\r\nsix");
  std::vector<std::string> lines;
  ASSERT_TRUE(dos_read_lines("C:\\MIXED.TXT", &lines));
  const std::vector<std::string> want = {"one", "two", "three", "four", "", "six"};
  EXPECT_EQ(lines, want);

  ASSERT_TRUE(dos_write_lines("C:\\out.txt", {"a", "", "b"}, false));
  ASSERT_TRUE(dos_write_lines("C:\\OUT.TXT", {"c"}, true));  // appends to the same file
  EXPECT_EQ(read_file(c + "/out.txt"), "a\r\n\r\nb\r\nc\r\n");

  EXPECT_FALSE(dos_read_lines("C:\\none.txt", &lines));
  EXPECT_FALSE(dos_write_lines("X:\\f.txt", {"a"}, false));
}

TEST_F(DosPath, FilesOpenRemoveAndExistThroughTheMapper) {
  FILE* f = dos_fopen("C:\\yourtext\\Note.txt", "wt");
  ASSERT_NE(f, nullptr);
  fputs("hi", f);
  fclose(f);
  EXPECT_EQ(read_file(c + "/YourText/Note.txt"), "hi");
  EXPECT_TRUE(dos_exists("c:/YOURTEXT/NOTE.TXT"));
  EXPECT_EQ(dos_fopen("C:\\yourtext", "r"), nullptr);  // a folder is not a file
  EXPECT_FALSE(dos_remove("C:\\yourtext"));
  EXPECT_TRUE(dos_remove("C:\\YOURTEXT\\NOTE.TXT"));
  EXPECT_FALSE(dos_exists("C:\\yourtext\\note.txt"));
  EXPECT_EQ(dos_fopen("Z:\\x", "r"), nullptr);
}

TEST_F(DosPath, TextModeTranslatesLineEndsAndBinaryDoesNot) {
  FILE* f = dos_fopen("C:\\t.txt", "w");
  ASSERT_NE(f, nullptr);
  fputs("a\nb\r\nc", f);
  fclose(f);
  EXPECT_EQ(read_file(c + "/t.txt"), "a\r\nb\r\r\nc");
  f = dos_fopen("C:\\T.TXT", "at");
  fputs("\nd\n", f);
  fclose(f);
  EXPECT_EQ(read_file(c + "/t.txt"), "a\r\nb\r\r\nc\r\nd\r\n");

  write_file(c + "/r.txt", "one\r\ntwo\rthree\n\r\r\nend\r");
  f = dos_fopen("C:\\r.txt", "r");
  ASSERT_NE(f, nullptr);
  std::string got;
  int ch;
  while ((ch = fgetc(f)) != EOF) got += (char)ch;
  fclose(f);
  EXPECT_EQ(got, "one\ntwo\rthree\n\r\nend\r");  // only CR LF pairs change

  f = dos_fopen("C:\\r.txt", "rb");
  got.clear();
  while ((ch = fgetc(f)) != EOF) got += (char)ch;
  fclose(f);
  EXPECT_EQ(got.size(), 22u);
  // a long text mode read crosses many buffer ends with its pairs intact
  std::string big;
  for (int i = 0; i < 5000; i++) big += "line\r\n";
  write_file(c + "/big.txt", big);
  f = dos_fopen("C:\\big.txt", "r");
  got.clear();
  char buf[777];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) got.append(buf, n);
  fclose(f);
  std::string want;
  for (int i = 0; i < 5000; i++) want += "line\n";
  EXPECT_EQ(got, want);
}

TEST_F(DosPath, HostPathsComeBackAsDosPaths) {
  std::string dos;
  ASSERT_TRUE(host_to_dos(c + "/Marlo/MarloVan", &dos));
  EXPECT_EQ(dos, "C:\\Marlo\\MarloVan");
  ASSERT_TRUE(host_to_dos(c, &dos));
  EXPECT_EQ(dos, "C:\\");
  ASSERT_TRUE(host_to_dos(d + "/sub/new.tri", &dos));  // a file not made yet
  EXPECT_EQ(dos, "D:\\sub\\new.tri");
  EXPECT_FALSE(host_to_dos("/etc/passwd", &dos));
  EXPECT_FALSE(host_to_dos(c + "x/file", &dos));  // a sibling that shares the prefix
  std::string host;
  ASSERT_TRUE(dos_to_host("C:\\Marlo\\MarloVan", &host));
  ASSERT_TRUE(host_to_dos(host, &dos));
  EXPECT_EQ(dos, "C:\\Marlo\\MarloVan");
}

struct Walked {
  std::vector<std::string> seen;
  std::string stop_at;
};
// dos_walk hands ctx back untyped, so it must point to a Walked. Any result but 0 ends the walk
// and becomes dos_walk's own result; 5 can't be confused with a finished walk (0) or a missing
// folder (-1).
int walker(const char* path, unsigned long long size, bool folder, void* ctx) {
  Walked* w = (Walked*)ctx;
  w->seen.push_back(std::string(folder ? "D " : "F ") + path + " " + std::to_string(size));
  return w->stop_at == path ? 5 : 0;
}

TEST_F(DosPath, WalkVisitsEveryEntryBelowAFolder) {
  write_file(c + "/YourText/b.txt", "12345");
  write_file(c + "/YourText/A/z.txt", "1");
  write_file(c + "/YourText/A/deep/x", "");
  Walked w;
  EXPECT_EQ(dos_walk("C:\\yourtext", walker, &w), 0);
  const std::vector<std::string> want = {"D C:\\yourtext/A 0", "D C:\\yourtext/A/deep 0",
                                         "F C:\\yourtext/A/deep/x 0", "F C:\\yourtext/A/z.txt 1",
                                         "F C:\\yourtext/b.txt 5"};
  EXPECT_EQ(w.seen, want);
  Walked stop;
  stop.stop_at = "C:\\yourtext/A/deep";
  EXPECT_EQ(dos_walk("C:\\yourtext", walker, &stop), 5);
  EXPECT_EQ(stop.seen.size(), 2u);
  Walked none;
  EXPECT_EQ(dos_walk("C:\\nosuch", walker, &none), -1);
  EXPECT_TRUE(none.seen.empty());
  ASSERT_TRUE(change_dos_folder("\\yourtext\\a"));
  Walked dot;
  EXPECT_EQ(dos_walk(".", walker, &dot), 0);
  EXPECT_EQ(dot.seen.front(), "D ./deep 0");
}

}  // namespace
