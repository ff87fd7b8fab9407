// Random input for KORVA871 from a seed: dictionary words, every literal form,
// brace texts and remarks, definitions with control flow, variables, address
// arithmetic on arrays and raw memory, long lines and binary bytes.
// Usage: fuzz_input SEED > input. The input goes to standard output; "long" on
// standard error means it may ask for endless work (loops or waits).
// fuzz_input -p SEED: a program for a run on a display that mixes the above with
// the screen, picture, palette, file, folder, time, program, sound and modeller
// words and `@` codes, given odd operands (too few, huge, negative, hostile names).
// fuzz_input -k SEED: the keys and clicks to send to that run's window, one a line:
// "S secs" (wait), "K keysym", "T text" (typed, then Return), "C x y button", "D x1 y1
// x2 y2" (a drag with the left button).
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
    "goup1",     "goup2",
    "goup3",     "goup4",
    "for//",     "f//",
    "|n",        "|next",
    "onwards//", "o//",
    "|a",        "|afresh",
    "|check|",   "|c|",
    "t//",       "trust//",
    "|gt",       "|gototrust",
    "|nt|",      "|newtrust|",
    "|gnt|",     "|gotonexttrust|",
    "msecpause", "goodpause",
    "secs",      "minutes",
    "paint",     "qenda7",
    "txt_force", "sc",
    "activesc",  "crlns",
    "several(",
};
// Words that end the program (the last three without a display): rare, so that
// most of an input is read.
const char* const g_enders[] = {"xo", "bye", "exit", "r", "w", "fgraph", "triang", "triang2"};
// Words of memory, arrays, variables and slots, for the address arithmetic.
const char* const g_addr_words[] = {
    "getmem",     "freemem", "poke",     "peek",     "puttext", "gettext", "copynums", "bytes2nums",
    "nums2bytes", "where",   "?",        "add",      "sub",     "mul",     "vlots",    "vfree",
    "set",        "is",      "fillnums", "fillchar", "inc4n1",  "addvar",  "incvar",
};
const char* const g_definers[] = {"var", "stkvar", "varstring"};
const char* const g_control[] = {
    "golabel1:", "golabel2:", "goforward1", "goforward2", "maybe//", "|or|", "|on",
    "bt|",       "=",         "==",         "===",        "****",    "{",
};

uint64_t g_state;
uint64_t next64() {  // splitmix64
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
int below(int n) { return (int)(next64() % (uint64_t)n); }
bool chance(int percent) { return below(100) < percent; }
template <class T, size_t N>
const T& pick(const T (&a)[N]) {
  return a[below((int)N)];
}

bool g_long_ok = false;
bool g_used_slow = false;
int g_defs = 0;

template <size_t N>
bool listed(const char* const (&list)[N], const char* w) {
  for (const char* s : list)
    if (strcmp(s, w) == 0) return true;
  return false;
}
bool is_slow(const char* w) { return listed(g_slow, w); }
bool is_ender(const char* w) { return listed(g_enders, w); }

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
  static const char* const edges[] = {
      "0",    "1",   "-1",  "2147483647", "-2147483648", "2147483648", "4294967296", "99999999999999999999",
      "5abc", ".5",  "-.5", "+x",         "1e308",       "-1e-308",    "0x10",       "007",
      "1.5e", "255", "256"};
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
    else if (r < 60)
      item = chance(50) ? "}" + random_text(15, true) + "}*" : "**** " + random_text(20, true) + " {";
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
    } else if (r < 80) item = def_name();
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

// ---- the platform words ---------------------------------------------------------------
// Operand kinds, deepest first: x y coordinates, c colour, r radius or size, k small
// count, s seconds (or tenths), h hertz, a 16.16 angle, w warp or handle, V a var-stack
// value, t text, n file name, p picture name (".BMP" added), m mesh name (".TXT"
// added), l command line.
struct PlatformWord {
  const char* name;
  const char* operands;
};

