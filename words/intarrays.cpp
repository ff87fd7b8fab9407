// Integer arrays by handle: element 0 is the count, elements 1..n the values.
// A walk covers elements 1..count, never past the end of the handle's block.
#include "core/arena.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/storage.h"
#include "dos/console.h"
#include <cstdlib>
#include <cstring>
#include <string>

// These words make, fill, change, read, print and free blocks of 32-bit integers named by a handle
// on the text stack. Each word checks morenow before it pops, so with too few operands the stack
// stays as it was. Loops over a whole array get a bounded count and a byte pointer from walk, then
// move values with ld and st, whose memcpy needs no alignment. Words for single elements go
// through elem_get, elem_put or elem_addr instead.
static inline int32_t ld(const uint8_t* p, int64_t i) {
  int32_t v;
  memcpy(&v, p + 4 * i, 4);
  return v;
}
static inline void st(uint8_t* p, int64_t i, int32_t v) { memcpy(p + 4 * i, &v, 4); }

// The elements of h as bytes, with *n the walked count (0 when nothing to walk).
static uint8_t* walk(int32_t h, bool write, int64_t* n) {
  *n = 0;
  int64_t last = elem_last(h);
  if (last < 0) return nullptr;
  int64_t m = arena_read32(h);
  // The stored count is only data, so the block's own limit wins: a count of 50 where the last
  // element is 10 walks 10, and a count of -3 walks none.
  if (m > last) m = last;
  if (m < 0) m = 0;
  // The checked span includes the count cell, so 10 elements need 4 * 11 = 44 bytes. On failure *n
  // is still 0.
  if (write && !mem_ok(h, 4 * (uint64_t)(m + 1), true)) return nullptr;
  *n = m;
  return (uint8_t*)arena_ptr(h);
}

static void fill_random(int32_t h, int32_t max) {
  int64_t n;
  uint8_t* p = walk(h, true, &n);
  if (!p) return;
  // A max of 6 gives 1..6. A max of 0 or below stores zeros, which also keeps the remainder from
  // dividing by zero.
  for (int64_t i = 1; i <= n; i++) st(p, i, max > 0 ? rand() % max + 1 : 0);
}

void SUPERLUCKsignarray_make() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  push_int(array_make(n));
}

void SUPERLUCK_pct_rffg() {
  if (morenow < 2) return;
  int32_t max = pop_int();
  int32_t n = pop_int();
  int32_t h = array_make(n);
  fill_random(h, max);
  push_int(h);
}

void SUPERLUCK_pct_newrffg() {
  if (morenow < 2) return;
  int32_t max = pop_int();
  int32_t h = pop_int();
  fill_random(h, max);
}

void SUPERLUCK_pct_rffgrange() {
  if (morenow < 3) return;
  int32_t hi = pop_int();
  int32_t lo = pop_int();
  int32_t h = pop_int();
  int32_t w = (int32_t)((uint32_t)hi - (uint32_t)lo + 1u);
  int64_t n;
  uint8_t* p = walk(h, true, &n);
  if (!p) return;
  for (int64_t i = 1; i <= n; i++) {
    if (w == 0) {
      st(p, i, lo);
      continue;
    }  // width 0: the low value
    int64_t r = rand();
    st(p, i, (int32_t)((uint32_t)lo + (uint32_t)(r % w)));
  }
}

void SUPERLUCK_pct_empty() {
  if (morenow < 1) return;
  int64_t n;
  uint8_t* p = walk(pop_int(), true, &n);
  // Starting at p + 4 leaves the count in element 0, so the array keeps its length.
  if (p && n > 0) memset(p + 4, 0, 4 * (size_t)n);
}

void SUPERLUCK_pct_levelbeneath() {
  if (morenow < 2) return;
  int32_t level = pop_int();
  int64_t n;
  uint8_t* p = walk(pop_int(), true, &n);
  if (!p) return;
  for (int64_t i = 1; i <= n; i++)
    if (ld(p, i) < level) st(p, i, 0);
}

void SUPERLUCK_pct_reverse() {
  if (morenow < 1) return;
  int64_t n;
  uint8_t* p = walk(pop_int(), true, &n);
  if (!p || n < 2) return;
  // Each upper element swaps with its mirror: for n = 5 the pairs are 5-1 and 4-2, and 3 meets
  // itself. Going further down would swap the pairs back.
  for (int64_t i = n; i >= n / 2 + 1; i--) {
    int64_t j = n + 1 - i;
    int32_t a = ld(p, i), b = ld(p, j);
    st(p, i, b);
    st(p, j, a);
  }
}

