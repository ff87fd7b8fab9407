// Arena: a reserved region, power-of-two size classes with free lists, and a
// registry of live blocks kept in an ordered map.
#include "core/arena.h"
#include <sys/mman.h>
#include <cstring>
#include <map>
#include <set>
#include <vector>

// Hands out blocks of one reserved mapping under 32-bit addresses that start at ARENA_BASE. An
// allocation reuses a freed slot of its size class or moves top forward, and live records the size
// asked for, which is what accesses are checked against. Checked reads, writes and copies go
// through arena_valid to arena_find, which remembers the block it found last. That memory is
// dropped when the block is freed.
ArenaLast4 arena_last4 = {nullptr, 0, 0};

namespace {
const uint64_t ARENA_SIZE = 1ull << 30;  // 1 GiB reserved, committed on touch
uint8_t* base = nullptr;
uint64_t top = 0;  // bump pointer (offset)
struct Live {
  uint32_t size;
  uint32_t cls;
  BlockKind kind;
  bool writable;
};
// Ordered, so that the block around an address can be found from its offset. Map entries do not
// move when others come or go, which lets last_live point into it.
std::map<uint32_t, Live> live;       // offset -> block
std::vector<uint32_t> freelist[40];  // per size class: offsets
std::set<laddr> code;
uint64_t livebytes = 0;
// The block found last: most checked accesses fall into the same block again.
uint32_t last_off = 0, last_size = 0;
const Live* last_live = nullptr;
// Forget the block found last.
void forget_last() {
  last_live = nullptr;
  arena_last4 = ArenaLast4{nullptr, 0, 0};
}

// Returns the smallest c, from 4 up, with 2^c >= n: 16 gives 4, 17 gives 5, 100 gives 7.
int size_class(uint64_t n) {
  int c = 4;  // 16 bytes at least
  while ((1ull << c) < n) c++;
  return c;
}
}  // namespace

bool arena_init() {
  if (base) return true;
  void* p =
      mmap(nullptr, ARENA_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  base = (uint8_t*)p;
  top = 16;  // offset 0 is never a block
  return true;
}

// Returns 0 on failure. Size 0 is treated as 1, so the block still gets an address of its own.
laddr arena_alloc(uint64_t size, BlockKind kind, bool writable) {
  if (!base && !arena_init()) return 0;
  if (size == 0) size = 1;
  if (size > ARENA_SIZE / 2) return 0;
  int c = size_class(size);
  uint64_t bytes = 1ull << c;
  uint32_t off;
  if (!freelist[c].empty()) {
    off = freelist[c].back();
    freelist[c].pop_back();
  } else {
    uint64_t o = (top + 15) & ~15ull;
    // Tested before top moves, so a refused request changes nothing.
    if (o + bytes > ARENA_SIZE) return 0;
    off = (uint32_t)o;
    top = o + bytes;
  }
  // Clears the whole slot, because a reused one still holds old bytes: a block of 20 bytes has 32
  // cleared.
  memset(base + off, 0, bytes);
  live[off] = Live{(uint32_t)size, (uint32_t)c, kind, writable};
  livebytes += size;
  return (laddr)(ARENA_BASE + off);
}

static bool to_off(laddr a, uint32_t* off) {
  uint32_t u = (uint32_t)a;
  // The lower bound is tested first, so the subtraction cannot wrap. Addresses from top on were
  // never handed out.
  if (!base || u < ARENA_BASE || u - ARENA_BASE >= top) return false;
  *off = u - ARENA_BASE;
  return true;
}

// Accepts only the exact start of a live block; an inner address or a second free returns false.
bool arena_free(laddr a) {
  uint32_t off;
  if (!to_off(a, &off)) return false;
  auto it = live.find(off);
  if (it == live.end()) return false;
  uint32_t size = it->second.size;
  // Must come before the erase, which would leave last_live dangling.
  if (last_live == &it->second) forget_last();
  freelist[it->second.cls].push_back(off);
  livebytes -= size;
  live.erase(it);
  // forget code marks inside the block
  auto lo = code.lower_bound(a);
  while (lo != code.end() && (uint32_t)*lo < (uint32_t)a + size) lo = code.erase(lo);
  return true;
}

// Does no check of its own; callers in this file validate the address first.
void* arena_ptr(laddr a) { return base + ((uint32_t)a - ARENA_BASE); }

bool arena_find(laddr a, BlockInfo* out) {
  uint32_t off;
  if (!to_off(a, &off)) return false;
  // One unsigned compare covers both ends, since an offset below last_off wraps to a huge value.
  // For a block of 20 at 96, offset 115 passes and 116 does not.
  if (last_live && off - last_off < last_size) {
    if (out)
      *out = BlockInfo{(laddr)(ARENA_BASE + last_off), last_live->size, last_live->kind, last_live->writable};
    return true;
  }
  // Finds the first block that starts after off; the one before it is the only candidate.
  auto it = live.upper_bound(off);
  if (it == live.begin()) return false;
  --it;
  if (off >= it->first + it->second.size) return false;
  last_off = it->first;
  last_size = it->second.size;
  last_live = &it->second;
  // The last field counts the offsets at which four bytes still fit: 17 for a block of 20, 0 for
  // one under 4.
  arena_last4 = ArenaLast4{base + last_off, ARENA_BASE + last_off, last_size >= 4 ? last_size - 3 : 0};
  if (out)
    *out = BlockInfo{(laddr)(ARENA_BASE + it->first), it->second.size, it->second.kind, it->second.writable};
  return true;
}

bool arena_valid(laddr a, uint64_t len, bool write) {
  BlockInfo b;
  if (!arena_find(a, &b)) return false;
  if (write && !b.writable) return false;
  if (len > b.size) return false;  // also keeps the sum below from wrapping
  uint64_t end = (uint64_t)(uint32_t)a + len;
  return end <= (uint64_t)(uint32_t)b.start + b.size;
}

// An invalid address reads as 0, which the caller cannot tell from a stored 0.
int32_t arena_read32_search(laddr a) {
  if (!arena_valid(a, 4, false)) return 0;
  int32_t v;
  memcpy(&v, arena_ptr(a), 4);
  return v;
}

bool arena_write32(laddr a, int32_t v) {
  if (!arena_valid(a, 4, true)) return false;
  memcpy(arena_ptr(a), &v, 4);
  return true;
}

int32_t arena_read8(laddr a, bool sign) {
  if (!arena_valid(a, 1, false)) return 0;
  uint8_t v = *(uint8_t*)arena_ptr(a);
  // The byte 0xFF comes back as -1 with sign and as 255 without.
  return sign ? (int32_t)(int8_t)v : (int32_t)v;
}

bool arena_write8(laddr a, uint8_t v) {
  if (!arena_valid(a, 1, true)) return false;
  *(uint8_t*)arena_ptr(a) = v;
  return true;
}

// Both ranges are checked before a byte moves, and they may overlap. Length 0 succeeds whatever
// the addresses are.
bool arena_copy(laddr dst, laddr src, uint64_t len) {
  if (len == 0) return true;
  if (!arena_valid(src, len, false) || !arena_valid(dst, len, true)) return false;
  memmove(arena_ptr(dst), arena_ptr(src), len);
  return true;
}

void arena_mark_code(laddr a, bool on) {
  if (on) code.insert(a);
  else code.erase(a);
}

// A mark alone is not enough: arena_mark_code accepts any address, so the address must also lie in
// a live block.
bool arena_is_code(laddr a) { return code.count(a) && arena_find(a, nullptr); }

uint64_t arena_live_bytes() { return livebytes; }
