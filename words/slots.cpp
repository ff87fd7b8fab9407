// Slots: n1..n11 are the top eleven cells of the simple stack as a word sees it,
// v1..v11 the top eleven of the var stack; frames of 11 on the var stack.
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"

enum { SIMPLE_MAX = SIMPLESTK_SLOTS - 1, VAR_MAX = VARSTK_SLOTS - 1 };

// Slot k of a stack of count c lies in cell c - k + 1.
static inline bool count_ok(int c, int max) { return c >= 0 && c <= max; }

static void slot_read(const int32_t* stk, int c, int max, int k) {
  if (count_ok(c, max) && c >= k) push_int(stk[c - k + 1]);
  else push_cstr("0");
}

// Deepen to k items when fewer are there, then store into slot k.
static void slot_write(int32_t* stk, int* count, int max, int k) {
  if (morenow < 1 || !count_ok(*count, max)) return;
  int32_t v = pop_int();
  int c = *count;
  if (c < k) {
    int d = k - c;
    for (int i = c; i >= 1; i--) stk[i + d] = stk[i];
    for (int i = 1; i <= d; i++) stk[i] = 1;
    *count = c = k;
  }
  stk[c - k + 1] = v;
}

static void slot_step(int32_t* stk, int c, int max, int k, uint32_t d) {
  if (!count_ok(c, max) || c < k) return;
  stk[c - k + 1] = (int32_t)((uint32_t)stk[c - k + 1] + d);
}

#define SIMPLE_SLOT(k)                                                                  \
  void SUPERLUCKn##k() { slot_read(simplestk, simplestkptr, SIMPLE_MAX, k); }           \
  void SUPERLUCKsign_to_n##k() { slot_write(simplestk, &simplestkptr, SIMPLE_MAX, k); } \
  void SUPERLUCKincn##k() { slot_step(simplestk, simplestkptr, SIMPLE_MAX, k, 1); }     \
  void SUPERLUCKdecn##k() { slot_step(simplestk, simplestkptr, SIMPLE_MAX, k, (uint32_t)-1); }

#define VAR_SLOT(k)                                                        \
  void SUPERLUCKv##k() { slot_read(varstk, varstkptr, VAR_MAX, k); }       \
  void SUPERLUCKtov##k() { slot_write(varstk, &varstkptr, VAR_MAX, k); }   \
  void SUPERLUCKincv##k() { slot_step(varstk, varstkptr, VAR_MAX, k, 1); } \
  void SUPERLUCKdecv##k() { slot_step(varstk, varstkptr, VAR_MAX, k, (uint32_t)-1); }

// clang-format off
SIMPLE_SLOT(1) SIMPLE_SLOT(2) SIMPLE_SLOT(3) SIMPLE_SLOT(4) SIMPLE_SLOT(5) SIMPLE_SLOT(6)
SIMPLE_SLOT(7) SIMPLE_SLOT(8) SIMPLE_SLOT(9) SIMPLE_SLOT(10) SIMPLE_SLOT(11)
VAR_SLOT(1) VAR_SLOT(2) VAR_SLOT(3) VAR_SLOT(4) VAR_SLOT(5) VAR_SLOT(6)
VAR_SLOT(7) VAR_SLOT(8) VAR_SLOT(9) VAR_SLOT(10) VAR_SLOT(11)
    // clang-format on

    void SUPERLUCKinc4n1() {
  slot_step(simplestk, simplestkptr, SIMPLE_MAX, 1, 4);
}

void SUPERLUCK_hash() { SUPERLUCKv1(); }
void SUPERLUCK_hash_hash() { SUPERLUCKv2(); }
void SUPERLUCK_hash_hash_hash() { SUPERLUCKv3(); }
void SUPERLUCK_hash_hash_hash_hash() { SUPERLUCKv4(); }

// slotsN> pushes slot 1 first and slot N last; >slotsN stores the top text in slot N.
static void slots_out(int n) {
  int c = simplestkptr;
  if (!count_ok(c, SIMPLE_MAX) || c < n) return;
  for (int k = 1; k <= n; k++)
    if (!push_int(simplestk[c - k + 1])) return;
}

static void slots_in(int n) {
  int c = simplestkptr;
  if (!count_ok(c, SIMPLE_MAX) || c < n || morenow < n) return;
  for (int k = n; k >= 1; k--) simplestk[c - k + 1] = pop_int();
}

#define SLOT_GROUP(n)                                 \
  void SUPERLUCKslots##n##_signto() { slots_out(n); } \
  void SUPERLUCK_signto_slots##n() { slots_in(n); }

// clang-format off
SLOT_GROUP(3) SLOT_GROUP(4) SLOT_GROUP(5) SLOT_GROUP(6) SLOT_GROUP(7) SLOT_GROUP(8)
SLOT_GROUP(9) SLOT_GROUP(10) SLOT_GROUP(11)
    // clang-format on

    // Var frames.
    void SUPERLUCKvlots() {
  if (varstkptr < 0 || varstkptr + 11 > VAR_MAX) {
    lang_error("    VARIABLE STACK FULL.  ");
    return;
  }
  varstkptr += 11;
}

void SUPERLUCKvfree() {
  if (varstkptr >= 11) varstkptr -= 11;
}

void SUPERLUCKfreev1_signdotdot_v11() {
  if (varstkptr > 10) varstkptr -= 11;
}
