// Clipboard and copy commands of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_dup_selected();
int do_make_copy_of_selected();
int do_paste_copy();
