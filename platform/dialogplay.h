// Runs the library's dialogs in a loop of our own that rests while nothing happens:
// same objects, keys and results as the library's do_dialog and popup_dialog (the
// pointer is left as the caller showed it).
#pragma once
#include <allegro.h>

// As do_dialog: the index of the object that closed the dialog, -1 for Esc.
int play_dialog(DIALOG* dialog, int focus);
// As popup_dialog: the screen under the dialog's first object is put back afterwards.
int play_popup(DIALOG* dialog, int focus);
