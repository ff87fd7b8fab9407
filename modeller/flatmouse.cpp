// Mouse modes of the flat views: the mode menu, picks, rectangles and the drags, each
// drag a paced loop that polls the library's mouse and redraws after every step.
#include "modeller/flatmouse.h"

#include <cmath>
#include <cstdlib>

#include "mesh/meld.h"
#include "mesh/picking.h"
#include "mesh/pull.h"
#include "mesh/select.h"
#include "mesh/transforms.h"
#include "mesh/walks.h"
#include "modeller/current.h"
#include "modeller/counts.h"
#include "modeller/deform.h"
#include "modeller/flatviews.h"
#include "modeller/menus.h"
#include "modeller/pull.h"
#include "modeller/setup.h"
#include "modeller/wordbridge.h"
#include "modeller/refresh.h"

// Turns a press in a flat view into an edit of the current mesh. A mode is the index of its entry
// in mousemodeflat_menu, so the codes in use are odd, and this function keeps mode and tick
// together for both the popup menu and the letter keys. flat_view_click picks the helper for the
// mode; the drag helpers then hold control until the left button is up, polling the mouse,
// changing the mesh by small steps and redrawing. The dialog engine does not run during a drag.
void set_mouse_mode_flat(int mode) {
  mouse_mode_flat = mode;
  menus_tick_only(mousemodeflat_menu, mousemodeflat_menu_count, mode);
  if (mode == 29) around_point_push_dialog();
}

