// Variable words: fetch, store, step, scale, test and fill through an address
// on the var stack. Addresses that name no data block read 0 and change nothing.
#include "core/arena.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/storage.h"
#include <cstring>

// Works on 32-bit cells, byte runs and texts in data memory through addresses popped from varstk.
// varstkptr is the index of the top entry, and 0 means empty. popv checks nothing, so callers
// first test that enough entries exist. Values also pass over the string stack, whose depth is
// morenow.
static inline int32_t popv() { return varstk[varstkptr--]; }

static void cell_add(int32_t a, uint32_t d) {
  // Unsigned addition makes overflow wrap: 2147483647 plus 1 becomes -2147483648.
  if (a) mem_put32(a, (int32_t)((uint32_t)mem_get32(a) + d));
}

void SUPERLUCKvar_signright() {
  if (varstkptr < 1) return;
  push_int(mem_get32(popv()));
}
void SUPERLUCKis() { SUPERLUCKvar_signright(); }

void SUPERLUCKsignright_var() {
  if (morenow < 1 || varstkptr < 1) return;
  int32_t v = pop_int();
  int32_t a = popv();
  if (a != 0) mem_put32(a, v);
}
void SUPERLUCKset() { SUPERLUCKsignright_var(); }

void SUPERLUCKaddvar() {
  if (morenow < 1 || varstkptr < 1) return;
  int32_t v = pop_int();
  cell_add(popv(), (uint32_t)v);
}

void SUPERLUCKincvar() {
  if (varstkptr < 1) return;
  cell_add(popv(), 1);
}

void SUPERLUCKinc4var() {
  if (varstkptr < 1) return;
  cell_add(popv(), 4);
}

// The address is on top with the value below it; SUPERLUCKsignright_var takes its value from the
// string stack instead.
void SUPERLUCK_rparen_var() {
  if (varstkptr < 2) return;
  int32_t a = popv();
  int32_t v = popv();
  mem_put32(a, v);
}

void SUPERLUCK_var_rparen() {
  if (varstkptr < 1) return;
  // Overwrites the address with its cell's value, so the depth stays the same and the result can
  // serve as the next address.
  varstk[varstkptr] = mem_get32(varstk[varstkptr]);
}

void SUPERLUCKsetdance() {
  if (varstkptr < 1) return;
  mem_put32(popv(), 1);
}

void SUPERLUCKsetbasis() {
  if (varstkptr < 1) return;
  mem_put32(popv(), 0);
}

// Needs exactly 1: a cell holding 2 fails both this test and SUPERLUCKvisbasis.
void SUPERLUCKvisdance() {
  if (varstkptr < 1) return;
  push_truth(mem_get32(popv()) == 1);
}

void SUPERLUCKvisbasis() {
  if (varstkptr < 1) return;
  push_truth(mem_get32(popv()) == 0);
}

static void cell_mul(uint32_t f) {
  if (varstkptr < 1) return;
  int32_t a = popv();
  mem_put32(a, (int32_t)((uint32_t)mem_get32(a) * f));
}

static void cell_div(int32_t d) {
  if (varstkptr < 1) return;
  int32_t a = popv();
  // Division rounds toward zero, so -7 by 2 gives -3.
  mem_put32(a, mem_get32(a) / d);
}

void SUPERLUCKvmul2() { cell_mul(2); }
void SUPERLUCKvmul4() { cell_mul(4); }
void SUPERLUCKvmul16() { cell_mul(16); }
void SUPERLUCKvdiv2() { cell_div(2); }
void SUPERLUCKvdiv4() { cell_div(4); }
void SUPERLUCKvdiv16() { cell_div(16); }

void SUPERLUCKvarstr_sign_to() {
  if (varstkptr < 1) return;
  int32_t a = popv();
  push_text(mem_get_text(a));
}

void SUPERLUCKsign_to_varstr() {
  if (morenow < 1 || varstkptr < 1) return;
  ctext t = pop_text();
  int32_t a = popv();
  mem_put_text(a, t);
  ct_free(t);
}

// ( var: a count v ): count + 1 cells or bytes from a; nothing for a negative count
// or a run that leaves the block.
void SUPERLUCKfillnums() {
  if (varstkptr < 3) return;
  // The low byte is sign-extended to a whole cell, so 255 stores -1 and 200 stores -56.
  int32_t v = (int8_t)(uint8_t)popv();
  int32_t count = popv();
  int32_t a = popv();
  if (count < 0) return;
  // Widening before adding 1 keeps a count of 2147483647 from overflowing. A count of 9 fills 10
  // cells, or 40 bytes.
  uint64_t cells = (uint64_t)count + 1;
  if (!mem_ok(a, 4 * cells, true)) return;
  uint8_t* p = (uint8_t*)arena_ptr(a);
  for (uint64_t i = 0; i < cells; i++) memcpy(p + 4 * i, &v, 4);
}

void SUPERLUCKfillchar() {
  if (varstkptr < 3) return;
  // Only the low 8 bits are used, so 321 fills with 65.
  uint8_t c = (uint8_t)popv();
  int32_t count = popv();
  int32_t a = popv();
  if (count < 0) return;
  uint64_t bytes = (uint64_t)count + 1;
  if (!mem_ok(a, bytes, true)) return;
  memset(arena_ptr(a), c, bytes);
}