enum FactorOp { F_ADD, F_SUB, F_MUL, F_DIV, F_MOD };

static int32_t factor_apply(FactorOp op, int32_t e, int32_t f) {
  switch (op) {
    case F_ADD: return (int32_t)((uint32_t)e + (uint32_t)f);
    case F_SUB: return (int32_t)((uint32_t)e - (uint32_t)f);
    case F_MUL: return (int32_t)((uint32_t)e * (uint32_t)f);
    case F_DIV:
      if (f == -1) return (int32_t)(0u - (uint32_t)e);  // -2147483648 / -1 stays
      return e / f;
    case F_MOD:
      if (f == -1) return 0;
      return e % f;
  }
  return e;
}

static void factor_word(FactorOp op) {
  if (morenow < 2) return;
  int32_t h = pop_int();
  int32_t f = pop_int();
  // factor_apply divides without a zero check and relies on this: a zero factor acts as 1, so
  // division keeps the elements and remainder clears them.
  if ((op == F_DIV || op == F_MOD) && f == 0) f = 1;
  int64_t n;
  uint8_t* p = walk(h, true, &n);
  if (!p) return;
  for (int64_t i = 1; i <= n; i++) st(p, i, factor_apply(op, ld(p, i), f));
}

void SUPERLUCK_pct_factoradd() { factor_word(F_ADD); }
void SUPERLUCK_pct_factorsub() { factor_word(F_SUB); }
void SUPERLUCK_pct_factormul() { factor_word(F_MUL); }
void SUPERLUCK_pct_factordiv() { factor_word(F_DIV); }
void SUPERLUCK_pct_factormod() { factor_word(F_MOD); }

void SUPERLUCK_pct_length() {
  if (morenow < 1) return;
  push_int(elem_get(pop_int(), 0));
}

void SUPERLUCK_pct_get() {
  if (morenow < 2) return;
  int32_t h = pop_int();
  int32_t i = pop_int();
  push_int(elem_get(h, i));
}

void SUPERLUCK_pct_put() {
  if (morenow < 3) return;
  int32_t h = pop_int();
  int32_t i = pop_int();
  int32_t v = pop_int();
  elem_put(h, i, v);
}

static void exchange(int32_t h, int32_t i, int32_t j, bool only_when_less) {
  laddr ai, aj;
  // Both elements are resolved and checked before either is written, so a bad index leaves the
  // array unchanged.
  if (!elem_addr(h, i, &ai) || !elem_addr(h, j, &aj)) return;
  if (!mem_ok(ai, 4, true) || !mem_ok(aj, 4, true)) return;
  int32_t vi = arena_read32(ai), vj = arena_read32(aj);
  // Only a strictly smaller second value swaps: 7 and 3 become 3 and 7, equal values stay.
  if (only_when_less && !(vj < vi)) return;
  arena_write32(ai, vj);
  arena_write32(aj, vi);
}

void SUPERLUCK_pct_switch() {
  if (morenow < 3) return;
  int32_t h = pop_int();
  int32_t j = pop_int();
  int32_t i = pop_int();
  exchange(h, i, j, false);
}

void SUPERLUCK_pct_gtswitch() {
  if (morenow < 3) return;
  int32_t h = pop_int();
  int32_t q = pop_int();
  int32_t p = pop_int();
  exchange(h, p, q, true);
}

void SUPERLUCK_pct_see() {
  if (morenow < 1) return;
  int64_t n;
  uint8_t* p = walk(pop_int(), false, &n);
  if (!p || n <= 0) return;
  std::string line;
  char num[16];
  for (int64_t i = 1; i <= n; i++) {
    if (i > 1) line += ", ";
    line.append(num, (size_t)fmt_int(ld(p, i), num));
    // Output goes out in pieces, so the string stays small for long arrays. The next pass adds its
    // separator after the clear, so no comma is lost.
    if (line.size() >= 4096) {
      con_write(line.data(), line.size());
      line.clear();
    }
  }
  line += '\n';
  con_write(line.data(), line.size());
}

void SUPERLUCK_pct_free() {
  if (morenow < 1) return;
  int32_t h = pop_int();
  BlockInfo b;
  // Only a handle that is the exact start of an array block is freed; any other number is just
  // consumed.
  if (arena_find(h, &b) && b.start == h && b.kind == BK_ARRAY) arena_free(h);
}
