// The flame's palette, 6-bit intensities.
#include "flame/flame.h"

// Fills 256 colours in four runs of 64: blue rises, then green, then red, and the last run stays
// white. Heat 100 gives red 0, green 36, blue 63.
void build_flame_palette(PALETTE pal) {
  for (int k = 0; k < 256; k++) {
    int r, g, b;
    if (k < 64) {
      r = 0;
      g = 0;
      b = k;
    } else if (k < 128) {
      r = 0;
      g = k - 64;
      b = 63;
    } else if (k < 192) {
      r = k - 128;
      g = 63;
      b = 63;
    } else {
      r = 63;
      g = 63;
      b = 63;
    }
    pal[k].r = (unsigned char)r;
    pal[k].g = (unsigned char)g;
    pal[k].b = (unsigned char)b;
    pal[k].filler = 0;
  }
}
