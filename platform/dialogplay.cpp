// The dialog player: the library's init_dialog and update_dialog, with a short sleep
// once a few passes in a row saw no key, no button and no pointer move.
#include "platform/dialogplay.h"
#include "dos/clock.h"

namespace {

enum { PLAY_QUIET_PASSES = 2, PLAY_REST_MS = 5 };

struct play_watch {
  int x = -1, y = -1, quiet = 0;
};

// Sleeps when the user has done nothing for a few passes.
void play_rest(play_watch* w) {
  const bool moved = mouse_x != w->x || mouse_y != w->y;
  w->x = mouse_x;
  w->y = mouse_y;
  if (keypressed() || mouse_b || moved) {
    w->quiet = 0;
    return;
  }
  if (++w->quiet > PLAY_QUIET_PASSES) clock_delay_ms(PLAY_REST_MS);
}

}  // namespace

int play_dialog(DIALOG* dialog, int focus) {
  DIALOG_PLAYER* player = init_dialog(dialog, focus);
  play_watch w;
  while (update_dialog(player)) play_rest(&w);
  return shutdown_dialog(player);
}

int play_popup(DIALOG* dialog, int focus) {
  BITMAP* gui_bmp = gui_get_screen();
  BITMAP* under = create_bitmap(dialog->w, dialog->h);
  if (under) {
    scare_mouse_area(dialog->x, dialog->y, dialog->w, dialog->h);
    blit(gui_bmp, under, dialog->x, dialog->y, 0, 0, dialog->w, dialog->h);
    unscare_mouse();
  }
  const int r = play_dialog(dialog, focus);
  if (under) {
    scare_mouse_area(dialog->x, dialog->y, dialog->w, dialog->h);
    blit(under, gui_bmp, 0, 0, dialog->x, dialog->y, dialog->w, dialog->h);
    unscare_mouse();
    destroy_bitmap(under);
  }
  return r;
}
