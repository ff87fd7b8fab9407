// Display modes: vid, graph, affirmgraph, graphtest, txt, affirmTXT, txt2, txt2test.
#include "platform/modes.h"
#include "platform/palettes.h"
#include "platform/gfxconsole.h"
#include "core/console_words.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/reset.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/console.h"
#include "dos/speaker.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>

// Switches between the text console and the graphics screen. Entering starts the library, unhooks
// the graphics console, sets an 8-bit mode and finishes with modes_after_mode_set; leaving, or a
// failed mode set, goes through modes_library_down. landscape_on records whether the library is in
// use for graphics, and modes_screen_on also asks for a real screen. Output goes through con_write
// in both states, so the test words run the same way on either screen.
const int affirmed_screen_width = 1024;
const int affirmed_screen_height = 768;
BITMAP* backupscreen = nullptr;

static const char* const MODES_NO_CARD = "Is your PC standard with a Vesa1-compatible videocard?";

static void modes_out(const char* s) { con_write(s, strlen(s)); }

// Uses readkey's layout, scan code above and character below, so closing the window reaches
// gc_getch as an ordinary Esc (27).
static void modes_close_button() { simulate_keypress((KEY_ESC << 8) | 27); }

// landscape_on alone is not enough: modes_library_start sets it before any mode exists to draw on.
bool modes_screen_on() { return landscape_on && screen != nullptr && gfx_driver != nullptr; }

bool modes_library_start() {
  if (landscape_on) return true;
  con_flush();
  // Strings here are plain bytes, while the library's default is UTF-8, which would misread
  // characters above 127. The format has to be chosen before install_allegro.
  set_uformat(U_ASCII);
  // system_driver can still be set when a sounding tone kept the library alive; then only
  // keyboard, mouse and timer are installed again.
  if (!system_driver) {
    static bool exit_registered = false;
    // atexit is passed on the first start only, so later restarts do not register the library's
    // exit routine again.
    int r = install_allegro(SYSTEM_AUTODETECT, &errno, exit_registered ? nullptr : atexit);
    exit_registered = true;
    if (r != 0) return false;
  }
  install_keyboard();
  install_mouse();
  install_timer();
  landscape_on = -1;
  return true;
}

void modes_library_down() {
  // The hooks go first, so that no console output is drawn on a screen about to vanish.
  gfxcon_detach();
  if (system_driver) {
    if (speaker_screen_down()) {  // a tone sounds on: the library stays for it alone
      remove_mouse();
      remove_keyboard();
      set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    } else {
      allegro_exit();
    }
  }
  landscape_on = 0;
  con_take_signals();
}

void modes_set_gui_colours() {
  // In an 8-bit mode makecol returns the index of the nearest palette entry. These indices stay
  // put when a later pal_set changes the palette, until this runs again.
  gui_fg_color = makecol(20, 30, 218);
  gui_mg_color = makecol(0, 16, 200);
  gui_bg_color = makecol(100, 180, 254);
}

void modes_after_mode_set() {
  set_close_button_callback(modes_close_button);
  pal_after_mode_set();
  modes_set_gui_colours();
  gfxcon_attach();
}

bool modes_set_mode(int w, int h) {
  return set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) == 0 ||
         set_gfx_mode(GFX_AUTODETECT, w, h, 0, 0) == 0;
}

// Without a window the library cannot deliver keys here, so a failed start or
// mode set leaves graphics off and the console reads the keys.
bool vid() {
  if (!modes_library_start()) {
    modes_out(MODES_NO_CARD);
    return false;
  }
  con_flush();
  // The mode set replaces the screen bitmap, so the hooks are off until modes_after_mode_set
  // attaches them afresh.
  gfxcon_detach();
  set_color_depth(8);
  if (!modes_set_mode(affirmed_screen_width, affirmed_screen_height)) {
    // Leaving graphics before the message puts it on the text console.
    modes_library_down();
    modes_out(MODES_NO_CARD);
    return false;
  }
  modes_after_mode_set();
  return true;
}

void SUPERLUCKgraph() {
  if (!vid()) return;
  if (!backupscreen) backupscreen = create_bitmap_ex(8, SCREEN_W, SCREEN_H);
}

void SUPERLUCKaffirmGRAPH() {
  // Unlike vid, leaves a running graphics screen and its picture alone.
  if (!landscape_on) vid();
}

void SUPERLUCKgraphtest() {
  screensaver_enabled_now = 0;
  SUPERLUCKgraph();
  static const char* const lines[] = {
      "GRAPHTEST   This is",  "a test of GRAPH mode. ", "Afterwards, back to TXT.",
      "The TXT mode allows ", "a variety of actions ",  "and is a safe base ",
      "to work from. "};
  for (const char* l : lines) {
    modes_out(l);
    modes_out("\n");
  }
  char line[256];
  memset(line, 0, sizeof line);
  cupdate();
  kgets(line, 255);
  modes_out("\nThanks. \n");
  modes_out("Typed text is:\n");
  modes_out(line);
  modes_out("\n");
  memset(line, 0, sizeof line);
  cupdate();
  // This second line is not used; it only holds the screen until the user presses Enter.
  kgets(line, 255);
  SUPERLUCKtxt();
  screensaver_enabled_now = -1;
}

// ---- the text screen and the small graphics screen TXT2 -------------------------------------------
void SUPERLUCKtxt() {
  if (landscape_on) modes_library_down();
  cursor_from_flag();
  standing_colours();
  con_clrscr();
}

void SUPERLUCKaffirmTXT() {
  if (landscape_on) SUPERLUCKtxt();
}

void SUPERLUCKtxt_force() {
  SUPERLUCKtxt();
  dos_system("MODE K OK");
  dos_system("MODE K OK");
  con_clrscr();
  pace_step();
  con_clrscr();
  clock_delay_ms(200);
  cursor_from_flag();
  standing_colours();
  cursor_from_flag();
}

void SUPERLUCKtxt2() {
  con_flush();
  if (!modes_library_start()) {
    lang_error("videocard?");
    return;
  }
  gfxcon_detach();
  set_color_depth(8);
  // GFX_SAFE may settle for another size than the one asked for, so drawing code has to go by
  // SCREEN_W and SCREEN_H.
  if (set_gfx_mode(GFX_SAFE, 320, 200, 0, 0) != 0) {
    modes_library_down();  // graphics stay off: keys and output stay on the console
    lang_error("videocard?");
    return;
  }
  modes_after_mode_set();
}

void SUPERLUCKtxt2test() {
  screensaver_enabled_now = 0;
  SUPERLUCKtxt2();
  modes_out("TXT2TEST  This is\n");
  modes_out("a test of TXT2 mode. \n");
  modes_out("Game players like this!\n");
  modes_out("TXT mode allows \n");
  modes_out("is a safe base \n");
  modes_out("to work from. \n");
  char line[256];
  memset(line, 0, sizeof line);
  kgets(line, 255);
  modes_out("\nThanks. \n");
  modes_out("Typed text is:\n");
  line[255] = 0;
  modes_out(line);
  modes_out("\n");
  memset(line, 0, sizeof line);
  kgets(line, 255);
  SUPERLUCKtxt();
  screensaver_enabled_now = -1;
}