const PlatformWord g_platform[] = {
    // screen modes and the console on either screen
    {"graph", ""},
    {"affirmgraph", ""},
    {"txt", ""},
    {"affirmtxt", ""},
    {"txt_force", ""},
    {"txt2", ""},
    {"gotoxy", "xy"},
    {"textcolor", "c"},
    {"textcolorbg", "c"},
    {"boldtext", ""},
    {"removetextline", ""},
    {"instextline", ""},
    {"scrolltext", ""},
    {"cls", ""},
    {"l", ""},
    {"lighter", ""},
    {"darker", ""},
    {"solidcursor", ""},
    {"funcursor", ""},
    {"spaces", "k"},
    {"crlns", "k"},
    {"several(", "tk"},
    {"more", "n"},
    {"more2", "n"},
    {"pcascii", ""},
    {"keytouch", ""},
    {"fkeynum", ""},
    {"fkeyctrl", ""},
    {"clear_keybuf", ""},
    {"mmotion", ""},
    // drawing
    {"putpixel", "xyc"},
    {"line", "xyxyc"},
    {"hline", "xyxc"},
    {"vline", "xyyc"},
    {"rect", "xyxyc"},
    {"rectfill", "xyxyc"},
    {"circle", "xyrc"},
    {"circlefill", "xyrc"},
    {"dotted_rect", "xyxycc"},
    {"broadline", "xyxyc"},
    {"paintline", "xyxyrkc"},
    {"paintlinev", "VVVVVVV"},
    {"triangle", "VVVVVVV"},
    {"arc", "VVVVVV"},
    {"writetext", "txy"},
    {"writetextcol", "txyc"},
    {"lucidwrite", "txy"},
    {"deepwrite", "txy"},
    // palettes
    {"setpal1", ""},
    {"setpal2", ""},
    {"setpal3", ""},
    {"setbw", ""},
    {"intobnwpal", ""},
    {"intogpal", ""},
    {"reversepal", ""},
    {"palrenew1", ""},
    {"palrenew3", ""},
    {"abnwpal", ""},
    {"abpal", ""},
    {"setpal", ""},
    {"loadpal", "p"},
    {"getpal", ""},
    {"putpal", ""},
    {"readpal", "V"},
    {"writepal", "VVVV"},
    {"finddeep", ""},
    {"findlucid", ""},
    // pictures and the mouse
    {"flash", "p"},
    {"flashsec", "sp"},
    {"xyflash", "spxy"},
    {"flashflash", "spxy"},
    {"rainbowflash", "spxy"},
    {"screenbmp", "p"},
    {"xyscreenbmp", "pxyxy"},
    {"showmouse", ""},
    {"unshowmouse", ""},
    {"mouseclick", ""},
    {"mouseclickr", ""},
    {"mousexy", ""},
    // text files and matrices in files
    {"alreadyfile", "n"},
    {"appendix", "nnn"},
    {"tripendix", "nnnn"},
    {"quadrupendix", "nnnnn"},
    {"file2upc", "nn"},
    {"countlines", "n"},
    {"txt2new", "nw"},
    {"tohtml", "n"},
    {"file2pm", "n"},
    {"pm2file", "wn"},
    {"filenum2pm", "n"},
    {"pm2filenum", "wn"},
    // folders and the file selector
    {"framefolders", ""},
    {"framedir", "n"},
    {"resetframedir", ""},
    {"cfolder", "n"},
    // time
    {"ticks", ""},
    {"clocks", ""},
    {"seconds", ""},
    {"clocks_per_sec", ""},
    {"solaris", ""},
    {"readtheclock", ""},
    {"goodpause", "s"},
    {"secs", "s"},
    // outside programs and command lines
    {"run", "n"},
    {"run2", "nn"},
    {"run3", "nnn"},
    {"run4", "nnnn"},
    {"run5", "nnnnn"},
    {"run6", "nnnnnn"},
    {"switchto", "n"},
    {"switchto3", "nnn"},
    {"tovimesk", "l"},
    {"tovi", "l"},
    {"p", "l"},
    {"anihilate", "n"},
    {"rmfile", "n"},
    {"tobmp", "n"},
    {"time", ""},
    {"your", ""},
    {"contrib", ""},
    {"vorch", ""},
    {"dir", ""},
    {"ls", ""},
    {"stdfolder", ""},
    {"bigvideorefresh", ""},
    {"qxsource", ""},
    {"docs", ""},
    {"e", ""},
    {"fixf", ""},
    {"minifixf", ""},
    {"hiew", ""},
    {"murn", ""},
    {"cfdl", ""},
    {"forth", ""},
    {"allegro", ""},
    {"trelk", ""},
    {"paint", ""},
    {"recompile", ""},
    // sound
    {"tones3", ""},
    {"tones14", ""},
    {"zavel", ""},
    {"q", ""},
    {"wa", "n"},
    {"wa2", "kn"},
    {"wa3", "kkn"},
    {"snd", "n"},
    {"snd2", "kn"},
    {"saythis", "t"},
    {"tone", "h"},
    {"tone", "h"},
    {"nook", ""},
    {"onok", ""},
    {"qq", ""},
    {"qqoff", ""},
    {"qenda7", ""},
    // essays, typewriters, the saver
    {"vesk", ""},
    {"opendoors", ""},
    {"eight", ""},
    {"qor", ""},
    {"sc", ""},
    {"activesc", ""},
    {"latentsc", ""},
    // the modeller
    {"fgraph", ""},
    {"triang", ""},
    {"triang2", ""},
};

