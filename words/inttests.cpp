// Integer tests: number texts compared, truth texts left.
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"

using namespace nu;

// ( a b -- flag ); two kept integers at once, texts out of line.
#define CMP2(fn, cond)                                 \
  static __attribute__((noinline)) void fn##_texts() { \
    if (morenow < 2) return;                           \
    int32_t b = take_int(morenow);                     \
    morenow--;                                         \
    int32_t a = tolongint(strstk[morenow]);            \
    set_truth(morenow, (cond));                        \
  }                                                    \
  NU_TWO_KEPT(fn, TextSlot::of_char((cond) ? 'y' : 'n'))

// Number texts are read as 32-bit integers, compared, and answered with a one-character text, y or
// n. The CMP2 words free the top text and put the answer over the one below; the CMP1 words
// overwrite their operand. SUPERLUCKtest, SUPERLUCKaffirm and SUPERLUCKrange can keep an operand
// under the answer for further tests.
CMP2(SUPERLUCKintequal, a == b)
CMP2(SUPERLUCKeqn, a == b)
CMP2(SUPERLUCKnot_intequal, a != b)
CMP2(SUPERLUCKneqn, a != b)
CMP2(SUPERLUCKintgreater, a > b)
CMP2(SUPERLUCKintgtorequal, a >= b)
CMP2(SUPERLUCKintlessthan, a < b)
CMP2(SUPERLUCKintltorequal, a <= b)

// ( a b -- "y" ) when equal, ( a b -- a "n" ) otherwise.
void SUPERLUCKtest() {
  if (morenow < 2) return;
  int32_t b = tolongint(strstk[morenow]);
  int32_t a = tolongint(strstk[morenow - 1]);
  if (a == b) {
    drop_slot(morenow);
    morenow--;
    set_truth(morenow, true);
  } else {
    set_truth(morenow, false);
  }
}
void SUPERLUCKt() { SUPERLUCKtest(); }

// ( n -- flag )
#define CMP1(fn, cond)                      \
  void fn() {                               \
    if (morenow < 1) return;                \
    int32_t n = tolongint(strstk[morenow]); \
    set_truth(morenow, (cond));             \
  }

CMP1(SUPERLUCKnoz, n != 0)
CMP1(SUPERLUCKf2y, n > 0)
CMP1(SUPERLUCKispro, n > 0)
CMP1(SUPERLUCKissigned, n < 0)
CMP1(SUPERLUCKisbasis, n == 0)
CMP1(SUPERLUCKisdance, n == 1)
CMP1(SUPERLUCKequalstwo, n == 2)
CMP1(SUPERLUCKequalsfour, n == 4)

void SUPERLUCKfact() {
  if (morenow < 1) return;
  int32_t n = tolongint(strstk[morenow]);
  // Zero falls on the negative side and gives -1.
  set_int(morenow, n > 0 ? 1 : -1);
}

// ( n -- n "y" ) for a positive n, else ( n -- "n" ).
void SUPERLUCKaffirm() {
  if (morenow < 1) return;
  int32_t n = tolongint(strstk[morenow]);
  // The depth grows by one only for a positive number, so code after this word must branch on the
  // answer before using n.
  if (n > 0) push_truth(true);
  else set_truth(morenow, false);
}
void SUPERLUCKa() { SUPERLUCKaffirm(); }

// ( v lo hi -- v flag )
void SUPERLUCKrange() {
  if (morenow < 3) return;
  int32_t hi = take_int(morenow);
  morenow--;
  int32_t lo = tolongint(strstk[morenow]);
  int32_t v = tolongint(strstk[morenow - 1]);
  // Both bounds are inclusive. The answer takes lo's slot, so 5 1 5 leaves 5 y; with lo above hi
  // it is n for every v.
  set_truth(morenow, lo <= v && v <= hi);
}

// ( v lo hi -- flag )
void SUPERLUCKwith() {
  if (morenow < 3) return;
  int32_t hi = take_int(morenow);
  morenow--;
  int32_t lo = take_int(morenow);
  morenow--;
  int32_t v = tolongint(strstk[morenow]);
  // Here the answer overwrites v itself, so 5 1 5 leaves only y.
  set_truth(morenow, lo <= v && v <= hi);
}
