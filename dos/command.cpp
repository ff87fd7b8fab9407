// The DOS command interpreter stand-in: internal commands in our process,
// redirection, program lookup and direct starts (never a host shell), batch files.
#include "dos/command.h"
#include "dos/textmode.h"
#include "dos/clock.h"
#include "dos/console.h"
#include "dos/path.h"
#include "dos/builtins.h"
#include "dos/replacefile.h"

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

using namespace doscmd;

struct Redir {
  std::string out, in;
  bool append = false;
  bool has_out = false, has_in = false;
};

// A command line as the interpreter reads it: a character with LIT set came from a
// text handed in as data, and is never a blank, an operator or a switch.
typedef std::u32string MLine;
const char32_t LIT = 0x100;

MLine m_syntax(const std::string& s) {
  MLine m;
  for (char c : s) m += (char32_t)(unsigned char)c;
  return m;
}
std::string m_plain(const MLine& m) {
  std::string s;
  for (char32_t c : m) s += (char)(c & 0xFF);
  return s;
}
bool m_blank(char32_t c) { return c < LIT && builtins_is_blank((char)c); }
MLine m_trim(const MLine& s) {
  size_t a = 0, b = s.size();
  while (a < b && m_blank(s[a])) a++;
  while (b > a && m_blank(s[b - 1])) b--;
  return s.substr(a, b - a);
}
// Words at the syntax blanks; a word that begins with a syntax '/' is a switch.
std::vector<std::string> m_split(const MLine& s, bool drop_switches) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && m_blank(s[i])) i++;
    size_t j = i;
    while (j < s.size() && !m_blank(s[j])) j++;
    if (j > i && !(drop_switches && s[i] == '/')) out.push_back(m_plain(s.substr(i, j - i)));
    i = j;
  }
  return out;
}

