// Raw memory words: blocks from getmem, cells, bytes, texts and runs of cells
// at addresses given as number texts. Every access is checked against the arena.
#include "core/arena.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/storage.h"
#include <cstring>

// ---- checked access shared by the storage words ------------------------------

static bool data_kind(BlockKind k) { return k == BK_VARIABLE || k == BK_ARRAY || k == BK_RAW; }

// True when the whole run lies in the one block that contains a; a run may not continue into a
// neighbouring block. In a 16-byte block, offset 12 allows 4 bytes but not 8. Writing also needs a
// writable variable, array or raw block, while reading accepts any kind.
bool mem_ok(laddr a, uint64_t len, bool write) {
  BlockInfo b;
  if (!arena_find(a, &b)) return false;
  if (write && (!b.writable || !data_kind(b.kind))) return false;
  // The address is widened as unsigned and added in 64 bits, so a high address plus a long run
  // cannot wrap round and pass the test.
  uint64_t end = (uint64_t)(uint32_t)a + len;
  return end <= (uint64_t)(uint32_t)b.start + b.size;
}

bool mem_put32(laddr a, int32_t v) {
  if (!mem_ok(a, 4, true)) return false;
  return arena_write32(a, v);
}

int32_t mem_get8(laddr a, bool sign) { return arena_read8(a, sign); }

bool mem_put8(laddr a, uint8_t v) {
  if (!mem_ok(a, 1, true)) return false;
  return arena_write8(a, v);
}

// The handle h may point inside its block, so negative indexes can be valid. On failure *out is
// left unset, and callers must test the result first.
bool elem_addr(int32_t h, int64_t i, laddr* out) {
  BlockInfo b;
  if (!arena_find(h, &b)) return false;
  int64_t a = (int64_t)(uint32_t)h + 4 * i;
  int64_t lo = (uint32_t)b.start, hi = (int64_t)(uint32_t)b.start + b.size;
  // The whole four-byte cell must fit: with h at the start of a 24-byte block, index 5 ends
  // exactly at 24 and passes, while index 6 fails.
  if (a < lo || a + 4 > hi) return false;
  *out = (laddr)(uint32_t)a;
  return true;
}

// An unknown handle or outside index reads as 0, which lets callers chain lookups, row first and
// then column, without testing each step.
int32_t elem_get(int32_t h, int64_t i) {
  laddr a;
  return elem_addr(h, i, &a) ? arena_read32(a) : 0;
}

// The index is tested by elem_addr; mem_put32 then adds the kind and writable tests that reading
// does not need.
bool elem_put(int32_t h, int64_t i, int32_t v) {
  laddr a;
  return elem_addr(h, i, &a) && mem_put32(a, v);
}

// Counts whole cells from h to the block's end: a handle 8 bytes into a 24-byte block has 16 bytes
// left, so its last index is 3. An unknown handle gives -1, which with elem_first's 0 makes an
// empty range.
int64_t elem_last(int32_t h) {
  BlockInfo b;
  if (!arena_find(h, &b)) return -1;
  int64_t room = (int64_t)(uint32_t)b.start + b.size - (int64_t)(uint32_t)h;
  return room / 4 - 1;
}

// Zero or negative: the same handle, 8 bytes in, has first index -2.
int64_t elem_first(int32_t h) {
  BlockInfo b;
  if (!arena_find(h, &b)) return 0;
  return -(((int64_t)(uint32_t)h - (int64_t)(uint32_t)b.start) / 4);
}

int32_t array_make(int32_t n) {
  // Cell 0 holds the count and the items follow, with spare cells after them: n = 10 takes 56
  // bytes, cells 0 to 13. The 64-bit product keeps a large n from overflowing; n of -4 or less
  // leaves no bytes and returns 0.
  int64_t bytes = 4 * (int64_t)n + 16;
  if (bytes <= 0) return 0;
  laddr a = arena_alloc((uint64_t)bytes, BK_ARRAY);
  if (a) arena_write32(a, n);
  return a;
}

// ---- the words -----------------------------------------------------------------

// The text stack's own block as a language address: read-only to these words.
static laddr textstack_block() {
  static laddr own = 0;
  if (!arena_init()) return 0;
  const uint8_t* base = (const uint8_t*)arena_ptr((laddr)ARENA_BASE);
  const uint8_t* p = (const uint8_t*)strstk;
  // When the stack lies within 1 GiB above the arena base, its own offset serves as the address,
  // provided a live block is found there.
  if (p && p >= base && (uint64_t)(p - base) < (1ull << 30)) {
    laddr a = (laddr)(ARENA_BASE + (uint32_t)(p - base));
    if (arena_find(a, nullptr)) return a;
  }
  // Otherwise a separate block of four bytes per slot stands in. It is made on first need and kept
  // in the static, so later calls return the same address.
  if (!own) own = arena_alloc((uint64_t)STRSTK_SLOTS * 4, BK_STACK, false);
  return own;
}

void SUPERLUCKgetmem() {
  if (morenow < 1) return;
  // Taken before the pop, so the size reported for a non-positive n counts n's own slot: three
  // texts give 12.
  int held = morenow;
  int32_t n = pop_int();
  if (n > 0) {
    laddr a = arena_alloc((uint64_t)n, BK_RAW);
    // The size stays under the address, the pair that SUPERLUCKfreemem takes back.
    if (push_int(n)) push_int(a);
  } else {
    if (push_int((int32_t)(4u * (uint32_t)held))) push_int(textstack_block());
  }
}