namespace {

// dx and dy read the live pointer at each call, so a drag step copies them into locals once and
// works from those. Offsets are in pixels, with dy growing downward.
struct flat_view {
  int view;
  int cx, cy;  // screen position of the centre
  int dx() const { return mouse_x - cx; }
  int dy() const { return mouse_y - cy; }
};

bool ctrl_held() { return (key_shifts & KB_CTRL_FLAG) != 0; }
bool shift_held() { return (key_shifts & KB_SHIFT_FLAG) != 0; }

// About 60 steps a second.
struct pacer {
  long long next = 0;
  void wait() {
    const long long period = 1000000 / 60;
    long long now = wb_now_us();
    if (next > now) {
      // Rounds up to whole milliseconds so that the sleep does not end before the deadline: 1
      // microsecond left gives 1 ms, 16001 give 17.
      wb_sleep_ms((int)((next - now + 999) / 1000));
      now = wb_now_us();
    }
    // A step late by less than a period keeps the old rhythm, a later one starts afresh from now,
    // so lost steps are not made up in a burst. With a deadline of 100000, now = 105000 gives
    // 116666, but now = 130000 gives 146666.
    next = (next > now - period ? next : now) + period;
  }
};

// The axis lock of a drag: 0 open, 1 horizontal, 2 vertical.
struct axis_lock {
  // Once set, the lock stays for the rest of the drag, even when Shift is let go; equal movement
  // on both axes leaves it open.
  int state = 0;
  void test(int hu, int hw) {
    if (state != 0 || !shift_held()) return;
    if (std::abs(hu) > std::abs(hw)) state = 1;
    else if (std::abs(hw) > std::abs(hu)) state = 2;
  }
  void apply(int* du, int* dw) const {
    if (state == 1) *dw = 0;
    if (state == 2) *du = 0;
  }
};

// Without Ctrl a selecting rectangle replaces the selection; with Ctrl it adds to it. The rubber
// band is drawn straight on the screen, and the mesh is not consulted until the button is
// released.
void mode_rectangle(const flat_view& fv, DIALOG* d, bool select) {
  if (select && !ctrl_held()) select_clear();
  const int px = mouse_x, py = mouse_y;
  const int u0 = fv.dx(), w0 = fv.dy();
  const int V = VIEWS_WIDTH;
  // The clamps limit the drawn band alone; select_rectangle gets the raw pointer offsets.
  auto clampx = [&](int x) { return x < d->x ? d->x : x > d->x + V ? d->x + V : x; };
  auto clampy = [&](int y) { return y < d->y ? d->y : y > d->y + V ? d->y + V : y; };
  BITMAP* bmp = (BITMAP*)d->dp;
  scare_mouse();
  // A position the pointer cannot have, so the first pass draws the band.
  int lx = -100000, ly = -100000;
  pacer pace;
  while (mouse_b & 1) {
    if (mouse_x != lx || mouse_y != ly) {
      lx = mouse_x, ly = mouse_y;
      // Copying the view's bitmap back wipes the previous band before the next one is drawn.
      if (bmp) blit(bmp, screen, 0, 0, d->x, d->y, bmp->w, bmp->h);
      rect(screen, clampx(px), clampy(py), clampx(lx), clampy(ly), 200);
    }
    pace.wait();
  }
  unscare_mouse();
  select_rectangle(ananow, fv.view, (float)u0, (float)w0, (float)fv.dx(), (float)fv.dy(), select ? 1 : 0);
  refresh_counts_flat_menus();
}

void mode_component(const flat_view& fv, bool select) {
  // Remembers that the old selection was dropped, so that a click on empty space still refreshes
  // the views and counts.
  bool emptied = false;
  if (select && !ctrl_held()) {
    select_clear();
    emptied = true;
  }
  const int32_t v = mouse_in_vertex_number(fv.view, fv.dx(), fv.dy());
  int32_t r = -1;
  if (v >= 0) r = select ? select_connected_component(v) : unselect_connected_component(v);
  if (r >= 0 || emptied) refresh_counts_flat_menus();
}

// Moves the picked vertex and, in the pull modes, others after it. moving_vertex is shared state:
// it holds the vertex during the drag and goes back to -1 on every way out.
void mode_vertex_drag(const flat_view& fv, int mode) {
  moving_vertex = mouse_in_vertex_number(fv.view, fv.dx(), fv.dy());
  if (moving_vertex < 0) return;
  const bool by_edges = mode == 25 || mode == 27;
  // The pulls by edges depend on this call; a non-zero result gives up the drag before anything
  // has moved.
  if (by_edges && threesupermodelsinbed(moving_vertex) != 0) {
    moving_vertex = -1;
    return;
  }
  int lu = fv.dx(), lw = fv.dy();
  axis_lock lock;
  pacer pace;
  while (mouse_b & 1) {
    const int u = fv.dx(), w = fv.dy();
    int du = u - lu, dw = w - lw;
    // The last position advances before the lock cuts a component, so suppressed movement is
    // dropped and does not come back as a jump later.
    lu = u, lw = w;
    // The lock is judged here by a single step, so the first uneven step with Shift held decides
    // the axis.
    lock.test(du, dw);
    lock.apply(&du, &dw);
    if (du != 0 || dw != 0) {
      move_vertex(fv.view, moving_vertex, (float)du, (float)dw);
      switch (mode) {
        case 21: pull_by_distance(ananow, fv.view, moving_vertex, du, dw, pull_a, 1); break;
        case 23: pull_by_distance(ananow, fv.view, moving_vertex, du, dw, pull_a, 0); break;
        case 25: pull_selected_by_edges(fv.view, du, dw); break;
        case 27: pull_by_edges(ananow, fv.view, moving_vertex, du, dw, pull_a, connection_dist, 0); break;
        default: break;
      }
      refresh_flat_3d();
    }
    pace.wait();
  }
  // Holding the middle button while the left one is released melds the dragged vertex with the
  // first other vertex under the pointer, in index order. The loop stops there, since the meld
  // changes the mesh being walked.
  if (mouse_b & 4) {
    const int fu = fv.dx(), fw = fv.dy();
    for (int32_t v = 0; v < ananow->num_vertices; v++) {
      if (v == moving_vertex || !mouse_in_this_vertex_p(fv.view, v, fu, fw)) continue;
      meld_vertex_pair(ananow, moving_vertex, v);
      break;
    }
    update_numbers();
    refresh_flat_3d();
  }
  moving_vertex = -1;
  if (by_edges) free_connected_distances();
}

void mode_move(const flat_view& fv, bool all) {
  const int su = fv.dx(), sw = fv.dy();
  int lu = su, lw = sw;
  axis_lock lock;
  pacer pace;
  while (mouse_b & 1) {
    const int u = fv.dx(), w = fv.dy();
    int du = u - lu, dw = w - lw;
    lu = u, lw = w;
    // The lock is judged by the whole way from the press, not by one step: pressed at (10, 10) and
    // now at (16, 12), the way is 6 against 2, so the drag becomes horizontal.
    lock.test(u - su, w - sw);
    lock.apply(&du, &dw);
    if (du != 0 || dw != 0) {
      if (all) move_all(ananow, fv.view, du, dw);
      else move_selected(ananow, fv.view, du, dw);
      refresh_flat_3d();
    }
    pace.wait();
  }
}

void mode_push(const flat_view& fv) {
  if (shift_held()) {
    push_set_point(fv.view, fv.dx(), fv.dy());
    return;
  }
  // There is no test for movement, so a still pointer goes on pushing for as long as the button is
  // held.
  while (mouse_b & 1) {
    push_pass(fv.view, fv.dx(), fv.dy());
    refresh_flat_3d();
  }
}

void mode_rotate(const flat_view& fv, bool all) {
  const bool about_centre = (options_menu[1].flags & D_SELECTED) != 0;
  int ru = fv.dx(), rw = fv.dy();
  pacer pace;
  while (mouse_b & 1) {
    int mx, my;
    get_mouse_mickeys(&mx, &my);
    if (mx != 0 || my != 0) {
      // The angle swept about the view centre by this step, in radians. From offset (100, 0), a
      // movement of (0, 100) gives atan2(100, 100) - 0, about 0.785 or 45 degrees. A step across
      // the negative horizontal axis differs by a full turn, which is the same rotation.
      const float angle =
          (float)(std::atan2((double)rw + my, (double)ru + mx) - std::atan2((double)rw, (double)ru));
      if (about_centre) {
        if (all) rotate_all(ananow, fv.view, angle);
        else rotate_selected(ananow, fv.view, angle);
      } else {
        if (all) rotate_all_cg(ananow, fv.view, angle);
        else rotate_selected_cg(ananow, fv.view, angle);
      }
      refresh_flat_3d();
    }
    // The next angle starts from where the pointer is now, so steps add up without counting any
    // movement twice.
    ru = fv.dx(), rw = fv.dy();
    pace.wait();
  }
}

void mode_scale(const flat_view& fv, bool all) {
  const int uniform = (options_menu[0].flags & D_SELECTED) ? 1 : 0;
  const int su = fv.dx(), sw = fv.dy();
  axis_lock lock;
  pacer pace;
  while (mouse_b & 1) {
    int mx, my;
    get_mouse_mickeys(&mx, &my);
    if (mx != 0 || my != 0) {
      // Powers of two make the steps multiply cleanly: a full view width to the right doubles, the
      // same way back halves, and two half widths give 1.414 twice, again 2. The minus sign below
      // makes upward movement enlarge.
      float fu = (float)std::exp2((double)mx / VIEWS_WIDTH);
      float fw = (float)std::exp2(-(double)my / VIEWS_HEIGHT);
      if (!uniform) {
        lock.test(fv.dx() - su, fv.dy() - sw);
        // A factor of 1 leaves the locked axis at its size. Uniform scaling skips the lock and
        // passes both factors on with its flag.
        if (lock.state == 1) fw = 1.0f;
        if (lock.state == 2) fu = 1.0f;
      }
      if (all) scale_all(ananow, fv.view, fu, fw, uniform);
      else scale_selected(ananow, fv.view, fu, fw, uniform);
      refresh_flat_3d();
    }
    pace.wait();
  }
}

}  // namespace

