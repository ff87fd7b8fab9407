// Items reached by depth, and moves of values between the stacks.
#include "core/arena.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"

using nu::take_int;

namespace {

// Takes the depth from the text stack (needs at least `need` texts).
bool take_depth(int need, int32_t* n) {
  if (morenow < need || morenow >= STRSTK_SLOTS) return false;
  *n = take_int(morenow);
  morenow--;
  return true;
}

template <typename T>
void n_pick(T* blk, int ptr, int slots, bool (*push)(T), int32_t n) {
  if (n < 1 || n > ptr || ptr >= slots) return;
  push(blk[ptr - n + 1]);
}

template <typename T>
void n_select(T* blk, int ptr, int slots, int32_t n) {
  if (n < 1 || n > ptr || ptr >= slots) return;
  int at = ptr - n + 1;
  T v = blk[at];
  for (int i = at; i < ptr; i++) blk[i] = blk[i + 1];
  blk[ptr] = v;
}

template <typename T>
void n_remove(T* blk, int& ptr, int slots, int32_t n) {
  if (n < 1 || n > ptr || ptr >= slots) return;
  int at = ptr - n + 1;
  for (int i = at; i < ptr; i++) blk[i] = blk[i + 1];
  ptr--;
}

}  // namespace

// ---- text stack ----
void SUPERLUCKpick() {
  int32_t n;
  if (!take_depth(2, &n)) return;
  if (n < 1 || n > morenow) return;
  push_copy(strstk[morenow - n + 1]);
}

void SUPERLUCKselect() {
  int32_t n;
  if (!take_depth(2, &n)) return;
  n_select(strstk, morenow, STRSTK_SLOTS, n);
}

void SUPERLUCKremove() {
  int32_t n;
  if (!take_depth(2, &n)) return;
  if (n < 1 || n > morenow) return;
  int at = morenow - n + 1;
  ct_free(strstk[at]);
  for (int i = at; i < morenow; i++) strstk[i] = strstk[i + 1];
  strstk[morenow] = nullptr;
  morenow--;
}

void SUPERLUCKseveralrm() {
  int32_t n;
  if (!take_depth(2, &n)) return;
  if (n < 1 || n > morenow) return;
  for (int32_t k = 0; k < n; k++) {
    nu::drop_slot(morenow);
    morenow--;
  }
}

// ---- the twins: the depth from the text stack, the items on their own stack ----
void SUPERLUCKpickr() {
  int32_t n;
  if (take_depth(1, &n)) n_pick(richstk, richstkptr, RICHSTK_SLOTS, push_rich, n);
}
void SUPERLUCKpicks() {
  int32_t n;
  if (take_depth(1, &n)) n_pick(simplestk, simplestkptr, SIMPLESTK_SLOTS, push_simple, n);
}
void SUPERLUCKpickv() {
  int32_t n;
  if (take_depth(1, &n)) n_pick(varstk, varstkptr, VARSTK_SLOTS, push_var, n);
}

void SUPERLUCKselectr() {
  if (richstkptr < 1) return;  // n stays on the text stack
  int32_t n;
  if (take_depth(1, &n)) n_select(richstk, richstkptr, RICHSTK_SLOTS, n);
}
void SUPERLUCKselects() {
  int32_t n;
  if (take_depth(1, &n)) n_select(simplestk, simplestkptr, SIMPLESTK_SLOTS, n);
}
void SUPERLUCKselectv() {
  int32_t n;
  if (take_depth(1, &n)) n_select(varstk, varstkptr, VARSTK_SLOTS, n);
}

void SUPERLUCKremover() {
  int32_t n;
  if (take_depth(1, &n)) n_remove(richstk, richstkptr, RICHSTK_SLOTS, n);
}
void SUPERLUCKremoves() {
  int32_t n;
  if (take_depth(1, &n)) n_remove(simplestk, simplestkptr, SIMPLESTK_SLOTS, n);
}
void SUPERLUCKremovev() {
  int32_t n;
  if (take_depth(1, &n)) n_remove(varstk, varstkptr, VARSTK_SLOTS, n);
}

