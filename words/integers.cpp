// Integer words on number texts of the text stack.
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"
#include <cstdlib>

using namespace nu;

// ( x -- y ): the result replaces x in its slot.
#define ONE_OP(fn, expr)                  \
  void fn() {                             \
    if (morenow < 1) return;              \
    int i = morenow;                      \
    if (strstk[i].is_int()) {             \
      int32_t x = strstk[i].ival();       \
      strstk[i] = TextSlot::of_int(expr); \
      return;                             \
    }                                     \
    int32_t x = read_int(strstk[i]);      \
    set_int(i, (expr));                   \
  }

// Turns number texts on the text stack into new ones, with most words working in the operands' own
// slots. A word with too few texts below morenow returns and leaves the stack as it was. Otherwise
// the operands become 32-bit integers, pass through the wrapping w-helpers, and the result
// overwrites the lowest operand slot. Upper operands go through take_int before morenow drops,
// because that call frees the text and clears the slot. Slots holding kept integers skip the text
// conversion.
ONE_OP(SUPERLUCKinc, wadd(x, 1))
ONE_OP(SUPERLUCKdec, wsub(x, 1))
ONE_OP(SUPERLUCKinc4, wadd(x, 4))
ONE_OP(SUPERLUCKadd4, wadd(x, 4))
ONE_OP(SUPERLUCKinc8, wadd(x, 8))
ONE_OP(SUPERLUCKinc12, wadd(x, 12))
ONE_OP(SUPERLUCKinc16, wadd(x, 16))
ONE_OP(SUPERLUCKinc20, wadd(x, 20))
ONE_OP(SUPERLUCKinc24, wadd(x, 24))
ONE_OP(SUPERLUCKinc28, wadd(x, 28))
ONE_OP(SUPERLUCKinc32, wadd(x, 32))
ONE_OP(SUPERLUCKinc36, wadd(x, 36))
ONE_OP(SUPERLUCKinc40, wadd(x, 40))
ONE_OP(SUPERLUCKinc44, wadd(x, 44))
ONE_OP(SUPERLUCKinc48, wadd(x, 48))
ONE_OP(SUPERLUCKdec4, wsub(x, 4))
ONE_OP(SUPERLUCKsub4, wsub(x, 4))
ONE_OP(SUPERLUCKtwice, wshl(x, 1))
ONE_OP(SUPERLUCKmul2, wshl(x, 1))
ONE_OP(SUPERLUCKmul4, wshl(x, 2))
ONE_OP(SUPERLUCKmul8, wshl(x, 3))
ONE_OP(SUPERLUCKmul16, wshl(x, 4))
ONE_OP(SUPERLUCKmul8bt, wshl(x, 8))
ONE_OP(SUPERLUCKmul16bt, wshl(x, 16))
ONE_OP(SUPERLUCKdiv2, wsar(x, 1))
ONE_OP(SUPERLUCKdiv4, wsar(x, 2))
ONE_OP(SUPERLUCKdiv8, wsar(x, 3))
ONE_OP(SUPERLUCKdiv16, wsar(x, 4))
ONE_OP(SUPERLUCKdiv8bt, wsar(x, 8))
ONE_OP(SUPERLUCKdiv16bt, wsar(x, 16))
ONE_OP(SUPERLUCKmod2, wmod(x, 2))
ONE_OP(SUPERLUCKmod4, wmod(x, 4))
ONE_OP(SUPERLUCKmod8, wmod(x, 8))
ONE_OP(SUPERLUCKmod16, wmod(x, 16))
ONE_OP(SUPERLUCKmod8bt, wmod(x, 256))
ONE_OP(SUPERLUCKmod16bt, wmod(x, 65536))
ONE_OP(SUPERLUCKsquare, wmul(x, x))
ONE_OP(SUPERLUCKhundreth, wmul(x, 100))
ONE_OP(SUPERLUCKnegate, wneg(x))
ONE_OP(SUPERLUCKabs, wabs(x))
ONE_OP(SUPERLUCKheal, x)

// ( a b -- r ): r takes a's slot. Two kept integers at once, texts out of line.
#define TWO_OP(fn, expr)                               \
  static __attribute__((noinline)) void fn##_texts() { \
    if (morenow < 2) return;                           \
    int32_t b = take_int(morenow);                     \
    morenow--;                                         \
    int i = morenow;                                   \
    int32_t a = read_int(strstk[i]);                   \
    set_int(i, (expr));                                \
  }                                                    \
  NU_TWO_KEPT(fn, TextSlot::of_int(expr))

TWO_OP(SUPERLUCKadd, wadd(a, b))
TWO_OP(SUPERLUCKsub, wsub(a, b))
TWO_OP(SUPERLUCKmul, wmul(a, b))
TWO_OP(SUPERLUCKdiv, wdiv(a, b))
TWO_OP(SUPERLUCKmod, wmod(a, b))
TWO_OP(SUPERLUCKinc4th, wadd(a, wshl(b, 2)))
TWO_OP(SUPERLUCKbitsleft, wshl(a, b))
TWO_OP(SUPERLUCKbitsright, wsar(a, b))

