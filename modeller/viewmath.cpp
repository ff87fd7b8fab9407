// Pure arithmetic of the views.
#include "modeller/viewmath.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

bool flat_pixel(float u, int half, double* out) {
  if (!std::isfinite(u)) return false;
  *out = std::trunc((double)u) + half;
  return true;
}

int shade_index(float d, int bottom, int top, int highcontrast) {
  if (!std::isfinite(d)) return bottom;
  float v;
  int c;
  if (highcontrast) {
    v = (float)(top - bottom) * d * 0.5f + (float)((top + bottom) / 2);
    c = (int)std::trunc(v);
  } else {
    v = (float)(top - bottom) * d * d + (float)(top + bottom);
    c = (int)std::trunc(v) / 2;
  }
  if (c < bottom) c = bottom;
  if (c > top) c = top;
  return c;
}

// Keys mapped to unsigned integers whose ascending order is the descending order of
// the floats (-0 and +0 alike), so a stable radix sort gives the painter's order.
static inline uint32_t viewmath_desc_key(float f) {
  if (f == 0.0f) f = 0.0f;
  uint32_t u;
  memcpy(&u, &f, 4);
  u = (u & 0x80000000u) ? ~u : (u | 0x80000000u);  // ascending as unsigned
  return ~u;                                       // descending
}

void depth_order(const float* keys, int32_t n, int32_t* order) {
  if (n <= 0) return;
  std::vector<uint32_t> k(n), k2(n);
  std::vector<int32_t> tmp(n);
  int32_t m = 0, bad = 0;
  for (int32_t i = 0; i < n; i++)
    if (std::isfinite(keys[i])) m++;
  // finite ones first, in index order, then the others
  for (int32_t i = 0, a = 0, b = m; i < n; i++) {
    if (std::isfinite(keys[i])) {
      order[a] = i;
      k[a++] = viewmath_desc_key(keys[i]);
    } else {
      order[b++] = i;
      bad++;
    }
  }
  (void)bad;
  // stable LSD radix sort of the finite part, 11 bits at a time
  int32_t* src = order;
  int32_t* dst = tmp.data();
  uint32_t* ks = k.data();
  uint32_t* kd = k2.data();
  for (int shift = 0; shift < 32; shift += 11) {
    uint32_t count[2049] = {0};
    for (int32_t i = 0; i < m; i++) count[((ks[i] >> shift) & 2047) + 1]++;
    for (int b = 0; b < 2048; b++) count[b + 1] += count[b];
    for (int32_t i = 0; i < m; i++) {
      uint32_t c = count[(ks[i] >> shift) & 2047]++;
      dst[c] = src[i];
      kd[c] = ks[i];
    }
    std::swap(src, dst);
    std::swap(ks, kd);
  }
  if (src != order) memcpy(order, src, sizeof(int32_t) * m);
}
