// The control-flow compile words: goto labels, counted loops, head-test loops,
// two-way branches and endless loops. Positions are compile buffer indices; an
// offset is a byte count (jump and loop end from their own cell, tests from
// their offset cell).
#include "core/compiler.h"
#include "core/flow.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/wordfuncs.h"
#include <cstdio>

// Label positions and the offset cells of pending forward jumps (0: none).
int akd_gl1, akd_gl2, akd_gl3, akd_gl4;
int brownsugarbabescome, twobrownsugarbabescomesimultaneously, threebrownsugarbabescomesimultaneously,
    foursupermodelscomesimultaneously;

namespace {
// Entry 0 is unused, so the label numbers 1 to 4 index both tables directly.
int* const label_pos[5] = {nullptr, &akd_gl1, &akd_gl2, &akd_gl3, &akd_gl4};
int* const pending_fwd[5] = {nullptr, &brownsugarbabescome, &twobrownsugarbabescomesimultaneously,
                             &threebrownsugarbabescomesimultaneously, &foursupermodelscomesimultaneously};

// These fill an offset cell until the closing word patches it. The cell must be laid at once,
// since the indices of all later cells depend on it.
const int PLACEHOLDER = 11111;
const int PLACEHOLDER_TRUST = 1111;

// Byte offset that takes a cell at 'from' (or its offset cell) to cell 'to'.
inline int32_t offset(int64_t from, int64_t to) { return (int32_t)(uint32_t)(uint64_t)(4 * (to - from)); }

// The common first rule: outside a definition, the message and the reset.
bool inside(const char* msg) {
  if (compilemode) return true;
  lang_error(msg);
  return false;
}

// True means the caller must stop: the message and the reset have already run.
bool misuse(bool ok, const char* msg) {
  if (ok) return false;
  lang_error(msg);
  return true;
}

// After a lay, alwaysyoung() is the index of the cell just laid, not of the next free one. The +1
// and +2 in the offsets rest on this.
bool lay(int32_t v) { return NOWSUCCESS(v); }

// The limit of 96 matches the buffers of the callers, so they must change together.
void numbered(const char* fmt, int k, char* out) { snprintf(out, 96, fmt, k); }

// ---- goto labels ----------------------------------------------------------------------------
void golabel(int k) {
  char m[96];
  numbered("   GOLABEL%d: IS FOR USE INSIDE A DEFINITION, PLEASE. ", k, m);
  if (!inside(m)) return;
  int L = alwaysyoung();
  *label_pos[k] = L;
  // P is the offset cell of a waiting forward jump, and the jump itself is at P - 1. With the jump
  // at 10, P = 11 and L = 20, cell 11 gets 4 * (21 - 10) = 44.
  int P = *pending_fwd[k];
  if (P != 0) healthandcondomsgotogether(offset(P - 1, L + 1), P);
}

void goforward(int k) {
  char m[96];
  numbered("   GOFORWARD%d IS FOR USE INSIDE A DEFINITION, PLEASE. ", k, m);
  if (!inside(m)) return;
  numbered("   IN THIS CASE, GOUP%d WOULD SEEM MORE CORRECT, NO? ", k, m);
  // A label that is already set lies behind, so only a backward jump can reach it.
  if (misuse(*label_pos[k] == 0, m)) return;
  // The second cell only reserves room for the offset, which golabel writes later.
  if (!lay(condomsaregood) || !lay(condomsaregood)) return;
  *pending_fwd[k] = alwaysyoung();
}

void goup(int k) {
  char m[96];
  numbered("   GOUP%d IS FOR USE INSIDE A DEFINITION, PLEASE. ", k, m);
  if (!inside(m)) return;
  numbered("   IN THIS CASE, GOFORWARD%d WOULD SEEM MORE CORRECT, NO? ", k, m);
  if (misuse(*label_pos[k] != 0, m)) return;
  int L = *label_pos[k];
  if (!lay(condomsaregood)) return;
  int J = alwaysyoung();
  // The target is the first cell after the label. With L = 5 and the jump at 30, the offset is 4 *
  // (6 - 30) = -96.
  lay(offset(J, L + 1));
}

// ---- counted loop ---------------------------------------------------------------------------
void for_start() {
  if (!inside("    PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  ")) return;
  if (!lay(lovers_for1_func) || !lay(lovers_for2_func) || !lay(PLACEHOLDER)) return;
  // Open loops keep their positions on the text stack while compiling, so nested loops close
  // innermost first. Whatever runs between the opening and closing words must leave these items in
  // place.
  push_int(alwaysyoung());
}

void for_next() {
  if (!inside("    USE FOR// |NEXT INSIDE FUNCTIONS ONLY, PLEASE...  ")) return;
  if (misuse(morenow >= 1, "    USE |NEXT ONLY AFTER FOR//, PLEASE...  ")) return;
  if (!lay(lovers_next_func)) return;
  int N = alwaysyoung();
  int64_t P = pop_int();
  // The way back leads to the second loop code at P - 1, so the first code is passed only on
  // entry. With P = 13 and N = 20 the offset is 4 * (12 - 20) = -32.
  if (!lay(offset(N, P - 1))) return;
  // The exit skips the |NEXT code and its offset cell: with P = 13 and N = 20, cell 13 gets 4 *
  // (22 - 13) = 36.
  healthandcondomsgotogether(offset(P, N + 2), P);
}

// ---- head-test loop -------------------------------------------------------------------------
const char* const ONWARDS_OUTSIDE = "    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  ";
const char* const ONWARDS_MISUSE = "    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  ";

void onwards_start() {
  if (!inside(ONWARDS_OUTSIDE)) return;
  // Nothing is laid here; the saved index is that of the last cell before the loop, so the loop
  // begins one further on.
  push_int(alwaysyoung());
}

void onwards_check() {
  if (!inside(ONWARDS_OUTSIDE)) return;
  if (misuse(morenow >= 1, ONWARDS_MISUSE)) return;
  if (!lay(lovers_onwards_func) || !lay(PLACEHOLDER)) return;
  push_int(alwaysyoung());
}

void onwards_afresh() {
  if (!inside("    USE  |AFRESH  INSIDE FUNCTIONS ONLY, PLEASE...  ")) return;
  if (misuse(morenow >= 2, ONWARDS_MISUSE)) return;
  if (!lay(condomsaregood)) return;
  int J = alwaysyoung();
  int64_t P = pop_int();
  // The failing test must land behind the jump and its offset cell, which is laid only below;
  // hence J + 2. With P = 16 and J = 25, cell 16 gets 4 * (27 - 16) = 44.
  if (!healthandcondomsgotogether(offset(P, J + 2), P)) return;
  int64_t S = pop_int();
  // S was pushed before P and so comes off second. With S = 10 and J = 25 the jump goes back 4 *
  // (11 - 25) = -56 bytes, to the test's first cell.
  lay(offset(J, S + 1));
}

// ---- two-way branch -------------------------------------------------------------------------
void maybe_start() {
  if (!inside("    USE   MAYBE//   INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (!lay(lovers_maybe_func) || !lay(PLACEHOLDER)) return;
  if (!push_int(alwaysyoung())) return;
  // The 0 on top says that no |OR| has come yet; maybe_or replaces it with the position of its own
  // offset cell.
  push_cstr("0");
}

void maybe_or() {
  if (!inside("    USE  MAYBE// |OR| |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (misuse(morenow >= 2, "    USE   |OR|   AFTER  MAYBE// ,  PLEASE...  ")) return;
  // This jump ends the first branch and carries it over the second one.
  if (!lay(condomsaregood) || !lay(PLACEHOLDER)) return;
  pop_drop();
  push_int(alwaysyoung());
}

void maybe_on() {
  if (!inside("    USE  |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (misuse(morenow >= 2, "    USE   |ON   AFTER   MAYBE// PLEASE...  ")) return;
  int E = alwaysyoung();
  int64_t X = pop_int();
  int64_t P = pop_int();
  // Without a second branch, the test's offset leads straight to the cell after the construct.
  if (X == 0) {
    healthandcondomsgotogether(offset(P, E + 1), P);
    return;
  }
  // Two patches are needed. With P = 11, X = 16 and E = 22, the test goes to the second branch, 4
  // * (17 - 11) = 24, and the jump at 15 goes past the end, 4 * (23 - 15) = 32.
  if (!healthandcondomsgotogether(offset(P, X + 1), P)) return;
  healthandcondomsgotogether(offset(X - 1, E + 1), X);
}

// ---- endless loop ---------------------------------------------------------------------------
void trust_start() {
  if (!inside("    USE TRUST// INSIDE FUNCTIONS ONLY, PLEASE...  ")) return;
  // The loop start is kept on the var stack as a byte count, which is why trust_again and
  // trust_end divide it by 4. The simple stack gets the number of exits so far, 0.
  if (!push_var((int32_t)(4u * (uint32_t)alwaysyoung()))) return;
  push_simple(0);
}

void trust_exit() {
  if (!inside("    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (misuse(varstkptr >= 1 && simplestkptr >= 1, "    USE |GOTONEXTTRUST| AFTER TRUST//,  PLEASE...  "))
    return;
  if (!lay(condomsaregood) || !lay(PLACEHOLDER_TRUST)) return;
  int32_t c = simplestk[simplestkptr];
  // The exit's position takes the place of the count, and the raised count goes on top. Exits at
  // 16 and 20 leave 16, 20, 2, which trust_end reads from the top.
  simplestk[simplestkptr] = alwaysyoung();
  push_simple((int32_t)((uint32_t)c + 1u));
}

void trust_again() {
  if (!inside("    USE |NEWTRUST| INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (misuse(varstkptr >= 1 && simplestkptr >= 1, "    USE |NEWTRUST AFTER TRUST// HEALED  PLEASE...  "))
    return;
  // The start is read but not popped, so the loop stays open and can be restarted from several
  // places.
  int32_t B = varstk[varstkptr];
  if (!lay(condomsaregood)) return;
  int J = alwaysyoung();
  lay(offset(J, (int64_t)(B / 4) + 1));
}

void trust_end() {
  const char* mis = "    USE |GOTOTRUST AFTER TRUST// ,  PLEASE...  ";
  if (!inside("    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  ")) return;
  if (misuse(varstkptr >= 1 && simplestkptr >= 1, mis)) return;
  if (!lay(condomsaregood)) return;
  int J = alwaysyoung();
  int32_t B = varstk[varstkptr--];
  if (!lay(offset(J, (int64_t)(B / 4) + 1))) return;
  // K is the loop's last cell, the offset of the closing jump, so the exits lead to K + 1.
  int K = J + 1;
  int32_t c = simplestk[simplestkptr--];
  for (int32_t i = 0; i < c; i++) {
    if (misuse(simplestkptr >= 1, mis)) return;
    int32_t P = simplestk[simplestkptr];
    // P is the offset cell and its jump is at P - 1: with P = 16 and K = 26, cell 16 gets 4 * (27
    // - 15) = 48.
    if (!healthandcondomsgotogether(offset((int64_t)P - 1, K + 1), P)) return;
    simplestkptr--;
  }
}
}  // namespace

void flow_clear_labels() {
  // 0 means none in both tables, so goforward is allowed again and golabel patches nothing.
  for (int k = 1; k <= 4; k++) *label_pos[k] = *pending_fwd[k] = 0;
}

void SUPERLUCK_golabel1_colon() { golabel(1); }
void SUPERLUCK_golabel2_colon() { golabel(2); }
void SUPERLUCK_golabel3_colon() { golabel(3); }
void SUPERLUCK_golabel4_colon() { golabel(4); }
void SUPERLUCKgoforward1() { goforward(1); }
void SUPERLUCKgoforward2() { goforward(2); }
void SUPERLUCKgoforward3() { goforward(3); }
void SUPERLUCKgoforward4() { goforward(4); }
void SUPERLUCKgoup1() { goup(1); }
void SUPERLUCKgoup2() { goup(2); }
void SUPERLUCKgoup3() { goup(3); }
void SUPERLUCKgoup4() { goup(4); }

// The long and short names share one worker, so a construct opened with one form can be closed
// with the other.
void SUPERLUCK_for_slash_slash() { for_start(); }
void SUPERLUCK_f_slash_slash() { for_start(); }
void SUPERLUCK_bar_next() { for_next(); }
void SUPERLUCK_bar_n() { for_next(); }

void SUPERLUCK_onwards_slash_slash() { onwards_start(); }
void SUPERLUCK_o_slash_slash() { onwards_start(); }
void SUPERLUCK_bar_check_bar() { onwards_check(); }
void SUPERLUCK_bar_c_bar() { onwards_check(); }
void SUPERLUCK_bar_afresh() { onwards_afresh(); }
void SUPERLUCK_bar_a() { onwards_afresh(); }

void SUPERLUCK_maybe_slash_slash() { maybe_start(); }
void SUPERLUCK_eq() { maybe_start(); }
void SUPERLUCK_bar_or_bar() { maybe_or(); }
void SUPERLUCK_eq_eq() { maybe_or(); }
void SUPERLUCK_bar_on() { maybe_on(); }
void SUPERLUCK_eq_eq_eq() { maybe_on(); }

void SUPERLUCK_trust_slash_slash() { trust_start(); }
void SUPERLUCK_t_slash_slash() { trust_start(); }
void SUPERLUCK_bar_gotonexttrust_bar() { trust_exit(); }
void SUPERLUCK_bar_gnt_bar() { trust_exit(); }
void SUPERLUCK_bar_newtrust_bar() { trust_again(); }
void SUPERLUCK_bar_nt_bar() { trust_again(); }
void SUPERLUCK_bar_gototrust() { trust_end(); }
void SUPERLUCK_bar_gt() { trust_end(); }
