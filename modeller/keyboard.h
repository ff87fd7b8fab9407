// The dialog's keyboard procedure (object 44): the mouse-mode keys and further commands.
#pragma once
#include <allegro.h>

int vipassana_keyb_proc(int msg, DIALOG* d, int c);
