// Text-file words on a temporary drive: the operand rule, the pump's line ends,
// which names reach one file, and every whole-file save on a full disk.
#include "tests/fsize_limit.h"
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "core/arena.h"
#include "dos/command.h"
#include "dos/fileid.h"
#include "mesh/current.h"
#include "mesh/mesh.h"
#include "modeller/meshfiles.h"
#include "platform/textfiles.h"

#include <functional>

namespace {

struct FilesTest : DosDriveTest {
  std::string dir;
  void SetUp() override {
    DosDriveTest::SetUp();
    lang_clear();
    dir = c + "/Marlo/MarloVan";
    ASSERT_TRUE(change_dos_folder("C:\\MARLO\\MARLOVAN"));
    write_file(dir + "/a.txt", "one\ntwo\n");
  }
  void TearDown() override {
    lang_clear();
    DosDriveTest::TearDown();
  }
  bool host_exists(const std::string& name) {
    struct stat st;
    return stat((dir + "/" + name).c_str(), &st) == 0;
  }
};

// With fewer texts than a word takes, the stack stays and no file is made.
TEST_F(FilesTest, FewerTextsThanTakenChangeNothing) {
  struct Case {
    const char* name;
    wordfn w;
    Texts in;
  };
  const Case cases[] = {
      {"appendix", SUPERLUCKappendix, {"a.txt", "out.txt"}},
      {"tripendix", SUPERLUCKtripendix, {"a.txt", "a.txt", "out.txt"}},
      {"quadrupendix", SUPERLUCKquadrupendix, {"a.txt", "a.txt", "a.txt", "out.txt"}},
      {"file2upc", SUPERLUCKfile2upc, {"out.txt"}},
      {"txt2new", SUPERLUCKtxt2new, {"a"}},
      {"tohtml", SUPERLUCKtohtml, {}},
      {"alreadyfile", SUPERLUCKalreadyfile, {}},
      {"countlines", SUPERLUCKcountlines, {}},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(run(k.w, k.in), k.in) << k.name;
    EXPECT_FALSE(host_exists("out.txt")) << k.name;
    EXPECT_FALSE(host_exists("a.NEW")) << k.name;
  }
}

// Empty names: alreadyfile and tohtml leave them; the others take their names.
TEST_F(FilesTest, EmptyNames) {
  EXPECT_EQ(run(SUPERLUCKalreadyfile, {"x", ""}), (Texts{"x", ""}));
  EXPECT_EQ(run(SUPERLUCKtohtml, {""}), (Texts{""}));
  EXPECT_EQ(run(SUPERLUCKappendix, {"a.txt", "a.txt", ""}), Texts{});
  EXPECT_EQ(run(SUPERLUCKcountlines, {""}), (Texts{"0", "0", "0"}));
  EXPECT_EQ(run(SUPERLUCKtxt2new, {"", "123"}), Texts{});
}

// A number that is no warp address: the core's message and the reset, and no file
// is opened or made (so NAME.NEW is not emptied).
TEST_F(FilesTest, Txt2newRefusesANumberThatIsNoWarpAddress) {
  write_file(dir + "/a.NEW", "kept\n");
  const int32_t entry = dict_entry_addr(word_entry("uppercase"));
  const std::string bad[] = {"123", num(entry + 1), num(entry + 4), "2147483647"};
  for (const std::string& w : bad) {
    lang_clear();
    put({"below", "a", w});
    std::string shown = capture([] { SUPERLUCKtxt2new(); });
    EXPECT_NE(shown.find("NOT A WARP ADDRESS: NOTHING PERFORMED."), std::string::npos) << w;
    EXPECT_EQ(texts(), Texts{}) << w << ": the reset empties the stack";
    EXPECT_EQ(read_file(dir + "/a.NEW"), "kept\n") << w;
  }
  // a real one still runs
  lang_clear();
  put({"a", num(entry)});
  SUPERLUCKtxt2new();
  EXPECT_EQ(read_file(dir + "/a.NEW"), "ONE\r\nTWO\r\n");
}

std::string pumped;
void pump_record() {
  pumped += (char)ch14;
  pumped += (char)ch13;
}

// Every kind of line end reaches the routine as one line feed; the pair of
// characters recorded is (handed on, the one before it).
TEST_F(FilesTest, PumpLineEnds) {
  struct Case {
    std::string in, want;
  };
  const Case cases[] = {
      {"ab", "a ba"},          {"a\r\nb", "a \nab\n"},   {"a\nb", "a \nab\n"}, {"a\rb", "a \nab\r"},
      {"\r\r\n\n", "\n \n\n"}, {"a\r\r\nb", "a \nab\n"}, {"x\xffy", "x "},     {"", ""},
  };
  for (const Case& k : cases) {
    write_file(dir + "/p.txt", k.in);
    pumped.clear();
    varia_intextfile = open_varia("p.txt", "rt");
    ASSERT_NE(varia_intextfile, nullptr);
    extra_performer1 = pump_record;
    read_varia();
    EXPECT_EQ(pumped, k.want) << testing::PrintToString(k.in);
    EXPECT_EQ(varia_intextfile, nullptr);
  }
}

// Names cut to 250 characters before an extension is added.
TEST_F(FilesTest, LongNamesAreCut) {
  std::string base(250, 'n');
  write_file(dir + "/" + base + ".txt", "q\n");
  EXPECT_EQ(run(SUPERLUCKtohtml, {base + "zzzz"}), Texts{});
  EXPECT_TRUE(host_exists(base + ".htm"));
  EXPECT_EQ(run(SUPERLUCKalreadyfile, {base + ".txt"}), (Texts{"n"}));
}

TEST_F(FilesTest, SameFileByDeviceAndInode) {
  write_file(dir + "/b.txt", "b\n");
  ASSERT_EQ(symlink((dir + "/b.txt").c_str(), (dir + "/link.txt").c_str()), 0);
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"a.txt", "A.TXT", true},
      {"a.txt", "C:\\MARLO\\MARLOVAN\\a.txt", true},
      {"a.txt", "./../marlovan/a.txt", true},
      {"b.txt", "link.txt", true},
      {"a.txt", "b.txt", false},
      {"a.txt", "missing.txt", false},
      {"missing.txt", "missing.txt", false},
      {"", "", false},
  };
  for (const Case& k : cases) EXPECT_EQ(dos_same_file(k.a, k.b), k.same) << k.a << " " << k.b;
  EXPECT_TRUE(dos_is_folder("C:\\MARLO"));
  EXPECT_FALSE(dos_is_folder("a.txt"));
}