void SUPERLUCKfreemem() {
  if (morenow < 2) return;
  int32_t a = pop_int();
  pop_int();
  if (a == 0) return;
  BlockInfo b;
  // Only the exact start of a raw block is released; an address inside one, or an array or
  // variable, is left alone. The size operand plays no part.
  if (arena_find(a, &b) && b.start == a && b.kind == BK_RAW) arena_free(a);
}

void SUPERLUCKsignright_mem() {
  if (morenow < 2) return;
  int32_t a = pop_int();
  int32_t v = pop_int();
  if (a != 0) mem_put32(a, v);
}
void SUPERLUCKpoke() { SUPERLUCKsignright_mem(); }

void SUPERLUCKmem_signright() {
  if (morenow < 1) return;
  int32_t a = pop_int();
  push_int(mem_get32(a));
}
void SUPERLUCKpeek() { SUPERLUCKmem_signright(); }

void SUPERLUCKsign_tobytemem() {
  if (morenow < 2) return;
  int32_t a = pop_int();
  int32_t v = pop_int();
  // The cast keeps the low byte, so 300 is stored as 44.
  mem_put8(a, (uint8_t)v);
}

void SUPERLUCKbytememsign_to() {
  if (morenow < 1) return;
  int32_t a = pop_int();
  push_int(mem_get8(a, true));
}

uint8_t* mem_get_text(laddr a) {
  int len = 0;
  if (mem_ok(a, 1, false)) {
    len = mem_get8(a, false);
    // The length byte is checked and read first, then the full run. A text that would pass the
    // block's end comes back empty rather than cut short.
    if (!mem_ok(a, (uint64_t)len + 1, false)) len = 0;
  }
  ctext t = ct_alloc(len);
  if (len) memcpy(t + 1, (uint8_t*)arena_ptr(a) + 1, (size_t)len);
  return t;
}

void mem_put_text(laddr a, const uint8_t* t) {
  int len = ct_len(t) + 1;
  // Length byte and characters are copied together or not at all; t still belongs to the caller,
  // which is why SUPERLUCKputtext frees it afterwards.
  if (mem_ok(a, (uint64_t)len, true)) memcpy(arena_ptr(a), t, (size_t)len);
}

void SUPERLUCKputtext() {
  if (morenow < 2) return;
  int32_t a = pop_int();
  ctext t = pop_text();
  mem_put_text(a, t);
  ct_free(t);
}

void SUPERLUCKgettext() {
  if (morenow < 1) return;
  int32_t a = pop_int();
  push_text(mem_get_text(a));
}

// Takes ( source dest count ); false when count is 0 or less.
static bool three_operands(int32_t* src, int32_t* dst, int32_t* count) {
  *count = pop_int();
  *dst = pop_int();
  *src = pop_int();
  // All three operands are already popped here, so a refused count still consumes them.
  return *count > 0;
}

static void copy_cells(bool high) {
  if (morenow < 3) return;
  int32_t src, dst, n;
  if (!three_operands(&src, &dst, &n)) return;
  uint64_t len = 4 * (uint64_t)n;
  // Both runs are checked in full before the first cell moves, so a refused copy changes nothing.
  if (!mem_ok(src, len, false) || !mem_ok(dst, len, true)) return;
  uint8_t* from = (uint8_t*)arena_ptr(src);
  uint8_t* to = (uint8_t*)arena_ptr(dst);
  // one cell at a time in the stated order, so overlapping runs smear
  if (!high) {
    // Cells 1 2 3 copied one cell higher this way become 1 1 1 1, since each write feeds the next
    // read.
    for (int64_t i = 0; i < n; i++) memcpy(to + 4 * i, from + 4 * i, 4);
  } else {
    // From the top down, the same copy gives 1 1 2 3, keeping the source values intact.
    for (int64_t i = (int64_t)n - 1; i >= 0; i--) memcpy(to + 4 * i, from + 4 * i, 4);
  }
}

void SUPERLUCKcopynums() { copy_cells(false); }
void SUPERLUCKcopynumshigh() { copy_cells(true); }

void SUPERLUCKbytes2nums() {
  if (morenow < 3) return;
  int32_t src, dst, n;
  if (!three_operands(&src, &dst, &n)) return;
  if (!mem_ok(src, (uint64_t)n, false) || !mem_ok(dst, 4 * (uint64_t)n, true)) return;
  uint8_t* from = (uint8_t*)arena_ptr(src);
  uint8_t* to = (uint8_t*)arena_ptr(dst);
  for (int64_t i = 0; i < n; i++) {
    // Bytes widen without sign, giving 0 to 255, unlike SUPERLUCKbytememsign_to, which asks for a
    // signed read.
    int32_t v = from[i];
    memcpy(to + 4 * i, &v, 4);
  }
}

void SUPERLUCKnums2bytes() {
  if (morenow < 3) return;
  int32_t src, dst, n;
  if (!three_operands(&src, &dst, &n)) return;
  if (!mem_ok(src, 4 * (uint64_t)n, false) || !mem_ok(dst, (uint64_t)n, true)) return;
  uint8_t* from = (uint8_t*)arena_ptr(src);
  uint8_t* to = (uint8_t*)arena_ptr(dst);
  // Rising order also works with the destination equal to the source: byte i is written after cell
  // i is read and lies below every later cell. Only low bytes survive, so 256 gives 0 and -1 gives
  // 255.
  for (int64_t i = 0; i < n; i++) {
    int32_t v;
    memcpy(&v, from + 4 * i, 4);
    to[i] = (uint8_t)v;
  }
}
