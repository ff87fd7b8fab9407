// Time of one palette rotation step of the built-in screensaver (rotate, set the
// 256 entries without a retrace wait, pause) on the 1024x768 window, for a few
// pauses, against the pause itself. Needs a display (an Xvfb will do).
#include "platform/screensaver.h"
#include "platform/modes.h"
#include "platform/palettes.h"
#include "dos/clock.h"
#include "dos/console.h"
#include "dos/path.h"

#include <cstdio>

int main() {
  path_init();
  con_init();
  if (!vid()) {
    fprintf(stderr, "\nsaver_bench: no graphics screen (is DISPLAY set?)\n");
    return 1;
  }
  for (int c = 255; c >= 1; c--) circlefill(screen, SCREEN_W / 2, SCREEN_H / 2, c, c);
  sc_fill_bands(a_palette5);
  pal_set(a_palette5);
  abs_flickermode = 0;

  // the set alone, without a pause
  const int bare = 500;
  int64_t t0 = monotonic_us();
  for (int i = 0; i < bare; i++) {
    sc_rotate(a_palette5);
    pal_set(a_palette5);
  }
  double set_ms = (double)(monotonic_us() - t0) / 1000.0 / bare;

  printf("\nrotation and set without a pause: %.3f ms\n", set_ms);
  printf("%8s %8s %14s %10s\n", "pause", "steps", "ms per step", "over");
  const int pauses[] = {1, 5, 10, 20, 55, 110};
  for (int p : pauses) {
    sc_smooth_duration = p;
    int steps = p < 20 ? 400 : 60;
    t0 = monotonic_us();
    for (int i = 0; i < steps; i++) sc_rotate_step();
    double ms = (double)(monotonic_us() - t0) / 1000.0 / steps;
    printf("%8d %8d %14.3f %9.1f%%\n", p, steps, ms, (ms / p - 1.0) * 100.0);
  }
  modes_library_down();
  return 0;
}
