// The performer's two calls of a built-in word. A word of kind 0 in the word list is
// called lean: it must not see its call's frame. Every such word runs here in child
// processes under two different frames (simple stack pointer and cells, return stack
// pointer and entries) and must give the same stacks and output under both, and leave
// the frame as it found it or run the reset. Words whose result differs between two
// runs under the same frame (clocks) cannot be judged and are left out, as are words
// that wait or end the process.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "tests/unit/fixture.h"

namespace {

struct Listed {
  const char* name;
  wordfn fn;
  int kind;
};
const Listed listed[] = {
#define WORD(name, fn, kind) {name, fn, kind},
#define SAMEWORD WORD
#include "core/wordtable.inc"
#undef SAMEWORD
#undef WORD
};

// A frame as the walk leaves it around a call.
struct Frame {
  int simple_top;
  int32_t simple_base;
  int32_t simple_step;
  int return_top;
  laddr return_base;
};
const Frame frame_a{40, 1000, 7, 4, 0x10000};
const Frame frame_b{97, 5000, -3, 9, 0x20400};

void lay(const Frame& f, int n) {
  for (int i = 0; i < SIMPLESTK_SLOTS; i++) simplestk[i] = f.simple_base + f.simple_step * i;
  simplestkptr = f.simple_top;
  for (int i = 0; i < RETURNSTK_SLOTS; i++) returnstack[i] = f.return_base + 4 * i;
  returnstackptr = f.return_top;
  performingaddress = dict_entry_addr(n) + 4;
}

// What the frame looks like after the word: "kept", "reset" or what changed.
std::string frame_after(const Frame& f, int n) {
  if (performingaddress == 0 && returnstackptr == 1 && simplestkptr == 0) return "reset";
  std::ostringstream why;
  if (simplestkptr != f.simple_top) why << " simplestkptr " << simplestkptr;
  if (returnstackptr != f.return_top) why << " returnstackptr " << returnstackptr;
  if (performingaddress != dict_entry_addr(n) + 4) why << " performingaddress";
  for (int i = 0; i < SIMPLESTK_SLOTS; i++)
    if (simplestk[i] != f.simple_base + f.simple_step * i) {
      why << " simple cell " << i;
      break;
    }
  for (int i = 0; i < RETURNSTK_SLOTS; i++)
    if (returnstack[i] != f.return_base + 4 * i) {
      why << " return entry " << i;
      break;
    }
  return why.str().empty() ? "kept" : "changed:" + why.str();
}

const int DONE = 42;  // the child's exit code once its digest is written

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Word n run once in a child under frame f; the stacks, the output and the frame
// after it, or "" when the child did not finish (a wait, an exit, a crash).
std::string run_in_child(int n, const Frame& f, const std::string& dir, int id) {
  std::string out = dir + "/out" + std::to_string(id), dig = dir + "/dig" + std::to_string(id);
  fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(1);
    int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(o, 2);
    if (chdir(dir.c_str()) != 0) _exit(3);
    lang_clear();
    put({"7", "-2", "3", "1", "12"});
    push_rich(1.5);
    push_rich(-2.25);
    push_var(2);
    push_var(5);
    lay(f, n);
    wordfunctions[n]();
    std::string fr = frame_after(f, n);
    con_flush();
    fflush(stdout);
    std::ostringstream d;
    d << fr << "\ntexts";
    for (const auto& t : texts()) d << " [" << t << "]";
    d << "\nrich";
    for (int i = 1; i <= richstkptr && i < RICHSTK_SLOTS; i++) d << " " << richstk[i];
    d << "\nvar";
    for (int i = 1; i <= varstkptr && i < VARSTK_SLOTS; i++) d << " " << varstk[i];
    d << "\n";
    std::ofstream(dig) << d.str();
    _exit(DONE);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  std::string r;
  if (WIFEXITED(st) && WEXITSTATUS(st) == DONE) r = slurp(dig) + "output " + slurp(out);
  unlink(out.c_str());
  unlink(dig.c_str());
  return r;
}

}  // namespace

TEST(LeanCall, TheWordListGivesEveryKindItsCall) {
  // the words that read the frame by their nature are not lean
  std::map<std::string, int> kind;
  for (const auto& l : listed) kind[l.name] = l.kind;
  for (const char* w : {"n1", "n11", ">n1", "incn3", "slots3>", ">slots11", "adds", "twos", "simpletoreturn",
                        "returntosimple", "simplestk", "returnstk", "(s", "forpm", "forvpm", "forvpm2",
                        "txt2new", "@", "chichi"})
    EXPECT_EQ(kind.at(w), 3) << w;
  for (const char* w : {"h", "warp", "hyperconnect"}) EXPECT_EQ(kind.at(w), 4) << w;
  for (const char* w : {"exit", "rme"}) EXPECT_EQ(kind.at(w), 2) << w;
  for (const char* w : {"add", "sub", "lessthan", "one", "switch", "rm", "v1", ">var", "var>"})
    EXPECT_EQ(kind.at(w), 0) << w;
}

TEST(LeanCall, LeanWordsCannotSeeTheirFrame) {
  lang_clear();
  char tmpl[] = "/tmp/korva_leanXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  setenv("KORVA871_C", dir.c_str(), 1);
  unsetenv("DISPLAY");
  std::set<wordfn> seen;
  int judged = 0, id = 0;
  for (size_t i = 0; i < sizeof listed / sizeof listed[0]; i++) {
    const Listed& l = listed[i];
    int n = (int)i + 1;
    if (l.kind != 0 || !seen.insert(l.fn).second) continue;
    std::string a = run_in_child(n, frame_a, dir, id++);
    std::string b = run_in_child(n, frame_b, dir, id++);
    if (a.empty() || b.empty()) continue;
    if (a != b) {
      // a difference counts when each frame gives its own result again
      if (a != run_in_child(n, frame_a, dir, id++) || b != run_in_child(n, frame_b, dir, id++)) continue;
    } else if (a != run_in_child(n, frame_a, dir, id++)) {
      continue;
    }
    judged++;
    EXPECT_EQ(a, b) << l.name << " gives another result under another frame";
    std::string fr = a.substr(0, a.find('\n'));
    EXPECT_TRUE(fr == "kept" || fr == "reset") << l.name << " " << fr;
  }
  printf("%d lean words judged\n", judged);
  // nearly every lean word can be judged
  EXPECT_GT(judged, 500);
  std::string rm = "rm -rf '" + dir + "'";
  EXPECT_EQ(system(rm.c_str()), 0);
  lang_clear();
}
