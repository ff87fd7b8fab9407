// A temporary drive C: (and D:) for the DOS layer's tests; restores the process
// folder and the drive mapping afterwards.
#pragma once
#include <gtest/gtest.h>
#include "dos/path.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The environment is shared by the whole process, so SetUp saves the variables before it changes
// them. path_init has to follow each change of the mapping, in SetUp and again in TearDown.
struct DosDriveTest : ::testing::Test {
  std::string c, d, old_cwd;
  std::string saved_c, saved_d, saved_path, saved_log;
  bool had_c = false, had_d = false, had_path = false, had_log = false;

  static std::string make_temp() {
    char tmpl[] = "/tmp/korva-dos-XXXXXX";
    char* p = mkdtemp(tmpl);
    return p ? std::string(p) : std::string();
  }
  // The flag keeps an unset variable apart from one set to an empty text; put_env unsets the first
  // and sets the second again.
  static void save_env(const char* name, std::string* v, bool* had) {
    const char* e = getenv(name);
    *had = e != nullptr;
    if (e) *v = e;
  }
  static void put_env(const char* name, const std::string& v, bool had) {
    if (had) setenv(name, v.c_str(), 1);
    else unsetenv(name);
  }
  // Makes each parent in turn: /tmp/a/b gives /tmp, /tmp/a, then the whole path once find returns
  // npos. mkdir fails on folders that exist, and that is ignored.
  void mkdirs(const std::string& host) {
    std::string cur;
    size_t i = 0;
    while (i != std::string::npos) {
      i = host.find('/', i + 1);
      cur = host.substr(0, i);
      mkdir(cur.c_str(), 0755);
    }
  }
  void write_file(const std::string& host, const std::string& body, bool exec = false) {
    mkdirs(host.substr(0, host.rfind('/')));
    std::ofstream f(host, std::ios::binary);
    f << body;
    f.close();
    chmod(host.c_str(), exec ? 0755 : 0644);
  }
  static std::string read_file(const std::string& host) {
    std::ifstream f(host, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  void SetUp() override {
    char buf[4096];
    old_cwd = getcwd(buf, sizeof buf) ? buf : "/";
    save_env("KORVA871_C", &saved_c, &had_c);
    save_env("KORVA871_D", &saved_d, &had_d);
    save_env("KORVA871_PATH", &saved_path, &had_path);
    save_env("KORVA871_COMMAND_LOG", &saved_log, &had_log);
    c = make_temp();
    d = make_temp();
    ASSERT_FALSE(c.empty());
    ASSERT_FALSE(d.empty());
    mkdirs(c + "/Marlo/MarloVan");
    mkdirs(c + "/YourText");
    mkdirs(d + "/sub/deeper");
    setenv("KORVA871_C", c.c_str(), 1);
    setenv("KORVA871_D", d.c_str(), 1);
    unsetenv("KORVA871_PATH");
    unsetenv("KORVA871_COMMAND_LOG");
    path_init();
  }
  void TearDown() override {
    // Leaves the temporary tree before it is deleted. The second chdir makes old_cwd the final
    // folder whatever path_init does to it.
    if (chdir(old_cwd.c_str()) != 0) {}
    put_env("KORVA871_C", saved_c, had_c);
    put_env("KORVA871_D", saved_d, had_d);
    put_env("KORVA871_PATH", saved_path, had_path);
    put_env("KORVA871_COMMAND_LOG", saved_log, had_log);
    path_init();
    if (chdir(old_cwd.c_str()) != 0) {}
    std::string rm = "rm -rf '" + c + "' '" + d + "'";
    if (system(rm.c_str()) != 0) {}
  }
};
