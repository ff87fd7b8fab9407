// Random input for KORVA871 from a seed: dictionary words, every literal form,
// brace texts and remarks, definitions with control flow, variables, address
// arithmetic on arrays and raw memory, long lines and binary bytes.
// Usage: fuzz_input SEED > input. The input goes to standard output; "long" on
// standard error means it may ask for endless work (loops or waits).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const g_words[] = {
#define WORD(name, fn, kind) name,
#define SAMEWORD(name, fn, kind) name,
#include "core/wordtable.inc"
#undef WORD
#undef SAMEWORD
};
const int g_nwords = (int)(sizeof g_words / sizeof g_words[0]);

// Words that loop, wait or repeat their output a given number of times (an address
// as the count is millions): only in inputs that may run long.
const char* const g_slow[] = {
    "goup1", "goup2", "goup3", "goup4", "for//", "f//", "|n", "|next", "onwards//", "o//",
    "|a", "|afresh", "|check|", "|c|", "t//", "trust//", "|gt", "|gototrust", "|nt|", "|newtrust|",
    "|gnt|", "|gotonexttrust|", "msecpause", "goodpause", "secs", "minutes", "paint",
    "qenda7", "txt_force", "sc", "activesc", "crlns", "several(",
};
// Words that end the program (the last three without a display): rare, so that
// most of an input is read.
const char* const g_enders[] = {"xo", "bye", "exit", "r", "w", "fgraph", "triang", "triang2"};
// Words of memory, arrays, variables and slots, for the address arithmetic.
const char* const g_addr_words[] = {
    "getmem", "freemem", "poke", "peek", "puttext", "gettext", "copynums", "bytes2nums",
    "nums2bytes", "where", "?", "add", "sub", "mul", "vlots", "vfree", "set", "is", "fillnums",
    "fillchar", "inc4n1", "addvar", "incvar",
};
const char* const g_definers[] = {"var", "stkvar", "varstring"};
const char* const g_control[] = {
    "golabel1:", "golabel2:", "goforward1", "goforward2", "maybe//", "|or|", "|on",
    "bt|", "=", "==", "===", "****", "{",
};

uint64_t g_state;
uint64_t next64() {   // splitmix64
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
int below(int n) { return (int)(next64() % (uint64_t)n); }
bool chance(int percent) { return below(100) < percent; }
template <class T, size_t N> const char* pick(const T (&a)[N]) { return a[below((int)N)]; }

bool g_long_ok = false;
bool g_used_slow = false;
int g_defs = 0;

bool is_slow(const char* w) {
  for (const char* s : g_slow)
    if (strcmp(s, w) == 0) return true;
  return false;
}
bool is_ender(const char* w) {
  for (const char* s : g_enders)
    if (strcmp(s, w) == 0) return true;
  return false;
}

std::string any_word() {
  for (;;) {
    const char* w = g_words[below(g_nwords)];
    if (is_ender(w) && !chance(3)) continue;
    if (is_slow(w)) {
      if (!g_long_ok) continue;
      g_used_slow = true;
    }
    return w;
  }
}

std::string number() {
  static const char* const edges[] = {"0", "1", "-1", "2147483647", "-2147483648", "2147483648",
                                      "4294967296", "99999999999999999999", "5abc", ".5", "-.5",
                                      "+x", "1e308", "-1e-308", "0x10", "007", "1.5e", "255", "256"};
  if (chance(30)) return edges[below((int)(sizeof edges / sizeof edges[0]))];
  return std::to_string(below(40) - 8);
}

std::string random_text(int maxlen, bool blanks) {
  static const char chars[] = "abcxyzABC019_-.,;:!?";
  std::string s;
  int n = below(maxlen + 1);
  for (int i = 0; i < n; i++) s += blanks && chance(15) ? ' ' : chars[below((int)sizeof chars - 1)];
  return s;
}

std::string literal() {
  switch (below(10)) {
    case 0: return "}" + random_text(chance(5) ? 300 : 20, true) + "}";
    case 1: return ":" + random_text(12, false);
    case 2: return "$" + number();
    case 3: return "~" + number();
    case 4: return "^" + number();
    case 5: return "'" + number() + "'";
    case 6: return chance(50) ? "''" : random_text(6, false) + ",";
    default: return number();
  }
}

std::string binary_junk() {
  std::string s;
  int n = 1 + below(chance(10) ? 300 : 8);
  for (int i = 0; i < n; i++) {
    int c = below(256);
    if (c == '\n') c = '\r';
    s += (char)c;
  }
  return s;
}

std::string def_name() { return "fz" + std::to_string(below(g_defs + 1)); }

// A line of items; sometimes longer than the reader's line.
std::string line(bool* in_def) {
  std::string out;
  int target = chance(5) ? 200 + below(400) : 10 + below(70);
  while ((int)out.size() < target) {
    std::string item;
    int r = below(100);
    if (r < 30) item = any_word();
    else if (r < 55) item = literal();
    else if (r < 60) item = chance(50) ? "}" + random_text(15, true) + "}*" : "**** " + random_text(20, true) + " {";
    else if (r < 66 && !*in_def) {
      item = (chance(50) ? "//sublime " : "//bt ") + ("fz" + std::to_string(g_defs++));
      *in_def = true;
    } else if (r < 70 && *in_def) {
      item = chance(80) ? "super|" : "bt|";
      *in_def = false;
    } else if (r < 76 && *in_def) {
      if (g_long_ok && chance(40)) {
        item = pick(g_slow);
        g_used_slow = true;
      } else {
        item = pick(g_control);
      }
    }
    else if (r < 80) item = def_name();
    else if (r < 90) {
      item = std::string(chance(50) ? "^" : "") + number() + " " + pick(g_addr_words);
      if (chance(50)) item += std::string(" ^") + std::to_string(below(64)) + " " + pick(g_addr_words);
    } else if (r < 93) item = std::string(pick(g_definers)) + " v" + std::to_string(below(6));
    else if (r < 96) item = binary_junk();
    else item = "v" + std::to_string(below(6));
    out += item;
    out += chance(3) ? "\t" : " ";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: fuzz_input SEED\n");
    return 2;
  }
  g_state = strtoull(argv[1], nullptr, 10);
  next64();
  g_long_ok = chance(15);
  std::string in = " ";
  bool in_def = false;
  int lines = 5 + below(40);
  for (int i = 0; i < lines; i++) in += line(&in_def) + (chance(10) ? "\r\n" : "\n");
  fwrite(in.data(), 1, in.size(), stdout);
  if (g_used_slow) fputs("long\n", stderr);
  return 0;
}
