// Drive letters and DOS paths on host folders.
#include "dos/path.h"
#include "dos/textmode.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Drive {
  bool mapped = false;
  std::string root;              // host folder, no trailing '/'
  std::vector<std::string> cur;  // current folder: host names below the root
};

Drive g_drives[26];
int g_cur = 2;  // C:
bool g_inited = false;

void ensure() {
  if (!g_inited) path_init();
}

int drive_index(char letter) {
  int c = toupper((unsigned char)letter);
  return (c >= 'A' && c <= 'Z') ? c - 'A' : -1;
}

std::string exe_folder() {
  char buf[PATH_MAX];
  // readlink() writes no terminating NUL, so one byte of the buffer is held back for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  char* slash = strrchr(buf, '/');
  if (slash) *slash = 0;
  // A program directly in "/" leaves an empty string once the slash is cut.
  return buf[0] ? std::string(buf) : std::string("/");
}

std::string clean_root(const std::string& p) {
  char buf[PATH_MAX];
  // The root must be free of links, because inside_root() compares it as text with realpath()
  // results. A folder that cannot be resolved keeps its spelling, less trailing slashes.
  if (realpath(p.c_str(), buf)) return buf;
  std::string r = p;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

std::string join(const Drive& d, const std::vector<std::string>& comps) {
  std::string h = d.root;
  for (const std::string& c : comps) {
    if (h.empty() || h.back() != '/') h += '/';
    h += c;
  }
  return h;
}

bool exists_host(const std::string& h) {
  struct stat st;
  // lstat() looks at the link itself, so a dangling link still counts as existing; is_dir_host()
  // follows links.
  return lstat(h.c_str(), &st) == 0;
}

bool is_dir_host(const std::string& h) {
  struct stat st;
  return stat(h.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The host name of one component: the exact name, else one that matches ignoring case.
std::string lookup(const std::string& folder, const std::string& name) {
  std::string exact = folder + (folder.empty() || folder.back() != '/' ? "/" : "") + name;
  if (exists_host(exact)) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return name;
  std::string found = name;
  while (struct dirent* e = readdir(dir)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

bool inside_root(const std::string& root, const std::string& host) {
  // The character after the root must be '/', or root /srv/dos would also accept /srv/dosbox.
  return host == root || root == "/" ||
         (host.size() > root.size() && host.compare(0, root.size(), root) == 0 && host[root.size()] == '/');
}

// A host path below the drive's folder whose folders were checked: false when it is a
// symbolic link that leads out of the drive's folder (or dangles).
bool link_inside(const Drive& dr, const std::string& h) {
  struct stat st;
  if (lstat(h.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  char buf[PATH_MAX];
  return realpath(h.c_str(), buf) && inside_root(dr.root, buf);
}

// No symbolic link on the way may lead out of the drive's folder (nor dangle).
bool stays_inside(const Drive& dr, const std::vector<std::string>& comps) {
  std::string h = dr.root;
  for (const std::string& c : comps) {
    if (h.empty() || h.back() != '/') h += '/';
    h += c;
    if (!link_inside(dr, h)) return false;
  }
  return true;
}

// Splits a DOS path into its drive and the host names of its components.
bool resolve(const std::string& dospath_in, int* drive, std::vector<std::string>* comps) {
  ensure();
  std::string p = dospath_in.substr(0, dospath_in.find('\0'));
  int d = g_cur;
  if (p.size() >= 2 && p[1] == ':' && isalpha((unsigned char)p[0])) {
    d = drive_index(p[0]);
    p = p.substr(2);
  }
  if (d < 0 || !g_drives[d].mapped) return false;
  const Drive& dr = g_drives[d];
  std::vector<std::string> out;
  if (p.empty() || (p[0] != '\\' && p[0] != '/')) out = dr.cur;
  // each folder is checked before its names are looked up in it
  if (!stays_inside(dr, out)) return false;
  size_t i = 0;
  while (i <= p.size()) {
    size_t j = p.find_first_of("\\/", i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    i = j + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!out.empty()) out.pop_back();
      continue;
    }
    out.push_back(lookup(join(dr, out), part));
    if (!link_inside(dr, join(dr, out))) return false;
  }
  *drive = d;
  *comps = out;
  return true;
}

std::string upper(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = (char)toupper((unsigned char)c);
  return r;
}

void sync_host_cwd() {
  const Drive& d = g_drives[g_cur];
  if (!d.mapped) return;
  std::string h = join(d, d.cur);
  if (chdir(h.c_str()) != 0) {
    // The current folder has gone from the host; the drive falls back to its root.
    g_drives[g_cur].cur.clear();
    if (chdir(d.root.c_str()) != 0) {}
  }
}

}  // namespace

void path_init() {
  g_inited = true;
  for (int i = 0; i < 26; i++) {
    Drive& d = g_drives[i];
    // Starting from a blank entry drops a mapping whose variable is no longer set.
    d = Drive();
    char name[16];
    snprintf(name, sizeof name, "KORVA871_%c", 'A' + i);
    const char* v = getenv(name);
    std::string root;
    // Index 2 is C:, which is mapped even without a variable, to drive_c beside the program.
    if (v && *v) root = v;
    else if (i == 2) root = exe_folder() + "/drive_c";
    if (root.empty()) continue;
    d.mapped = true;
    d.root = clean_root(root);
  }
  g_cur = 2;
}

bool drive_exists(char letter) {
  ensure();
  int d = drive_index(letter);
  return d >= 0 && g_drives[d].mapped;
}

char current_drive() {
  ensure();
  return (char)('A' + g_cur);
}

bool set_current_drive(char letter) {
  if (!drive_exists(letter)) return false;
  g_cur = drive_index(letter);
  sync_host_cwd();
  return true;
}

std::string current_dos_folder(char letter) {
  ensure();
  int d = letter ? drive_index(letter) : g_cur;
  // An unmapped drive gives the same "\" as a drive at its root; drive_exists() tells them apart.
  if (d < 0 || !g_drives[d].mapped) return "\\";
  std::string s;
  for (const std::string& c : g_drives[d].cur) s += "\\" + upper(c);
  return s.empty() ? "\\" : s;
}

bool change_dos_folder(const std::string& dospath) {
  int d;
  std::vector<std::string> comps;
  if (!resolve(dospath, &d, &comps)) return false;
  // The folder must exist before cur changes, so a failed change keeps the old one.
  if (!is_dir_host(join(g_drives[d], comps))) return false;
  g_drives[d].cur = comps;
  // The process has one working directory, and it follows the current drive only.
  if (d == g_cur) sync_host_cwd();
  return true;
}

bool dos_to_host(const std::string& dospath, std::string* host) {
  int d;
  std::vector<std::string> comps;
  if (!resolve(dospath, &d, &comps)) return false;
  if (host) *host = join(g_drives[d], comps);
  return true;
}

std::string host_drive_root(char letter) {
  if (!drive_exists(letter)) return "";
  return g_drives[drive_index(letter)].root;
}

std::string host_current_folder() {
  ensure();
  const Drive& d = g_drives[g_cur];
  return d.mapped ? join(d, d.cur) : std::string();
}

char dos_path_drive(const std::string& dospath) {
  ensure();
  // Only the letter is read; whether that drive is mapped is not checked.
  if (dospath.size() >= 2 && dospath[1] == ':' && isalpha((unsigned char)dospath[0]))
    return (char)toupper((unsigned char)dospath[0]);
  return (char)('A' + g_cur);
}

FILE* dos_fopen(const char* dospath, const char* mode) {
  if (!dospath || !mode) return nullptr;
  std::string host;
  if (!dos_to_host(dospath, &host)) return nullptr;
  std::string m;
  bool binary = false, update = false;
  for (const char* c = mode; *c; c++) {
    // 't' is no standard fopen() mode letter, and text mode is already the default here.
    if (*c == 't') continue;
    if (*c == 'b') binary = true;
    if (*c == '+') update = true;
    m += *c;
  }
  // On Linux fopen() can open a folder for reading, and only the reads would then fail.
  if (is_dir_host(host)) return nullptr;
  if (binary || update || m.empty() || !strchr("rwa", m[0])) return fopen(host.c_str(), m.c_str());
  // The file is opened as raw bytes and handed to textmode_stream(), which owns it from then on
  // and closes it even on failure.
  FILE* raw = fopen(host.c_str(), (m + "b").c_str());
  if (!raw) return nullptr;
  return textmode_stream(raw, m[0]);
}

FILE* dos_replace_open(const char* dospath, bool text, replace_file* r) {
  std::string host;
  if (!dospath || !dos_to_host(dospath, &host) || is_dir_host(host) || !replace_begin(r, host))
    return nullptr;
  if (!text) return r->out;
  FILE* t = textmode_stream(r->raw, 'w');
  if (!t) {  // raw is closed already
    r->raw = r->out = nullptr;
    replace_end(r, false);
    return nullptr;
  }
  r->out = t;
  return t;
}

bool dos_remove(const char* dospath) {
  std::string host;
  if (!dospath || !dos_to_host(dospath, &host)) return false;
  if (is_dir_host(host)) return false;
  return unlink(host.c_str()) == 0;
}

bool dos_exists(const char* dospath) {
  std::string host;
  if (!dospath || !dos_to_host(dospath, &host)) return false;
  return exists_host(host);
}

bool dos_read_lines(const char* dospath, std::vector<std::string>* lines) {
  // Opened as bytes, since textmode_read_lines() handles the line ends itself.
  FILE* f = dos_fopen(dospath, "rb");
  if (!f) return false;
  lines->clear();
  textmode_read_lines(f, lines);
  fclose(f);
  return true;
}

bool dos_write_lines(const char* dospath, const std::vector<std::string>& lines, bool append) {
  replace_file r;
  FILE* f = append ? dos_fopen(dospath, "ab") : dos_replace_open(dospath, false, &r);
  if (!f) return false;
  bool ok = true;
  for (const std::string& l : lines)
    if (!textmode_write_line(f, l)) ok = false;
  if (!append) return replace_end(&r, ok);
  if (fclose(f) != 0) ok = false;
  return ok;
}

bool host_to_dos(const std::string& host_in, std::string* dospath) {
  ensure();
  std::string host = host_in;
  char buf[PATH_MAX];
  if (realpath(host.c_str(), buf)) host = buf;
  else {
    size_t slash = host.rfind('/');
    if (slash != std::string::npos && slash > 0 && realpath(host.substr(0, slash).c_str(), buf))
      host = std::string(buf) + host.substr(slash);
  }
  for (int k = 0; k < 26; k++) {
    int i = (k + 2) % 26;  // C: first
    const Drive& d = g_drives[i];
    if (!d.mapped) continue;
    const std::string& r = d.root;
    if (!inside_root(r, host)) continue;
    std::string rel = r == "/" ? host : host.substr(r.size());
    for (char& c : rel)
      if (c == '/') c = '\\';
    if (dospath) *dospath = std::string(1, (char)('A' + i)) + ":" + (rel.empty() ? std::string("\\") : rel);
    return true;
  }
  return false;
}

bool dos_full_path(const std::string& dospath, std::string* full) {
  int d;
  std::vector<std::string> comps;
  if (!resolve(dospath, &d, &comps)) return false;
  std::string s(1, (char)('A' + d));
  s += ':';
  for (const std::string& c : comps) s += "\\" + c;
  if (comps.empty()) s += "\\";
  *full = s;
  return true;
}

bool dos_list_folder(const std::string& dosfolder, std::vector<dos_entry>* entries) {
  entries->clear();
  int d;
  std::vector<std::string> comps;
  if (!resolve(dosfolder, &d, &comps)) return false;
  const Drive& dr = g_drives[d];
  const std::string h = join(dr, comps);
  if (!is_dir_host(h)) return false;
  DIR* dir = opendir(h.c_str());
  if (!dir) return false;
  while (struct dirent* e = readdir(dir)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    std::string eh = h + "/" + n;
    if (!link_inside(dr, eh)) continue;
    entries->push_back({n, is_dir_host(eh)});
  }
  closedir(dir);
  std::sort(entries->begin(), entries->end(), [](const dos_entry& a, const dos_entry& b) {
    if (a.folder != b.folder) return a.folder;
    int c = strcasecmp(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.name < b.name;
  });
  return true;
}

int dos_walk(const char* dosfolder,
             int (*fn)(const char* path, unsigned long long size, bool folder, void* ctx), void* ctx) {
  std::string start = dosfolder ? dosfolder : ".";
  std::string host;
  if (!dos_to_host(start, &host) || !is_dir_host(host)) return -1;
  struct Item {
    std::string host, shown;
    bool folder;
    unsigned long long size;
  };
  std::vector<Item> stack;
  auto push_folder = [&stack](const std::string& h, const std::string& shown) {
    std::vector<Item> items;
    DIR* dir = opendir(h.c_str());
    if (!dir) return;
    while (struct dirent* e = readdir(dir)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      std::string eh = h + "/" + n;
      struct stat st;
      if (lstat(eh.c_str(), &st) != 0) continue;
      bool folder = S_ISDIR(st.st_mode);  // links are not followed: no loops
      unsigned long long size = 0;
      if (!folder) {
        struct stat fs;
        if (stat(eh.c_str(), &fs) != 0) size = (unsigned long long)st.st_size;
        else if (!S_ISDIR(fs.st_mode)) size = (unsigned long long)fs.st_size;  // a link to a folder: 0
      }
      bool sep = !shown.empty() && (shown.back() == '/' || shown.back() == '\\');
      items.push_back({eh, shown + (sep ? "" : "/") + n, folder, size});
    }
    closedir(dir);
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      int c = strcasecmp(a.shown.c_str(), b.shown.c_str());
      return c != 0 ? c < 0 : a.shown < b.shown;
    });
    for (size_t i = items.size(); i-- > 0;) stack.push_back(items[i]);
  };
  push_folder(host, start);
  while (!stack.empty()) {
    Item it = stack.back();
    stack.pop_back();
    int r = fn(it.shown.c_str(), it.size, it.folder, ctx);
    if (r != 0) return r;
    if (it.folder) push_folder(it.host, it.shown);
  }
  return 0;
}
