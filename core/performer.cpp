// The performer: code items and the walk of compiled functions.
//
// One loop walks every level of nesting of defined functions; the machine it
// keeps is the one programs can see: every performed cell pushes its own address
// on the return stack and raises the simple stack pointer by 11 while its routine
// runs. The loop keeps pc and the two stack pointers in locals. A word of kind 0 in
// core/wordtable.inc cannot see that machine, so it is called lean: the pointers
// stay in the locals, and only the slot above the return stack's top receives the
// cell, as the full call would leave it. Every other word gets the pointers written
// back before, and reloaded after, its call. Words that perform a word come back in
// through dothis, except the warp words given a compiled function: the loop goes
// into that function itself, with the same entries and levels as through dothis.
//
// Cells laid by the compiler were checked when their definition closed, so they
// are read without checks. A continuation taken from a return entry that is not
// the one the walk pushed (rme, simpletoreturn, raw memory...) is checked before
// it is followed, and the walk then checks every cell until a level ends on an
// entry it pushed itself.
#include "core/arena.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <cstring>
#include <vector>

laddr performingaddress = 0;

// The fixed code items and the routine constants, made by initvars.
laddr finishaddress;
laddr a_finishfunction;
laddr condomsaregood, lovers_maybe_func, lovers_onwards_func, lovers_for1_func, lovers_for2_func,
    lovers_next_func, lovers_number_func, lovers_string_func, lovers_rich_num_func, lovers_simple_num_func,
    lovers_var_num_func;
int32_t startaddress;
int32_t start_proc_prim;
int32_t var_proc_prim;
int32_t stkvar_proc_prim;

// A body cell of a live compiled function: past cell 1, on the cell grid, inside
// the block (which *b receives).
bool function_body_cell(laddr pc, BlockInfo* b) {
  if (!arena_find(pc, b) || b->kind != BK_FUNCTION) return false;
  uint32_t off = (uint32_t)pc - (uint32_t)b->start;
  return off % 4 == 0 && off >= 8 && off + 4 <= b->size;
}