int32_t full_disk_array(int32_t n) {
  put({num(n)});
  SUPERLUCKsignarray_make();
  return pop_int();
}

// A matrix of 40 rows of 250 elements, each the letter x.
int32_t full_disk_matrix() {
  int32_t m = full_disk_array(40);
  for (int r = 1; r <= 40; r++) {
    int32_t row = full_disk_array(250);
    for (int c = 1; c <= 250; c++) arena_write32(row + 4 * c, 'x');
    arena_write32(m + 4 * r, row);
  }
  return m;
}

// A current mesh of 600 vertices and 200 triangles.
void full_disk_mesh() {
  mesh_forget_current();
  mesh_record* m = mesh_ensure_current();
  for (int i = 0; i < 600; i++) new_vertex(m, (float)i, 2.0f * i, 3.0f * i, 0);
  for (int i = 0; i + 2 < 600; i += 3) new_triangle(m, i, i + 1, i + 2, 1);
}

int32_t full_disk_word(const char* name) { return dict_entry_addr(word_entry(name)); }

struct SaveCase {
  const char* why;
  const char* target;          // the file replaced, in the working folder
  std::function<void()> save;  // pushes the operands and saves
  Texts failed;                // the text stack after a failed save
  rlim_t limit = 4096;         // the full disk's file size limit
};

