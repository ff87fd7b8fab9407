// The polygon tool's cycles and the rules of its clicks.
#include "mesh/polycycle.h"

#include <cstdlib>
#include <cstring>

#include "mesh/mesh.h"

poly_cycle* polycycles = nullptr;
int32_t num_cycles = 0;
int32_t curCycle = 0;
int32_t lastnew_x = 0, lastnew_y = 0;

void polycycles_open() {
  // The table is allocated once and keeps its address until polycycles_close, so references to its
  // records stay valid while cycles are added.
  if (!polycycles) {
    polycycles = static_cast<poly_cycle*>(std::calloc(poly_max_cycles, sizeof(poly_cycle)));
    if (!polycycles) mesh_fatal_memory();
  }
  init_polycycles();
}

void polycycles_close() {
  if (!polycycles) return;
  delete_all_cycles();
  std::free(polycycles);
  polycycles = nullptr;
}

// Zeroes the records without freeing their point arrays, so those must be released first, as
// poly_clear_all does. The table must already exist.
void init_polycycles() {
  std::memset(polycycles, 0, poly_max_cycles * sizeof(poly_cycle));
  num_cycles = 0;
  curCycle = 0;
}

void delete_all_cycles() {
  // Goes over the whole table, not just the cycles in use; free accepts the null pointers of
  // unused records. count and closed keep their old values until init_polycycles runs.
  for (int32_t c = 0; c < poly_max_cycles; c++) {
    std::free(polycycles[c].points);
    polycycles[c].points = nullptr;
  }
  num_cycles = 0;
}

int32_t new_cycle() {
  if (num_cycles >= poly_max_cycles) return -1;
  poly_cycle& c = polycycles[num_cycles];
  c.points = static_cast<poly_point*>(std::malloc(poly_max_points * sizeof(poly_point)));
  if (!c.points) mesh_fatal_memory();
  // count is not set here: a free record already has it at zero, from init_polycycles or from the
  // reset in remove_cycle.
  c.closed = 0;
  return num_cycles++;
}

// Later cycles move down by one index and curCycle is not adjusted, so the caller has to set it.
void remove_cycle(int32_t c) {
  if (c < 0 || c >= num_cycles) return;
  std::free(polycycles[c].points);
  std::memmove(&polycycles[c], &polycycles[c + 1], (num_cycles - 1 - c) * sizeof(poly_cycle));
  // After the move the last record still holds the same pointer as the one before it. Resetting it
  // leaves one owner per array. With 4 cycles and c = 1, records 2 and 3 move to 1 and 2, and
  // record 3 is cleared.
  polycycles[num_cycles - 1] = poly_cycle{nullptr, 0, 0};
  num_cycles--;
}

int32_t new_cyclepoint(int32_t c, float x, float y) {
  poly_cycle& cy = polycycles[c];
  if (cy.count >= poly_max_points) return -1;
  cy.points[cy.count] = {x, y};
  return cy.count++;
}

void reverse_cycle(int32_t c) {
  poly_cycle& cy = polycycles[c];
  for (int32_t i = 0; i < cy.count / 2; i++) {
    poly_point t = cy.points[i];
    cy.points[i] = cy.points[cy.count - 1 - i];
    cy.points[cy.count - 1 - i] = t;
  }
}

int32_t get_maxy_cyclepoint(int32_t c) {
  const poly_cycle& cy = polycycles[c];
  int32_t best = -1;
  for (int32_t i = 0; i < cy.count; i++)
    if (best < 0 || cy.points[i].y > cy.points[best].y) best = i;
  return best;
}

// Counts the edges crossed by a ray from (tx, ty) towards greater x; an odd number means inside.
int CrossingsTest(int32_t c, float tx, float ty) {
  const poly_cycle& cy = polycycles[c];
  if (cy.count <= 0) return 0;
  int inside = 0;
  const poly_point* u = &cy.points[cy.count - 1];
  for (int32_t i = 0; i < cy.count; i++) {
    const poly_point* v = &cy.points[i];
    // Using >= for both ends puts a point exactly on the ray on one side, so a corner the ray
    // passes through is not counted twice. It also drops horizontal edges, so the division below
    // has no zero divisor.
    bool uy = u->y >= ty, vy = v->y >= ty;
    if (uy != vy) {
      // With both ends at or beyond tx the crossing is certain. Otherwise its x is computed: for u
      // = (0, 0), v = (10, 10) and the point (3, 5) it is 10 + 5 * (-10) / 10 = 5, which is >= 3
      // and counts.
      if (u->x >= tx && v->x >= tx) {
        inside = !inside;
      } else if (v->x + (v->y - ty) * (u->x - v->x) / (v->y - u->y) >= tx) {
        inside = !inside;
      }
    }
    u = v;
  }
  return inside;
}

