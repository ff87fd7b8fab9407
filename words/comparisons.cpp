// Text comparisons and truth logic on the text stack.
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"

using namespace nu;

// Only a to z change, by 32; accented letters and other codes compare as they are.
static inline uchar fold(uchar c) { return (c >= 'a' && c <= 'z') ? (uchar)(c - 32) : c; }

// Ignores case but not blanks, so "AB" equals "ab" while "ab " does not. Characters are indexed
// from 1.
static bool cf_equal(const uchar* a, const uchar* b) {
  int la = ct_len(a), lb = ct_len(b);
  // With equal lengths settled first, one index is valid in both texts.
  if (la != lb) return false;
  for (int i = 1; i <= la; i++)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

// Case counts here: "Hello" starts with "He" but not with "he".
static bool starts_with(const uchar* a, const uchar* p) {
  int la = ct_len(a), lp = ct_len(p);
  // Also keeps memcmp from reading past the end of the shorter text.
  if (lp > la) return false;
  // An empty start matches every text, the empty one included.
  return lp == 0 || memcmp(a + 1, p + 1, lp) == 0;
}

// ---- truth constants and logic ----
void SUPERLUCKyes() { push_truth(true); }
void SUPERLUCKy() { push_truth(true); }
void SUPERLUCKno() { push_truth(false); }
void SUPERLUCKn() { push_truth(false); }

void SUPERLUCKnot() {
  if (morenow < 1) return;
  set_truth(morenow, !is_true(strstk[morenow]));
}

// ( t1 t2 -- f )
#define LOGIC2(fn, op)                 \
  void fn() {                          \
    if (morenow < 2) return;           \
    bool b = is_true(strstk[morenow]); \
    drop_slot(morenow);                \
    morenow--;                         \
    bool a = is_true(strstk[morenow]); \
    set_truth(morenow, op);            \
  }

LOGIC2(SUPERLUCKand, a&& b)
LOGIC2(SUPERLUCKorr, a || b)
LOGIC2(SUPERLUCKxor, a != b)

#define LOGIC3(fn, op)                 \
  void fn() {                          \
    if (morenow < 3) return;           \
    bool c = is_true(strstk[morenow]); \
    drop_slot(morenow);                \
    morenow--;                         \
    bool b = is_true(strstk[morenow]); \
    drop_slot(morenow);                \
    morenow--;                         \
    bool a = is_true(strstk[morenow]); \
    set_truth(morenow, op);            \
  }

LOGIC3(SUPERLUCKtripleand, a&& b&& c)
LOGIC3(SUPERLUCKtripleorr, a || b || c)

// ( a b -- f ), both consumed.
#define TXT2(fn, cond)                    \
  void fn() {                             \
    if (morenow < 2) return;              \
    const uchar* b = strstk[morenow];     \
    const uchar* a = strstk[morenow - 1]; \
    bool r = (cond);                      \
    drop_slot(morenow);                   \
    morenow--;                            \
    set_truth(morenow, r);                \
  }

TXT2(SUPERLUCKtxtequal, texts_equal(a, b))
TXT2(SUPERLUCKnot_txtequal, !texts_equal(a, b))
TXT2(SUPERLUCKcfequal, cf_equal(a, b))
TXT2(SUPERLUCKnot_cfequal, !cf_equal(a, b))
TXT2(SUPERLUCKtxtequal_spfree, except_blanks_equals(a, b))
TXT2(SUPERLUCKnot_txtequal_spfree, !except_blanks_equals(a, b))
TXT2(SUPERLUCKcfequal_spfree, cf_except_blanks_equals(a, b))
TXT2(SUPERLUCKnot_cfequal_spfree, !cf_except_blanks_equals(a, b))
TXT2(SUPERLUCKeq, cf_except_blanks_equals(a, b))
TXT2(SUPERLUCKeqstart, starts_with(a, b))
TXT2(SUPERLUCKtxtgreater, ASCIItxtcompare(a, b) == 1)
TXT2(SUPERLUCKtxtlessthan, ASCIItxtcompare(a, b) == -1)
TXT2(SUPERLUCKtxtgtorequal, ASCIItxtcompare(a, b) >= 0)
TXT2(SUPERLUCKtxtltorequal, ASCIItxtcompare(a, b) <= 0)
TXT2(SUPERLUCKcfgreater, ASCIIcfcompare(a, b) == 1)
TXT2(SUPERLUCKcflessthan, ASCIIcfcompare(a, b) == -1)
TXT2(SUPERLUCKcfgtorequal, ASCIIcfcompare(a, b) >= 0)
TXT2(SUPERLUCKcfltorequal, ASCIIcfcompare(a, b) <= 0)

// ( a b -- r ): the order as a number text.
#define ORDER2(fn, cmp)                                \
  void fn() {                                          \
    if (morenow < 2) return;                           \
    int r = cmp(strstk[morenow - 1], strstk[morenow]); \
    drop_slot(morenow);                                \
    morenow--;                                         \
    set_int(morenow, r);                               \
  }

ORDER2(SUPERLUCKtxtcompare, ASCIItxtcompare)
ORDER2(SUPERLUCKcfcompare, ASCIIcfcompare)

// ( a b -- "y" ) when equal trimmed and folded, else ( a b -- a "n" ).
void SUPERLUCKteq() {
  // The two outcomes leave different depths: one text after a match, two otherwise. With "red"
  // "RED" the stack ends as "y"; with "red" "blue" it ends as "red" "n", so the first text can be
  // tried against another once the "n" is dropped. Code that calls this has to handle both depths.
  if (morenow < 2) return;
  if (cf_except_blanks_equals(strstk[morenow - 1], strstk[morenow])) {
    drop_slot(morenow);
    morenow--;
    // After the drop, morenow points at the first text, which the answer overwrites.
    set_truth(morenow, true);
  } else {
    // Only the second text is overwritten; the first stays for the next comparison.
    set_truth(morenow, false);
  }
}

// ( a c -- a f )
void SUPERLUCKlastchareq() {
  if (morenow < 2) return;
  const uchar* a = strstk[morenow - 1];
  const uchar* c = strstk[morenow];
  int la = ct_len(a), lc = ct_len(c);
  // Compares the last character of a with the first of c, case included: for "path/" and "/", a[5]
  // matches c[1]. The length tests must come first, since with an empty a the index 0 would pick
  // its length byte. The comparison is finished before set_truth replaces the slot that c points
  // into.
  set_truth(morenow, la > 0 && lc > 0 && a[la] == c[1]);
}

// ( a s -- a f )
void SUPERLUCKhassuffix() {
  if (morenow < 2) return;
  // The suffix is the second argument and its slot receives the answer; the text below is kept, so
  // several suffixes can be tried in turn.
  set_truth(morenow, cf_except_blanks_equal_suffix(strstk[morenow - 1], strstk[morenow]));
}
