// Small shared steps of the number, truth and stack words: reading operands
// from text-stack slots and storing results in place.
#pragma once
#include "core/stacks.h"
#include "core/texts.h"
#include <cstring>

namespace nu {

// tolongint, with one-digit texts read at once.
inline int32_t read_int(const uchar* t) {
  if (t && t[0] == 1 && (unsigned)(t[1] - '0') < 10u) return t[1] - '0';
  return tolongint(t);
}
inline int32_t read_int(const TextSlot& t) {
  if (t.is_int()) return t.ival();
  return t.is_kept() ? tolongint(t) : read_int(t.p);
}

// Integer of slot i, its text freed and the slot cleared.
inline int32_t take_int(int i) {
  int32_t v = read_int(strstk[i]);
  slot_drop(strstk[i]);
  return v;
}

inline void drop_slot(int i) { slot_drop(strstk[i]); }

// Both slots hold kept integers, in one test: a kept integer has 0xFFFE in its
// top 16 bits and 0 in the 16 below them.
inline bool both_kept_ints(const TextSlot& x, const TextSlot& y) {
  const uintptr_t K = (uintptr_t)0xFFFEu << 48;
  return ((((uintptr_t)x.p ^ K) | ((uintptr_t)y.p ^ K)) >> 32) == 0;
}

// When the two top slots both hold kept integers: *a the lower one, *b the top,
// the top slot cleared and popped; the result is the lower slot, for the caller
// to set (kept values, the number cache is on). Otherwise nothing changes and the
// result is null.
inline TextSlot* pop_two_kept_ints(int32_t* a, int32_t* b) {
  int n = morenow;
  if (n < 2) return nullptr;
  TextSlot* s = strstk + n;
  if (!both_kept_ints(s[-1], s[0])) return nullptr;
  *a = s[-1].ival();
  *b = s[0].ival();
  s[0].p = nullptr;
  morenow = n - 1;
  return s - 1;
}

// The body of a two-operand word: two kept integers a and b give the slot value
// `kept` at once; anything else goes to fn##_texts, defined out of line before it.
#define NU_TWO_KEPT(fn, kept)                          \
  void fn() {                                          \
    int32_t a, b;                                      \
    if (TextSlot* r = nu::pop_two_kept_ints(&a, &b)) { \
      *r = (kept);                                     \
      return;                                          \
    }                                                  \
    fn##_texts();                                      \
  }

// Store bytes as the text of slot i; the slot's old text (if any) is consumed.
// A block of the same length is reused: it is exactly the size a new one would be.
inline void set_bytes(int i, const char* b, int n) {
  TextSlot& s = strstk[i];
  if (number_cache && n == 1) {
    slot_drop(s);
    s = slot_of_char((uchar)b[0]);
    return;
  }
  ctext old = s.is_kept() ? nullptr : s.p;
  if (old && old[0] == n) {
    memcpy(old + 1, b, n);
    return;
  }
  if (old) ct_free(old);
  ctext t = ct_alloc(n);
  memcpy(t + 1, b, n);
  s = t;
}

inline void set_int(int i, int32_t v) {
  if (number_cache) {
    slot_drop(strstk[i]);
    strstk[i] = TextSlot::of_int(v);
    return;
  }
  if ((uint32_t)v < 10u) {  // one digit: the common case of counters and flags
    char c = (char)('0' + v);
    set_bytes(i, &c, 1);
    return;
  }
  char b[16];
  int n = fmt_int(v, b);
  set_bytes(i, b, n);
}

inline void set_real(int i, double d) {
  if (number_cache && d > -2147483649.0 && d < 2147483648.0 && d == (double)(int32_t)d) {
    set_int(i, (int32_t)d);  // "%.12g" of a whole number is its "%d"
    return;
  }
  char b[64];
  int n = fmt_real(d, b);
  set_bytes(i, b, n);
}

inline void set_truth(int i, bool yes) {
  char c = yes ? 'y' : 'n';
  set_bytes(i, &c, 1);
}

// Wrapping 32-bit arithmetic.
inline int32_t wadd(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
inline int32_t wsub(int32_t a, int32_t b) { return (int32_t)((uint32_t)a - (uint32_t)b); }
inline int32_t wmul(int32_t a, int32_t b) { return (int32_t)((uint32_t)a * (uint32_t)b); }
inline int32_t wneg(int32_t a) { return (int32_t)(0u - (uint32_t)a); }
inline int32_t wabs(int32_t a) { return a < 0 ? wneg(a) : a; }
inline int32_t wshl(int32_t a, int32_t n) { return (int32_t)((uint32_t)a << (n & 31)); }
inline int32_t wsar(int32_t a, int32_t n) {
  n &= 31;
  // arithmetic shift without relying on implementation-defined behaviour
  return a >= 0 ? (int32_t)((uint32_t)a >> n) : (int32_t) ~(~(uint32_t)a >> n);
}
// Truncating division; a zero divisor counts as 1; INT_MIN / -1 gives INT_MIN.
inline int32_t wdiv(int32_t a, int32_t b) {
  if (b == 0) return a;
  if (b == -1) return wneg(a);
  return a / b;
}
// Truncating remainder (sign of a); a zero divisor counts as 1; INT_MIN % -1 gives 0.
inline int32_t wmod(int32_t a, int32_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

}  // namespace nu
