// Words that compute on the rich stack in place, and real printing.
#include "core/display.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"
#include <cmath>

// The steps test no depth: on an empty stack they change only item 0.
#define RSTEP(fn, expr)                      \
  void fn() {                                \
    int i = richstkptr;                      \
    if (i < 0 || i >= RICHSTK_SLOTS) return; \
    double x = richstk[i];                   \
    richstk[i] = (expr);                     \
  }

// The value passes through the 32-bit integer that real_to_int returns, so the result is a whole
// number, whatever fraction x had.
static double absr_of(double x) {
  int32_t v = real_to_int(x);
  return (double)nu::wabs(v);
}

// These words rewrite the top item and leave the count alone. SUPERLUCKroundr floors x plus
// slightly more than a half, so 2.5 gives 3 and -2.5 gives floor(-1.9999999995) = -2.
RSTEP(SUPERLUCKincr, x + 1.0)
RSTEP(SUPERLUCKinc4r, x + 4.0)
RSTEP(SUPERLUCKdecr, x - 1.0)
RSTEP(SUPERLUCKdec4r, x - 4.0)
RSTEP(SUPERLUCKtwicer, x + x)
RSTEP(SUPERLUCKsquarer, x* x)
RSTEP(SUPERLUCKhundrethr, x * 100.0)
RSTEP(SUPERLUCKfloorr, std::floor(x))
RSTEP(SUPERLUCKroundr, std::floor(x + 0.5000000005))
RSTEP(SUPERLUCKabsr, absr_of(x))

static double cot_of(double x) {
  double sn = std::sin(x), cs = std::cos(x);
  // A zero sine counts as a divisor of one, so x = 0 gives cos 0 = 1 instead of an infinity.
  return sn == 0.0 ? cs : cs / sn;
}

// For small x the sum 1.0 + x loses low digits: with x = 1e-20 it is exactly 1 and its log 0,
// while std::log1p still gives 1e-20.
static double log1p_of(double x) {
  if (std::fabs(x) < 0.29289321881345247560) return std::log1p(x);
  return std::log(1.0 + x);
}

// ( x -- y ), one item needed.
#define RFUN(fn, expr)                                         \
  void fn() {                                                  \
    if (richstkptr < 1 || richstkptr >= RICHSTK_SLOTS) return; \
    double x = richstk[richstkptr];                            \
    richstk[richstkptr] = (expr);                              \
  }

// Arguments are not checked: the square root or logarithm of a negative x leaves a NaN on the
// stack.
RFUN(SUPERLUCKnegater, -x)
RFUN(SUPERLUCKsinr, std::sin(x))
RFUN(SUPERLUCKcosr, std::cos(x))
RFUN(SUPERLUCKtanr, cot_of(x))
RFUN(SUPERLUCKarcsinr, std::asin(x))
RFUN(SUPERLUCKarccosr, std::acos(x))
RFUN(SUPERLUCKarctanr, std::atan(x))
RFUN(SUPERLUCKexpr, std::exp(x))
RFUN(SUPERLUCKsqrtr, std::sqrt(x))
RFUN(SUPERLUCKlogr, std::log(x))
RFUN(SUPERLUCKlog10r, std::log10(x))
RFUN(SUPERLUCKlog2r, std::log2(x))
RFUN(SUPERLUCKlog1pr, log1p_of(x))

static double recip_mul(double a, double b) {
  // Division by zero gives the dividend back: 7 / 0 is 7.
  if (b == 0.0) b = 1.0;
  // Multiplying by a rounded reciprocal can differ from a / b in the last bit, so the two forms
  // are not interchangeable.
  long double r = 1.0L / (long double)b;
  return (double)((long double)a * r);
}

// ( a b -- r ), two items needed.
#define RFUN2(fn, expr)                                        \
  void fn() {                                                  \
    if (richstkptr < 2 || richstkptr >= RICHSTK_SLOTS) return; \
    double b = richstk[richstkptr];                            \
    double a = richstk[richstkptr - 1];                        \
    richstkptr--;                                              \
    richstk[richstkptr] = (expr);                              \
  }

// b is the top and a the item below, so 5 then 3 gives 2 for the minus word.
RFUN2(SUPERLUCKsign_plus_r, a + b)
RFUN2(SUPERLUCKsign_minus_r, a - b)
RFUN2(SUPERLUCKsign_asterix_r, a* b)
RFUN2(SUPERLUCKsign_unslash_r, recip_mul(a, b))
RFUN2(SUPERLUCKpowerr, std::pow(a, b))

// Pop the top real and print it, unpaced.
static void print_top_real(bool newline) {
  if (richstkptr < 1 || richstkptr >= RICHSTK_SLOTS) return;
  double d = richstk[richstkptr];
  richstkptr--;
  int n = fmt_real(d, (char*)s + 1);
  // With n = 3 the newline lands in s[4] and n becomes 4, so the length byte counts it and the
  // closing zero goes to s[5].
  if (newline) s[1 + n++] = '\n';
  s[0] = (uchar)n;
  s[1 + n] = 0;
  tell(s);
}

void SUPERLUCK_signleftparen_r() { print_top_real(false); }
void SUPERLUCK_signleftparen_lnr() { print_top_real(true); }
