// Checked access to the memory that storage words reach through numbers users give.
// Reads see any live block; writes reach only data blocks (variables, arrays, raw blocks).
#pragma once
#include "core/arena.h"
#include <cstdint>

// [a, a+len) inside one live block (len computed in 64 bits); write: a data block.
bool mem_ok(laddr a, uint64_t len, bool write);
inline int32_t mem_get32(laddr a) { return arena_read32(a); }  // 0 outside
bool mem_put32(laddr a, int32_t v);                            // refused outside a data block
int32_t mem_get8(laddr a, bool sign);                          // 0 outside
bool mem_put8(laddr a, uint8_t v);
// The counted text at a, as a new block (empty when its bytes leave the block).
uint8_t* mem_get_text(laddr a);
// The counted text t with its length byte at a; nothing outside a data block.
void mem_put_text(laddr a, const uint8_t* t);

// Element i of the int_array at handle h: inside the block that holds h, or false.
bool elem_addr(int32_t h, int64_t i, laddr* out);
int32_t elem_get(int32_t h, int64_t i);  // 0 outside
bool elem_put(int32_t h, int64_t i, int32_t v);
// Highest element index that lies inside h's block (-1 when h names none).
int64_t elem_last(int32_t h);
// Lowest element index that lies inside h's block (0 when h starts it).
int64_t elem_first(int32_t h);
// A new zero-filled array of n elements; 0 when the size cannot be had.
int32_t array_make(int32_t n);