// Words that wait on their own for a while whatever the keys: only in long inputs.
const char* const g_platform_slow[] = {"secs", "goodpause", "minutes"};

// `@` codes: every code the channel knows, and some it does not.
const int g_at_codes[] = {10,  12,  14,  18,  22,  24,  28,  32,  36,  38,  40, 42,  44,  46,  52,
                          58,  62,  64,  72,  74,  76,  78,  80,  82,  88,  98, 102, 104, 108, 112,
                          114, 116, 222, 252, 262, 512, 514, 516, 518, 612, 0,  1,   99,  700};

const char* const g_hostile_names[] = {
    "..\\..\\..\\..\\etc\\passwd",
    "../../../../etc/passwd",
    "/etc/passwd",
    "\\etc\\hostname",
    "C:\\..\\..\\..\\tmp\\fz",
    "c:/../../fz",
    "D:\\fz",
    "Z:fz",
    "A:",
    "\\\\srv\\share\\fz",
    "CON",
    "nul",
    "AUX",
    "PRN.TXT",
    "*.*",
    "?",
    "*",
    "a>b",
    "<fz",
    "a|b",
    ">>fz",
    "fz;fy",
    "$(id)",
    "`id`",
    "\"q\"",
    "%PATH%",
    "%1",
    "%",
    ".",
    "..",
    "...",
    "c:",
    "C:\\",
    "\\",
    "/",
    "c:\\marlo\\marlovan\\KORVA871",
    "skywisp4",
    "korva871",
    "sh",
    "/bin/sh",
    "ls",
    "-rf",
    "--help",
    "yourtext\\",
    "c:/marlo//marlovan/",
    "yourtext\\..\\..\\..\\..",
    "c:\\out",
    "c:\\out\\secret.txt",
    "c:\\yourtext\\up\\up\\fz",
    "c:\\outlink.txt",
    "evil",
    "c:\\out\\evil",
    "c:\\yourtext\\up\\out\\evil",
    "KORVAEND.BAT",
    "c:\\marlo\\marlovan\\tones\\tones3.bat",
    "qx",
    "c:\\marlo\\marlovan\\qx.dat",
    "c:\\marlo\\marlovan\\triangle.ini",
    "undotri",
};
// Files the run's drive holds (made by the fuzz run) and names the program may make.
const char* const g_pictures[] = {"c:\\yourtext\\pic", "C:/YOURTEXT/ODD", "yourtext\\pic", "fzpic"};
const char* const g_meshes[] = {"c:\\yourtext\\mesh", "C:/YOURTEXT/MESH", "fzmesh", "undotri"};
const char* const g_files[] = {"c:\\yourtext\\note.txt",
                               "C:/YOURTEXT/NOTE.TXT",
                               "c:\\yourtext\\note",
                               "c:\\yourtext\\mesh.txt",
                               "fz.txt",
                               "fz2.txt",
                               "fz",
                               "c:\\yourtext\\fz.pm",
                               "c:\\yourtext",
                               "c:\\marlo\\marlovan",
                               "c:\\"};
