// The arena: every block the language names by a number lives here, at a
// 32-bit address ARENA_BASE + offset. A registry of live blocks (outside the
// arena) checks every access through a number a user gave.
#pragma once
#include <cstdint>
#include <cstddef>
#include <cstring>

typedef int32_t laddr;

const uint32_t ARENA_BASE = 0x01000000u;

enum BlockKind : uint8_t {
  BK_FREE = 0,
  BK_DICT,      // the dictionary's code items
  BK_FIXED,     // fixed code items of the performer
  BK_FUNCTION,  // a compiled function's cells
  BK_VARIABLE,  // a variable's storage
  BK_ARRAY,     // an integer array or matrix row list
  BK_RAW,       // a raw memory block (getmem)
  BK_STACK,     // a language stack's own block
  BK_TEXT,      // read-only to raw memory words
};

bool arena_init();                                                       // reserves the region once
laddr arena_alloc(uint64_t size, BlockKind kind, bool writable = true);  // zero-filled; 0 when it cannot
bool arena_free(laddr a);  // a must start a live block; else nothing happens
void* arena_ptr(laddr a);  // unchecked: for addresses the system made itself
inline int32_t* arena_cells(laddr a) { return (int32_t*)arena_ptr(a); }

// Checked access for numbers users give.
struct BlockInfo {
  laddr start;
  uint32_t size;
  BlockKind kind;
  bool writable;
};
bool arena_find(laddr a, BlockInfo* out);             // the live block holding a
bool arena_valid(laddr a, uint64_t len, bool write);  // [a, a+len) inside one live block
// The block found last, for 4-byte reads without the search: the cell at from + d
// lies inside it when d < reach (reach 0: no block).
struct ArenaLast4 {
  uint8_t* at;
  uint32_t from, reach;
};
extern ArenaLast4 arena_last4;
int32_t arena_read32_search(laddr a);   // through the registry
inline int32_t arena_read32(laddr a) {  // 0 outside
  uint32_t d = (uint32_t)a - arena_last4.from;
  if (d < arena_last4.reach) {
    int32_t v;
    memcpy(&v, arena_last4.at + d, 4);
    return v;
  }
  return arena_read32_search(a);
}
bool arena_write32(laddr a, int32_t v);
int32_t arena_read8(laddr a, bool sign);  // 0 outside
bool arena_write8(laddr a, uint8_t v);
// Copies checked as a whole; nothing is written unless every cell is inside.
bool arena_copy(laddr dst, laddr src, uint64_t len);
// A perform target: marked code item addresses (dictionary entries, fixed items,
// cell 1 of live function and variable blocks).
void arena_mark_code(laddr a, bool on);
bool arena_is_code(laddr a);
uint64_t arena_live_bytes();
