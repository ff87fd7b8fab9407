// Parameter sliders, their value texts, the bounded edit texts and the dialogs' y sign
// (without a screen: the callbacks only set and write).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "mesh/pull.h"
#include "modeller/deform.h"
#include "modeller/deletes.h"
#include "modeller/paramdialog.h"
#include "modeller/pull.h"
#include "modeller/snap.h"
#include "modeller/wordbridge.h"
#include "mesh/mesh.h"
#include "mesh/current.h"

namespace {

// Positions run from 0 to 99, so the top of a range is reached at 99 and a step is the range
// divided by 99. Twist spans -5 to 5; snap at 19 is 19 * 50 / 99 = 9.596, written "9.6". Snap at 0
// gives 1 instead of a zero step. The pull text shows a thousand times the parameter: 0.001 reads
// "1.000".
TEST(ModellerParams, SlidersSetTheirParameterAndWriteItsText) {
  struct row {
    const char* what;
    int (*callback)(void*, int);
    int position;
    const float* parameter;
    double want;
    const char* text;
    const char* want_text;
  } rows[] = {
      {"snap at 0 gives step 1", snapvalslidercallback, 0, &snapval, 1.0, snapvalstring, "1.0"},
      {"snap at 99", snapvalslidercallback, 99, &snapval, 50.0, snapvalstring, "50.0"},
      {"snap at 19", snapvalslidercallback, 19, &snapval, 19 * 50.0 / 99, snapvalstring, "9.6"},
      {"meld at 99", coincidentepilonslidercallback, 99, &coincident_epsilon, 10.0, coincidentepsilonstring,
       "10.000"},
      {"meld at 1", coincidentepilonslidercallback, 1, &coincident_epsilon, 0.10101010101010102,
       coincidentepsilonstring, "0.101"},
      {"pull at 9", pullaslidercallback, 9, &pull_a, 9 * 1.0101010101010101e-05, pullastring, "0.091"},
      {"pull at 99", pullaslidercallback, 99, &pull_a, 0.001, pullastring, "1.000"},
      {"twist at 0", twistangleslidercallback, 0, &twist_angle, -5.0, twistanglestring, "-5.000"},
      {"twist at 99", twistangleslidercallback, 99, &twist_angle, 5.0, twistanglestring, "5.000"},
      {"bend at 99", bendangleslidercallback, 99, &bend_angle, 15.0, bendanglestring, "15.000"},
      {"ripple at 50", ripplescaleslidercallback, 50, &ripple_scale, 50 * 0.1010101f, ripplescalestring,
       "5.051"},
      {"wave at 33", wavescaleslidercallback, 33, &wave_scale, 1.0 / 3, wavescalestring, "0.333"},
      {"roughen at 99", perturbingslidercallback, 99, &perturbing, 1.0, perturbingstring, "1.000"},
  };
  // Several rows share one parameter and one text buffer, so both are checked before the next
  // callback overwrites them.
  for (const row& r : rows) {
    EXPECT_EQ(r.callback(nullptr, r.position), 0) << r.what;
    EXPECT_NEAR(*r.parameter, r.want, 1e-6) << r.what;
    EXPECT_STREQ(r.text, r.want_text) << r.what;
  }
  // The callbacks write globals, so fixed values are set here to keep the slider ends out of later
  // tests.
  snapval = 10.0f;
  coincident_epsilon = 0.0f;
  pull_a = 0.0001f;
  twist_angle = bend_angle = 1.0f;
  ripple_scale = 1.0f;
  wave_scale = perturbing = 0.1f;
}

TEST(ModellerParams, EditTextsStayInsideTheirBuffer) {
  // The eight extra bytes are a guard zone: filled with 'Q', they show any write beyond the size
  // given to pd_format.
  char buf[pd_edit_size + 8];
  std::memset(buf, 'Q', sizeof buf);
  // A typed 1e38 comes back as 39 digits under "%1.1f": cut, never past the buffer.
  pd_format(buf, pd_edit_size, "%1.1f", 1e38f);
  EXPECT_EQ(std::strlen(buf), pd_edit_size - 1);
  for (size_t i = pd_edit_size; i < sizeof buf; i++) EXPECT_EQ(buf[i], 'Q');
  // 1e99 fits a double but not a float, so the narrowed value is infinite and the text is "inf"
  // instead of a long row of digits.
  pd_format(buf, pd_edit_size, "%1.1f", (float)pd_number("1e99"));
  EXPECT_STREQ(buf, "inf");
  struct row {
    const char* typed;
    double value;
  } rows[] = {{"12.5", 12.5}, {"-3", -3}, {"abc", 0}, {"", 0}, {"  7x", 7}, {"1e2", 100}};
  for (const row& r : rows) EXPECT_EQ(pd_number(r.typed), r.value) << r.typed;
}

TEST(ModellerParams, DialogsShowAndTakeYNegated) {
  EXPECT_EQ(pd_shown_y(10.0f), -10.0f);
  EXPECT_EQ(pd_shown_y(-2.5f), 2.5f);
  // signbit is needed because -0.0f == 0.0f holds, so an equality check would accept a negative
  // zero.
  EXPECT_FALSE(std::signbit(pd_shown_y(0.0f)));  // shown as "0.0", not "-0.0"
  EXPECT_EQ(pd_stored_y(4.0), -4.0f);
  EXPECT_EQ(pd_stored_y(-1.5), 1.5f);
}

}  // namespace

