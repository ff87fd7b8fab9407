// The modeller's menu tables. An empty text is a separator; "\t" right-aligns the key
// hint; "&" marks the letter that selects the entry.
#include "modeller/menus.h"
#include "modeller/dialog.h"
#include "modeller/select.h"
#include "modeller/construct.h"
#include "modeller/deletes.h"
#include "modeller/copies.h"
#include "modeller/meshfiles.h"
#include "modeller/orient.h"
#include "modeller/snap.h"
#include "modeller/deform.h"
#include "modeller/subdivide.h"
#include "modeller/pull.h"

// The library takes non-const texts but never writes them.
#define MT(s) const_cast<char*>(s)
// Holds the menus as static Allegro tables, with two helpers for their ticks. Entries act in one
// of two ways: those with a procedure are run by the library when chosen, while those without one
// are told apart by the index do_menu returns. For the second kind, and for the options whose
// ticks are read by index, the order of the table is part of the program. Ticks and greying live
// in the flags, so the tables change while the program runs.
#define SEP \
  { MT(""), nullptr, nullptr, 0, nullptr }
#define END \
  { nullptr, nullptr, nullptr, 0, nullptr }

// The commands are reached through their procedures, so entries may be moved here without touching
// other code. Quit returns D_CLOSE, which ends the dialog.
MENU file_menu[] = {{MT("&New (ERASE)"), business_is_rejuvenation, nullptr, 0, nullptr},
                    SEP,
                    {MT("&Open"), load_tri, nullptr, 0, nullptr},
                    SEP,
                    {MT("&Save"), save_tri, nullptr, 0, nullptr},
                    {MT("Save se&Lected"), save_selected_tri, nullptr, 0, nullptr},
                    SEP,
                    {MT("Save &As"), save_triangles_as, nullptr, 0, nullptr},
                    SEP,
                    {MT("&Get back, maybe"), do_get_undo, nullptr, 0, nullptr},
                    SEP,
                    {MT("&Quit"), quitter, nullptr, 0, nullptr},
                    END};

// The commands start greyed, except "delete all", which shares its procedure with New. Greying
// affects the menu alone: the keys have their own objects from MODELLER_KEYS and call the same
// procedures directly. The key hints are plain text and must be changed by hand along with those
// bindings; Ctrl-t, for example, is character code 20 there. Ctrl-i is the exception, handled in
// vipassana_keyb_proc.
MENU edit_menu[] = {
    {MT("make &Triangle\tCtrl-t"), do_make_triangle, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("&Select all\tCtrl-s"), do_select_all, nullptr, D_DISABLED, nullptr},
    {MT("&Unselect all\tCtrl-u"), do_unselect_all, nullptr, D_DISABLED, nullptr},
    {MT("&Invert selection\tCtrl-i"), do_invert_selection, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("Copy selected\tCtrl-c"), do_make_copy_of_selected, nullptr, D_DISABLED, nullptr},
    {MT("paste copy\tCtrl-v"), do_paste_copy, nullptr, D_DISABLED, nullptr},
    {MT("du&P selected\tCtrl-p"), do_dup_selected, nullptr, D_DISABLED, nullptr},
    {MT("detach selected\tCtrl-b"), do_detach_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("&Reflect selected\tCtrl-r"), do_reflect_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("&Meld selected\tCtrl-m"), do_meld_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("E&XTRUDE SELECTION\tCtrl-x"), do_extrude_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("Smooth/Re&duce/Reform\tCtrl-d"), do_transform_menu, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("snap to grid\tCtrl-y"), do_snap, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("remove 'loose' vertices\tCtrl-l"), do_cleanup_loose_vertices, nullptr, D_DISABLED, nullptr},
    {MT("meld coincident vertices\tCtrl-w"), do_meld_coincident, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("m&Ark selected\tCtrl-a"), do_mark_selected, nullptr, D_DISABLED, nullptr},
    {MT("unmar&K selected\tCtrl-k"), do_unmark_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("try Orient\to"), do_try_orient, nullptr, D_DISABLED, nullptr},
    {MT("&Evert selected\tCtrl-e"), do_reverse_selected, nullptr, D_DISABLED, nullptr},
    SEP,
    {MT("delete trian&Gle\tCtrl-g"), do_delete_triangle, nullptr, D_DISABLED, nullptr},
    {MT("delete selected triangles\tCtrl-j"), do_delete_selected_triangles, nullptr, D_DISABLED, nullptr},
    {MT("&Delete selection\tDel"), do_delete_selected, nullptr, D_DISABLED, nullptr},
    {MT("delete all"), business_is_rejuvenation, nullptr, 0, nullptr},
    END};