const char* const g_commands[] = {
    "dir",
    "dir > fz.txt",
    "dir c:\\yourtext >> fz.txt",
    "cd ..",
    "cd \\",
    "cd c:\\yourtext",
    "cd ..\\..\\..\\..",
    "cd /",
    "chdir c:\\marlo",
    "c:",
    "d:",
    "z:",
    "copy fz.txt fz2.txt",
    "copy c:\\yourtext\\note.txt c:\\out\\x",
    "type fz.txt",
    "? dir",
    "cls",
    "mode k ok",
    "mode e ok",
    "time",
    "KORVAEND.BAT",
    "tones3",
    "fz.bat",
    "evil",
    "sh -c id",
    "/bin/true",
    "skywisp4",
    "echo hi > c:\\out\\x",
    "dir < fz.txt",
    "del fz.txt",
    "  ",
    "",
};

bool g_platform_used_slow = false;
bool g_modeller = false;  // the program is a modeller session

std::string name_word(const std::string& n) {
  // blanks or nothing need the brace form; a name with a brace in it cannot be one
  if (n.empty() || n.find(' ') != std::string::npos) return "}" + n + "}";
  return ":" + n;
}

std::string edge_number(int lo, int hi) {
  static const char* const edges[] = {"0",          "-1",    "-100000", "2147483647", "-2147483648",
                                      "4294967296", "99999", "abc",     "''"};
  if (chance(12)) return pick(edges);
  return std::to_string(lo + below(hi - lo + 1));
}

const char* const g_suffixes[] = {"", ".txt", ".bmp", ".TXT"};

std::string hostile_or(const char* const* pool, int n) {
  int r = below(100);
  if (r < 45) return name_word(pool[below(n)]);
  if (r < 80) return name_word(pick(g_hostile_names));
  if (r < 85) return name_word(std::string(250 + below(20), 'n'));
  if (r < 90) return "}" + random_text(30, true) + "}";
  if (r < 95) return name_word("fz" + std::to_string(below(5)) + std::string(pick(g_suffixes)));
  return ":" + binary_junk();
}

const char* const g_count_edges[] = {"-1", "0", "-2147483648", "250", "300", "abc", "''"};

std::string operand(char kind) {
  switch (kind) {
    case 'x': return edge_number(1, 1100);
    case 'y': return edge_number(1, 800);
    case 'c': return edge_number(0, 256);
    case 'r': return edge_number(0, 300);
    case 'k':
      if (g_long_ok && chance(20)) {
        g_platform_used_slow = true;
        return edge_number(0, 9);
      }
      return chance(10) ? pick(g_count_edges) : std::to_string(below(10));
    case 's':
      if (g_long_ok && chance(20)) {
        g_platform_used_slow = true;
        return edge_number(0, 100);
      }
      return std::to_string(below(3) - (chance(20) ? 3 : 0));
    case 'h': return edge_number(0, 20000);
    case 'a': return std::to_string((int)(next64() & 0x7fffffff) - 0x40000000);
    case 'w': return chance(50) ? std::to_string(0x01000000 + below(200000)) : number();
    case 'V': return "^" + edge_number(0, 1024);
    case 't': return chance(50) ? "}" + random_text(40, true) + "}" : literal();
    case 'n': return hostile_or(g_files, (int)(sizeof g_files / sizeof g_files[0]));
    case 'p': return hostile_or(g_pictures, (int)(sizeof g_pictures / sizeof g_pictures[0]));
    case 'm': return hostile_or(g_meshes, (int)(sizeof g_meshes / sizeof g_meshes[0]));
    case 'l': return chance(70) ? name_word(pick(g_commands)) : hostile_or(g_files, 3);
    default: return number();
  }
}

// A platform word with its operands: mostly as many as it takes, sometimes fewer
// (down to none), sometimes of the wrong kinds or with one more below.
std::string platform_item() {
  const PlatformWord* w;
  for (;;) {
    w = &pick(g_platform);
    if (is_ender(w->name) && !chance(10)) continue;
    if (listed(g_platform_slow, w->name)) {
      if (!g_long_ok) continue;
      g_platform_used_slow = true;
    }
    break;
  }
  // with too few operands a word takes what lies below them: only counts and
  // times of ours may reach those that wait or repeat
  std::string kinds = w->operands;
  bool counted = kinds.find_first_of("ks") != std::string::npos;
  if (!kinds.empty() && chance(15) && (!counted || g_long_ok)) {
    kinds.resize(below((int)kinds.size()));
    if (counted) g_platform_used_slow = true;
  }
  if (chance(8)) kinds.insert(kinds.begin(), "xcntV"[below(5)]);
  std::string out;
  for (char k : kinds)
    out += (chance(10) && k != 'k' && k != 's' ? operand("nt"[below(2)]) : operand(k)) + " ";
  return out + w->name;
}