namespace {

const int LEVEL_CAP = RETURNSTK_SLOTS - 1;
const int SIMPLE_TOP = SIMPLESTK_SLOTS - 1;  // the highest simple stack index

struct Level {
  laddr* exp_rp;           // where the calling cell's entry should be at the finish (null: nowhere)
  laddr* warp_rp;          // a warp word's level: where its own entry should be at the finish
  laddr exp_cell;          // the calling cell
  uint8_t caller_trusted;  // a warp word's level: whether the caller's walk read its cells unchecked
  uint8_t warp;            // entered by a warp word's cell, in place of dothis and a walk; set
                           // only while such a level lives
  uint8_t outer;           // the outermost level of a walk, while the walk runs
};
inline void set_level(Level& L, laddr* exp_rp, laddr cell, bool trusted) {
  L.exp_rp = exp_rp;
  L.exp_cell = cell;
  L.caller_trusted = trusted;
  L.warp = 0;
  L.outer = 0;
}
Level lv[LEVEL_CAP + 2];
int perf_level = 0;  // nesting of walks and dothis, across every entry

uintptr_t abase;
inline int32_t* P(laddr a) { return (int32_t*)(abase + (uint32_t)a); }

// The slots of the one-character literals, as slot_of_char makes them; empty with
// the cache off (each such slot is then a new text).
TextSlot char_slot[256];
void set_base() {
  abase = (uintptr_t)arena_ptr((laddr)ARENA_BASE) - ARENA_BASE;
  if (number_cache && !char_slot[0].p)
    for (int c = 0; c < 256; c++) char_slot[c] = slot_of_char((uchar)c);
}

void fail(const char* msg) { lang_error(msg); }

const char* const MSG_RS_FULL = "    RETURN STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  ";
const char* const MSG_SS_FULL = "    SIMPLE STACK FULL: TOO DEEP NESTING OF FUNCTIONS.  ";
const char* const MSG_BAD_CELL = "    THE WALK LEFT THE PROGRAM: NOT A CODE ADDRESS.  ";
const char* const MSG_BAD_WARP = "    NOT A WARP ADDRESS: NOTHING PERFORMED.  ";
const char* const MSG_FOR = " FOR// <<<<<<<<< THE PROGRAMMER WOULD DO NICE IN SUPPLYING A NUMBER ";

// A cell the walk may take its next item from when it cannot trust its position:
// a cell of a compiled function past cell 1, or the one-cell finishing body,
// holding the finish item or a code item. Gives the item, or 0 for none; *end is
// the end of the cell's block.
__attribute__((noinline)) laddr checked_cell(laddr pc, uint32_t* end) {
  if (pc == a_finishfunction) {
    *end = (uint32_t)pc + 4;
    return finishaddress;
  }
  BlockInfo b;
  if (!function_body_cell(pc, &b)) return 0;
  laddr it = *P(pc);
  if (it == 0 || (it != finishaddress && !arena_is_code(it))) return 0;
  *end = (uint32_t)b.start + b.size;
  return it;
}

// A text literal: L cells of one character each, at most 250 kept.
bool push_literal(const int32_t* cells, int32_t L) {
  int n = L < TEXT_LIMIT ? L : TEXT_LIMIT;
  if (n <= 11) {  // a number is kept as its value
    uchar b[12];
    for (int i = 0; i < n; i++) b[i] = (uchar)cells[i];
    return push_slot(slot_of_bytes(b, n));
  }
  ctext t = ct_alloc(n);
  if (!t) return false;
  for (int i = 0; i < n; i++) t[1 + i] = (uchar)cells[i];
  return push_text(t);
}

// The truth a test pops: "y" alone is yes; an empty stack is no and pops nothing.
inline bool pop_truth() {
  if (morenow < 1) return false;
  bool yes = is_true(strstk[morenow]);
  pop_drop();
  return yes;
}

// Entry n's kind in core/wordtable.inc (the dictionary registers the list in order);
// an entry past the list gets the full protocol.
enum { K_LEAN = 0, K_FULL = 3, K_WARP = 4 };
struct EntryKinds {
  uint8_t k[BASICS + 1];
  EntryKinds() {
    static const uint8_t listed[] = {
#define WORD(name, fn, kind) kind,
#define SAMEWORD WORD
#include "core/wordtable.inc"
#undef SAMEWORD
#undef WORD
    };
    static_assert(sizeof listed < BASICS, "the word list fits the dictionary");
    for (int n = 0; n <= BASICS; n++) k[n] = K_FULL;
    for (size_t i = 0; i < sizeof listed; i++) k[i + 1] = listed[i];
  }
};
const EntryKinds entry_kind;

// Function blocks the compiler checked when their definition closed.
std::vector<uint64_t> verified;
const uint64_t* vbits = nullptr;  // verified's words and their count, read by the walk
uint32_t vwords = 0;
inline bool is_verified(laddr cell1) {
  uint32_t off = (uint32_t)cell1 - ARENA_BASE, k = off >> 4;
  return (off & 15) == 4 && (k >> 6) < vwords && (vbits[k >> 6] >> (k & 63) & 1);
}

// The warp words' operand, as pop_warp_address gives it; *compiled tells a compiled
// function's cell 1, known with the one check.
__attribute__((noinline)) laddr take_warp(bool* compiled) {
  *compiled = false;
  if (morenow < 1) return 0;
  laddr w = pop_int();
  if (w <= 0) return 0;
  if (is_verified(w)) {
    *compiled = true;
    return w;
  }
  if (!is_warp_address(w)) {
    fail(MSG_BAD_WARP);
    return 0;
  }
  return w;
}
// The same, the usual case first: a kept number naming a compiled function.
inline laddr take_warp_inline(bool* compiled) {
  if (morenow >= 1) {
    TextSlot& t = strstk[morenow];
    if (t.is_int() && t.ival() > 0 && is_verified(t.ival())) {
      const laddr w = t.ival();
      slot_drop(t);
      morenow--;
      *compiled = true;
      return w;
    }
  }
  return take_warp(compiled);
}

static_assert(R_PRIM == 1 && R_START == 2 && R_VAR == 3 && R_STKVAR == 4 && R_FINISH == 5 && R_JUMP == 6 &&
                  R_MAYBE == 7 && R_ONWARDS == 8 && R_FOR1 == 9 && R_FOR2 == 10 && R_NEXT == 11 &&
                  R_NUMBER == 12 && R_STRING == 13 && R_RICH == 14 && R_SIMPLE == 15 && R_VARNUM == 16 &&
                  R_EXIT == 17 && R_RME == 18,
              "routine codes as the dispatch table lists them");

// The walk's view of the two stacks it keeps pointers into, set at every entry
// (the stacks never move): the bases, and the highest places a push may start from.
laddr* wk_rs;                    // the return stack
laddr* wk_rs_1;                  // its slot 1: entries above it are entries to go back to
laddr* wk_rs_last;               // its last slot: a push from here has no room
int32_t* wk_ss;                  // the simple stack
int32_t* wk_ss_hi;               // the highest pointer whose raise by 11 stays inside
Level* lv_cap = lv + LEVEL_CAP;  // (a variable: compared from memory)
// The last loop end any walk took and the cell it went back to: a compiled cell
// never changes once made (function blocks are neither written nor freed), so
// every walk may use it.
volatile uint64_t next_at = 0, next_to = 0;  // (volatile: read where used, not carried)
// The end of the block of the cell checked last, read by the routine of that cell
// before anything else runs.
uint32_t cend = 0;

// The walk of a defined function whose cell 1 is at W, with performingaddress at W.
// Each routine ends by dispatching the next cell's item itself.
void walk(laddr W) {
  if (perf_level >= LEVEL_CAP) {
    fail(MSG_RS_FULL);
    return;
  }
  // the current level; perf_level is lp - lv, written back before a word may read it
  Level* lp = &lv[perf_level + 1];
  set_level(*lp, nullptr, 0, true);
  lp->outer = 1;

  static void* const table[32] = {
      &&bad,      &&r_prim, &&r_start, &&r_var,  &&r_var,     &&r_finish,  &&r_jump, &&r_maybe,
      &&r_maybe,  &&r_for1, &&r_for2,  &&r_next, &&r_literal, &&r_literal, &&r_rich, &&r_simple,
      &&r_varnum, &&r_exit, &&r_rme,   &&bad,    &&bad,       &&bad,       &&bad,    &&bad,
      &&bad,      &&bad,    &&bad,     &&bad,    &&bad,       &&bad,       &&bad,    &&bad};

  wk_rs = returnstack;
  wk_rs_1 = returnstack + 1;
  wk_rs_last = returnstack + (RETURNSTK_SLOTS - 1);
  wk_ss = simplestk;
  wk_ss_hi = simplestk + (SIMPLE_TOP - 11);
  const uintptr_t ab = abase;  // the arena never moves
  // the fixed items are read where they are compared, not copied at every entry
#define FIN finishaddress
#define AFIN a_finishfunction
#define JUMP condomsaregood
#define MAYBE lovers_maybe_func
#define ONWARDS lovers_onwards_func
#define FOR1 lovers_for1_func
#define FOR2 lovers_for2_func
#define NEXT lovers_next_func
#define NUMBER lovers_number_func
#define STRING lovers_string_func
#define RICH lovers_rich_num_func
#define SIMPLE lovers_simple_num_func
#define VARNUM lovers_var_num_func
  // the two stack pointers as places: rp at returnstack[returnstackptr], sq at
  // simplestk[simplestkptr]
  laddr* rp = wk_rs + returnstackptr;
  int32_t* sq = wk_ss + simplestkptr;
  uint64_t pc = (uint32_t)W + 4u;     // the cell's address, zero-extended
  uint32_t trusted = is_verified(W);  // 1 while the cells are read unchecked
  uint64_t item;                      // the cell's code item, zero-extended
  const int32_t* it;

#define Q(a) ((int32_t*)(ab + (a)))  // a: a zero-extended address
#define SYNC() (returnstackptr = (int)(rp - wk_rs), simplestkptr = (int)(sq - wk_ss))
  // the pointers a word left; the simple stack pointer less the 11 of its call
#define RELOAD()                    \
  do {                              \
    rp = wk_rs + returnstackptr;    \
    int v_ = simplestkptr - 11;     \
    sq = wk_ss + (v_ < 0 ? 0 : v_); \
  } while (0)
// (a branch, not a select: the usual case then waits on nothing)
#define LOWER(k)                           \
  do {                                     \
    sq -= (k);                             \
    if (__builtin_expect(sq < wk_ss, 0)) { \
      asm volatile("");                    \
      sq = wk_ss;                          \
    }                                      \
  } while (0)
#define FAIL(m)   \
  do {            \
    SYNC();       \
    fail(m);      \
    goto stopped; \
  } while (0)
#define OPERANDS(k)                                    \
  do {                                                 \
    if (!trusted && pc + 4 * (k) + 4 > cend) goto bad; \
  } while (0)
// a fixed routine is only ever reached through its own item (a checked definition
// holds nothing else)
#define OWN(a)                                       \
  do {                                               \
    if (!trusted && item != (uint32_t)(a)) goto bad; \
  } while (0)
// kept small, so that every routine ends in a jump of its own
#define DISPATCH()                                            \
  do {                                                        \
    if (__builtin_expect(!trusted, 0)) goto checked_dispatch; \
    item = (uint32_t)*Q(pc);                                  \
    it = Q(item);                                             \
    goto* table[(uint32_t)it[0] & 31];                        \
  } while (0)

  DISPATCH();

checked_dispatch:
  if (!(item = (uint32_t)checked_cell((laddr)pc, &cend))) goto bad;
  it = Q(item);
  goto* table[(uint32_t)it[0] & 31];

r_finish : {
  OWN(FIN);
  Level& L = *lp;
  laddr r = *rp;
  // (the outermost level and a warp word's level expect no entry)
  if (__builtin_expect(rp == L.exp_rp && r == L.exp_cell && rp > wk_rs_1, 1)) {
    // back on the entry the calling cell pushed: the caller goes on after it
    // (never 0: the calling cell is a cell of a function block); only a caller
    // that reads its cells unchecked expects its entry
    pc = (uint32_t)r + 4u;
    trusted = true;
    rp--;
    lp--;
    LOWER(11);
    DISPATCH();
  }
  if (L.warp) {
    // the function a warp word went into ends: as its walk would return to dothis,
    // dothis to the warp word and the warp word to this loop
    rp = rp > wk_rs ? rp - 1 : wk_rs;
    laddr back = (laddr)((uint32_t)r + 4);
    if (back != 0) back = r;
    L.warp = 0;  // the slot is free again for a call, which leaves the flag as it is
    lp -= 2;
    LOWER(11);
    performingaddress = back;
    if (back == 0) goto halt;
    pc = (uint32_t)L.exp_cell;
    trusted = L.caller_trusted;
    if (rp == L.warp_rp && (uint32_t)*rp == pc) {
      rp--;
      pc += 4;
      DISPATCH();
    }
    goto moved;
  }
  if (L.outer) {  // this entry's outermost walk ends
    L.outer = 0;
    perf_level = (int)(lp - lv) - 1;
    returnstackptr = rp > wk_rs ? (int)(rp - wk_rs) - 1 : 0;
    simplestkptr = (int)(sq - wk_ss);
    performingaddress = (laddr)((uint32_t)r + 4);
    return;
  }
  if (rp <= wk_rs + 1) {
    // the entries are used up: the performance has nothing to go back to
    rp = wk_rs;
    LOWER(11);
    goto halt;
  }
  // not the entry this level's cell pushed: go on after the cell it names, checked
  pc = (uint32_t)r + 4u;
  trusted = false;
  rp--;
  lp--;
  LOWER(11);
  if (pc == 0) goto halt;
  DISPATCH();
}
r_prim : {
  uint32_t n = (uint32_t)it[1];
  wordfn f = n <= BASICS ? wordfunctions[n] : nullptr;  // none past the entries made
  if (!f) goto bad;
  if (rp >= wk_rs_last) FAIL(MSG_RS_FULL);
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
  const uint8_t kind = entry_kind.k[n];
  if (__builtin_expect(kind == K_LEAN, 1)) {
    // performingaddress is not 0 while the loop runs (it goes on only past a 0), and
    // only the reset makes it 0 during a lean word
    rp[1] = (laddr)pc;
    f();
    if (__builtin_expect(performingaddress != 0, 1)) {
      pc += 4;
      DISPATCH();
    }
    // the word ran the reset: take the pointers it left
    RELOAD();
    goto halt;
  }
  performingaddress = (laddr)(item + 4);
  *++rp = (laddr)pc;
  laddr* const mine = rp;
  returnstackptr = (int)(rp - wk_rs);
  simplestkptr = (int)(sq - wk_ss) + 11;
  if (kind == K_WARP) {
    bool compiled;
    laddr w = take_warp_inline(&compiled);
    if (performingaddress == 0) goto stopped;  // refused: the reset ran
    if (w == 0) {                              // nothing to perform
      rp--;
      pc += 4;
      DISPATCH();
    }
    if (!compiled) goto through_dothis;
    // dothis and the walk of w, without leaving this loop
    if (rp >= wk_rs_last || lp >= lv_cap) FAIL(MSG_RS_FULL);
    *++rp = performingaddress;  // item + 4, as dothis would push it
    if (lp + 1 >= lv_cap) FAIL(MSG_RS_FULL);
    set_level(*++lp, nullptr, 0, false);
    set_level(*++lp, nullptr, (laddr)pc, trusted);
    lp->warp = 1;
    lp->warp_rp = mine;
    sq += 11;
    pc = (uint32_t)w + 4u;
    trusted = true;
    DISPATCH();
  through_dothis:
    perf_level = (int)(lp - lv);
    dothis(w);
  } else {
    perf_level = (int)(lp - lv);
    f();
  }
  RELOAD();
  if (performingaddress == 0) goto halt;  // the word ran the reset
  if (__builtin_expect(rp == mine && (uint32_t)*rp == pc, 1)) {
    // back on the entry pushed: go on with the next cell
    rp--;
    pc += 4;
    DISPATCH();
  }
  goto moved;
}
moved : {
  // the word left another return entry on top: go on after the cell it names
  if (rp < wk_rs || rp > wk_rs_last) rp = wk_rs;
  laddr r = *rp;
  trusted = false;
  if (rp > wk_rs) rp--;
  pc = (uint32_t)r + 4u;
  if (pc == 0) goto halt;
  DISPATCH();
}
r_start : {
  if (lp >= lv_cap || rp >= wk_rs_last) FAIL(MSG_RS_FULL);
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
  *++rp = (laddr)pc;
  ++lp;
  lp->exp_cell = (laddr)pc;
  sq += 11;
  pc = item + 4;
  if (__builtin_expect(trusted, 1)) {
    // a checked definition names only checked definitions
    lp->exp_rp = rp;
    DISPATCH();
  }
  // a caller that checks its cells expects no entry: it goes on after whatever
  // entry the finish meets, checked
  lp->exp_rp = nullptr;
  trusted = is_verified((laddr)item);
  DISPATCH();
}
r_var : {
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
  SYNC();
  performingaddress = (laddr)item;
  bool ok = it[0] == R_VAR ? push_var(it[1]) : push_int(it[1]);
  if (!ok || performingaddress == 0) goto stopped;
  pc += 4;
  DISPATCH();
}
r_jump:
  OWN(JUMP);
  OPERANDS(1);
  pc = (uint32_t)pc + (uint32_t)Q(pc)[1];
  DISPATCH();
r_maybe:
  if (!trusted && item != (uint32_t)MAYBE && item != (uint32_t)ONWARDS) goto bad;
  OPERANDS(1);
  if (pop_truth()) pc += 8;
  else pc = (uint32_t)pc + 4u + (uint32_t)Q(pc)[1];
  DISPATCH();
r_for1 : {
  OWN(FOR1);
  if (morenow < 1) FAIL(MSG_FOR);
  if (sq + 2 > wk_ss_hi) FAIL(MSG_SS_FULL);
  int32_t limit = pop_int();
  sq[12] = limit;  // above the 11 of the current cell
  sq[13] = 1;
  sq += 2;
  pc += 4;
  DISPATCH();
}
r_next:
  OWN(NEXT);
  OPERANDS(1);
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
next_checked : {
  int32_t count = (int32_t)((uint32_t)sq[11] + 1u);
  sq[11] = count;
  // compiled cells never change: a loop end goes back where it went last time,
  // known without reading its cell again
  if (__builtin_expect(pc == next_at, 1)) {
    pc = next_to;
  } else {
    next_at = pc;
    pc = (uint32_t)pc + (uint32_t)Q(pc)[1];
    next_to = pc;
  }
  if (!trusted) DISPATCH();
  item = (uint32_t)*Q(pc);
  if (item != (uint32_t)FOR2) {
    it = Q(item);
    goto* table[(uint32_t)it[0] & 31];
  }
  // the loop test the loop end goes back to, at once, with the counter in hand
  if (sq[10] >= count) {
    pc += 8;
    item = (uint32_t)*Q(pc);
    if (item == (uint32_t)NEXT)
      goto next_checked;  // an empty body: straight to the loop end, checked already
    it = Q(item);
    goto* table[(uint32_t)it[0] & 31];
  }
  goto for2_done;
}
r_for2:
  OWN(FOR2);
  OPERANDS(1);
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
  if (sq[10] >= sq[11]) {  // both cells exist: sq is at least at the simple stack's base
    pc += 8;
    DISPATCH();
  }
for2_done:
  LOWER(2);
  pc = (uint32_t)pc + 4u + (uint32_t)Q(pc)[1];
  DISPATCH();
r_literal : {
  if (__builtin_expect(trusted, 1) && Q(pc)[1] == 1 && morenow + 1 < STRSTK_SLOTS) {
    // one character in a checked definition: the push cannot fail, and no word runs
    // before the next cell
    const TextSlot c = char_slot[(uchar)Q(pc)[2]];
    if (__builtin_expect(c.p != nullptr, 1)) {
      strstk[++morenow] = c;
      pc += 12;
      DISPATCH();
    }
  }
  if (!trusted && item != (uint32_t)NUMBER && item != (uint32_t)STRING) goto bad;
  OPERANDS(1);
  int32_t L = Q(pc)[1];
  if (L == 1 && morenow + 1 < STRSTK_SLOTS && (trusted || pc + 12 <= cend)) {
    // one character: the push cannot fail, and no word runs before the next cell
    strstk[++morenow] = slot_of_char((uchar)Q(pc)[2]);
    pc += 12;
    DISPATCH();
  }
  if (L < 0 || L > 255 || (!trusted && pc + 8 + 4 * (uint64_t)L > cend)) goto bad;
  SYNC();
  performingaddress = (laddr)item;
  if (!push_literal(Q(pc) + 2, L) || performingaddress == 0) goto stopped;
  pc += 8 + 4 * L;
  DISPATCH();
}
r_rich : {
  OWN(RICH);
  OPERANDS(2);
  uint64_t bits = (uint64_t)(uint32_t)Q(pc)[1] | ((uint64_t)(uint32_t)Q(pc)[2] << 32);
  double d;
  memcpy(&d, &bits, 8);
  SYNC();
  performingaddress = (laddr)item;
  if (!push_rich(d)) goto stopped;
  pc += 12;
  DISPATCH();
}
r_simple : {
  OWN(SIMPLE);
  OPERANDS(1);
  if (sq + 1 > wk_ss_hi) FAIL(MSG_SS_FULL);
  sq[12] = Q(pc)[1];
  sq += 1;
  pc += 8;
  DISPATCH();
}
r_varnum:
  OWN(VARNUM);
  OPERANDS(1);
  SYNC();
  performingaddress = (laddr)item;
  if (!push_var(Q(pc)[1])) goto stopped;
  pc += 8;
  DISPATCH();
r_exit:
  // the exit cell's own entry is pushed and popped again
  pc = (uint32_t)AFIN;
  DISPATCH();
r_rme : {
  if (rp >= wk_rs_last) FAIL(MSG_RS_FULL);
  if (sq > wk_ss_hi) FAIL(MSG_SS_FULL);
  *++rp = (laddr)pc;
  returnstackptr = (int)(rp - wk_rs);
  simplestkptr = (int)(sq - wk_ss) + 11;
  performingaddress = (laddr)item;
  SUPERLUCKrme();
  RELOAD();
  if (rp < wk_rs || rp > wk_rs_last) rp = wk_rs;
  pc = (uint32_t)performingaddress;
  if (pc == 0) goto halt;
  if (pc != (uint32_t)AFIN) trusted = false;
  DISPATCH();
}
#undef FIN
#undef AFIN
#undef JUMP
#undef MAYBE
#undef ONWARDS
#undef FOR1
#undef FOR2
#undef NEXT
#undef NUMBER
#undef STRING
#undef RICH
#undef SIMPLE
#undef VARNUM
#undef Q
#undef SYNC
#undef RELOAD
#undef LOWER
#undef FAIL
#undef OPERANDS
#undef OWN
#undef DISPATCH

bad:
  returnstackptr = (int)(rp - wk_rs);
  simplestkptr = (int)(sq - wk_ss);
  fail(MSG_BAD_CELL);
stopped:
  // a failure ran the reset: take the pointers it left
  rp = wk_rs + returnstackptr;
  sq = wk_ss + simplestkptr;
halt:
  // performingaddress 0: every level of this entry stops; each lowers the
  // simple stack pointer by 11 as it returns
  {
    // a level a warp word went into stands for two, of which only the walk lowers
    int levels = 0;
    for (; !lp->outer; lp--) {
      levels += 1 - lp->warp;
      lp->warp = 0;  // (a call leaves a slot's flag as it finds it)
    }
    lp->outer = 0;
    int64_t v = (int64_t)(sq - wk_ss) - 11 * (int64_t)levels;
    simplestkptr = v < 0 ? 0 : (int)v;
  }
  perf_level = (int)(lp - lv) - 1;
  returnstackptr = (int)(rp - wk_rs);
  performingaddress = 0;
}

// The routine of the code item at W, called with performingaddress at W; no frame.
void run_item(laddr W) {
  const int32_t* it = P(W);
  switch (it[0]) {
    case R_PRIM: {
      uint32_t n = (uint32_t)it[1];
      wordfn f = n <= (uint32_t)amount_in_names ? wordfunctions[n] : nullptr;
      if (!f) {
        fail(MSG_BAD_WARP);
        return;
      }
      performingaddress = W + 4;
      f();
      break;
    }
    case R_START: walk(W); return;
    case R_VAR:
      if (!push_var(it[1])) return;
      break;
    case R_STKVAR:
      if (!push_int(it[1])) return;
      break;
    case R_EXIT: SUPERLUCKexit(); return;
    case R_RME: SUPERLUCKrme(); return;
    default: fail(MSG_BAD_WARP); return;
  }
  // after the word: the top return entry names the cell to go on after
  if (performingaddress != 0) {
    int rsp = returnstackptr;
    if (rsp < 0 || rsp >= RETURNSTK_SLOTS) rsp = 0;
    performingaddress = (laddr)((uint32_t)returnstack[rsp] + 4);
    returnstackptr = rsp > 0 ? rsp - 1 : 0;
  }
}

}  // namespace

