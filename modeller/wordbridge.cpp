// The modeller's door to the language program's words and state.
#include "modeller/wordbridge.h"
#include <allegro.h>
#include <csignal>
#include <cstring>
#include <string>
#include "core/display.h"
#include "core/main.h"
#include "core/neighbours.h"
#include "core/reset.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/console.h"
#include "dos/path.h"
#include "mesh/mesh.h"
#include "mesh/current.h"
#include "platform/modes.h"
#include "platform/palettes.h"

// The language's error reset forgets the modeller's mesh and its selection.
static const bool reset_hook_installed = (reset_mesh_hook = mesh_forget_current, true);

void wb_txt_force() { SUPERLUCKtxt_force(); }
void wb_graph() { SUPERLUCKgraph(); }
void wb_setpal3() { SUPERLUCKsetpal3(); }
void wb_abnwpal() { SUPERLUCKabnwpal(); }
void wb_cls() { SUPERLUCKcls(); }
void wb_text_screen() { SUPERLUCKtxt(); }

// Installs the handler first and then adds SIGINT to the blocked set, leaving the other signals'
// mask as it was. While blocked, an arriving SIGINT stays pending, and sig_catcher runs only once
// something unblocks it.
void wb_reinstall_interrupt() {
  signal(SIGINT, sig_catcher);
  sigset_t only_int;
  sigemptyset(&only_int);
  sigaddset(&only_int, SIGINT);
  sigprocmask(SIG_BLOCK, &only_int, nullptr);
}

void wb_set_landscape(int on) { landscape_on = on; }
int wb_landscape() { return landscape_on; }
void wb_set_onthemarket(int v) { onthemarket = v; }
int wb_onthemarket() { return onthemarket; }
void wb_set_colorizingway(int v) { colorizingway = v; }
int wb_colorizingway() { return colorizingway; }
int wb_riorunthis() { return riorunthis; }
void wb_pace_step() { pace_step(); }
// 91 clock units make ten tenths, and the division drops the remainder: 182 gives 20, 45 gives 450
// / 91 = 4.
int wb_tenths() { return (int)(clock91() * 10 / 91); }
void wb_sleep_ms(int ms) { clock_delay_ms(ms); }
long long wb_now_us() { return monotonic_us(); }

void wb_palette_from_hardware() { pal_get(the_palette); }
void wb_set_palette(const RGB* p) { pal_set(p); }
bool wb_library_start() { return modes_library_start(); }
void wb_after_mode_set() { modes_after_mode_set(); }
bool wb_screen_on() { return modes_screen_on(); }
bool wb_set_mode(int w, int h) { return modes_set_mode(w, h); }
void wb_flush() { con_flush(); }
void wb_restore_terminal() {
  // Columns count from 1, so a newline is written only when the cursor stands inside a line; an
  // empty line is not added.
  if (con_wherex() != 1) con_putc('\n');
  con_restore();
}

void wb_library_down_to_terminal() {
  modes_library_down();
  con_flush();
  con_restore();
}

bool wb_host_path(const char* dospath, std::string* out) { return dos_to_host(dospath, out); }

bool wb_host_path(const char* dospath, char* out, int size) {
  std::string host;
  if (!dos_to_host(dospath, &host)) return false;
  // Equality fails too, because the closing zero needs a byte: with size 16 a path of 15
  // characters fits and one of 16 is refused. On either false return the caller's buffer is left
  // untouched.
  if ((int)host.size() >= size) return false;
  memcpy(out, host.c_str(), host.size() + 1);
  return true;
}