// ---- moves ----
static bool has(int ptr, int slots) { return ptr >= 1 && ptr < slots; }

void SUPERLUCKsimpletovar() {
  if (!has(simplestkptr, SIMPLESTK_SLOTS)) return;
  int32_t v = simplestk[simplestkptr--];
  push_var(v);
}
void SUPERLUCKvartosimple() {
  if (!has(varstkptr, VARSTK_SLOTS)) return;
  int32_t v = varstk[varstkptr--];
  push_simple(v);
}
void SUPERLUCKsimpletorich() {
  if (!has(simplestkptr, SIMPLESTK_SLOTS)) return;
  int32_t v = simplestk[simplestkptr--];
  push_rich((double)v);
}
void SUPERLUCKvartorich() {
  if (!has(varstkptr, VARSTK_SLOTS)) return;
  int32_t v = varstk[varstkptr--];
  push_rich((double)v);
}
void SUPERLUCKrichtosimple() {
  if (!has(richstkptr, RICHSTK_SLOTS)) return;
  double d = richstk[richstkptr--];
  push_simple(real_to_int(d));
}
void SUPERLUCKrichtovar() {
  if (!has(richstkptr, RICHSTK_SLOTS)) return;
  double d = richstk[richstkptr--];
  push_var(real_to_int(d));
}
void SUPERLUCKrichtostk() {
  if (!has(richstkptr, RICHSTK_SLOTS)) return;
  double d = richstk[richstkptr--];
  push_real(d);
}
void SUPERLUCKstktorich() {
  if (!has(morenow, STRSTK_SLOTS)) return;
  double d = leanrichenlightened(strstk[morenow]);
  nu::drop_slot(morenow);
  morenow--;
  push_rich(d);
}
void SUPERLUCKvartostk() {
  if (!has(varstkptr, VARSTK_SLOTS)) return;
  int32_t v = varstk[varstkptr--];
  push_int(v);
}
void SUPERLUCKgetv() { SUPERLUCKvartostk(); }
void SUPERLUCKstktovar() {
  if (!has(morenow, STRSTK_SLOTS)) return;
  int32_t v = take_int(morenow);
  morenow--;
  push_var(v);
}
void SUPERLUCK_gt_gt_v() { SUPERLUCKstktovar(); }
void SUPERLUCK_amp() { SUPERLUCKstktovar(); }

void SUPERLUCKpushv1_signdotdot_v11() {
  if (!has(morenow, STRSTK_SLOTS)) return;
  int32_t v = take_int(morenow);
  morenow--;
  for (int k = 0; k < 11; k++)
    if (!push_var(v)) return;
}

// A return entry the walk may follow: the cell after it is the finish body or a
// body cell of a live compiled function.
static bool followable(laddr x) {
  laddr pc = (laddr)((uint32_t)x + 4);
  if (pc == a_finishfunction) return true;
  BlockInfo bi;
  return function_body_cell(pc, &bi);
}

// The simple top becomes a return entry: performed in a function, the walk goes
// on after the cell it names.
void SUPERLUCKsimpletoreturn() {
  if (!has(simplestkptr, SIMPLESTK_SLOTS)) return;
  int32_t x = simplestk[simplestkptr];
  if (returnstackptr > 1 && !followable(x)) {
    lang_error(" SIMPLETORETURN <<<<<<<<< NOT A CODE ADDRESS ");
    return;
  }
  simplestkptr--;
  push_return(x);
}

// The own return entry moves to the simple stack; the walk goes on after the
// entry below it.
void SUPERLUCKreturntosimple() {
  int p = returnstackptr;
  if (p < 1 || p >= RETURNSTK_SLOTS) return;
  int32_t x = returnstack[p];
  returnstackptr = p - 1;
  push_simple(x);
}
