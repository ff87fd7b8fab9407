// A full disk for the tests that save: the process's file size limit lowered, with
// SIGXFSZ ignored so that a write past the limit fails instead of ending the process.
// Both are put back when the guard goes. Header-only: the mesh tests and the unit
// tests share it.
#pragma once
#include <csignal>
#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

struct FileSizeLimit {
  rlimit saved{};
  struct sigaction saved_xfsz {};
  explicit FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved_xfsz);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit lower = saved;
    lower.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &saved_xfsz, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

// The names in a host folder, sorted, without "." and "..": a temporary file left
// behind shows here.
inline std::vector<std::string> folder_names(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}