// Takes >, >> and < with their file names out of the line.
MLine take_redirections(const MLine& line, Redir* r) {
  MLine rest;
  size_t i = 0;
  while (i < line.size()) {
    char32_t c = line[i];
    if (c == '>' || c == '<') {
      bool app = false;
      size_t j = i + 1;
      if (c == '>' && j < line.size() && line[j] == '>') {
        app = true;
        j++;
      }
      while (j < line.size() && m_blank(line[j])) j++;
      size_t k = j;
      while (k < line.size() && !m_blank(line[k]) && line[k] != '>' && line[k] != '<') k++;
      std::string name = m_plain(line.substr(j, k - j));
      if (c == '>') {
        r->out = name;
        r->append = app;
        r->has_out = true;
      } else {
        r->in = name;
        r->has_in = true;
      }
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
  return builtins_ieq(base, dev);
}

// Host name for a redirection target; "" for the console.
bool redir_host(const std::string& dosname, std::string* host) {
  if (dosname.empty()) return false;
  if (is_device(dosname, "NUL")) {
    *host = "/dev/null";
    return true;
  }
  if (is_device(dosname, "CON")) {
    *host = "";
    return true;
  }
  return dos_to_host(dosname, host);
}

// ---- program lookup and start -----------------------------------------------------------
bool usable(const std::string& host, bool* batch) {
  if (!builtins_is_regular(host)) return false;
  if (builtins_ends_with_ci(host, ".BAT")) {
    *batch = true;
    return true;
  }
  *batch = false;
  return access(host.c_str(), X_OK) == 0;
}

bool find_in(const std::string& dosfolder, const std::string& name, std::string* host, bool* batch) {
  static const char* exts[] = {"", ".COM", ".EXE", ".BAT"};
  for (const char* e : exts) {
    std::string dospath = dosfolder.empty() ? name + e : dosfolder + "\\" + name + e;
    std::string h;
    if (!dos_to_host(dospath, &h)) return false;
    if (usable(h, batch)) {
      *host = h;
      return true;
    }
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
    std::string dir = builtins_trim(list.substr(i, j - i));
    i = j + 1;
    if (dir.empty()) continue;
    while (dir.size() > 1 && (dir.back() == '\\' || dir.back() == '/') && !(dir.size() == 3 && dir[1] == ':'))
      dir.pop_back();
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
  if (in_fd < 0) con_input_to_child();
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
    signal(SIGXFSZ, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) {}
    if (in_fd >= 0) {
      dup2(in_fd, 0);
      close(in_fd);
    }
    if (out_fd >= 0) {
      dup2(out_fd, 1);
      close(out_fd);
    }
    execv(host.c_str(), argv.data());
    int e = errno;
    if (errpipe[1] >= 0) {
      ssize_t w = write(errpipe[1], &e, sizeof e);
      (void)w;
    }
    _exit(127);
  }
  if (errpipe[1] >= 0) close(errpipe[1]);
  bool started = pid > 0;
  if (started && errpipe[0] >= 0) {
    int e;
    ssize_t n;
    while ((n = read(errpipe[0], &e, sizeof e)) < 0 && errno == EINTR) {}
    if (n == (ssize_t)sizeof e) started = false;  // the program could not be started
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
  std::vector<std::string> params;  // %0..%9
  size_t next = 0;
};

Batch* g_batch = nullptr;  // the batch file being run, if any
bool g_chain = false;      // a batch line started another batch
std::string g_chain_host;
std::vector<std::string> g_chain_params;

// %0..%9 are the batch file's parameters; they are put in as data.
MLine substitute(const std::string& line, const std::vector<std::string>& params) {
  MLine r;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '%' && i + 1 < line.size()) {
      char c = line[i + 1];
      if (c == '%') {
        r += '%';
        i++;
        continue;
      }
      if (c >= '0' && c <= '9') {
        size_t n = (size_t)(c - '0');
        if (n < params.size())
          for (char p : params[n]) r += LIT | (unsigned char)p;
        i++;
        continue;
      }
    }
    r += (unsigned char)line[i];
  }
  return r;
}

int interpret(const MLine& line);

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
    textmode_read_lines(f, &b.lines, 0x1A);  // Ctrl-Z: DOS end of file
    fclose(f);
    b.params = params;
    Batch* outer = g_batch;
    g_batch = &b;
    g_chain = false;
    while (b.next < b.lines.size() && !g_chain) {
      MLine l = m_trim(substitute(b.lines[b.next++], b.params));
      std::string t = m_plain(l);
      if (t.empty() || l[0] == ':') continue;  // labels
      command_log("BAT " + t);
      if (l[0] != '@' && g_echo) {
        std::string prompt = std::string(1, current_drive()) + ":" + current_dos_folder() + ">";
        con_puts(("\n" + prompt + t + "\n").c_str());
      }
      code = interpret(l);
    }
    g_batch = outer;
    if (!g_chain) break;
    // a batch file started from a batch file takes its place, as on DOS
    g_chain = false;
    h = g_chain_host;
    params = g_chain_params;
  }
  if (top) g_echo = true;  // back at the prompt, echo is on again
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
      if (in_fd < 0) {
        con_puts("File not found\n");
        return -1;
      }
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
  if (!find_program(name, &host, &batch)) {
    not_found(name);
    return done(-1);
  }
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
bool internal_name(const MLine& line, std::string* name, MLine* rest) {
  static const char* names[] = {"CD", "CHDIR", "MODE", "DIR", "COPY", "TIME", "CLS", "ECHO", "REM"};
  size_t n = 0;
  while (n < line.size() && line[n] < LIT && isalpha((int)line[n])) n++;
  std::string w = m_plain(line.substr(0, n));
  if (n < line.size() && !(m_blank(line[n]) || (line[n] < LIT && strchr("\\/.;,=+:", (int)line[n]))))
    return false;
  for (const char* c : names)
    if (builtins_ieq(w, c)) {
      *name = builtins_upper(w);
      *rest = line.substr(n);
      return true;
    }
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

int interpret(const MLine& raw) {
  MLine line = m_trim(raw);
  while (!line.empty() && line[0] == '@') line = m_trim(line.substr(1));
  if (line.empty()) return 0;
  if (line[0] == '?') {
    line = m_trim(line.substr(1));
    if (line.empty() || !confirm(m_plain(line))) return 0;
  }
  std::string name;
  MLine rest;
  bool internal = internal_name(line, &name, &rest);
  if (internal && name == "REM") return 0;

  Redir r;
  MLine cmd = take_redirections(line, &r);
  if (internal) internal_name(cmd, &name, &rest);
  std::vector<std::string> words = m_split(cmd, false);
  if (words.empty()) return 0;

  // drive change: exactly a letter and a colon
  if (!internal && cmd.size() >= 2 && words[0].size() == 2 && cmd[0] < LIT && cmd[1] == ':' &&
      isalpha((unsigned char)words[0][0])) {
    if (!set_current_drive(words[0][0])) {
      con_puts("Invalid drive\n");
      return 1;
    }
    return 0;
  }
  if (!internal) {
    std::vector<std::string> args(words.begin() + 1, words.end());
    return start_program(words[0], args, &r);
  }

  // A file that the output replaces takes its place only when all of it was written.
  Sink out;
  replace_file whole;
  if (r.has_out) {
    std::string h;
    if (redir_host(r.out, &h) && !h.empty()) {
      struct stat st;
      bool device = stat(h.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
      if (r.append || device) out.file = fopen(h.c_str(), r.append ? "ab" : "wb");
      else if (replace_begin(&whole, h)) out.file = whole.raw;
      if (!out.file) {
        con_puts("File creation error\n");
        return 1;
      }
    }
  }
  int code = 0;
  if (name == "CD" || name == "CHDIR") code = cmd_cd(m_split(rest, false), out);
  else if (name == "MODE") {
    con_resume();
    con_refresh();
  } else if (name == "DIR") code = cmd_dir(m_split(rest, true), out);
  else if (name == "COPY") code = cmd_copy(m_split(rest, true), out);
  else if (name == "TIME") code = cmd_time(m_plain(rest), out, r.has_in);
  else if (name == "CLS") {
    if (out.file) out.put("\f");
    else con_clrscr();
  } else if (name == "ECHO") code = cmd_echo(m_plain(rest), out);
  if (whole.raw) replace_end(&whole, true);
  else if (out.file) fclose(out.file);
  return code;
}

}  // namespace

const char* dos_setting(const char* name) {
  std::string full = std::string("KORVA871_") + name;
  const char* v = getenv(full.c_str());
  return v && *v ? v : nullptr;
}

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
  return interpret(m_syntax(cmdline));
}

