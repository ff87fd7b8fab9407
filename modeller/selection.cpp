// Selection commands of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/selection.h"

int tabbedshiftselected() { return 0; }
int do_mark_selected() { return 0; }
int do_unmark_selected() { return 0; }
int do_select_all() { return 0; }
int do_unselect_all() { return 0; }
int do_invert_selection() { return 0; }
