// The additive feedback generator behind glibc's rand(), from the state the
// library starts with (seed 1): the same numbers, made a batch at a time
// and without the lock per call. State k = state k-31 + state k-3.
#include "flame/flame.h"
#include <cstring>

uint32_t flame_rs[31 + FLAME_RAND_BATCH];
int flame_rpos;

void flame_rand_refill() {
  memmove(flame_rs, flame_rs + FLAME_RAND_BATCH, 31 * sizeof flame_rs[0]);
  uint32_t a = flame_rs[28], b = flame_rs[29], c = flame_rs[30];  // states k-3, k-2, k-1
  for (int i = 0; i < FLAME_RAND_BATCH; i++) {
    uint32_t n = flame_rs[i] + a;
    flame_rs[31 + i] = n;
    a = b;
    b = c;
    c = n;
  }
  flame_rpos = 31;
}

void flame_rand_restart() {
  int32_t r[31];
  r[0] = 1;
  for (int i = 1; i < 31; i++) {
    // 16807 * r[i-1] mod (2^31 - 1), without overflow
    int32_t hi = r[i - 1] / 127773, lo = r[i - 1] % 127773;
    int32_t word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    r[i] = word;
  }
  // the 31 states before the first step are r[3..30], then r[0..2]; after the
  // refill state k is flame_rs[31 + k], and states 0..309 are dropped
  uint32_t* h = flame_rs + FLAME_RAND_BATCH;
  for (int i = 0; i < 31; i++) h[i] = (uint32_t)r[(i + 3) % 31];
  flame_rand_refill();
  flame_rpos = 31 + 310;
}

[[maybe_unused]] static bool rand_ready = (flame_rand_restart(), true);
