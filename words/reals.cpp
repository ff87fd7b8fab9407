// Real words on texts, and the real-number reader.
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"
#include <cmath>

using namespace nu;

static double pow10_of(int64_t k) {
  static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (k >= 0 && k <= 22) return exact[k];
  return std::pow(10.0, (double)k);
}

// The reader: the first "e" or "E" marks the exponent, points after the first
// are skipped, any other character ends the mantissa. Never fails.
double leanrichenlightened(const uchar* t) {
  int len = ct_len(t);
  if (len == 0) return 0.0;
  // A plain integer of up to nine digits: the value the steps below give, at once.
  if (len <= 10) {
    int p = t[1] == '-' ? 2 : 1;
    if (p <= len && len - p < 9) {
      int32_t v = 0;
      int q = p;
      for (; q <= len && t[q] >= '0' && t[q] <= '9'; q++) v = v * 10 + (t[q] - '0');
      if (q > len) return p == 2 ? -(double)v : (double)v;
    }
  }
  int mark = 0;
  for (int p = 1; p <= len; p++)
    if (t[p] == 'e' || t[p] == 'E') {
      mark = p;
      break;
    }
  if (mark == 1) return 0.0;

  // The mantissa, in its own work text.
  uchar m[260];
  int mlen = mark ? mark - 1 : len;
  m[0] = (uchar)mlen;
  memcpy(m + 1, t + 1, mlen);
  bool neg = false;
  int pos = 1;
  if (mlen >= 1) {
    if (m[1] == '-') {
      neg = true;
      pos = 2;
    } else if (m[1] == '+') {
      pos = 2;
    } else if (m[1] == '.') {
      // a "0" put in front; the text keeps at most 250 characters
      int nl = mlen + 1 > 250 ? 250 : mlen + 1;
      memmove(m + 2, m + 1, nl - 1);
      m[1] = '0';
      mlen = nl;
      m[0] = (uchar)mlen;
    }
  }
  double v = 0.0;
  bool frac = false;
  int64_t k = 0;
  for (; pos <= mlen; pos++) {
    uchar c = m[pos];
    if (c == '.') {
      frac = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    int d = c - '0';
    if (!frac) {
      v = v * 10.0 + d;
    } else {
      k++;
      if (d) v = v + (double)d / pow10_of(k);
    }
  }
  if (neg) v = -v;
  if (mark == 0 || mark == len) return v;

  // The exponent text after the marker.
  uchar e[260];
  int elen = len - mark;
  e[0] = (uchar)elen;
  memcpy(e + 1, t + mark + 1, elen);
  int64_t ex = tolongint(e);
  if (v == 0.0 || std::isnan(v)) return v;
  if (ex >= 0) {
    if (ex > 400) return std::copysign(INFINITY, v);
    return v * pow10_of(ex);
  }
  int64_t nx = -ex;
  if (nx > 400) return std::copysign(0.0, v);
  return v / pow10_of(nx);
}

// The two reals on top, the upper text dropped; false with fewer than two texts.
static bool take_two_reals(double* a, double* b) {
  if (morenow < 2) return false;
  *b = leanrichenlightened(strstk[morenow]);
  drop_slot(morenow);
  morenow--;
  *a = leanrichenlightened(strstk[morenow]);
  return true;
}

// ( a b -- r )
#define REAL2(fn, expr)                  \
  void fn() {                            \
    double a, b;                         \
    if (!take_two_reals(&a, &b)) return; \
    double r = (expr);                   \
    set_real(morenow, r);                \
  }

REAL2(SUPERLUCKsign_plus, a + b)
REAL2(SUPERLUCKsign_minus, a - b)
REAL2(SUPERLUCKsign_asterix, a* b)
REAL2(SUPERLUCKsign_unslash, a / (b == 0.0 ? 1.0 : b))
REAL2(SUPERLUCKpower, std::pow(a, b))

// ( x -- y )
#define REAL1(fn, expr)                              \
  void fn() {                                        \
    if (morenow < 1) return;                         \
    double x = leanrichenlightened(strstk[morenow]); \
    double y = (expr);                               \
    set_real(morenow, y);                            \
  }

REAL1(SUPERLUCKsin, std::sin(x))
REAL1(SUPERLUCKcos, std::cos(x))
REAL1(SUPERLUCKtan, std::tan(x))
REAL1(SUPERLUCKarcsin, std::asin(x))
REAL1(SUPERLUCKarccos, std::acos(x))
REAL1(SUPERLUCKarctan, std::atan(x))
REAL1(SUPERLUCKsqrt, std::sqrt(x))
REAL1(SUPERLUCKexp, std::exp(x))

// ( a b -- flag ); two kept integers compare as the doubles they read as, exactly,
// at once; other texts out of line.
#define RCMP(fn, cond)                                 \
  static __attribute__((noinline)) void fn##_texts() { \
    double a, b;                                       \
    if (!take_two_reals(&a, &b)) return;               \
    set_truth(morenow, (cond));                        \
  }                                                    \
  NU_TWO_KEPT(fn, TextSlot::of_char((cond) ? 'y' : 'n'))

RCMP(SUPERLUCKisequal, a == b)
RCMP(SUPERLUCKnot_isequal, a != b)
RCMP(SUPERLUCKgreater, a > b)
RCMP(SUPERLUCKlessthan, a < b)
RCMP(SUPERLUCKgtorequal, a >= b)
RCMP(SUPERLUCKltorequal, a <= b)
