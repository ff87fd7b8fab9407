// Mouse words: showmouse, unshowmouse, mouseclick, mouseclickr, mousexy, mmotion.
#include "platform/mouse.h"
#include "platform/modes.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <allegro.h>

// Gives the program's words the Allegro pointer, buttons and position, with the mouse driver
// checked before its state is used. Both click words test one bit of this result.
int mouse_button_bits() { return (landscape_on && mouse_driver) ? mouse_b : 0; }

void SUPERLUCKshowmouse() {
  if (modes_screen_on() && mouse_driver) show_mouse(screen);
}

void SUPERLUCKunshowmouse() {
  if (landscape_on && mouse_driver) show_mouse(nullptr);
}

void SUPERLUCKmouseclick() { push_truth((mouse_button_bits() & 1) != 0); }
void SUPERLUCKmouseclickr() { push_truth((mouse_button_bits() & 2) != 0); }

// 1-based like the drawing words' coordinates.
void SUPERLUCKmousexy() {
  if (!modes_screen_on()) return;
  int x = mouse_driver ? mouse_x : 0, y = mouse_driver ? mouse_y : 0;
  // x is pushed first, so y ends on top; without a mouse both are 1.
  push_int(x + 1);
  push_int(y + 1);
}

// True when the mouse moved since the last look.
void SUPERLUCKmmotion() {
  int x = 0, y = 0;
  if (landscape_on && mouse_driver) get_mouse_mickeys(&x, &y);
  push_truth(x != 0 || y != 0);
}
