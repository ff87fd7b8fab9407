// The internal commands of the DOS command interpreter: CD, DIR, COPY, TIME, ECHO.
#include "dos/builtins.h"
#include "dos/console.h"
#include "dos/path.h"
#include "dos/replacefile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace doscmd {

bool g_echo = true;

std::string builtins_upper(std::string s) {
  for (char& c : s) c = (char)toupper((unsigned char)c);
  return s;
}

bool builtins_ieq(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool builtins_is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string builtins_trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && builtins_is_blank(s[a])) a++;
  while (b > a && builtins_is_blank(s[b - 1])) b--;
  return s.substr(a, b - a);
}

std::vector<std::string> builtins_split_blanks(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && builtins_is_blank(s[i])) i++;
    size_t j = i;
    while (j < s.size() && !builtins_is_blank(s[j])) j++;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool builtins_is_regular(const std::string& h) {
  struct stat st;
  return stat(h.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool builtins_is_dir(const std::string& h) {
  struct stat st;
  return stat(h.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool builtins_ends_with_ci(const std::string& s, const char* suf) {
  size_t n = strlen(suf);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suf) == 0;
}

void Sink::put(const std::string& s) {
  if (file) fwrite(s.data(), 1, s.size(), file);
  else con_write(s.data(), s.size());
}

namespace {

// ---- names and wildcards ------------------------------------------------------------
bool wild_match(const char* p, const char* s) {
  // '*' any run, '?' any one character; case does not matter.
  const char* star = nullptr;
  const char* ss = nullptr;
  while (*s) {
    if (*p == '?' || tolower((unsigned char)*p) == tolower((unsigned char)*s)) {
      p++;
      s++;
      continue;
    }
    if (*p == '*') {
      star = p++;
      ss = s;
      continue;
    }
    if (star) {
      p = star + 1;
      s = ++ss;
      continue;
    }
    return false;
  }
  while (*p == '*') p++;
  return *p == 0;
}

bool dos_name_match(const std::string& pat, const std::string& name) {
  if (pat == "*.*" || pat == "*") return true;
  if (pat.size() >= 2 && pat.compare(pat.size() - 2, 2, ".*") == 0 && name.find('.') == std::string::npos)
    return wild_match(pat.substr(0, pat.size() - 2).c_str(), name.c_str());
  if (!pat.empty() && pat.back() == '.' && name.find('.') == std::string::npos)
    return wild_match(pat.substr(0, pat.size() - 1).c_str(), name.c_str());
  return wild_match(pat.c_str(), name.c_str());
}

bool has_wild(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// A DOS file argument as a host folder and a name pattern.
bool split_pattern(const std::string& arg, std::string* folder, std::string* pattern,
                   std::string* dosfolder) {
  std::string a = arg.empty() ? std::string(".") : arg;
  std::string host;
  char drive = dos_path_drive(a);
  if (!dos_to_host(a, &host)) return false;
  std::string root = host_drive_root(drive);
  if (!has_wild(a) && builtins_is_dir(host)) {
    *folder = host;
    *pattern = "*.*";
  } else {
    size_t slash = host.rfind('/');
    *folder = host.substr(0, slash);
    if (folder->size() < root.size()) *folder = root;
    *pattern = host.substr(slash + 1);
  }
  std::string rel = folder->size() > root.size() ? folder->substr(root.size()) : std::string();
  for (char& c : rel)
    if (c == '/') c = '\\';
  *dosfolder = std::string(1, drive) + ":" + (rel.empty() ? std::string("\\") : builtins_upper(rel));
  return true;
}

struct Entry {
  std::string name;
  bool dir;
  long long size;
  time_t mtime;
};

std::vector<Entry> list_folder(const std::string& folder, const std::string& pattern, bool with_dots) {
  std::vector<Entry> out;
  DIR* d = opendir(folder.c_str());
  if (!d) return out;
  while (struct dirent* e = readdir(d)) {
    std::string n = e->d_name;
    bool dots = (n == "." || n == "..");
    if (dots ? !with_dots : n[0] == '.') continue;
    if (!dots && !dos_name_match(pattern, n)) continue;
    if (dots && pattern != "*.*") continue;
    struct stat st;
    if (stat((folder + "/" + n).c_str(), &st) != 0) continue;
    out.push_back({n, S_ISDIR(st.st_mode) != 0, (long long)st.st_size, st.st_mtime});
  }
  closedir(d);
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    bool ad = a.name == "." || a.name == "..", bd = b.name == "." || b.name == "..";
    if (ad != bd) return ad;
    return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
  });
  return out;
}

std::string commas(long long v) {
  std::string s = std::to_string(v), r;
  int n = 0;
  for (size_t i = s.size(); i-- > 0;) {
    r.insert(r.begin(), s[i]);
    if (++n % 3 == 0 && i > 0) r.insert(r.begin(), ',');
  }
  return r;
}

std::string pad(const std::string& s, size_t w, bool right) {
  if (s.size() >= w) return s;
  return right ? std::string(w - s.size(), ' ') + s : s + std::string(w - s.size(), ' ');
}

std::string dos_clock_text(const struct tm& t, bool centis, int cs) {
  int h = t.tm_hour % 12;
  if (h == 0) h = 12;
  char b[32];
  if (centis)
    snprintf(b, sizeof b, "%2d:%02d:%02d.%02d%c", h, t.tm_min, t.tm_sec, cs, t.tm_hour < 12 ? 'a' : 'p');
  else snprintf(b, sizeof b, "%2d:%02d%c", h, t.tm_min, t.tm_hour < 12 ? 'a' : 'p');
  return b;
}

}  // namespace

// ---- internal commands ------------------------------------------------------------------
int cmd_cd(const std::vector<std::string>& words, Sink& out) {
  std::string a = words.empty() ? std::string() : words[0];
  if (a.empty() || (a.size() == 2 && a[1] == ':')) {
    char d = a.empty() ? current_drive() : (char)toupper((unsigned char)a[0]);
    if (!drive_exists(d)) {
      out.put("Invalid drive\n");
      return 1;
    }
    out.put(std::string(1, d) + ":" + current_dos_folder(d) + "\n");
    return 0;
  }
  if (!change_dos_folder(a)) {
    out.put("Invalid directory\n");
    return 1;
  }
  return 0;
}

int cmd_dir(const std::vector<std::string>& words, Sink& out) {
  std::string path = words.empty() ? std::string() : words[0];
  std::string folder, pattern, dosfolder;
  if (!split_pattern(path, &folder, &pattern, &dosfolder)) {
    out.put("Invalid drive\n");
    return 1;
  }
  out.put(std::string(" Volume in drive ") + dosfolder[0] + " has no label\n");
  out.put(" Directory of " + dosfolder + "\n\n");
  std::vector<Entry> es = list_folder(folder, pattern, folder != host_drive_root(dosfolder[0]));
  if (es.empty()) {
    out.put("File not found\n");
    return 1;
  }
  long long files = 0, bytes = 0;
  for (const Entry& e : es) {
    std::string shown;
    size_t dot = e.name.find('.');
    if (e.name == "." || e.name == "..") shown = pad(e.name, 12, false);
    else if (dot != std::string::npos && dot > 0 && dot <= 8 && e.name.size() - dot - 1 <= 3 &&
             e.name.find('.', dot + 1) == std::string::npos)
      shown = pad(builtins_upper(e.name.substr(0, dot)), 9, false) +
              pad(builtins_upper(e.name.substr(dot + 1)), 3, false);
    else if (dot == std::string::npos && e.name.size() <= 8) shown = pad(builtins_upper(e.name), 12, false);
    else shown = e.name;
    struct tm t;
    localtime_r(&e.mtime, &t);
    char date[40];
    snprintf(date, sizeof date, "%02d-%02d-%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
    std::string sz = e.dir ? std::string("<DIR>     ") : pad(commas(e.size), 10, true);
    out.put(shown + " " + sz + " " + date + " " + dos_clock_text(t, false, 0) + "\n");
    if (!e.dir) {
      files++;
      bytes += e.size;
    }
  }
  out.put(pad(std::to_string(files), 9, true) + " file(s) " + pad(commas(bytes), 14, true) + " bytes\n");
  return 0;
}

static bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

static bool copy_into(const std::string& src, FILE* dst) {
  FILE* in = fopen(src.c_str(), "rb");
  if (!in) return false;
  char buf[65536];
  size_t n;
  bool ok = true;
  while ((n = fread(buf, 1, sizeof buf, in)) > 0)
    if (fwrite(buf, 1, n, dst) != n) {
      ok = false;
      break;
    }
  fclose(in);
  return ok;
}

int cmd_copy(const std::vector<std::string>& names, Sink& out) {
  if (names.empty()) {
    out.put("Required parameter missing\n");
    return 1;
  }
  std::string folder, pattern, dosfolder;
  if (!split_pattern(names[0], &folder, &pattern, &dosfolder)) {
    out.put("Invalid drive\n");
    return 1;
  }
  std::vector<std::string> srcs;
  for (const Entry& e : list_folder(folder, pattern, false))
    if (!e.dir) srcs.push_back(e.name);
  if (srcs.empty()) {
    out.put("File not found - " + names[0] + "\n        0 file(s) copied\n");
    return 1;
  }
  std::string dst;
  if (!dos_to_host(names.size() > 1 ? names[1] : std::string("."), &dst)) {
    out.put("Invalid drive\n        0 file(s) copied\n");
    return 1;
  }
  int copied = 0;
  if (builtins_is_dir(dst)) {
    for (const std::string& s : srcs) {
      std::string from = folder + "/" + s, to = dst + "/" + s;
      // an existing file of another case is written, not doubled
      std::string mapped;
      if (dos_to_host((names.size() > 1 ? names[1] : std::string(".")) + "\\" + s, &mapped)) to = mapped;
      if (same_file(from, to)) {
        out.put("File cannot be copied onto itself\n");
        continue;
      }
      replace_file file;
      if (replace_begin(&file, to) && replace_end(&file, copy_into(from, file.raw))) copied++;
    }
  } else {
    // one target: several sources are joined, as DOS does
    for (const std::string& s : srcs)
      if (same_file(folder + "/" + s, dst)) {
        out.put("File cannot be copied onto itself\n        0 file(s) copied\n");
        return 1;
      }
    replace_file file;
    bool ok = replace_begin(&file, dst);
    for (const std::string& s : srcs)
      if (ok && !copy_into(folder + "/" + s, file.raw)) ok = false;
    if (replace_end(&file, ok)) copied = 1;
    else out.put("Cannot make file\n");
  }
  out.put(pad(std::to_string(copied), 9, true) + " file(s) copied\n");
  return copied ? 0 : 1;
}

// Reads a line from the keyboard with echo (the answer to TIME's prompt).
static void read_console_line(Sink& out) {
  std::string line;
  for (;;) {
    int k = con_getch();
    if (k == 13 || k == 10) break;
    if (k == 0) {
      con_getch();
      continue;
    }
    if (k == 8) {
      if (!line.empty()) {
        line.pop_back();
        out.put("\b \b");
      }
      continue;
    }
    if (k >= 32) {
      line += (char)k;
      out.put(std::string(1, (char)k));
    }
  }
  out.put("\n");
}

int cmd_time(const std::string& arg, Sink& out, bool input_redirected) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t now = ts.tv_sec;
  struct tm t;
  localtime_r(&now, &t);
  out.put("Current time is " + dos_clock_text(t, true, (int)(ts.tv_nsec / 10000000)) + "\n");
  if (!builtins_trim(arg).empty()) return 0;  // a new time is never set
  out.put("Enter new time: ");
  // the answer is read (and dropped) only from a keyboard: piped input is the
  // program's own, and the clock is never set anyway
  if (input_redirected || !con_input_is_terminal()) {
    out.put("\n");
    return 0;
  }
  read_console_line(out);
  return 0;
}

int cmd_echo(const std::string& rest, Sink& out) {
  if (rest.empty() || (builtins_is_blank(rest[0]) && builtins_trim(rest).empty())) {
    out.put(g_echo ? "ECHO is on\n" : "ECHO is off\n");
    return 0;
  }
  std::string text = rest.substr(1);
  if (builtins_is_blank(rest[0])) {
    std::string t = builtins_trim(text);
    if (builtins_ieq(t, "on")) {
      g_echo = true;
      return 0;
    }
    if (builtins_ieq(t, "off")) {
      g_echo = false;
      return 0;
    }
  }
  out.put(text + "\n");
  return 0;
}

}  // namespace doscmd