int dos_system_format(const char* format, const std::vector<std::string>& texts) {
  if (!format) return 0;
  MLine line;
  size_t next = 0;
  for (const char* f = format; *f; f++) {
    if (f[0] == '%' && f[1] == 's') {
      if (next < texts.size())
        for (char c : texts[next]) line += LIT | (unsigned char)c;
      next++;
      f++;
      continue;
    }
    line += (unsigned char)*f;
  }
  command_log("CMD " + m_plain(line));
  return interpret(line);
}

int dos_spawn_wait(const char* prog, const std::vector<std::string>& args) {
  if (!prog) return -1;
  return start_program(prog, args, nullptr);
}

void dos_spawn_overlay(const char* prog, const std::vector<std::string>& args, const char* argv0) {
  if (!prog) return;
  std::string host;
  bool batch = false;
  if (!find_program(prog, &host, &batch)) {
    not_found(prog);
    return;
  }
  std::string a0 = argv0 ? argv0 : prog;
  command_log("RUN " + join_words(a0, args));
  int code = batch ? run_batch(host, a0, args) : start_host(host, a0, args, -1, -1);
  if (code < 0 && !batch) {
    command_log("FAILED " + std::string(prog));
    return;
  }
  con_flush();
  exit(code < 0 ? 0 : code & 255);
}
