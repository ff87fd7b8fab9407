// Every word that replaces a whole file, on a full disk (a file size limit): the old
// file keeps its bytes, no temporary file stays, and the word reports what it reports
// for a file it cannot make. Without the limit the same calls do replace the file.
#include "tests/fsize_limit.h"
#include "tests/unit/dos_fixture.h"
#include "tests/unit/fixture.h"
#include "core/arena.h"
#include "dos/command.h"
#include "mesh/mesh.h"
#include "mesh/current.h"
#include "modeller/undo.h"

#include <functional>

namespace {

struct FullDisk : DosDriveTest {
  std::string dir;
  void SetUp() override {
    DosDriveTest::SetUp();
    lang_clear();
    dir = c + "/Marlo/MarloVan";
    ASSERT_TRUE(change_dos_folder("C:\\MARLO\\MARLOVAN"));
    std::string big;
    for (int i = 0; i < 4000; i++) big += "line " + std::to_string(i) + " of a long source\r\n";
    write_file(dir + "/big.txt", big);
  }
  void TearDown() override {
    lang_clear();
    mesh_forget_current();
    DosDriveTest::TearDown();
  }
};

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
  const char* target;                // the file replaced, in the working folder
  std::function<void()> save;        // pushes the operands and saves
  Texts failed;                      // the text stack after a failed save
};

TEST_F(FullDisk, OldFileStaysAndTheFailureIsReported) {
  int undo = 0;
  const SaveCase cases[] = {
      {"appendix", "out.txt", [] { put({"big.txt", "big.txt", "out.txt"}); SUPERLUCKappendix(); }, {}},
      {"tripendix", "out.txt", [] { put({"big.txt", "big.txt", "big.txt", "out.txt"}); SUPERLUCKtripendix(); }, {}},
      {"quadrupendix", "out.txt",
       [] { put({"big.txt", "big.txt", "big.txt", "big.txt", "out.txt"}); SUPERLUCKquadrupendix(); }, {}},
      {"file2upc", "out.txt", [] { put({"big.txt", "out.txt"}); SUPERLUCKfile2upc(); }, {}},
      {"txt2new", "big.NEW", [] { put({"big", num(full_disk_word("uppercase"))}); SUPERLUCKtxt2new(); }, {}},
      {"tohtml", "big.htm", [] { put({"big"}); SUPERLUCKtohtml(); }, {}},
      {"pm2file", "page.txt", [] { put({"page.txt", num(full_disk_matrix())}); SUPERLUCKpm2file(); }, {"n"}},
      {"pm2filenum", "page.txt", [] { put({"page.txt", num(full_disk_matrix())}); SUPERLUCKpm2filenum(); },
       {"n"}},
      {"undo file", "undotri.txt", [&] { full_disk_mesh(); put({num(undo = save_undo())}); }, {"-1"}},
      {"COPY", "out.txt", [] { put({num(dos_system("COPY BIG.TXT OUT.TXT"))}); }, {"1"}},
      {"COPY into a folder", "big.txt", [] { put({num(dos_system("COPY C:\\BIG.TXT C:\\MARLO\\MARLOVAN"))}); },
       {"1"}},
      {"lines written", "out.txt",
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
      FileSizeLimit full(4096);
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
}

}  // namespace