namespace {

// The rows build on each other, since a view sets two coordinates and leaves the third. View 1
// sets x and y, view 2 takes (9, 4) as z and y and keeps x at 5, view 3 takes (-2, 3) as x and z
// and keeps y at 4, and view 4 changes nothing.
TEST(ModellerPush, PassesSetTheViewsCoordinatesOfQAndRunAtAFixedRate) {
  const float q0[3] = {around_mouse_vtx[0], around_mouse_vtx[1], around_mouse_vtx[2]};
  struct row {
    int view;
    float q[3];
  } rows[] = {{1, {5, -7, 0}}, {2, {5, 4, 9}}, {3, {-2, 4, 3}}, {4, {-2, 4, 3}}};
  around_mouse_vtx[0] = around_mouse_vtx[1] = around_mouse_vtx[2] = 0;
  const int uw[4][2] = {{5, -7}, {9, 4}, {-2, 3}, {8, 8}};
  for (int i = 0; i < 4; i++) {
    push_set_point(rows[i].view, uw[i][0], uw[i][1]);
    for (int k = 0; k < 3; k++) EXPECT_EQ(around_mouse_vtx[k], rows[i].q[k]) << "view " << rows[i].view;
  }
  // Holding still keeps pushing: each pass moves the vertex further from Q = (0, 0, 0).
  mesh_forget_current();
  mesh_record* m = mesh_ensure_current();
  new_vertex(m, 10, 0, 0, 0);
  // The passes below run in view 1, which sets x and y of the point to 0 but leaves z alone; z
  // still holds 3 from the rows above.
  around_mouse_vtx[2] = 0;
  // well into the clock's first period, where a beat counted from its origin comes early
  wb_sleep_ms(12);
  const auto t0 = wb_now_us();
  float last = 10;
  for (int pass = 0; pass < 13; pass++) {
    push_pass(1, 0, 0);
    EXPECT_GT(m->vertices[0].x, last) << "pass " << pass;
    last = m->vertices[0].x;
  }
  // Thirteen passes have twelve gaps between them. At 60 a second a gap is about 16667
  // microseconds, so 16000 leaves some room. There is no upper bound, so a slow machine does not
  // fail.
  EXPECT_GE(wb_now_us() - t0, 12 * 16000) << "13 passes at 60 a second";
  mesh_forget_current();
  // The point is a global shared with other tests, so the values saved at the start go back.
  for (int k = 0; k < 3; k++) around_mouse_vtx[k] = q0[k];
}

}  // namespace