// Solves for the position of the meeting point along each segment, ra on the first and rb on the
// second. For (0, 0)-(4, 0) and (2, -1)-(2, 3), d = 16, a = 8 and b = 4, so ra = 0.5 and rb =
// 0.25. Both ranges include their ends, so segments that merely touch also meet.
int SegSegIntersect(float p0x, float p0y, float p1x, float p1y, float p2x, float p2y, float p3x, float p3y) {
  float d = (p1x - p0x) * (p3y - p2y) - (p1y - p0y) * (p3x - p2x);
  float a = (p3x - p2x) * (p0y - p2y) - (p3y - p2y) * (p0x - p2x);
  float b = (p1x - p0x) * (p0y - p2y) - (p1y - p0y) * (p0x - p2x);
  if (d == 0.0f) {
    if (a != 0.0f) return 0;  // parallel
    auto overlap = [](float a0, float a1, float b0, float b1) {
      float alo = a0 < a1 ? a0 : a1, ahi = a0 < a1 ? a1 : a0;
      float blo = b0 < b1 ? b0 : b1, bhi = b0 < b1 ? b1 : b0;
      return alo <= bhi && blo <= ahi;
    };
    // On a common line the segments meet when their extents overlap in x and in y.
    return overlap(p0x, p1x, p2x, p3x) && overlap(p0y, p1y, p2y, p3y);
  }
  float ra = a / d, rb = b / d;
  return ra >= 0.0f && ra <= 1.0f && rb >= 0.0f && rb <= 1.0f;
}

float cycle_first_turn(int32_t c) {
  const poly_cycle& cy = polycycles[c];
  // A point with the greatest y lies on the outer border of the cycle, so for a cycle that does
  // not cross itself the turn there gives the direction of the whole. For (0, 0), (10, 0), (10,
  // 10), (0, 10) it starts at (10, 10) and s = 100.
  int32_t m = get_maxy_cyclepoint(c);
  if (m < 0) return 0.0f;
  for (int32_t k = 0; k < cy.count; k++) {
    const poly_point& p = cy.points[m];
    const poly_point& q = cy.points[m == 0 ? cy.count - 1 : m - 1];
    const poly_point& r = cy.points[m == cy.count - 1 ? 0 : m + 1];
    float s = (p.x - q.x) * (r.y - p.y) - (p.y - q.y) * (r.x - p.x);
    if (s != 0.0f) return s;
    // The neighbours are in line with this point, so the next one is tried, at most once round the
    // cycle.
    m = m == cy.count - 1 ? 0 : m + 1;
  }
  return 0.0f;
}

void orient_closed_cycle(int32_t c) {
  if (!polycycles[c].closed) return;
  float s = cycle_first_turn(c);
  if ((s < 0.0f && c == 0) || (s > 0.0f && c > 0)) reverse_cycle(c);
}

void poly_shift_constrain(int32_t* mx, int32_t* my) {
  int32_t dx = std::abs(lastnew_x - *mx), dy = std::abs(lastnew_y - *my);
  // The axis with the smaller move is held. From (10, 10) a pointer at (30, 14) becomes (30, 10);
  // equal moves change nothing.
  if (dy < dx) *my = lastnew_y;
  else if (dx < dy) *mx = lastnew_x;
}

// The segment (ax, ay)-(bx, by) meets an edge of cycles 0 .. last.
static bool meets_cycles(int32_t last, float ax, float ay, float bx, float by) {
  // With last = -1, as for the outline, there is nothing to test.
  for (int32_t c = 0; c <= last; c++) {
    const poly_cycle& cy = polycycles[c];
    for (int32_t i = 0; i < cy.count; i++) {
      const poly_point& p = cy.points[i];
      const poly_point& q = cy.points[i + 1 < cy.count ? i + 1 : 0];
      if (SegSegIntersect(ax, ay, bx, by, p.x, p.y, q.x, q.y)) return true;
    }
  }
  return false;
}

