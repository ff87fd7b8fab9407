// skywisp4: a blue-white flame rising from the bottom of the screen; any key ends it.
#include "flame/flame.h"
#include <cstdio>

static volatile int close_asked = 0;

static void close_button() {
  close_asked = 1;  // the window's close button counts as a key
}

static bool key_waiting() { return keypressed() || close_asked; }

static int no_graphics() {
  // without a display the library may give no reason of its own
  const char* why = allegro_error[0] ? allegro_error : "Unable to find a suitable graphics driver";
  printf("vesa1 compatibility? \n%s\n", why);
  fflush(stdout);
  return 1;
}

static int no_memory() {
  flame_free();
  set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
  fputs("skywisp4: not enough memory\n", stdout);
  fflush(stdout);
  return 1;
}

int main() {
  set_uformat(U_ASCII);
  if (allegro_init() != 0 || install_keyboard() != 0) return no_graphics();
  set_close_button_callback(close_button);

  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 1024, 768, 0, 0) != 0 &&
      set_gfx_mode(GFX_AUTODETECT, 320, 200, 0, 0) != 0)
    return no_graphics();

  if (!flame_alloc(SCREEN_W, SCREEN_H)) return no_memory();

  PALETTE pal;
  build_flame_palette(pal);
  set_palette(pal);
  clear_keybuf();

  BITMAP* mem = create_bitmap(SCREEN_W, SCREEN_H);
  if (!mem) return no_memory();
  blit(screen, mem, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  blit(mem, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);

  if (!key_waiting()) {
    do flame_frame(screen, mem, 1);
    while (!key_waiting());
  }

  destroy_bitmap(mem);
  flame_free();
  return 0;
}
END_OF_MAIN()