int flat_view_click(DIALOG* d) {
  if (!ananow || bigactualsales != 0) return D_O_K;
  const int mode = mouse_mode_flat;
  // Only the rotations and the scalings read the movement counters: they measure from
  // the press. (Reading them puts the X11 driver in its warped pointer mode.)
  if (mode >= 31 && mode <= 37) {
    int mx, my;
    // The values are thrown away: the call resets the counters, so movement made before the press
    // does not enter the first step.
    get_mouse_mickeys(&mx, &my);
  }
  // The right button opens the mode menu instead of running the mode. A cancelled menu returns -1
  // and leaves the mode as it was.
  if (mouse_b & 2) {
    int r = do_menu(mousemodeflat_menu, mouse_x, mouse_y);
    if (r >= 0) set_mouse_mode_flat(r);
    return D_O_K;
  }
  const int V = VIEWS_WIDTH;
  const flat_view fv = {d->d1, d->x + V / 2, d->y + V / 2};
  switch (mode) {
    case 1:
      mouse_createvertex(fv.view, fv.dx(), fv.dy(), ctrl_held() ? 1 : 0);
      refresh_counts_flat_menus();
      break;
    case 3:
      if (!ctrl_held()) select_clear();
      select_mouse_vertex_selection(fv.view, fv.dx(), fv.dy());
      refresh_counts_flat_menus();
      break;
    case 5:
      // The flat views are redrawn here when the call reports a change; the counts and the other
      // items are brought up to date either way.
      if (unselect_mouse_vertex_selection(fv.view, fv.dx(), fv.dy())) redraw_constructions();
      update_numbers();
      showalltheitems();
      break;
    case 7: mode_rectangle(fv, d, true); break;
    case 9: mode_rectangle(fv, d, false); break;
    case 11: mode_component(fv, true); break;
    case 13: mode_component(fv, false); break;
    case 15:
    case 21:
    case 23:
    case 25:
    case 27: mode_vertex_drag(fv, mode); break;
    case 17: mode_move(fv, false); break;
    case 19: mode_move(fv, true); break;
    case 29: mode_push(fv); break;
    case 31: mode_rotate(fv, false); break;
    case 33: mode_rotate(fv, true); break;
    case 35: mode_scale(fv, false); break;
    case 37: mode_scale(fv, true); break;
    case 39:
      mouse_insertvertex(fv.view, fv.dx(), fv.dy());
      refresh_all();
      break;
    case 41:
      mouse_delete(fv.view, fv.dx(), fv.dy());
      refresh_all();
      break;
    default: break;
  }
  return D_O_K;
}
