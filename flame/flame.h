// skywisp4: the flame screensaver.
#pragma once
#include <allegro.h>
#include <cstdint>

enum {
  HOTSPOTS = 56,
  MESSAGE_GROUPS = 37,
  MESSAGE_MAX_LINES = 8,
  HEAT_WHITE = 192,  // the hottest a flame pixel gets; sparks may reach 255
  BUMP_HALF = 20,    // a hot spot warms the columns h-20 .. h+19
};

// The run-time generator's sequence (glibc rand() from its unseeded state),
// kept here so the per-pixel draws do not take the library's lock.
enum { FLAME_RAND_BATCH = 4096 };
extern uint32_t flame_rs[31 + FLAME_RAND_BATCH];  // the last 31 states, then a batch
extern int flame_rpos;
void flame_rand_restart();  // back to the unseeded start (tests, benchmark)
void flame_rand_refill();

inline int flame_rand() {
  if (flame_rpos == 31 + FLAME_RAND_BATCH) flame_rand_refill();
  return (int)(flame_rs[flame_rpos++] >> 1);
}

// Palette: heat 0 black, through blue and cyan, to white from 192 on.
void build_flame_palette(PALETTE pal);

// Flame state.
extern unsigned char* temp;  // work line, W bytes
extern int hotspot[HOTSPOTS];
extern int flame_w, flame_h;

bool flame_alloc(int w, int h);  // temp and the hot spots for a w x h screen
void flame_free();

// Pure steps on one line of w bytes.
void build_bottom_line(unsigned char* line, int w, int* spots, int n);
void cool_line(unsigned char* line, int w);
void spark_line(unsigned char* line, int w);

// Steps on a bitmap (the screen, or a memory bitmap of the same size).
void draw_bottom_line_of_freel(BITMAP* bmp);
void rise_and_cool(BITMAP* bmp);

// Messages.
struct message_group {
  int count;
  const char* lines[MESSAGE_MAX_LINES];
};
extern const message_group flame_messages[MESSAGE_GROUPS];
int pick_message_group();  // -1: none this frame
void show_message_group(BITMAP* scr, BITMAP* mem, int g);

void flame_pause_ms(int ms);

// One frame: messages, the pause (when pause_ms > 0), bottom line, rise and cool.
void flame_frame(BITMAP* scr, BITMAP* mem, int pause_ms);