// Every word that replaces a whole file, on a full disk (a file size limit): the old
// file keeps its bytes, no temporary file stays, and the word reports what it reports
// for a file it cannot make. Without the limit the same calls do replace the file.
TEST_F(FilesTest, FullDiskKeepsTheOldFile) {
  std::string big;
  for (int i = 0; i < 4000; i++) big += "line " + std::to_string(i) + " of a long source\r\n";
  write_file(dir + "/big.txt", big);
  int undo = 0;
  const SaveCase cases[] = {
      {"appendix",
       "out.txt",
       [] {
         put({"big.txt", "big.txt", "out.txt"});
         SUPERLUCKappendix();
       },
       {}},
      {"tripendix",
       "out.txt",
       [] {
         put({"big.txt", "big.txt", "big.txt", "out.txt"});
         SUPERLUCKtripendix();
       },
       {}},
      {"quadrupendix",
       "out.txt",
       [] {
         put({"big.txt", "big.txt", "big.txt", "big.txt", "out.txt"});
         SUPERLUCKquadrupendix();
       },
       {}},
      {"file2upc",
       "out.txt",
       [] {
         put({"big.txt", "out.txt"});
         SUPERLUCKfile2upc();
       },
       {}},
      {"txt2new",
       "big.NEW",
       [] {
         put({"big", num(full_disk_word("uppercase"))});
         SUPERLUCKtxt2new();
       },
       {}},
      {"tohtml",
       "big.htm",
       [] {
         put({"big"});
         SUPERLUCKtohtml();
       },
       {}},
      {"pm2file",
       "page.txt",
       [] {
         put({"page.txt", num(full_disk_matrix())});
         SUPERLUCKpm2file();
       },
       {"n"}},
      {"pm2filenum",
       "page.txt",
       [] {
         put({"page.txt", num(full_disk_matrix())});
         SUPERLUCKpm2filenum();
       },
       {"n"}},
      {"undo file",
       "undotri.txt",
       [&] {
         full_disk_mesh();
         put({num(undo = save_undo())});
       },
       {"-1"}},
      {"COPY", "out.txt", [] { put({num(dos_system("COPY BIG.TXT OUT.TXT"))}); }, {"1"}},
      {"COPY into a folder",
       "big.txt",
       [] { put({num(dos_system("COPY C:\\BIG.TXT C:\\MARLO\\MARLOVAN"))}); },
       {"1"}},
      {"ECHO redirected",
       "out.txt",
       [] { put({num(dos_system("ECHO a line of forty characters, or more > OUT.TXT"))}); },
       {"0"},
       16},
      {"lines written",
       "out.txt",
       [] {
         std::vector<std::string> lines(2000, "a line of text");
         put({dos_write_lines("out.txt", lines, false) ? "y" : "n"});
       },
       {"n"}},
  };
  write_file(c + "/BIG.TXT", read_file(dir + "/big.txt") + "more\r\n");
  const std::string old_bytes = "old\r\n";
  for (const SaveCase& k : cases) {
    const std::string target = dir + "/" + k.target;
    const std::string before = k.target == std::string("big.txt") ? read_file(target) : old_bytes;
    write_file(target, before);
    const std::vector<std::string> names = folder_names(dir);
    lang_clear();
    {
      FileSizeLimit full(k.limit);
      k.save();
    }
    EXPECT_EQ(texts(), k.failed) << k.why;
    EXPECT_EQ(read_file(target), before) << k.why << ": the old file was cut";
    EXPECT_EQ(folder_names(dir), names) << k.why << ": a temporary file stayed";
    // the same call without the limit replaces the file
    lang_clear();
    k.save();
    EXPECT_NE(read_file(target), before) << k.why << ": nothing was written";
    EXPECT_EQ(folder_names(dir), names) << k.why;
  }
  EXPECT_EQ(undo, 1);
  mesh_forget_current();
}

}  // namespace
