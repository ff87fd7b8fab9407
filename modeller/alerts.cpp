// Busy pointer, fatal alerts and screen dump: plain forms until the full ones are built.
#include "modeller/alerts.h"
#include <allegro.h>
#include <cstdio>
#include <cstdlib>

void waiting_call() {}
void waiting_done() {}

void reqfree(const char* message, const char* text) {
  allegro_exit();
  if (message) printf("\n%s\n", message);
  if (text) printf("%s\n", text);
  fflush(stdout);
  exit(0);
}

void reqfree2() {
  allegro_exit();
  exit(0);
}

int dump_screen() {
  PALETTE pal;
  get_palette(pal);
  int w = gfx_driver ? SCREEN_W : 0, h = gfx_driver ? SCREEN_H : 0;
  if (!screen || w == 0) return 0;
  BITMAP* sub = create_sub_bitmap(screen, 0, 0, w, h);
  if (!sub) return 0;
  save_bitmap("dump.pcx", sub, pal);
  destroy_bitmap(sub);
  return 0;
}
