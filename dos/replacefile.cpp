// Whole files written beside their target and renamed over it once complete.
#include "dos/replacefile.h"
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The extension of the path's last name with its dot; "" for none, for a name that
// begins with its only dot, and for one too long to name a format.
static std::string rf_extension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot <= start || path.size() - dot > 16) return "";
  return path.substr(dot);
}

// A fresh name for the temporary file: ".korva-" and eight letters or digits.
static std::string rf_temp_name() {
  static uint64_t state = 0;
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  state = state * 6364136223846793005ULL + 1442695040888963407ULL + (uint64_t)ts.tv_nsec +
          ((uint64_t)getpid() << 32);
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".korva-";
  uint64_t x = state ^ (state >> 29);
  for (int i = 0; i < 8; i++, x /= 36) name += digits[x % 36];
  return name;
}

// The temporary files being written, removed when the program ends before their
// replacement does (a word that ends the program from inside a pump).
static std::vector<std::string>& rf_pending() {
  static std::vector<std::string> pending;
  return pending;
}

static void rf_remove_pending() {
  for (const std::string& t : rf_pending()) unlink(t.c_str());
}

static void rf_forget(const std::string& temp) {
  std::vector<std::string>& p = rf_pending();
  for (size_t i = p.size(); i-- > 0;)
    if (p[i] == temp) {
      p.erase(p.begin() + (long)i);
      break;
    }
}

bool replace_begin(replace_file* r, const std::string& host_path) {
  r->raw = r->out = nullptr;
  r->temp.clear();
  r->target = host_path;
  if (host_path.empty()) return false;
  struct stat st;
  char resolved[PATH_MAX];
  if (lstat(host_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(host_path.c_str(), resolved))
    r->target = resolved;
  const bool existed = stat(r->target.c_str(), &st) == 0;
  if (existed && !S_ISREG(st.st_mode)) return false;
  size_t slash = r->target.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : r->target.substr(0, slash + 1);
  std::string ext = rf_extension(r->target);
  int fd = -1;
  for (int tries = 0; tries < 64 && fd < 0; tries++) {
    r->temp = folder + rf_temp_name() + ext;
    fd = open(r->temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    r->temp.clear();
    return false;
  }
  if (existed) (void)fchmod(fd, st.st_mode & 07777);
  r->raw = fdopen(fd, "wb");
  if (!r->raw) {
    close(fd);
    unlink(r->temp.c_str());
    r->temp.clear();
    return false;
  }
  r->out = r->raw;
  rf_pending().push_back(r->temp);
  static bool at_exit = false;  // after the list is made, so it runs before the list goes
  if (!at_exit) at_exit = atexit(rf_remove_pending) == 0;
  return true;
}

bool replace_end(replace_file* r, bool ok) {
  if (!r->raw) {  // never begun, or its stream was closed by a failed wrapper
    if (!r->temp.empty()) {
      unlink(r->temp.c_str());
      rf_forget(r->temp);
      r->temp.clear();
    }
    return false;
  }
  if (fflush(r->out) != 0 || ferror(r->out)) ok = false;
  if (r->out != r->raw) {
    if (fflush(r->raw) != 0 || ferror(r->raw)) ok = false;
    if (fclose(r->out) != 0) ok = false;  // closes raw too
  } else if (fclose(r->raw) != 0) {
    ok = false;
  }
  r->raw = r->out = nullptr;
  if (ok && rename(r->temp.c_str(), r->target.c_str()) != 0) ok = false;
  if (!ok) unlink(r->temp.c_str());
  rf_forget(r->temp);
  r->temp.clear();
  return ok;
}
