// The additive feedback generator behind glibc's rand(), from the state the
// library starts with (seed 1): the same numbers, without the lock per call.
#include "flame/flame.h"
#include <cstdint>

static int32_t rs[31];
static int rf, rr;

void flame_rand_restart()
{
  rs[0] = 1;
  for (int i = 1; i < 31; i++) {
    // 16807 * rs[i-1] mod (2^31 - 1), without overflow
    int32_t hi = rs[i - 1] / 127773, lo = rs[i - 1] % 127773;
    int32_t word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    rs[i] = word;
  }
  rf = 3;
  rr = 0;
  for (int i = 0; i < 310; i++) flame_rand();
}

[[maybe_unused]] static bool rand_ready = (flame_rand_restart(), true);

int flame_rand()
{
  uint32_t v = (uint32_t)rs[rf] + (uint32_t)rs[rr];
  rs[rf] = (int32_t)v;
  if (++rf == 31) rf = 0;
  if (++rr == 31) rr = 0;
  return (int)(v >> 1);
}
