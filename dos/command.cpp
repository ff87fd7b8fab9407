// The DOS command interpreter stand-in: internal commands in our process,
// redirection, program lookup and direct starts (never a host shell), batch files.
#include "dos/command.h"
#include "dos/clock.h"
#include "dos/console.h"
#include "dos/path.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool g_echo = true;              // batch echo state, as ECHO ON / OFF leave it

std::string upper(std::string s) {
  for (char& c : s) c = (char)toupper((unsigned char)c);
  return s;
}

bool ieq(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && is_blank(s[a])) a++;
  while (b > a && is_blank(s[b - 1])) b--;
  return s.substr(a, b - a);
}

std::vector<std::string> split_blanks(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) i++;
    size_t j = i;
    while (j < s.size() && !is_blank(s[j])) j++;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool is_regular(const std::string& h) {
  struct stat st;
  return stat(h.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool is_dir(const std::string& h) {
  struct stat st;
  return stat(h.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ends_with_ci(const std::string& s, const char* suf) {
  size_t n = strlen(suf);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suf) == 0;
}

// ---- output of internal commands: the console or a redirected file --------------
struct Sink {
  FILE* file = nullptr;          // null: the console
  void put(const std::string& s) {
    if (file) fwrite(s.data(), 1, s.size(), file);
    else con_write(s.data(), s.size());
  }
};

struct Redir {
  std::string out, in;
  bool append = false;
  bool has_out = false, has_in = false;
};

// Takes >, >> and < with their file names out of the line.
std::string take_redirections(const std::string& line, Redir* r) {
  std::string rest;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '>' || c == '<') {
      bool app = false;
      size_t j = i + 1;
      if (c == '>' && j < line.size() && line[j] == '>') { app = true; j++; }
      while (j < line.size() && is_blank(line[j])) j++;
      size_t k = j;
      while (k < line.size() && !is_blank(line[k]) && line[k] != '>' && line[k] != '<') k++;
      std::string name = line.substr(j, k - j);
      if (c == '>') { r->out = name; r->append = app; r->has_out = true; }
      else { r->in = name; r->has_in = true; }
      i = k;
      continue;
    }
    rest += c;
    i++;
  }
  return rest;
}

bool is_device(const std::string& name, const char* dev) {
  std::string base = name.substr(0, name.find('.'));
  size_t colon = base.find(':');
  if (colon != std::string::npos && colon + 1 == base.size()) base.pop_back();
  return ieq(base, dev);
}

// Host name for a redirection target; "" for the console.
bool redir_host(const std::string& dosname, std::string* host) {
  if (dosname.empty()) return false;
  if (is_device(dosname, "NUL")) { *host = "/dev/null"; return true; }
  if (is_device(dosname, "CON")) { *host = ""; return true; }
  return dos_to_host(dosname, host);
}

// ---- names and wildcards ------------------------------------------------------------
bool wild_match(const char* p, const char* s) {
  // '*' any run, '?' any one character; case does not matter.
  const char* star = nullptr; const char* ss = nullptr;
  while (*s) {
    if (*p == '?' || tolower((unsigned char)*p) == tolower((unsigned char)*s)) { p++; s++; continue; }
    if (*p == '*') { star = p++; ss = s; continue; }
    if (star) { p = star + 1; s = ++ss; continue; }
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
bool split_pattern(const std::string& arg, std::string* folder, std::string* pattern, std::string* dosfolder) {
  std::string a = arg.empty() ? std::string(".") : arg;
  std::string host;
  char drive = dos_path_drive(a);
  if (!dos_to_host(a, &host)) return false;
  std::string root = host_drive_root(drive);
  if (!has_wild(a) && is_dir(host)) {
    *folder = host; *pattern = "*.*";
  } else {
    size_t slash = host.rfind('/');
    *folder = host.substr(0, slash);
    if (folder->size() < root.size()) *folder = root;
    *pattern = host.substr(slash + 1);
  }
  std::string rel = folder->size() > root.size() ? folder->substr(root.size()) : std::string();
  for (char& c : rel) if (c == '/') c = '\\';
  *dosfolder = std::string(1, drive) + ":" + (rel.empty() ? std::string("\\") : upper(rel));
  return true;
}

struct Entry { std::string name; bool dir; long long size; time_t mtime; };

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
  int h = t.tm_hour % 12; if (h == 0) h = 12;
  char b[32];
  if (centis) snprintf(b, sizeof b, "%2d:%02d:%02d.%02d%c", h, t.tm_min, t.tm_sec, cs, t.tm_hour < 12 ? 'a' : 'p');
  else snprintf(b, sizeof b, "%2d:%02d%c", h, t.tm_min, t.tm_hour < 12 ? 'a' : 'p');
  return b;
}

// ---- internal commands ------------------------------------------------------------------
int cmd_cd(const std::string& arg, Sink& out) {
  std::string a = trim(arg);
  if (a.empty() || (a.size() == 2 && a[1] == ':')) {
    char d = a.empty() ? current_drive() : (char)toupper((unsigned char)a[0]);
    if (!drive_exists(d)) { out.put("Invalid drive specification\n"); return 1; }
    out.put(std::string(1, d) + ":" + current_dos_folder(d) + "\n");
    return 0;
  }
  std::vector<std::string> w = split_blanks(a);
  if (!change_dos_folder(w[0])) { out.put("Invalid directory\n"); return 1; }
  return 0;
}

int cmd_dir(const std::string& arg, Sink& out) {
  std::string path;
  for (const std::string& w : split_blanks(arg)) if (w[0] != '/') { path = w; break; }
  std::string folder, pattern, dosfolder;
  if (!split_pattern(path, &folder, &pattern, &dosfolder)) { out.put("Invalid drive specification\n"); return 1; }
  out.put(std::string(" Volume in drive ") + dosfolder[0] + " has no label\n");
  out.put(" Directory of " + dosfolder + "\n\n");
  std::vector<Entry> es = list_folder(folder, pattern, folder != host_drive_root(dosfolder[0]));
  if (es.empty()) { out.put("File not found\n"); return 1; }
  long long files = 0, bytes = 0;
  for (const Entry& e : es) {
    std::string shown;
    size_t dot = e.name.find('.');
    if (e.name == "." || e.name == "..") shown = pad(e.name, 12, false);
    else if (dot != std::string::npos && dot > 0 && dot <= 8 && e.name.size() - dot - 1 <= 3 &&
             e.name.find('.', dot + 1) == std::string::npos)
      shown = pad(upper(e.name.substr(0, dot)), 9, false) + pad(upper(e.name.substr(dot + 1)), 3, false);
    else if (dot == std::string::npos && e.name.size() <= 8) shown = pad(upper(e.name), 12, false);
    else shown = e.name;
    struct tm t;
    localtime_r(&e.mtime, &t);
    char date[40];
    snprintf(date, sizeof date, "%02d-%02d-%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
    std::string sz = e.dir ? std::string("<DIR>     ") : pad(commas(e.size), 10, true);
    out.put(shown + " " + sz + " " + date + " " + dos_clock_text(t, false, 0) + "\n");
    if (!e.dir) { files++; bytes += e.size; }
  }
  out.put(pad(std::to_string(files), 9, true) + " file(s) " + pad(commas(bytes), 14, true) + " bytes\n");
  return 0;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool copy_into(const std::string& src, FILE* dst) {
  FILE* in = fopen(src.c_str(), "rb");
  if (!in) return false;
  char buf[65536];
  size_t n;
  bool ok = true;
  while ((n = fread(buf, 1, sizeof buf, in)) > 0)
    if (fwrite(buf, 1, n, dst) != n) { ok = false; break; }
  fclose(in);
  return ok;
}

int cmd_copy(const std::string& arg, Sink& out) {
  std::vector<std::string> names;
  for (const std::string& w : split_blanks(arg)) if (w[0] != '/') names.push_back(w);
  if (names.empty()) { out.put("Required parameter missing\n"); return 1; }
  std::string folder, pattern, dosfolder;
  if (!split_pattern(names[0], &folder, &pattern, &dosfolder)) { out.put("Invalid drive specification\n"); return 1; }
  std::vector<std::string> srcs;
  for (const Entry& e : list_folder(folder, pattern, false))
    if (!e.dir) srcs.push_back(e.name);
  if (srcs.empty()) {
    out.put("File not found - " + names[0] + "\n        0 file(s) copied\n");
    return 1;
  }
  std::string dst;
  if (!dos_to_host(names.size() > 1 ? names[1] : std::string("."), &dst)) {
    out.put("Invalid drive specification\n        0 file(s) copied\n");
    return 1;
  }
  int copied = 0;
  if (is_dir(dst)) {
    for (const std::string& s : srcs) {
      std::string from = folder + "/" + s, to = dst + "/" + s;
      // an existing file of another case is written, not doubled
      std::string mapped;
      if (dos_to_host((names.size() > 1 ? names[1] : std::string(".")) + "\\" + s, &mapped)) to = mapped;
      if (same_file(from, to)) { out.put("File cannot be copied onto itself\n"); continue; }
      std::string tmp = to + ".korva-copy";
      FILE* f = fopen(tmp.c_str(), "wb");
      bool ok = f && copy_into(from, f);
      if (f && fclose(f) != 0) ok = false;
      if (ok && rename(tmp.c_str(), to.c_str()) == 0) copied++;
      else unlink(tmp.c_str());
    }
  } else {
    // one target: several sources are joined, as DOS does
    for (const std::string& s : srcs)
      if (same_file(folder + "/" + s, dst)) {
        out.put("File cannot be copied onto itself\n        0 file(s) copied\n");
        return 1;
      }
    std::string tmp = dst + ".korva-copy";
    FILE* f = fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    for (const std::string& s : srcs) if (ok && !copy_into(folder + "/" + s, f)) ok = false;
    if (f && fclose(f) != 0) ok = false;
    if (ok && rename(tmp.c_str(), dst.c_str()) == 0) copied = 1;
    else { unlink(tmp.c_str()); out.put("Cannot make file\n"); }
  }
  out.put(pad(std::to_string(copied), 9, true) + " file(s) copied\n");
  return copied ? 0 : 1;
}

// Reads a line from the keyboard with echo (the answer to TIME's prompt).
void read_console_line(Sink& out) {
  std::string line;
  for (;;) {
    int k = con_getch();
    if (k == 13 || k == 10) break;
    if (k == 0) { con_getch(); continue; }
    if (k == 8) { if (!line.empty()) { line.pop_back(); out.put("\b \b"); } continue; }
    if (k >= 32) { line += (char)k; out.put(std::string(1, (char)k)); }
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
  if (!trim(arg).empty()) return 0;      // a new time is never set
  out.put("Enter new time: ");
  if (input_redirected) { out.put("\n"); return 0; }
  read_console_line(out);
  return 0;
}

int cmd_echo(const std::string& rest, Sink& out) {
  if (rest.empty() || (is_blank(rest[0]) && trim(rest).empty())) {
    out.put(g_echo ? "ECHO is on\n" : "ECHO is off\n");
    return 0;
  }
  std::string text = rest.substr(1);
  if (is_blank(rest[0])) {
    std::string t = trim(text);
    if (ieq(t, "on")) { g_echo = true; return 0; }
    if (ieq(t, "off")) { g_echo = false; return 0; }
  }
  out.put(text + "\n");
  return 0;
}

// ---- program lookup and start -----------------------------------------------------------
bool usable(const std::string& host, bool* batch) {
  if (!is_regular(host)) return false;
  if (ends_with_ci(host, ".BAT")) { *batch = true; return true; }
  *batch = false;
  return access(host.c_str(), X_OK) == 0;
}

bool find_in(const std::string& dosfolder, const std::string& name, std::string* host, bool* batch) {
  static const char* exts[] = {"", ".COM", ".EXE", ".BAT"};
  for (const char* e : exts) {
    std::string dospath = dosfolder.empty() ? name + e : dosfolder + "\\" + name + e;
    std::string h;
    if (!dos_to_host(dospath, &h)) return false;
    if (usable(h, batch)) { *host = h; return true; }
  }
  return false;
}

bool find_program(const std::string& name, std::string* host, bool* batch) {
  if (name.empty()) return false;
  if (name.find_first_of("\\/:") != std::string::npos) {
    std::string n = name;
    // a drive with a bare name ("c:prog") is that drive's current folder
    return find_in("", n, host, batch);
  }
  if (find_in("", name, host, batch)) return true;
  const char* p = getenv("KORVA871_PATH");
  std::string list = (p && *p) ? p : "C:\\MARLO\\MARLOVAN";
  size_t i = 0;
  while (i <= list.size()) {
    size_t j = list.find(';', i);
    if (j == std::string::npos) j = list.size();
    std::string dir = trim(list.substr(i, j - i));
    i = j + 1;
    if (dir.empty()) continue;
    while (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/') && !(dir.size() == 3 && dir[1] == ':')) dir.pop_back();
    if (dir.size() == 2 && dir[1] == ':') dir += "\\";
    if (find_in(dir, name, host, batch)) return true;
  }
  return false;
}

std::string join_words(const std::string& prog, const std::vector<std::string>& args) {
  std::string s = prog;
  for (const std::string& a : args) s += " " + a;
  return s;
}

void not_found(const std::string& name) {
  command_log("MISSING " + name);
  if (!isatty(2)) fprintf(stderr, "Bad command or file name: %s\n", name.c_str());
}

// Starts a host executable directly and waits for it. fds < 0 are inherited.
int start_host(const std::string& host, const std::string& argv0, const std::vector<std::string>& args,
               int in_fd, int out_fd) {
  std::vector<std::string> av;
  av.push_back(argv0);
  for (const std::string& a : args) av.push_back(a);
  std::vector<char*> argv;
  for (std::string& a : av) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  std::string cwd = host_current_folder();

  con_flush();
  con_restore();
  struct sigaction ign, old_quit, old_int;
  memset(&ign, 0, sizeof ign);
  ign.sa_handler = SIG_IGN;
  sigemptyset(&ign.sa_mask);
  sigaction(SIGQUIT, &ign, &old_quit);
  sigaction(SIGINT, &ign, &old_int);
  fflush(nullptr);
  int errpipe[2] = {-1, -1};
  if (pipe2(errpipe, O_CLOEXEC) != 0) errpipe[0] = errpipe[1] = -1;
  pid_t pid = fork();
  if (pid == 0) {
    if (errpipe[0] >= 0) close(errpipe[0]);
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) {}
    if (in_fd >= 0) { dup2(in_fd, 0); close(in_fd); }
    if (out_fd >= 0) { dup2(out_fd, 1); close(out_fd); }
    execv(host.c_str(), argv.data());
    int e = errno;
    if (errpipe[1] >= 0) { ssize_t w = write(errpipe[1], &e, sizeof e); (void)w; }
    _exit(127);
  }
  if (errpipe[1] >= 0) close(errpipe[1]);
  bool started = pid > 0;
  if (started && errpipe[0] >= 0) {
    int e;
    ssize_t n;
    while ((n = read(errpipe[0], &e, sizeof e)) < 0 && errno == EINTR) {}
    if (n == (ssize_t)sizeof e) started = false;     // the program could not be started
  }
  if (errpipe[0] >= 0) close(errpipe[0]);
  int code = -1;
  if (pid > 0) {
    int st = 0;
    pid_t r;
    while ((r = waitpid(pid, &st, 0)) < 0 && errno == EINTR) {}
    if (r == pid && started) code = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  sigaction(SIGQUIT, &old_quit, nullptr);
  sigaction(SIGINT, &old_int, nullptr);
  con_resume();
  return code;
}

struct Batch {
  std::vector<std::string> lines;
  std::vector<std::string> params;   // %0..%9
  size_t next = 0;
};

Batch* g_batch = nullptr;            // the batch file being run, if any
bool g_chain = false;                 // a batch line started another batch
std::string g_chain_host;
std::vector<std::string> g_chain_params;

std::string substitute(const std::string& line, const std::vector<std::string>& params) {
  std::string r;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '%' && i + 1 < line.size()) {
      char c = line[i + 1];
      if (c == '%') { r += '%'; i++; continue; }
      if (c >= '0' && c <= '9') {
        size_t n = (size_t)(c - '0');
        if (n < params.size()) r += params[n];
        i++;
        continue;
      }
    }
    r += line[i];
  }
  return r;
}

int interpret(const std::string& line);

int run_batch(const std::string& host, const std::string& name, const std::vector<std::string>& args) {
  bool top = g_batch == nullptr;
  if (top) g_echo = true;
  Batch b;
  std::string h = host;
  std::vector<std::string> params;
  params.push_back(name);
  for (const std::string& a : args) params.push_back(a);
  int code = 0;
  for (;;) {
    b = Batch();
    FILE* f = fopen(h.c_str(), "rb");
    if (!f) return -1;
    std::string cur;
    int c, prev = -1;
    bool have = false;
    while ((c = fgetc(f)) != EOF) {
      if (c == '\n' && prev == '\r') { prev = c; continue; }
      if (c == '\r' || c == '\n') { b.lines.push_back(cur); cur.clear(); have = false; }
      else if (c == 0x1A) break;            // DOS end of file
      else { cur += (char)c; have = true; }
      prev = c;
    }
    if (have) b.lines.push_back(cur);
    fclose(f);
    b.params = params;
    Batch* outer = g_batch;
    g_batch = &b;
    g_chain = false;
    while (b.next < b.lines.size() && !g_chain) {
      std::string l = substitute(b.lines[b.next++], b.params);
      std::string t = trim(l);
      if (t.empty() || t[0] == ':') continue;       // labels
      command_log("BAT " + t);
      if (t[0] != '@' && g_echo) {
        std::string prompt = std::string(1, current_drive()) + ":" + current_dos_folder() + ">";
        con_puts(("\n" + prompt + t + "\n").c_str());
      }
      code = interpret(t);
    }
    g_batch = outer;
    if (!g_chain) break;
    // a batch file started from a batch file takes its place, as on DOS
    g_chain = false;
    h = g_chain_host;
    params = g_chain_params;
  }
  if (top) g_echo = true;     // back at the prompt, echo is on again
  return code;
}

int start_program(const std::string& name, const std::vector<std::string>& args, const Redir* r) {
  // As on DOS the redirections are opened first: the output file exists even
  // when the program is then not found.
  int in_fd = -1, out_fd = -1;
  if (r && r->has_in) {
    std::string h;
    if (redir_host(r->in, &h) && !h.empty()) {
      in_fd = open(h.c_str(), O_RDONLY | O_CLOEXEC);
      if (in_fd < 0) { con_puts("File not found\n"); return -1; }
    }
  }
  if (r && r->has_out) {
    std::string h;
    if (redir_host(r->out, &h) && !h.empty())
      out_fd = open(h.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (r->append ? O_APPEND : O_TRUNC), 0666);
  }
  auto done = [&](int code) {
    if (in_fd >= 0) close(in_fd);
    if (out_fd >= 0) close(out_fd);
    return code;
  };
  std::string host;
  bool batch = false;
  if (!find_program(name, &host, &batch)) { not_found(name); return done(-1); }
  command_log("RUN " + join_words(name, args));
  if (batch) {
    if (g_batch) {
      g_chain = true;
      g_chain_host = host;
      g_chain_params.clear();
      g_chain_params.push_back(name);
      for (const std::string& a : args) g_chain_params.push_back(a);
      return done(0);
    }
    return done(run_batch(host, name, args));
  }
  return done(start_host(host, name, args, in_fd, out_fd));
}

// The internal command a line begins with, and the text after its name.
bool internal_name(const std::string& line, std::string* name, std::string* rest) {
  static const char* names[] = {"CD", "CHDIR", "MODE", "DIR", "COPY", "TIME", "CLS", "ECHO", "REM"};
  size_t n = 0;
  while (n < line.size() && isalpha((unsigned char)line[n])) n++;
  std::string w = line.substr(0, n);
  if (n < line.size() && !(is_blank(line[n]) || strchr("\\/.;,=+:", line[n]))) return false;
  for (const char* c : names)
    if (ieq(w, c)) { *name = upper(w); *rest = line.substr(n); return true; }
  return false;
}

bool confirm(const std::string& line) {
  con_puts((line + " [Y/N]?").c_str());
  for (;;) {
    int k = con_getch();
    if (k == 'y' || k == 'Y' || k == 'n' || k == 'N') {
      con_putc(k);
      con_puts("\n");
      return k == 'y' || k == 'Y';
    }
    if (k == 0) con_getch();
  }
}

int interpret(const std::string& raw) {
  std::string line = trim(raw);
  while (!line.empty() && line[0] == '@') line = trim(line.substr(1));
  if (line.empty()) return 0;
  if (line[0] == '?') {
    line = trim(line.substr(1));
    if (line.empty() || !confirm(line)) return 0;
  }
  std::string name, rest;
  bool internal = internal_name(line, &name, &rest);
  if (internal && name == "REM") return 0;

  Redir r;
  std::string cmd = take_redirections(line, &r);
  if (internal) internal_name(cmd, &name, &rest);
  std::vector<std::string> words = split_blanks(cmd);
  if (words.empty()) return 0;

  // drive change: exactly a letter and a colon
  if (!internal && words[0].size() == 2 && words[0][1] == ':' && isalpha((unsigned char)words[0][0])) {
    if (!set_current_drive(words[0][0])) { con_puts("Invalid drive specification\n"); return 1; }
    return 0;
  }
  if (!internal) {
    std::vector<std::string> args(words.begin() + 1, words.end());
    return start_program(words[0], args, &r);
  }

  Sink out;
  if (r.has_out) {
    std::string h;
    if (redir_host(r.out, &h) && !h.empty()) {
      out.file = fopen(h.c_str(), r.append ? "ab" : "wb");
      if (!out.file) { con_puts("File creation error\n"); return 1; }
    }
  }
  int code = 0;
  if (name == "CD" || name == "CHDIR") code = cmd_cd(rest, out);
  else if (name == "MODE") { con_resume(); con_refresh(); }
  else if (name == "DIR") code = cmd_dir(rest, out);
  else if (name == "COPY") code = cmd_copy(rest, out);
  else if (name == "TIME") code = cmd_time(rest, out, r.has_in);
  else if (name == "CLS") { if (out.file) out.put("\f"); else con_clrscr(); }
  else if (name == "ECHO") code = cmd_echo(rest, out);
  if (out.file) fclose(out.file);
  return code;
}

}  // namespace

void command_log(const std::string& line) {
  const char* name = getenv("KORVA871_COMMAND_LOG");
  if (!name || !*name) return;
  int fd = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  std::string l = line + "\n";
  ssize_t w = write(fd, l.data(), l.size());
  (void)w;
  close(fd);
}

int dos_system(const char* cmdline) {
  if (!cmdline) return 0;
  command_log(std::string("CMD ") + cmdline);
  return interpret(cmdline);
}

int dos_spawn_wait(const char* prog, const std::vector<std::string>& args) {
  if (!prog) return -1;
  return start_program(prog, args, nullptr);
}

void dos_spawn_overlay(const char* prog, const std::vector<std::string>& args) {
  if (!prog) return;
  std::string host;
  bool batch = false;
  if (!find_program(prog, &host, &batch)) { not_found(prog); return; }
  command_log("RUN " + join_words(prog, args));
  int code = batch ? run_batch(host, prog, args) : start_host(host, prog, args, -1, -1);
  if (code < 0 && !batch) { command_log("FAILED " + std::string(prog)); return; }
  con_flush();
  exit(code < 0 ? 0 : code & 255);
}
