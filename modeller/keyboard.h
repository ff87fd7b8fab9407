// Every key binding of the dialog: its keyboard objects and its keyboard procedure.
#pragma once
#include <allegro.h>

// The dialog's keyboard objects MD_FIRSTKEY to MD_KEYPROC - 1 in order, for KEY(key,
// scan, command): the character code (a Ctrl letter is its place in the alphabet), the
// scan code, the command (see modeller/dialog.cpp).
#define MODELLER_KEYS(KEY)                 \
  KEY(0, KEY_TAB, tabbedshiftselected)     \
  KEY(20, 0, do_make_triangle)             \
  KEY(7, 0, do_delete_triangle)            \
  KEY(10, 0, do_delete_selected_triangles) \
  KEY(16, 0, do_dup_selected)              \
  KEY(18, 0, do_reflect_selected)          \
  KEY(17, 0, do_reduce_one)                \
  KEY(13, 0, do_meld_selected)             \
  KEY(24, 0, do_extrude_selected)          \
  KEY(1, 0, do_mark_selected)              \
  KEY(11, 0, do_unmark_selected)           \
  KEY(19, 0, do_select_all)                \
  KEY(21, 0, do_unselect_all)              \
  KEY(0, 0, do_invert_selection)           \
  KEY(111, 0, do_try_orient)               \
  KEY(5, 0, do_reverse_selected)           \
  KEY(6, 0, do_divide)                     \
  KEY(4, 0, do_transform_menu)             \
  KEY(8, 0, do_smoothsubdivide)            \
  KEY(102, 0, orientedlighting)            \
  KEY(0, KEY_DEL, do_delete_selected)      \
  KEY(27, 0, quitter)                      \
  KEY(25, 0, do_snap)                      \
  KEY(12, 0, do_cleanup_loose_vertices)    \
  KEY(23, 0, do_meld_coincident)           \
  KEY(3, 0, do_make_copy_of_selected)      \
  KEY(22, 0, do_paste_copy)                \
  KEY(26, 0, dump_screen)                  \
  KEY(2, 0, do_detach_selected)

// The keyboard procedure (object MD_KEYPROC): the letter keys of the flat mouse modes
// and Ctrl-I.
int vipassana_keyb_proc(int msg, DIALOG* d, int c);