// ... meets the cycle's own edges from point i to i + 1 for i = from .. to.
static bool meets_own(const poly_cycle& cy, int32_t from, int32_t to, float ax, float ay, float bx,
                      float by) {
  // The caller must keep to + 1 below the point count, as the closing edge is not handled here.
  for (int32_t i = from; i <= to; i++) {
    const poly_point& p = cy.points[i];
    const poly_point& q = cy.points[i + 1];
    if (SegSegIntersect(ax, ay, bx, by, p.x, p.y, q.x, q.y)) return true;
  }
  return false;
}

int poly_left_click(int32_t mx, int32_t my) {
  const float x = static_cast<float>(mx), y = static_cast<float>(my);
  if (num_cycles <= 0) return 0;
  // A hole's points must lie inside the outline and outside the earlier holes.
  if (curCycle > 0) {
    if (!CrossingsTest(0, x, y)) return 0;
    for (int32_t c = 1; c < curCycle; c++)
      if (CrossingsTest(c, x, y)) return 0;
  }
  if (polycycles[curCycle].closed) {
    bool inside = CrossingsTest(curCycle, x, y) != 0;
    // A closed outline wants the first point of a new hole inside it, a closed hole wants it
    // outside.
    if (inside != (curCycle == 0)) return 0;
    int32_t c = new_cycle();
    if (c < 0) return 0;  // all cycles in use: no cycle, no point
    curCycle = c;
  } else {
    poly_cycle& cy = polycycles[curCycle];
    if (cy.count >= 1) {
      const poly_point& last = cy.points[cy.count - 1];
      if (meets_cycles(curCycle - 1, last.x, last.y, x, y)) return 0;
      // The edge ending at the last point is left out, since it shares that point with the new
      // segment and would always meet it. With 4 points, edges 0-1 and 1-2 are tested and 2-3 is
      // not.
      if (meets_own(cy, 0, cy.count - 3, last.x, last.y, x, y)) return 0;
    }
    for (int32_t i = 0; i < cy.count; i++)
      if (cy.points[i].x == x && cy.points[i].y == y) return 0;
  }
  new_cyclepoint(curCycle, x, y);  // a full cycle takes no more, the click still counts
  lastnew_x = mx;
  lastnew_y = my;
  return 1;
}

// The current cycle is dropped; the one before becomes current, or a fresh outline.
static void drop_current_cycle() {
  int32_t was = curCycle;
  remove_cycle(curCycle);
  if (was > 0) {
    curCycle = was - 1;
  } else {
    curCycle = new_cycle();
  }
}

int poly_right_click() {
  if (num_cycles <= 0) return 0;
  poly_cycle& cy = polycycles[curCycle];
  if (cy.count > 2) {
    const poly_point& a = cy.points[cy.count - 1];
    const poly_point& b = cy.points[0];
    if (meets_cycles(curCycle - 1, a.x, a.y, b.x, b.y)) return 0;
    // The closing edge shares an end with the first edge and with the last, so both are skipped.
    // With 5 points, edges 1-2 and 2-3 remain; with 3 points none do.
    if (meets_own(cy, 1, cy.count - 3, a.x, a.y, b.x, b.y)) return 0;
    cy.closed = 1;
    orient_closed_cycle(curCycle);
    return 1;
  }
  drop_current_cycle();
  return 1;
}

void poly_clear_all() {
  // Must follow the release above, as it overwrites the pointers; it also zeroes the counts that
  // new_cycle relies on.
  delete_all_cycles();
  init_polycycles();
  curCycle = new_cycle();
}

void poly_clear_cycle() {
  if (num_cycles > 0) drop_current_cycle();
}

void poly_remove_open_cycles() {
  // Runs downwards because a removal shifts the later records, which have already been checked.
  for (int32_t c = num_cycles - 1; c >= 0; c--)
    if (!polycycles[c].closed) remove_cycle(c);
  curCycle = num_cycles > 0 ? num_cycles - 1 : 0;
}
