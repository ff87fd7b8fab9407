// The dialog's keyboard procedure: letter keys choose the flat mouse modes.
#include "modeller/keyboard.h"

#include "modeller/flatmouse.h"
#include "modeller/select.h"

// Maps letter keys to flat mouse modes by scancode, the high byte of c, so upper and lower case
// act alike. It answers MSG_XCHAR, which the library sends for keys no other object has used. Alt
// picks the second mode of a pair: M gives 17, Alt-M 19. Ctrl-I inverts the selection at once and
// leaves the mode alone; unlisted keys are passed on.
int vipassana_keyb_proc(int msg, DIALOG*, int c) {
  if (msg != MSG_XCHAR) return D_O_K;
  const bool alt = (key_shifts & KB_ALT_FLAG) != 0;
  const bool ctrl = (key_shifts & KB_CTRL_FLAG) != 0;
  int mode;
  switch (c >> 8) {
    case KEY_B: mode = alt ? 27 : 25; break;
    case KEY_C: mode = 1; break;
    case KEY_D: mode = 41; break;
    case KEY_G: mode = alt ? 9 : 7; break;
    case KEY_H: mode = 29; break;
    case KEY_I:
      if (ctrl) {
        do_invert_selection();
        return D_USED_CHAR;
      }
      mode = 39;
      break;
    case KEY_L: mode = alt ? 37 : 35; break;
    case KEY_M: mode = alt ? 19 : 17; break;
    case KEY_P: mode = alt ? 23 : 21; break;
    case KEY_R: mode = alt ? 33 : 31; break;
    case KEY_S: mode = 3; break;
    case KEY_T: mode = alt ? 13 : 11; break;
    case KEY_U: mode = 5; break;
    case KEY_V: mode = 15; break;
    default: return D_O_K;
  }
  set_mouse_mode_flat(mode);
  return D_USED_CHAR;
}
