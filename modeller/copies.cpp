// Clipboard and copy commands of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/copies.h"

int do_dup_selected() { return 0; }
int do_make_copy_of_selected() { return 0; }
int do_paste_copy() { return 0; }
