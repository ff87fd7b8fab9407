// Selection commands of the dialog (Ctrl-S, Ctrl-U, Ctrl-I, Tab and Shift-Tab, Ctrl-A,
// Ctrl-K). Each returns 0 to the dialog engine.
#pragma once

int tabbedshiftselected();
int do_mark_selected();
int do_unmark_selected();
int do_select_all();
int do_unselect_all();
int do_invert_selection();
