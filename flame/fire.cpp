// The flame: the bottom line fed by the hot spots, then every line rises and cools.
#include "flame/flame.h"
#include <cstdlib>
#include <cstring>

// Keeps the flame as heat values in the bitmap's own pixels, which the palette turns into colour.
// Each frame feeds the bottom row from drifting hot spots, then copies every row one line up with
// random cooling and sparks. flame_alloc() must come first, since the row steps share temp as
// their work line.
unsigned char* temp = nullptr;
int hotspot[HOTSPOTS];
int flame_w = 0, flame_h = 0;

bool flame_alloc(int w, int h) {
  temp = (unsigned char*)malloc(w > 0 ? w : 1);
  if (!temp) return false;
  flame_w = w;
  flame_h = h;
  for (int i = 0; i < HOTSPOTS; i++) hotspot[i] = flame_rand() % w;
  return true;
}

void flame_free() {
  free(temp);
  temp = nullptr;
}

void build_bottom_line(unsigned char* line, int w, int* spots, int n) {
  memset(line, 0, w);
  for (int i = 0; i < n; i++) {
    int h = spots[i];
    int from = h - BUMP_HALF < 0 ? 0 : h - BUMP_HALF;
    int to = h + BUMP_HALF > w ? w : h + BUMP_HALF;  // last column h + 19
    for (int c = from; c < to; c++) {
      // Heat falls off by 1 per column: a spot at 100 adds 20 there and 17 at column 103.
      // Overlapping spots add up, capped at HEAT_WHITE.
      int v = line[c] + BUMP_HALF - (h > c ? h - c : c - h);
      line[c] = (unsigned char)(v <= HEAT_WHITE - 1 ? v : HEAT_WHITE);
    }
    // The step is -10 to +6, so spots drift left on average and wrap round the edges.
    h += flame_rand() % 17 - 10;
    if (h < 0) h += w;
    if (h >= w) h -= w;
    spots[i] = h;
  }
}

// flame_rand() with its position in a local, for the per-pixel loops
struct rand_cursor {
  // While a cursor lives the shared position is stale, so flame_rand() must not be called until
  // the destructor has stored it.
  int pos = flame_rpos;
  ~rand_cursor() { flame_rpos = pos; }
  int next() {
    if (pos == 31 + FLAME_RAND_BATCH) {
      flame_rand_refill();
      pos = flame_rpos;
    }
    return (int)(flame_rs[pos++] >> 1);
  }
};

void cool_line(unsigned char* line, int w) {
  rand_cursor r;
  for (int c = 0; c < w; c++) {
    unsigned char v = line[c];
    // Draws 894 to 999 cool the pixel by 1, about 10.6% of the time. Black pixels are skipped, so
    // none wraps from 0 to 255.
    if (v) line[c] = (unsigned char)(v - (r.next() % 1000 > 893));
  }
}

void spark_line(unsigned char* line, int w) {
  rand_cursor r;
  for (int c = 0; c < w; c++)
    if (r.next() % 1000000 > 999920) line[c] = (unsigned char)(r.next() % 256);
}

// temp holds flame_w bytes, so a wider bitmap is cut to that.
static int line_width(BITMAP* bmp) { return bmp->w < flame_w ? bmp->w : flame_w; }

void draw_bottom_line_of_freel(BITMAP* bmp) {
  int w = line_width(bmp);
  build_bottom_line(temp, w, hotspot, HOTSPOTS);
  for (int c = 0; c < w; c++) putpixel(bmp, c, bmp->h - 1, temp[c]);
}

void rise_and_cool(BITMAP* bmp) {
  int w = line_width(bmp);
  // Top to bottom, so row y + 1 is read before it is overwritten; upwards, the bottom row would
  // spread through the whole picture in one frame.
  for (int y = 0; y <= bmp->h - 2; y++) {
    uintptr_t src = bmp_read_line(bmp, y + 1);
    memcpy(temp, (const void*)src, w);
    bmp_unwrite_line(bmp);
    cool_line(temp, w);
    spark_line(temp, w);
    uintptr_t dst = bmp_write_line(bmp, y);
    memcpy((void*)dst, temp, w);
    bmp_unwrite_line(bmp);
  }
}

void flame_frame(BITMAP* scr, BITMAP* mem, int pause_ms) {
  int g = pick_message_group();
  if (g >= 0) show_message_group(scr, mem, g);
  flame_pause_ms(pause_ms);
  draw_bottom_line_of_freel(scr);
  rise_and_cool(scr);
}
