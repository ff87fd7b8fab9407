// The dialog's keyboard procedure: a stand-in that takes no key until it is built.
#include "modeller/keyboard.h"

int vipassana_keyb_proc(int msg, DIALOG* d, int c) { return D_O_K; }
