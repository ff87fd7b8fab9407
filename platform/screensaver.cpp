// The screensaver chain: sc, activesc, latentsc, the built-in saver and its palette.
#include "platform/screensaver.h"
#include "platform/modes.h"
#include "platform/palettes.h"
#include "platform/programs.h"
#include "platform/siblings.h"
#include "core/console_words.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/console.h"

#include <cstdlib>

int abs_previoussc = 0;
int sc_smooth_duration = 1;
int abs_flickermode = 0;
int (*sc_random)() = rand;

// r of n: a new random number modulo n, plus 1.
static int sc_r(int n) { return sc_random() % n + 1; }

// The saver's steps come one pause apart: each pause sleeps up to the next step's time,
// so the work of a step (a palette set costs about half a millisecond in a window) does
// not add to it. A saver that fell behind by more than 50 ms (or is started anew)
// counts from now again.
static int64_t sc_next_step_us = 0;
static void sc_pause() {
  int64_t period = (int64_t)sc_smooth_duration * 1000;
  int64_t now = monotonic_us();
  if (period <= 0) {
    clock_delay_us(0);
    return;
  }
  if (sc_next_step_us == 0 || now - sc_next_step_us > 50000 || sc_next_step_us - now > period)
    sc_next_step_us = now;
  sc_next_step_us += period;
  clock_delay_us(sc_next_step_us - now);
}

void activesc() { screensaver_enabled_now = -1; }
void latentsc() { screensaver_enabled_now = 0; }

// ---- the choice ---------------------------------------------------------------------------------
int sc_choose() {
  if (sc_r(88888) > 88882) return 5;
  if (sc_r(97565554) > 90000000) return 4;
  if (sc_r(1000000) <= 99999) return 1;
  if (sc_r(1000000) <= 99999) return 2;
  if (sc_r(1000000) <= 99999) return 3;
  if (sc_r(777) <= 221) return 6;
  if (sc_r(999999) > 777777) return 7;
  if (sc_r(1000) > 800) return 8;
  if (sc_r(1000) <= 333) return 9;
  return 10;
}

// A test run may name the choice in KORVA871_SAVER (1..10) instead of the draws.
static int sc_forced_choice() {
  const char* v = dos_setting("SAVER");
  if (!v) return 0;
  int n = 0;
  for (; *v >= '0' && *v <= '9' && n < 100; v++) n = n * 10 + (*v - '0');
  return *v == 0 && n >= 1 && n <= 10 ? n : 0;
}

static void sc_start(const char* program) {
  SUPERLUCKtxt();
  dos_system(program);
}

// ---- the palette ------------------------------------------------------------------------------
static void sc_entry(RGB* p, int k, int r, int g, int b) {
  p[k].r = (unsigned char)r;
  p[k].g = (unsigned char)g;
  p[k].b = (unsigned char)b;
}

void sc_fill_bands(RGB* p) {
  for (int j = 0; j < 64; j++) {
    sc_entry(p, j, j, 0, j);
    sc_entry(p, 64 + j, 95 - j / 2, j / 2, 63 - j);
    sc_entry(p, 128 + j, 0, 63 - j, j);
    sc_entry(p, 192 + j, 16, 0, 63 - j);
  }
}

void sc_rotate(RGB* p) {
  RGB kept = p[255];
  for (int k = 255; k >= 1; k--) {
    if (abs_flickermode && sc_random() % 10000 == 49) {
      int r = sc_r(255), g = sc_r(255), b = sc_r(255);
      sc_entry(p, k, r, g, b);
    } else {
      p[k] = p[k - 1];
    }
  }
  p[0] = kept;
}

void sc_rotate_step() {
  sc_rotate(a_palette5);
  pal_set(a_palette5);
  sc_pause();
}

void updateapalette() {
  sc_fill_bands(a_palette5);
  if ((abs_flickermode && sc_random() % 100 == 49) || sc_random() % 100000000 == 29999) return;
  int o = sc_random() % 64;
  for (int j = 0; j < 64; j++) sc_entry(a_palette5, 64 + j, 63 - j, o + 1 + j, 63 - j);
}

// ---- the built-in saver ---------------------------------------------------------------------------
// A filled circle, unless a key is waiting (then false: the saver ends).
static bool sc_circle(int x, int y, int radius, int colour) {
  if (xkbhit()) return false;
  circlefill(screen, x, y, radius, colour);
  return true;
}

