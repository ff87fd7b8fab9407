// Whole files replaced through a temporary file beside them: where the temporary file
// lies and what it is called, what a completed and an abandoned replacement leave, and
// the targets that are refused.
#include "dos/replacefile.h"
#include "dos/command.h"
#include "tests/fsize_limit.h"
#include "tests/unit/dos_fixture.h"

#include <sys/stat.h>

namespace {

struct ReplaceFile : DosDriveTest {
  std::string dir;
  void SetUp() override {
    DosDriveTest::SetUp();
    dir = c + "/YourText";
  }
  // Replaces the file at path with bytes; ok as given to replace_end.
  bool replace(const std::string& path, const std::string& bytes, bool ok = true) {
    replace_file r;
    if (!replace_begin(&r, path)) return false;
    fwrite(bytes.data(), 1, bytes.size(), r.out);
    return replace_end(&r, ok);
  }
  mode_t mode_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
};

// The temporary file is a new name in the target's folder with the target's
// extension, also when a file of that look exists already.
TEST_F(ReplaceFile, TemporaryFileBesideTheTargetWithItsExtension) {
  const struct {
    const char* name;
    const char* ext;
  } cases[] = {{"DUMP.PCX", ".PCX"}, {"a.b.bmp", ".bmp"}, {"noext", ""}, {".hidden", ""}, {"x.", "."}};
  for (const auto& k : cases) {
    write_file(dir + "/.korva-taken" + k.ext, "user file");
    replace_file r;
    ASSERT_TRUE(replace_begin(&r, dir + "/" + k.name)) << k.name;
    const std::string prefix = dir + "/.korva-";
    EXPECT_EQ(r.temp.compare(0, prefix.size(), prefix), 0) << r.temp;
    EXPECT_EQ(r.temp.size(), prefix.size() + 8 + strlen(k.ext)) << r.temp;
    EXPECT_EQ(r.temp.substr(r.temp.size() - strlen(k.ext)), k.ext) << r.temp;
    struct stat st;
    EXPECT_EQ(stat(r.temp.c_str(), &st), 0);
    EXPECT_TRUE(replace_end(&r, true));
    EXPECT_EQ(read_file(dir + "/.korva-taken" + k.ext), "user file");
  }
}

// COPY goes through the same temporary files: a user's file with a name a copy
// could have used before stays as it is.
TEST_F(ReplaceFile, CopyLeavesFilesOfTemporaryLookAlone) {
  write_file(dir + "/A.TXT", "new");
  write_file(dir + "/B.TXT", "old");
  write_file(dir + "/B.TXT.korva-copy", "user file");
  ASSERT_TRUE(change_dos_folder("C:\\YOURTEXT"));
  EXPECT_EQ(dos_system("COPY A.TXT B.TXT"), 0);
  EXPECT_EQ(read_file(dir + "/B.TXT"), "new");
  EXPECT_EQ(read_file(dir + "/B.TXT.korva-copy"), "user file");
  EXPECT_EQ(folder_names(dir), (std::vector<std::string>{"A.TXT", "B.TXT", "B.TXT.korva-copy"}));
}

// Completed: the new bytes in place, with the old file's permissions; abandoned or cut
// short by the disk: the old bytes. Either way no temporary file is left.
TEST_F(ReplaceFile, CompletedOrAbandoned) {
  const std::string target = dir + "/NOTE.TXT";
  write_file(target, "old");
  chmod(target.c_str(), 0640);
  EXPECT_FALSE(replace(target, "new", false));
  EXPECT_EQ(read_file(target), "old");
  {
    FileSizeLimit full(2);
    EXPECT_FALSE(replace(target, "new"));
  }
  EXPECT_EQ(read_file(target), "old");
  EXPECT_TRUE(replace(target, "new"));
  EXPECT_EQ(read_file(target), "new");
  EXPECT_EQ(mode_of(target), 0640u);
  EXPECT_EQ(folder_names(dir), std::vector<std::string>{"NOTE.TXT"});
  // a new file gets the permissions a plain creation would give it
  mode_t mask = umask(022);
  umask(mask);
  EXPECT_TRUE(replace(dir + "/FRESH.TXT", "x"));
  EXPECT_EQ(mode_of(dir + "/FRESH.TXT"), 0666u & ~mask);
}

// A symbolic link stays a link: the file it names is replaced. A folder, a missing
// folder and an empty path are refused with nothing made.
TEST_F(ReplaceFile, LinksFollowedFoldersRefused) {
  write_file(c + "/REAL.TXT", "old");
  const std::string link = dir + "/LINK.TXT";
  ASSERT_EQ(symlink((c + "/REAL.TXT").c_str(), link.c_str()), 0);
  EXPECT_TRUE(replace(link, "new"));
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(read_file(c + "/REAL.TXT"), "new");
  mkdirs(dir + "/sub");
  for (const std::string& bad : {dir + "/sub", dir + "/nosuch/x.txt", std::string()}) {
    replace_file r;
    EXPECT_FALSE(replace_begin(&r, bad)) << bad;
    EXPECT_EQ(r.raw, nullptr);
    EXPECT_FALSE(replace_end(&r, true));
  }
  EXPECT_EQ(folder_names(dir), (std::vector<std::string>{"LINK.TXT", "sub"}));
  EXPECT_EQ(folder_names(dir + "/sub"), std::vector<std::string>{});
}

}  // namespace