void performer_mark_verified(laddr cell1) {
  uint32_t k = ((uint32_t)cell1 - ARENA_BASE) >> 4;
  if ((k >> 6) >= verified.size()) verified.resize((k >> 6) + 1024, 0);
  verified[k >> 6] |= 1ull << (k & 63);
  vbits = verified.data();
  vwords = (uint32_t)verified.size();
}

bool is_warp_address(laddr w) {
  uint32_t u = (uint32_t)w, h = (uint32_t)hypercbasics;
  if (h && u >= h + 8 && u <= h + 8u * (uint32_t)amount_in_names && (u - h) % 8 == 0) return true;
  if (is_verified(w)) return true;  // a compiled function's cell 1
  BlockInfo b;
  if (!arena_find(w, &b) || b.kind != BK_FUNCTION) return false;
  return u == (uint32_t)b.start + 4 && arena_is_code(w);
}

laddr pop_warp_address() {
  bool compiled;
  return take_warp(&compiled);
}

void perform_from_loop(laddr warp) {
  set_base();
  returnstackptr = 1;
  if (!is_warp_address(warp)) {
    fail(MSG_BAD_WARP);
    return;
  }
  performingaddress = warp;
  run_item(warp);
}

void dothis(laddr warp) {
  if (warp == 0) return;
  if (!abase) set_base();
  const bool compiled = is_verified(warp);  // cell 1 of a block super| made
  if (!compiled && !is_warp_address(warp)) {
    fail(MSG_BAD_WARP);
    return;
  }
  if (returnstackptr + 1 >= RETURNSTK_SLOTS || returnstackptr < 0 || perf_level >= LEVEL_CAP) {
    fail(MSG_RS_FULL);
    return;
  }
  returnstack[++returnstackptr] = performingaddress;
  performingaddress = warp;
  perf_level++;
  if (compiled) walk(warp);
  else run_item(warp);
  perf_level--;
  if (performingaddress != 0) performingaddress -= 4;
}

// exit: the own entry goes, and the walk meets the finish at once. At the prompt
// there is no own entry, and the return stack stays at its base.
void SUPERLUCKexit() {
  if (returnstackptr > 1) returnstackptr--;
  performingaddress = a_finishfunction;
}
