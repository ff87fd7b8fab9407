// Integer arithmetic in place on the simple and var stacks.
#include "core/stacks.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"
#include <cstdlib>

using namespace nu;

// Fast steps: no depth test; an empty stack only changes its unused item 0.
#define FAST1(fn, blk, ptr, slots, expr) \
  void fn() {                            \
    int i = ptr;                         \
    if (i < 0 || i >= slots) return;     \
    int32_t x = blk[i];                  \
    blk[i] = (expr);                     \
  }

// Tested steps: nothing happens on an empty stack.
#define TEST1(fn, blk, ptr, slots, expr) \
  void fn() {                            \
    int i = ptr;                         \
    if (i < 1 || i >= slots) return;     \
    int32_t x = blk[i];                  \
    blk[i] = (expr);                     \
  }

// A positive x gives a number from 1 to x: with x = 6, a drawn 13 gives 13 % 6 + 1 = 2. Zero and
// negative values come back unchanged, which also keeps a zero out of the remainder.
static int32_t fast_random(int32_t x) {
  if (x <= 0) return x;
  return (int32_t)(rand() & 0x7fffffff) % x + 1;
}

// The block, count and capacity in each line must belong to the same stack, because the macro's
// range test relies on them. Words made with TEST1 leave cell 0 alone on an empty stack.
FAST1(SUPERLUCKincs, simplestk, simplestkptr, SIMPLESTK_SLOTS, wadd(x, 1))
FAST1(SUPERLUCKinc4s, simplestk, simplestkptr, SIMPLESTK_SLOTS, wadd(x, 4))
FAST1(SUPERLUCKdecs, simplestk, simplestkptr, SIMPLESTK_SLOTS, wsub(x, 1))
FAST1(SUPERLUCKdec4s, simplestk, simplestkptr, SIMPLESTK_SLOTS, wsub(x, 4))
FAST1(SUPERLUCKtwices, simplestk, simplestkptr, SIMPLESTK_SLOTS, wshl(x, 1))
FAST1(SUPERLUCKsquares, simplestk, simplestkptr, SIMPLESTK_SLOTS, wmul(x, x))
FAST1(SUPERLUCKhundreths, simplestk, simplestkptr, SIMPLESTK_SLOTS, wmul(x, 100))
TEST1(SUPERLUCKnegates, simplestk, simplestkptr, SIMPLESTK_SLOTS, wneg(x))
TEST1(SUPERLUCKabss, simplestk, simplestkptr, SIMPLESTK_SLOTS, wabs(x))

TEST1(SUPERLUCKnegatev, varstk, varstkptr, VARSTK_SLOTS, wneg(x))
TEST1(SUPERLUCKabsv, varstk, varstkptr, VARSTK_SLOTS, wabs(x))
FAST1(SUPERLUCKmul8btv, varstk, varstkptr, VARSTK_SLOTS, wshl(x, 8))
FAST1(SUPERLUCKdiv8btv, varstk, varstkptr, VARSTK_SLOTS, wsar(x, 8))
FAST1(SUPERLUCKmul16btv, varstk, varstkptr, VARSTK_SLOTS, wshl(x, 16))
FAST1(SUPERLUCKdiv16btv, varstk, varstkptr, VARSTK_SLOTS, wsar(x, 16))
TEST1(SUPERLUCKupc, varstk, varstkptr, VARSTK_SLOTS, (x >= 97 && x <= 122) ? x - 32 : x)
TEST1(SUPERLUCKlpc, varstk, varstkptr, VARSTK_SLOTS, (x >= 65 && x <= 90) ? x + 32 : x)
FAST1(SUPERLUCKfastrffg, varstk, varstkptr, VARSTK_SLOTS, fast_random(x))

// ( a b -- r ), b the top; two items needed.
#define TWO(fn, blk, ptr, slots, expr) \
  void fn() {                          \
    int p = ptr;                       \
    if (p < 2 || p >= slots) return;   \
    int32_t b = blk[p];                \
    int32_t a = blk[p - 1];            \
    ptr = p - 1;                       \
    blk[p - 1] = (expr);               \
  }

TWO(SUPERLUCKadds, simplestk, simplestkptr, SIMPLESTK_SLOTS, wadd(a, b))
TWO(SUPERLUCKaddv, varstk, varstkptr, VARSTK_SLOTS, wadd(a, b))
TWO(SUPERLUCKsubs, simplestk, simplestkptr, SIMPLESTK_SLOTS, wsub(b, a))
TWO(SUPERLUCKmuls, simplestk, simplestkptr, SIMPLESTK_SLOTS, wmul(a, b))
TWO(SUPERLUCKdivs, simplestk, simplestkptr, SIMPLESTK_SLOTS, wdiv(b, a))
TWO(SUPERLUCKmods, simplestk, simplestkptr, SIMPLESTK_SLOTS, wmod(a, b))
TWO(SUPERLUCKbitslefts, simplestk, simplestkptr, SIMPLESTK_SLOTS, wshl(a, b))
TWO(SUPERLUCKbitsrights, simplestk, simplestkptr, SIMPLESTK_SLOTS, wsar(a, b))

// Slot k of the simple stack: the k-th item from the top.
static inline int32_t& slot(int k) { return simplestk[simplestkptr - k + 1]; }
// slot() tests nothing: with five items, slot(6) is cell 0 and slot(7) is cell -1. Each word below
// therefore first calls holds() with the deepest slot it touches.
static inline bool holds(int k) { return simplestkptr >= k && simplestkptr < SIMPLESTK_SLOTS; }

// Slots 1 and 3 are kept and the count does not change; only slots 5 and 7 are overwritten. With 2
// in slot 1 and 9 in slot 3, slot 5 becomes 11 and slot 7 becomes 7.
void SUPERLUCKsimpleaddsub() {
  if (!holds(7)) return;
  int32_t n1 = slot(1), n3 = slot(3);
  slot(5) = wadd(n1, n3);
  slot(7) = wsub(n3, n1);
}

void SUPERLUCKsimplemul() {
  if (!holds(7)) return;
  // Run straight after SUPERLUCKsimpleaddsub, this multiplies by the sum just stored: in the
  // example above 9 * 11 = 99 replaces the 7.
  slot(7) = wmul(slot(3), slot(5));
}

void SUPERLUCKsimpleaddadd() {
  if (!holds(6)) return;
  // The old value of slot 6 is not part of the sum: 1, 2, 3, 4, 5 in slots 1 to 5 store 15 there.
  slot(6) = wadd(wadd(wadd(wadd(slot(1), slot(2)), slot(3)), slot(4)), slot(5));
}

void SUPERLUCKsimplesubs() {
  // Eight items are needed because slot 8 is read, although the result goes to slot 6. Nothing is
  // popped.
  if (!holds(8)) return;
  slot(6) = wsub(wsub(wsub(wsub(slot(1), slot(2)), slot(3)), slot(8)), slot(5));
}