// -1, the arguments and a code, then `@`; a name below the marker for the codes
// that pop one.
std::string at_item() {
  int code = chance(90) ? pick(g_at_codes) : below(1000) - 100;
  std::string out;
  if (code == 52 || chance(10)) out += operand(code == 52 ? 'm' : 'p') + " ";
  out += chance(95) || code == 252 || code == 262 ? "-1 " : "";
  int args = below(6);
  if (code == 252 || code == 262) {  // spins for a1 tenths of a second
    out += g_long_ok && chance(20) ? (g_platform_used_slow = true, edge_number(0, 300))
                                   : std::to_string(below(12));
    out += " ";
    args = below(2);
  }
  for (int i = 0; i < args; i++) out += (chance(40) ? std::to_string(below(7)) : number()) + " ";
  return out + std::to_string(code) + " @";
}

// A line of the platform program: platform words, `@` calls and language items;
// definitions may hold them all.
std::string platform_line(bool* in_def) {
  std::string out;
  int items = 1 + below(6);
  for (int i = 0; i < items; i++) {
    int r = below(100);
    std::string item;
    if (r < 55) item = platform_item();
    else if (r < 70) item = at_item();
    else if (r < 75 && !*in_def) {
      item = "//sublime fz" + std::to_string(g_defs++);
      *in_def = true;
    } else if (r < 80 && *in_def) {
      item = "super|";
      *in_def = false;
    } else if (r < 85) item = def_name();
    else item = chance(50) ? any_word() : literal();
    out += item + " ";
  }
  return out;
}

// Some programs set the modeller up first, so that the codes that work on its mesh
// and views find one; some load the drive's mesh into it.
const char* const g_prologues[] = {"fgraph", "-1 14 @", "fgraph :c:\\yourtext\\mesh -1 0 0 52 @",
                                   "-1 14 @ :c:\\yourtext\\mesh -1 1 1 52 @ -1 88 @", "txt2 fgraph"};

// A modeller session: the drive's mesh in the interactive modeller, for the keys.
const char* const g_sessions[] = {"fgraph :c:\\yourtext\\mesh -1 0 0 52 @ triang",
                                  "fgraph :c:\\yourtext\\mesh -1 0 0 52 @ triang2",
                                  "-1 14 @ :c:\\yourtext\\mesh -1 1 1 52 @ -1 10 @", "triang"};

std::string platform_program() {
  std::string in = " ";
  if (g_modeller) in += std::string(pick(g_sessions)) + "\n";
  else if (chance(30)) in += std::string(pick(g_prologues)) + "\n";
  bool in_def = false;
  int lines = 3 + below(25);
  for (int i = 0; i < lines; i++) {
    in += chance(20) ? line(&in_def) : platform_line(&in_def);
    in += "\n";
  }
  return in;
}

