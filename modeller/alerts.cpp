// Busy pointer, fatal alerts and screen dump.
#include "modeller/alerts.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include "mesh/mesh.h"
#include "modeller/setup.h"
#include "modeller/wordbridge.h"
#include "platform/pictures.h"

int waiting = 0;
int ok_timer = 0;
std::atomic<int> wait_counter{0};
BITMAP* resize_pointer_v = nullptr;
BITMAP* resize_pointer_h = nullptr;
BITMAP* resize_pointer_d2 = nullptr;

// Runs on the library's timer thread: it only counts. The main line shows the sprite
// that the count would pick (both are empty, so the standard arrow).
void wait_proc() { wait_counter.store((wait_counter.load() + 1) % 4); }

void waiting_call() {
  ok_timer = 0;
  if (!screen) {
    waiting = 1;
    return;
  }
  if (install_int_ex(wait_proc, BPS_TO_TIMER(8)) == 0) ok_timer = 1;
  set_mouse_sprite(ok_timer ? resize_pointer_d2 : resize_pointer_v);
  waiting = 1;
}

void waiting_done() {
  if (ok_timer) remove_int(wait_proc);
  ok_timer = 0;
  if (screen) set_mouse_sprite(balletfeet_pointer);
  waiting = 0;
}

static void alerts_mesh_report(const char* message) { reqfree(message, nullptr); }

void alerts_install_mesh_hooks() {
  mesh_fatal_report = alerts_mesh_report;
  mesh_fatal_memory = reqfree2;
  mesh_busy_begin = waiting_call;
  mesh_busy_end = waiting_done;
}

// The alert box when a screen is there to show it (Enter presses its one button
// wherever the pointer is), then the library shut down.
static void alerts_show_and_close(const char* s1, const char* s2, const char* s3, const char* button) {
  if (waiting) waiting_done();
  if (screen) {
    show_mouse(screen);
    alert(s1 ? s1 : "", s2 ? s2 : "", s3, button, nullptr, 13, 0);
  }
  wb_library_down_to_terminal();
}

void reqfree(const char* message, const char* text) {
  alerts_show_and_close(message, text, "Pls check this.", "ok");
  if (message) printf("\n%s\n", message);
  if (text) printf("%s\n", text);
  fflush(stdout);
  exit(1);
}

void reqfree2() {
  alerts_show_and_close("This is a big game platform", "which requires a big PC", "Pls attend to RAM.",
                        "Tks");
  exit(1);
}

int dump_screen() {
  PALETTE pal;
  get_palette(pal);
  for (int i = 0; i < PAL_SIZE; i++) {
    pal[i].r &= 63;
    pal[i].g &= 63;
    pal[i].b &= 63;
  }
  int w = gfx_driver ? SCREEN_W : 0, h = gfx_driver ? SCREEN_H : 0;
  if (!screen || w == 0 || h == 0) return 0;
  std::string host;
  if (!wb_host_path("dump.pcx", &host)) return 0;
  BITMAP* sub = create_sub_bitmap(screen, 0, 0, w, h);
  if (!sub) return 0;
  pict_write(host, sub, pal);
  destroy_bitmap(sub);
  return 0;
}
