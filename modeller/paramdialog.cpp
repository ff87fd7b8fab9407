/*
 * Supplies the steps the parameter dialogs share, from formatting a value to reading it back. A
 * dialog fills its text buffers, runs through pd_run, then takes numbers from the same buffers and
 * ticks from the same DIALOG array. Without a screen the alerts do nothing, and a slider's text is
 * still formatted but not drawn.
 */
#include "modeller/paramdialog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "modeller/menus.h"
#include "modeller/setup.h"
#include "platform/dialogplay.h"

bool pd_run(DIALOG* dialog, int focus, int back) {
  centre_dialog(dialog);
  int r = play_popup(dialog, focus);
  return r != back;
}

void pd_format(char* text, size_t size, const char* fmt, double v) {
  if (size == 0) return;
  snprintf(text, size, fmt, v);
}

void pd_slider_text(DIALOG* dialog, int value_object, char* text, size_t size, const char* fmt, double v) {
  pd_format(text, size, fmt, v);
  if (!screen) return;
  DIALOG* t = &dialog[value_object];
  BITMAP* s = gui_get_screen();
  scare_mouse();
  rectfill(s, t->x, t->y, t->x + t->w - 1, t->y + t->h - 1, t->bg);
  // Draws in table order up to the entry with a null proc, so later objects land on top of the
  // filled area.
  for (DIALOG* d = t; d->proc; d++) object_message(d, MSG_DRAW, 0);
  unscare_mouse();
}

double pd_number(const char* text) { return atof(text); }

float pd_shown_y(float stored) {
  float y = -stored;
  return y == 0.0f ? 0.0f : y;  // no "-0.0" for a y of 0
}

float pd_stored_y(double typed) { return (float)-typed; }

int pd_ticked(const DIALOG* d) { return (d->flags & D_SELECTED) ? 1 : 0; }

void pd_tick(DIALOG* d, int on) {
  if (on) d->flags |= D_SELECTED;
  else d->flags &= ~D_SELECTED;
}

void pd_alert_ok(const char* line1, const char* line2) {
  if (!screen) return;
  alert(line1, line2, nullptr, "ok", nullptr, 13, 0);
}

void pd_alert_room_full(pd_room what) {
  static const char* const lines[] = {"MAX POINTS: 500.000", "MAX SHAPES: 500.000", "MAX LINES: 1000000",
                                      "MAX LINES: 1.000.000"};
  // The enum value is the index into lines, so both lists must keep the same order.
  pd_alert_ok(lines[what], nullptr);
}

void pd_switch_move_selected() {
  mouse_mode_flat = 17;
  menus_tick_only(mousemodeflat_menu, mousemodeflat_menu_count, 17);
}