// The keys for a modeller session: its mouse modes, commands and menus, drags and
// clicks in its views, Enter and numbers for its dialogs; Esc only at the end.
std::string modeller_keys() {
  static const char* const keys[] = {
      "b",      "c",      "d",      "g",      "h",      "i",      "l",        "m",      "p",
      "r",      "s",      "t",      "u",      "v",      "o",      "f",        "alt+b",  "alt+g",
      "alt+l",  "alt+p",  "alt+r",  "alt+t",  "ctrl+i", "Tab",    "ctrl+t",   "ctrl+g", "ctrl+j",
      "ctrl+p", "ctrl+r", "ctrl+q", "ctrl+m", "Return", "Return", "ctrl+x",   "ctrl+a", "ctrl+k",
      "ctrl+s", "ctrl+s", "ctrl+u", "ctrl+e", "ctrl+f", "ctrl+d", "Delete",   "ctrl+y", "ctrl+l",
      "ctrl+w", "ctrl+c", "ctrl+v", "ctrl+z", "ctrl+b", "space",  "Up",       "Down",   "Left",
      "Right",  "F1",     "1",      "9",      "minus",  "ctrl+h", "BackSpace"};
  static const char* const menus[] = {"alt+m", "alt+e", "alt+o"};
  static const char* const numbers[] = {"0", "1", "-5", "100", "99999", "1e9", "-1e-9", "abc", ".5"};
  std::string out = "S 1\n";
  int steps = 15 + below(25), subdivisions = 0;
  for (int i = 0; i < steps; i++) {
    out += std::string("S ") + (chance(50) ? "0.05" : "0.2") + "\n";
    int r = below(100);
    if (r < 50) {
      const char* k = pick(keys);
      // a subdivision makes four of a triangle: a few are enough
      if ((strcmp(k, "ctrl+h") == 0 || strcmp(k, "BackSpace") == 0) && ++subdivisions > 2) continue;
      out += std::string("K ") + k + "\n";
    } else if (r < 70) {
      out += "D " + std::to_string(below(800)) + " " + std::to_string(below(768)) + " " +
             std::to_string(below(800)) + " " + std::to_string(below(768)) + "\n";
    } else if (r < 82) {
      out += "C " + std::to_string(below(1024)) + " " + std::to_string(below(768)) + " " +
             std::to_string(1 + below(2)) + "\n";
    } else if (r < 92) {
      out += std::string("K ") + pick(menus) + "\n";
      for (int j = below(4); j > 0; j--) out += std::string("K ") + (chance(70) ? "Down" : "Right") + "\n";
      out += "K Return\n";
    } else {
      out += std::string("T ") + pick(numbers) + "\n";
    }
  }
  return out;
}

// The keys for the window: waits, single keys (with Ctrl, Alt or Shift now and then),
// typed platform lines and clicks.
std::string key_plan() {
  if (g_modeller) return modeller_keys();
  static const char* const keys[] = {"Escape", "Escape", "Return", "Return", "space",    "Tab",   "BackSpace",
                                     "Delete", "Up",     "Down",   "Left",   "Right",    "Home",  "End",
                                     "Prior",  "Next",   "Insert", "F1",     "F2",       "F3",    "F5",
                                     "F10",    "F12",    "plus",   "minus",  "asterisk", "slash", "period",
                                     "comma",  "0",      "1",      "5",      "9"};
  std::string out;
  int steps = 5 + below(20);
  for (int i = 0; i < steps; i++) {
    out += std::string("S ") + (chance(5) ? "1" : chance(50) ? "0.05" : "0.3") + "\n";
    int r = below(100);
    if (r < 50) {
      std::string k = chance(40) ? std::string(1, (char)('a' + below(26))) : pick(keys);
      if (chance(10)) k = "ctrl+" + k;
      else if (chance(8)) k = "alt+" + k;
      else if (chance(8)) k = "shift+" + k;
      out += "K " + k + "\n";
    } else if (r < 75) {
      bool in_def = false;
      std::string t = platform_line(&in_def);
      std::string clean;
      for (char c : t)
        if (c >= 32 && c < 127) clean += c;
      out += "T " + clean.substr(0, 60) + "\n";
    } else {
      out += "C " + std::to_string(below(1024)) + " " + std::to_string(below(768)) + " " +
             std::to_string(1 + below(3)) + "\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  char mode = 0;
  if (argc == 3 && (strcmp(argv[1], "-p") == 0 || strcmp(argv[1], "-k") == 0)) mode = argv[1][1];
  if (argc != 2 && !mode) {
    fprintf(stderr, "usage: fuzz_input [-p|-k] SEED\n");
    return 2;
  }
  g_state = strtoull(argv[argc - 1], nullptr, 10);
  next64();
  g_long_ok = chance(15);
  if (mode) g_modeller = chance(25);
  std::string in;
  if (mode == 'k') {
    g_state ^= 0x6b657973ull;  // the keys of a seed do not repeat its program
    in = key_plan();
  } else if (mode == 'p') {
    in = platform_program();
  } else {
    in = " ";
    bool in_def = false;
    int lines = 5 + below(40);
    for (int i = 0; i < lines; i++) in += line(&in_def) + (chance(10) ? "\r\n" : "\n");
  }
  fwrite(in.data(), 1, in.size(), stdout);
  if (mode != 'k' && (g_used_slow || g_platform_used_slow)) fputs("long\n", stderr);
  return 0;
}
