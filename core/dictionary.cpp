// The dictionary of built-in words, filled once from the word list, and the two
// lookups by name (built-in: first of a name; defined: newest with a block).
#include "core/arena.h"
#include "core/compiler.h"
#include "core/dictionary.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

const int basics = BASICS;
ctext* names;
laddr hypercbasics;
uchar* compileword;
int amount_in_names;
wordfn* wordfunctions;

namespace {
// Built-in names: open addressing, first registration of a name kept.
const int HSIZE = 4096;
// Each slot holds a word number, and 0 marks it empty, which is why word numbers start at 1. There
// are more slots than words, so a probe always meets an empty slot and stops.
int htab[HSIZE];

inline uchar fold(uchar c) { return (c >= 'A' && c <= 'Z') ? (uchar)(c + 32) : c; }

// The FNV-1a hash, folding each character as it goes, so ABC and abc start their probe at the same
// slot.
uint32_t hash_folded(const uchar* p, int n) {
  uint32_t h = 2166136261u;
  for (int i = 0; i < n; i++) h = (h ^ fold(p[i])) * 16777619u;
  return h;
}

// Only the word looked up is folded; the stored name is compared as it stands and so must be in
// lower case to match.
bool equal_folded(const uchar* word, const uchar* name) {
  int n = word[0];
  if (n != name[0]) return false;
  for (int i = 1; i <= n; i++)
    if (fold(word[i]) != name[i]) return false;
  return true;
}

void hindex_add(int n) {
  const uchar* nm = names[n];
  uint32_t h = hash_folded(nm + 1, nm[0]) & (HSIZE - 1);
  while (htab[h]) {
    // A later word of the same name keeps its number and its item but is not reached by name.
    if (texts_equal(names[htab[h]], nm)) return;  // the first of a name stays
    h = (h + 1) & (HSIZE - 1);
  }
  htab[h] = n;
}

// Defined functions: name -> function numbers in the order they were opened.
std::unordered_map<std::string, std::vector<int>> fidx;
int fidx_high = 0;  // every slot 1..fidx_high has been indexed

// Built from the length byte, so a zero byte inside a name stays part of the key.
std::string key_of(const uchar* t, bool folded) {
  std::string k((const char*)t + 1, t[0]);
  if (folded)
    for (char& c : k) c = (char)fold((uchar)c);
  return k;
}

ctext make_name(const char* name) {
  // Cut at 255 characters so the length fits its byte; calloc leaves zeros after the text, so it
  // can also be read as a C string.
  int len = (int)strnlen(name, 255);
  ctext t = (ctext)calloc(len + 4, 1);
  t[0] = (uchar)len;
  memcpy(t + 1, name, len);
  return t;
}

void put_entry(int n, int32_t routine, wordfn f, int ct, ctext nm) {
  // An entry is two cells, the routine and the word's own number: entry 3 starts at hypercbasics +
  // 24.
  int32_t* w = arena_cells(dict_entry_addr(n));
  w[0] = routine;
  w[1] = n;
  wordfunctions[n] = f;
  compileword[n] = (uchar)ct;
  names[n] = nm;
  arena_mark_code(dict_entry_addr(n), true);
  // Comes last because hindex_add reads names[n].
  hindex_add(n);
}

void registrar(const char* name, wordfn f, int ct) {
  if (amount_in_names >= basics) return;  // full: nothing past the arrays
  ctext nm = make_name(name);
  int n = ++amount_in_names;
  put_entry(n, R_PRIM, f, ct, nm);
  // Filling the last entry shows a message and waits for a key; any further registration is
  // dropped silently.
  if (n == basics) {
    tellnc("basics recharging");
    cupdate();
    xgetch();
  }
}

void direct_entry(const char* name, wordfn f, int32_t routine) {
  if (amount_in_names >= basics) return;
  int n = ++amount_in_names;
  put_entry(n, routine, f, 0, make_name(name));
}
}  // namespace

laddr dict_entry_addr(int n) { return hypercbasics + 8 * n; }

void superactivenuditynow(const char* name, wordfn f) { registrar(name, f, 0); }
void orgasm(const char* name, wordfn f) { registrar(name, f, 1); }

void initialize_hyperc() {
  amount_in_names = 0;
  memset(htab, 0, sizeof htab);
// Kind 2 gets its own routine, R_EXIT for exit and R_RME for the others; kind 1 runs at compile
// time; the rest are ordinary words. Numbers follow the order of the list, so moving an entry
// changes them.
#define WORD(name, fn, kind)                                                           \
  if ((kind) == 2) direct_entry(name, fn, strcmp(name, "exit") == 0 ? R_EXIT : R_RME); \
  else if ((kind) == 1) orgasm(name, fn);                                              \
  else superactivenuditynow(name, fn);
#define SAMEWORD WORD
#include "core/wordtable.inc"
#undef SAMEWORD
#undef WORD
  funcname_index_rebuild();
}

int match1(const uchar* word) {
  if (!word || !names) return -1;
  int n = word[0];
  uint32_t h = hash_folded(word + 1, n) & (HSIZE - 1);
  while (htab[h]) {
    if (equal_folded(word, names[htab[h]])) return htab[h];
    h = (h + 1) & (HSIZE - 1);
  }
  return -1;
}

void funcname_index_add(int n) {
  if (n < 1 || n >= FUNC_SLOTS || !funcnames || !funcnames[n]) return;
  std::vector<int>& v = fidx[key_of(funcnames[n], true)];
  // A number just added is not added twice, as both the compiler and match2 may index the same
  // slot.
  if (v.empty() || v.back() != n) v.push_back(n);
  if (n > fidx_high) fidx_high = n;
}

void funcname_index_rebuild() {
  fidx.clear();
  fidx_high = 0;
  for (int n = 1; n <= present_funcdefinition && n < FUNC_SLOTS; n++) funcname_index_add(n);
  fidx_high = present_funcdefinition;
}

void funcname_index_lowered() {
  // The numbers above the new top stay in fidx; match2 skips them, and a slot opened again is
  // indexed under its new name.
  if (fidx_high > present_funcdefinition) fidx_high = present_funcdefinition;
}

// The newest defined function of that name whose block exists.
int match2(const uchar* word) {
  if (!word || !funcnames) return -1;
  int top = present_funcdefinition < FUNC_SLOTS ? present_funcdefinition : FUNC_SLOTS - 1;
  for (int n = fidx_high + 1; n <= top; n++) funcname_index_add(n);  // slots opened since
  if (fidx_high < top) fidx_high = top;
  auto it = fidx.find(key_of(word, true));
  if (it == fidx.end()) return -1;
  int best = -1;
  for (int n : it->second) {
    // Reused slots can leave the list out of order, so the highest number that passes is kept, not
    // the last one. With 2, 5, 3 in the list and top at 4, 5 is skipped and 3 wins.
    if (n > top || n <= best || !functions[n] || !funcnames[n]) continue;
    if (equal_folded(word, funcnames[n])) best = n;  // a slot may have been used again
  }
  return best;
}

int matcher_for_wordlist, matcher_for_wordlist2;

int match_in_wordlist() {
  int n = match1(nextwordcf);
  if (n < 0) return 0;
  // Written only on a hit; after a miss it still holds the number of an earlier word.
  matcher_for_wordlist = n;
  return 1;
}

int match_in_wordlist2() {
  int n = match2(nextwordcf);
  if (n < 0) return 0;
  matcher_for_wordlist2 = n;
  return 1;
}
