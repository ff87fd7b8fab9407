// The polygon tool's cycles: the outline (cycle 0) and its holes, drawn point by point,
// with the click rules that keep them simple and disjoint and the orientation rule the
// triangulation relies on. Coordinates are offsets from the drawing area's centre,
// x to the right, y downward.
#pragma once
#include <cstdint>

constexpr int32_t poly_max_cycles = 500;
constexpr int32_t poly_max_points = 500;  // of one cycle

struct poly_point {
  float x, y;
};

struct poly_cycle {
  poly_point* points;  // room for poly_max_points, or nullptr for a free record
  int32_t count;
  int32_t closed;  // 0 open, 1 closed
};

extern poly_cycle* polycycles;  // poly_max_cycles records while the tool is open
extern int32_t num_cycles;
extern int32_t curCycle;              // always num_cycles - 1 while a cycle exists
extern int32_t lastnew_x, lastnew_y;  // the last accepted point, kept for the whole run

// Allocates the table (no memory: mesh_fatal_memory) and zeroes it.
void polycycles_open();
// Releases every point array and the table.
void polycycles_close();

void init_polycycles();
void delete_all_cycles();
int32_t new_cycle();  // index, or -1 with all records in use
void remove_cycle(int32_t c);
int32_t new_cyclepoint(int32_t c, float x, float y);  // index, or -1 when full
void reverse_cycle(int32_t c);
int32_t get_maxy_cyclepoint(int32_t c);  // -1 for an empty cycle
int CrossingsTest(int32_t c, float x, float y);
int SegSegIntersect(float p0x, float p0y, float p1x, float p1y, float p2x, float p2y, float p3x, float p3y);

// The turn at the first point, from the one with the greatest y on, where the cycle
// does not run straight: s > 0, s < 0, or 0 when every point lies on one line.
float cycle_first_turn(int32_t c);
// Outline turning with s > 0, holes with s < 0; idempotent, open cycles untouched.
void orient_closed_cycle(int32_t c);

// A click at (mx, my) in the drawing area, before the Shift constraint.
void poly_shift_constrain(int32_t* mx, int32_t* my);
// Left button: adds the point when the rules allow it. Non-zero when the area is to be
// redrawn (the click was accepted).
int poly_left_click(int32_t mx, int32_t my);
// Right or middle button: closes the current cycle or drops it. Non-zero for a redraw.
int poly_right_click();
// "clear All" and "clear Cycle": the area is redrawn after either.
void poly_clear_all();
void poly_clear_cycle();
// "Triangulate": drops every open cycle.
void poly_remove_open_cycles();
