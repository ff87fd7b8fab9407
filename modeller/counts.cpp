// The panel's counts and the Edit menu's enabling rule.
#include "modeller/counts.h"
#include <cstdio>
#include <initializer_list>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/dialog.h"
#include "modeller/menus.h"
#include "modeller/setup.h"

// Brings the panel and the Edit menu into line with the current mesh and the selection. One
// routine formats the counts and redraws their rows; the other sets the enabled flags and picks
// the selection icon. Both read ananow and num_selected and change neither, so they have to be
// called again after an edit or a selection change. While bigactualsales is nonzero the count
// texts keep their last values, but the menu rule still runs.
void update_numbers() {
  if (bigactualsales != 0) return;
  int32_t nv = ananow ? ananow->num_vertices : 0;
  int32_t nt = ananow ? ananow->num_triangles : 0;
  snprintf(numverticestxt, sizeof numverticestxt, "POINTS:     %8d", (int)nv);
  snprintf(numtouchtxt, sizeof numtouchtxt, "SHAPES:     %8d", (int)nt);
  snprintf(numseltxt, sizeof numseltxt, "selected:   %8d", (int)num_selected);
  // The texts are already up to date here; without a screen just the drawing is skipped.
  if (!screen) return;
  for (int i : {MD_NUMVERTICES, MD_NUMTOUCH, MD_NUMSEL})
    if (!(modeller[i].flags & D_HIDDEN)) object_message(&modeller[i], MSG_DRAW, 0);
}

static void counts_enable(int entry, bool on) {
  if (on) edit_menu[entry].flags &= ~D_DISABLED;
  else edit_menu[entry].flags |= D_DISABLED;
}

// The first triangle whose corners are exactly a, b and c in any order, or -1.
static int32_t counts_find_corner_triangle(const mesh_record* m, int32_t a, int32_t b, int32_t c) {
  for (int32_t t = 0; t < m->num_triangles; t++) {
    const mesh_triangle& tr = m->triangles[t];
    int32_t p = tr.corner0, q = tr.corner1, r = tr.corner2;
    // Spells out the six orders instead of testing membership, so a triangle with corners 5, 5, 7
    // does not match the points 5, 7, 9.
    if ((p == a && ((q == b && r == c) || (q == c && r == b))) ||
        (p == b && ((q == a && r == c) || (q == c && r == a))) ||
        (p == c && ((q == a && r == b) || (q == b && r == a))))
      return t;
  }
  return -1;
}

void showalltheitems() {
  static const int vertex_entries[] = {2, 3, 4, 17, 19, 21, 22, 27};
  static const int selection_entries[] = {6, 8, 9, 11, 13, 15, 24, 25, 28, 31, 32};
  bool has_vertices = ananow && ananow->num_vertices > 0;
  for (int e : vertex_entries) counts_enable(e, has_vertices);
  if (has_vertices) modeller[MD_TRANSFORM].flags &= ~D_DISABLED;
  else modeller[MD_TRANSFORM].flags |= D_DISABLED;

  BITMAP* icon = notribmp;
  if (num_selected == 0) {
    for (int e : selection_entries) counts_enable(e, false);
    counts_enable(0, false);
    counts_enable(30, false);
  } else {
    for (int e : selection_entries) counts_enable(e, true);
    if (num_selected == 3) {
      counts_enable(0, true);
      icon = threenotribmp;
      // With three points selected, entries 0 and 30 exclude each other: an existing triangle on
      // those corners turns 0 off and 30 on, otherwise 0 stays on and 30 goes off. The first three
      // elements of unusual must therefore hold the selected vertices whenever num_selected is 3.
      if (ananow && counts_find_corner_triangle(ananow, unusual[0], unusual[1], unusual[2]) >= 0) {
        counts_enable(0, false);
        counts_enable(30, true);
        icon = threetribmp;
      } else {
        counts_enable(30, false);
      }
    } else {
      counts_enable(0, false);
      counts_enable(30, false);
    }
  }
  // The icon is stored even when nothing can be drawn yet, so a later draw of the dialog finds the
  // right bitmap.
  modeller[MD_ICON].dp = icon;
  if (screen && icon && !(modeller[MD_ICON].flags & D_HIDDEN))
    object_message(&modeller[MD_ICON], MSG_DRAW, 0);
}