// Entries 0 to 3 are addressed by number in the toggle handlers, and the flat drags read the ticks
// of 0 and 1, so new entries belong after them. The ticks set here must match the starting values
// show_vertices = 1 and show3daxes = -1, because a toggle flips the tick and derives the variable
// from it.
MENU options_menu[] = {{MT("  &Uniform scaling"), do_scaleuniformitemtoggle, nullptr, D_SELECTED, nullptr},
                       {MT("  &Rotations about view center"), do_rotateaboutitemtoggle, nullptr, 0, nullptr},
                       {MT("  show &Vertices"), do_showflatvertices_toggle, nullptr, D_SELECTED, nullptr},
                       {MT("  show 3d &Axes"), do_show3daxes_toggle, nullptr, D_SELECTED, nullptr},
                       SEP,
                       {MT("&Pull parameters"), do_pull_dialog, nullptr, 0, nullptr},
                       END};

// These entries have a child menu instead of a procedure; the menu object of the dialog holds this
// table in its dp.
MENU top_menu[] = {{MT("&Mesh"), nullptr, file_menu, 0, nullptr},
                   {MT("&Edit"), nullptr, edit_menu, 0, nullptr},
                   {MT("&Options"), nullptr, options_menu, 0, nullptr},
                   END};

// Opened at the pointer by the panel icon, by Ctrl-d and from the Edit menu. Those callers ignore
// the returned index, so the procedures do all the work and the order is free.
MENU transform_menu[] = {SEP,
                         {MT("divide (flat)\tCtrl-f"), do_divide, nullptr, 0, nullptr},
                         SEP,
                         {MT("smoot&H subdivision\tCtrl-h"), do_smoothsubdivide, nullptr, 0, nullptr},
                         SEP,
                         SEP,
                         {MT("&Repulsive point"), do_around_point, nullptr, 0, nullptr},
                         {MT("rou&Ghen"), do_perturb, nullptr, 0, nullptr},
                         {MT("&Wave"), do_wave, nullptr, 0, nullptr},
                         {MT("ri&Pples"), do_ripples, nullptr, 0, nullptr},
                         {MT("&Twist"), do_twist, nullptr, 0, nullptr},
                         {MT("&Bend"), do_bend, nullptr, 0, nullptr},
                         SEP,
                         END};

// With no procedures, the choice is known just from the index do_menu returns: 0 for X, 1 for Y, 2
// for Z.
MENU reflect_menu[] = {{MT("Reflect &X"), nullptr, nullptr, 0, nullptr},
                       {MT("Reflect &Y"), nullptr, nullptr, 0, nullptr},
                       {MT("Reflect &Z"), nullptr, nullptr, 0, nullptr},
                       END};

// An entry that does nothing by itself; its index is the mode.
#define MM(s) \
  { MT(s), nullptr, nullptr, 0, nullptr }

// A separator before each entry puts the modes on odd indexes: the first entry is 1, the second 3,
// and the last, the 21st, is 41. These numbers are written out in flat_view_click, in its helpers
// and in vipassana_keyb_proc, so an entry put in the middle would shift the meaning of all later
// ones. New modes go at the end.
MENU mousemodeflat_menu[] = {SEP, MM("Create vertex \tc"),
                             SEP, MM("Select vertex \ts"),
                             SEP, MM("Unselect vertex \tu"),
                             SEP, MM("select in rectanGle \tg"),
                             SEP, MM("unselect in rectanGle \tAlt-g"),
                             SEP, MM("selecT connecTed componenT \tt"),
                             SEP, MM("unselecT connecTed componenT \tAlt-t"),
                             SEP, MM("mousemoVe \tv"),
                             SEP, MM("Move selected \tm"),
                             SEP, MM("Move all \tAlt-m"),
                             SEP, MM("Pull selected \tp"),
                             SEP, MM("Pull all \tAlt-p"),
                             SEP, MM("pull By edges (selected)\tb"),
                             SEP, MM("pull By edges (all)\tAlt-b"),
                             SEP, MM("repulsive mouse (pusH)\th"),
                             SEP, MM("Rotate selected \tr"),
                             SEP, MM("Rotate all \tAlt-r"),
                             SEP, MM("scaLe selected \tl"),
                             SEP, MM("scaLe all \tAlt-l"),
                             SEP, MM("Insert vertex \ti"),
                             SEP, MM("Delete vertex \td"),
                             END};

// There is no leading separator here, so the modes have even indexes, from 0 for the first
// rotation to 8 for Scale.
MENU mousemode3d_menu[] = {MM("Rotate (1)"),
                           SEP,
                           MM("Rotate (2)"),
                           SEP,
                           MM("Pan left/right in/out"),
                           SEP,
                           MM("Pan left/right up/down"),
                           SEP,
                           MM("Scale"),
                           END};

// Goes through all count entries, so the old tick goes without being remembered. Other flags, such
// as greying, are kept, and an index outside the range leaves nothing ticked.
void menus_tick_only(MENU* menu, int count, int index) {
  for (int i = 0; i < count; i++) {
    if (i == index) menu[i].flags |= D_SELECTED;
    else menu[i].flags &= ~D_SELECTED;
  }
}

// Returns the state after the flip, as 1 or 0: flipping a ticked entry gives 0. The index is not
// checked, so it must be an entry of the menu.
int menus_flip_tick(MENU* menu, int index) {
  menu[index].flags ^= D_SELECTED;
  return (menu[index].flags & D_SELECTED) != 0;
}