// ( a b c -- a.c b.c ): c applied to each of the two texts below it.
#define BOTH_OP(fn, op)                         \
  void fn() {                                   \
    if (morenow < 3) return;                    \
    int32_t c = take_int(morenow);              \
    morenow--;                                  \
    int32_t b = tolongint(strstk[morenow]);     \
    int32_t a = tolongint(strstk[morenow - 1]); \
    set_int(morenow - 1, op(a, c));             \
    set_int(morenow, op(b, c));                 \
  }

BOTH_OP(SUPERLUCKbothadd, wadd)
BOTH_OP(SUPERLUCKbothsub, wsub)
BOTH_OP(SUPERLUCKbothmul, wmul)
BOTH_OP(SUPERLUCKbothdiv, wdiv)
BOTH_OP(SUPERLUCKbothmod, wmod)

// ( n -- "c" ... "c" ): n copies of a one-character text.
static void push_run(char c) {
  if (morenow < 1) return;
  // The count is consumed before any push, so zero or a negative count simply removes it; a count
  // of 3 is replaced by three one-character texts.
  int32_t n = take_int(morenow);
  morenow--;
  for (int32_t k = 0; k < n; k++)
    if (!push_bytes(&c, 1)) return;  // full: the push has reset
}

void SUPERLUCKtops() { push_run('1'); }
void SUPERLUCKos() { push_run('0'); }

// The mask limits the result to 31 bits, so the pushed number is never negative; the highest value
// reached depends on the C library's RAND_MAX.
void SUPERLUCKrffg() { push_int((int32_t)(rand() & 0x7fffffff)); }

// Writes the number as a sign and magnitude with capital digits, not as a two's complement
// pattern: 255 gives "FF" and -255 gives "-FF".
void SUPERLUCKhex() {
  if (morenow < 1) return;
  int i = morenow;
  int32_t x = tolongint(strstk[i]);
  char digits[16];
  char out[16];
  int n = 0;
  // Zero needs its own branch, since the digit loop below would produce no character for it.
  if (x == 0) {
    out[n++] = '0';
  } else {
    // Negating in unsigned arithmetic also works for INT_MIN, which has no positive int32_t: it
    // becomes 0x80000000 and prints as "-80000000", nine characters of the sixteen available.
    uint32_t m = x < 0 ? 0u - (uint32_t)x : (uint32_t)x;
    int k = 0;
    while (m) {
      int d = m % 16;
      // Digits arrive lowest first: 26 stores 'A', then '1', and the copy below reverses them to
      // "1A".
      digits[k++] = (char)(d < 10 ? '0' + d : 'A' + d - 10);
      m /= 16;
    }
    if (x < 0) out[n++] = '-';
    while (k) out[n++] = digits[--k];
  }
  set_bytes(i, out, n);
}

void SUPERLUCKascii() {
  if (morenow < 1) return;
  int i = morenow;
  int32_t x = tolongint(strstk[i]);
  // Only the low eight bits choose the character, so 65 and 321 both give "A", and -1 gives code
  // 255.
  char c = (char)(uint8_t)((uint32_t)x & 0xff);
  set_bytes(i, &c, 1);
}

void SUPERLUCKhex2dec() {
  if (morenow < 1) return;
  int i = morenow;
  const uchar* t = strstk[i];
  int len = ct_len(t);
  int first = 1;
  bool neg = false;
  // Byte 0 of a text is its length, so characters start at index 1. A minus sign moves the first
  // digit to index 2; a lone "-" has no digits and gives 0.
  if (len >= 1 && t[1] == '-') {
    neg = true;
    first = 2;
  }
  // Unsigned sums wrap at 32 bits, so "FFFFFFFF" becomes -1. After eight digits the weight has
  // wrapped to 0, and characters further left add nothing.
  uint32_t sum = 0, weight = 1;
  // Going from the right lets the weight start at 1 without knowing the length: "1F" adds 15 * 1,
  // then 1 * 16, giving 31. An empty text gives 0.
  for (int p = len; p >= first; p--) {
    int c = (signed char)t[p];  // codes 128..255 count as negative
    int v;
    // Both cases map to the same values: 'a' is 97 - 87 and 'A' is 65 - 55, each 10. Other
    // characters go through the same formulas, so 'G' counts 16 and a space counts -16.
    if (c >= 'a' && c <= 'z') v = c - 87;
    else if (c > 64) v = c - 55;
    else v = c - 48;
    sum += (uint32_t)(int32_t)v * weight;
    weight *= 16;
  }
  if (neg) sum = 0u - sum;
  // This store may free or overwrite the text t points into, so t must not be read after it.
  set_int(i, (int32_t)sum);
}