static bool sc_pattern_a() {
  int w = SCREEN_W, h = SCREEN_H;
  for (int pass = 0; pass < 6; pass++)
    for (int c = 255; c >= 1; c--) {
      int y = h / sc_r(8) + 1;
      int x = w / sc_r(8) + 1;
      if (!sc_circle(x, y, c, c)) return false;
      sc_pause();
    }
  return true;
}

static bool sc_pattern_b() {
  int w = SCREEN_W, h = SCREEN_H;
  int d, e, f, g;
  auto pick = [&] {
    d = sc_r(8) + 1;
    e = sc_r(9) + 1;
    f = sc_r(10);
    g = sc_r(5) + 2;
  };
  for (int pass = 0; pass < 20; pass++) {
    pick();
    if (sc_r(1000) <= 333) {
      pick();
      for (int c = 255; c >= 1; c--) {
        int radius = sc_r(255);
        if (!sc_circle(w / sc_r(9), h / e, radius, c)) return false;
        sc_pause();
      }
      pick();
      for (int c = 255; c >= 1; c--) {
        int colour = sc_r(255);
        if (!sc_circle(w / f, h / sc_r(9), c, colour)) return false;
      }
    } else {
      for (int c = 255; c >= 1; c--) {
        if (!sc_circle(w / d, h / e, c, c)) return false;
        sc_pause();
      }
      for (int c = 255; c >= 1; c--) {
        if (!sc_circle(w / f, h / g, c, c)) return false;
        sc_pause();
      }
    }
  }
  return true;
}

void sc_builtin() {
  abs_flickermode = sc_r(10000) > 7777 ? 1 : 0;
  SUPERLUCKgraph();
  if (!modes_screen_on()) return;  // no screen to draw on: nothing is drawn
  sc_fill_bands(a_palette5);
  pal_set(a_palette5);
  while (!xkbhit()) {
    sc_pause();
    bool go = sc_r(300000) > 200000 ? sc_pattern_a() : sc_pattern_b();
    if (!go) return;
    for (int i = 0; i < 999; i++) {
      if (xkbhit()) return;
      sc_rotate_step();
    }
    updateapalette();
  }
}

// ---- the word ---------------------------------------------------------------------------------------
static void sc_notice() {
  static const char* const lines[] = {
      "",
      "",
      "",
      "That was the screensaver of KORVA871, started after a spell without keys.",
      "You can simply go on typing: the line you began is still there.",
      "The flames of skywisp4 follow the old fire effect of the demo scene,",
      "the shrinking circles and the turning colours the palette tricks of VGA,",
      "and the other savers are the platform's own sibling programs.",
      "The screensaver batch files are saver1.bat to saver5.bat in c:\\marlo\\marlovan.",
      "Type latentsc to switch the automatic screensaver off,",
      "and activesc to switch it on again.",
      "                                                  -- KORVA871",
      ""};
  for (const char* l : lines) prog_line(l);
}

void SUPERLUCKsc() {
  if (xkbhit()) return;
  abs_previoussc = screensaver_enabled_now;
  screensaver_enabled_now = 0;
  sc_smooth_duration = sc_r(110);
  int choice = sc_forced_choice();
  if (!choice) choice = sc_choose();
  int woke = -1;
  switch (choice) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: sc_start(SIB_SAVER_BATCH[choice - 1]); break;
    case 6: sc_start(SIB_FLAME); break;
    case 7: sc_start(SIB_SAVER_OTHER); break;
    case 8: sc_start(SIB_SAVER_SKYWISP6); break;
    case 9:
      SUPERLUCKtxt();
      dos_system(sc_r(1000) > 500 ? SIB_SAVER_SKYWISP5 : SIB_SAVER_DEMO);
      break;
    default:
      sc_builtin();
      // the key that ended it is taken from the window before it closes
      if (modes_screen_on() && keypressed()) woke = xgetch();
      break;
  }
  clock_delay_ms(333);
  SUPERLUCKtxt_force();
  if (woke > 0) con_hand_key(woke);  // and waits for the console's next read
  screensaver_enabled_now = abs_previoussc;
  if (!screensaver_enabled_now) return;
  prog_colours();
  clearscr();
  if (sc_random() % 8 == 1) sc_notice();
}
