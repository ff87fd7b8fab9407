// The dialog's keyboard procedure: a stand-in that takes no key until it is built.
#include "modeller/keyboard.h"

int vipassana_keyb_proc(int, DIALOG*, int) { return D_O_K; }
