// The deformation commands of the transform menu and their parameter dialogs.
#include "modeller/deform.h"

#include <allegro.h>

#include <cmath>

#include "mesh/copies.h"
#include "mesh/deform.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/paramdialog.h"
#include "modeller/meshfiles.h"
#include "modeller/refresh.h"

// Lets the user set a deformation's parameters in a dialog, then applies it to the current mesh.
// The globals below fill the texts and slider position before the dialog runs, and accepted fields
// are read back into them, so they are the starting values next time. Slider callbacks write their
// parameter while the dialog is still open, so the old value is kept aside and put back on BACK.
// save_undo comes after the dialog and any parameter check but before the mesh call, and the views
// are refreshed last.
float around_point[3] = {0, 0, 0};
float around_point_c = 1.0f, around_point_expmult = 0.001f, around_point_gauss_exp = 2.0f;
int32_t aroundpoint_selected_p = 0;
float perturbing = 0.1f;
int32_t perturb_selected_p = 0;
float wave_scale = 0.1f, wave_frequency = 0.01f, wave_phase = 0.0f;
int32_t wave_selected_p = 0;
float ripple_scale = 1.0f, ripple_axis[3] = {0, 1, 0}, ripple_frequency = 1.0f, ripple_phase = 0.0f;
int32_t ripple_selected_p = 0;
float twist_angle = 1.0f, twist_center[3] = {0, 0, 0}, twist_axis[3] = {0, 1, 0};
int32_t twist_about_axis_p = 0, twist_selected_p = 0;
float bend_angle = 1.0f, bend_point1[3] = {0, -10, 0}, bend_point2[3] = {0, 10, 0};
float bend_direction[3] = {1, 0, 0};
int32_t bend_selected_p = 0;

// Working texts of the edit fields. They are rewritten from the numbers at each opening, so typing
// abandoned with BACK does not come back.
char aroundpointxstring[pd_edit_size], aroundpointystring[pd_edit_size], aroundpointzstring[pd_edit_size],
    aroundpointcstring[pd_edit_size], aroundpointexpmultstring[pd_edit_size],
    aroundpointgexpstring[pd_edit_size];
char wavefrequencystring[pd_edit_size], wavephasestring[pd_edit_size];
char rippleaxisxstring[pd_edit_size], rippleaxisystring[pd_edit_size], rippleaxiszstring[pd_edit_size],
    ripplefrequencystring[pd_edit_size], ripplephasestring[pd_edit_size];
char twistcenterxstring[pd_edit_size], twistcenterystring[pd_edit_size], twistcenterzstring[pd_edit_size],
    twistaxisxstring[pd_edit_size], twistaxisystring[pd_edit_size], twistaxiszstring[pd_edit_size];
char bendpoint1xstring[pd_edit_size], bendpoint1ystring[pd_edit_size], bendpoint1zstring[pd_edit_size],
    bendpoint2xstring[pd_edit_size], bendpoint2ystring[pd_edit_size], bendpoint2zstring[pd_edit_size],
    benddirectionxstring[pd_edit_size], benddirectionystring[pd_edit_size],
    benddirectionzstring[pd_edit_size];
char wavescalestring[80], ripplescalestring[80], twistanglestring[80], bendanglestring[80],
    perturbingstring[80];

// The deformation dialogs' own layout of the shared rows.
#define DF_EDIT(x, y, buf) PD_EDIT(x, y, 64, 10, 1, 8, buf)
// Hands the dialog array itself to the callback as dp3, which is how a callback reaches the value
// text next to its slider.
#define DF_SLIDER(dlg, cb) PD_SLIDER(10, 32, 120, dlg, cb)
#define DF_VALUE(buf) PD_VALUE(70, 44, buf)
// The width allows 8 pixels per character plus 20: "only Selected" has 13 characters, giving 124.
// s must be a string literal, because sizeof on a pointer would give the pointer's size.
#define DF_CHECK(x, y, s, key) PD_CHECK(x, y, 8 * (int)(sizeof s - 1) + 20, 12, s, key, 0, 1)
#define DF_ON(x, y) PD_ON(x, y, 30)
// Three rows of the X, Y and Z labels and edit fields.
#define DF_ROW0 80
#define DF_ROW1 96
#define DF_ROW2 112
#define DF_XYZ_LABELS PD_LABEL(10, DF_ROW0, "X:"), PD_LABEL(10, DF_ROW1, "Y:"), PD_LABEL(10, DF_ROW2, "Z:")
#define DF_COLUMN(x, a, b, c) DF_EDIT(x, DF_ROW0, a), DF_EDIT(x, DF_ROW1, b), DF_EDIT(x, DF_ROW2, c)

// Positions in around_point_dialog, counted from the box at 0. DF_XYZ_LABELS and DF_COLUMN take
// three places each, so the labels fill 2 to 4 and the point fields 6 to 8. Adding or moving a row
// means renumbering everything after it, or the code reads and hides the wrong objects.
enum {
  AP_X_LABEL = 2,
  AP_POINT_LABEL = 5,
  AP_X = 6,
  AP_Y = 7,
  AP_Z = 8,
  AP_C = 10,
  AP_A = 12,
  AP_B = 14,
  AP_SEL = 15,
  AP_ON = 16,
  AP_BACK = 17
};
// The formula in the label names the fields: P is the point, and c, a and b are the three values
// on the right. With c = 1, a = 0.001 and b = 2, a vertex 10 units from P gets the factor
// e^(-0.1), about 0.905, and so moves about 9.05 units away from P.
DIALOG around_point_dialog[] = {PD_BOX(260, 220),
                                PD_LABEL(10, 10, "X -> X+c(X-P)e^(-a|X-P|^b)"),
                                DF_XYZ_LABELS,
                                PD_LABEL(30, 66, "point"),
                                DF_COLUMN(30, aroundpointxstring, aroundpointystring, aroundpointzstring),
                                PD_LABEL(120, DF_ROW0, "c"),
                                DF_EDIT(140, DF_ROW0, aroundpointcstring),
                                PD_LABEL(120, DF_ROW1, "a"),
                                DF_EDIT(140, DF_ROW1, aroundpointexpmultstring),
                                PD_LABEL(120, DF_ROW2, "b"),
                                DF_EDIT(140, DF_ROW2, aroundpointgexpstring),
                                DF_CHECK(10, 150, "only Selected", 's'),
                                DF_ON(10, 185),
                                PD_BACK(60, 185),
                                PD_END};

enum { PT_SLIDER = 2, PT_VALUE = 3, PT_SEL = 4, PT_ON = 5, PT_BACK = 6 };
DIALOG perturb_dialog[] = {PD_BOX(150, 130),
                           PD_LABEL(10, 22, "Roughening:"),
                           DF_SLIDER(perturb_dialog, perturbingslidercallback),
                           DF_VALUE(perturbingstring),
                           DF_CHECK(10, 70, "only Selected", 's'),
                           DF_ON(10, 100),
                           PD_BACK(50, 100),
                           PD_END};

enum { WV_SLIDER = 2, WV_VALUE = 3, WV_FREQ = 5, WV_PHASE = 7, WV_SEL = 8, WV_ON = 9, WV_BACK = 10 };
DIALOG wave_dialog[] = {PD_BOX(260, 220),
                        PD_LABEL(10, 22, "Amount:"),
                        DF_SLIDER(wave_dialog, wavescaleslidercallback),
                        DF_VALUE(wavescalestring),
                        PD_LABEL(10, DF_ROW0, "Freq"),
                        DF_EDIT(60, DF_ROW0, wavefrequencystring),
                        PD_LABEL(10, DF_ROW1, "Phase"),
                        DF_EDIT(60, DF_ROW1, wavephasestring),
                        DF_CHECK(10, 150, "only Selected", 's'),
                        DF_ON(10, 185),
                        PD_BACK(60, 185),
                        PD_END};

// The gaps are captions: 4 to 6 hold the X, Y and Z labels, 7 the "Axis" heading, 11 and 13 the
// labels of the next two fields.
enum {
  RP_SLIDER = 2,
  RP_VALUE = 3,
  RP_X = 8,
  RP_Y = 9,
  RP_Z = 10,
  RP_FREQ = 12,
  RP_PHASE = 14,
  RP_SEL = 15,
  RP_ON = 16,
  RP_BACK = 17
};
DIALOG ripple_dialog[] = {PD_BOX(260, 220),
                          PD_LABEL(10, 22, "Amount:"),
                          DF_SLIDER(ripple_dialog, ripplescaleslidercallback),
                          DF_VALUE(ripplescalestring),
                          DF_XYZ_LABELS,
                          PD_LABEL(30, 66, "Axis"),
                          DF_COLUMN(30, rippleaxisxstring, rippleaxisystring, rippleaxiszstring),
                          PD_LABEL(110, DF_ROW0, "Freq"),
                          DF_EDIT(160, DF_ROW0, ripplefrequencystring),
                          PD_LABEL(110, DF_ROW1, "Phase"),
                          DF_EDIT(160, DF_ROW1, ripplephasestring),
                          DF_CHECK(10, 150, "only Selected", 's'),
                          DF_ON(10, 185),
                          PD_BACK(60, 185),
                          PD_END};

// TW_ABOUT sits between the two columns because its check box is listed before the "Axis" heading
// at 12; the order in the array, not the place on screen, fixes these numbers.
enum {
  TW_SLIDER = 2,
  TW_VALUE = 3,
  TW_CX = 8,
  TW_CY = 9,
  TW_CZ = 10,
  TW_ABOUT = 11,
  TW_AX = 13,
  TW_AY = 14,
  TW_AZ = 15,
  TW_SEL = 16,
  TW_ON = 17,
  TW_BACK = 18
};
DIALOG twist_dialog[] = {PD_BOX(260, 220),
                         PD_LABEL(10, 22, "Angle:"),
                         DF_SLIDER(twist_dialog, twistangleslidercallback),
                         DF_VALUE(twistanglestring),
                         DF_XYZ_LABELS,
                         PD_LABEL(30, 66, "Center"),
                         DF_COLUMN(30, twistcenterxstring, twistcenterystring, twistcenterzstring),
                         DF_CHECK(10, 135, "about Axis", 'a'),
                         PD_LABEL(120, 66, "Axis"),
                         DF_COLUMN(120, twistaxisxstring, twistaxisystring, twistaxiszstring),
                         DF_CHECK(10, 155, "only Selected", 's'),
                         DF_ON(10, 185),
                         PD_BACK(60, 185),
                         PD_END};

// BD_P1, BD_P2 and BD_D are each the first of three consecutive fields, X, Y and Z; the headings
// stand just before them at 7, 11 and 15.
enum { BD_SLIDER = 2, BD_VALUE = 3, BD_P1 = 8, BD_P2 = 12, BD_D = 16, BD_SEL = 19, BD_ON = 20, BD_BACK = 21 };
DIALOG bend_dialog[] = {PD_BOX(260, 220),
                        PD_LABEL(10, 22, "Angle:"),
                        DF_SLIDER(bend_dialog, bendangleslidercallback),
                        DF_VALUE(bendanglestring),
                        DF_XYZ_LABELS,
                        PD_LABEL(30, 66, "Point 1"),
                        DF_COLUMN(30, bendpoint1xstring, bendpoint1ystring, bendpoint1zstring),
                        PD_LABEL(100, 66, "Point 2"),
                        DF_COLUMN(100, bendpoint2xstring, bendpoint2ystring, bendpoint2zstring),
                        PD_LABEL(170, 66, "Direction"),
                        DF_COLUMN(170, benddirectionxstring, benddirectionystring, benddirectionzstring),
                        DF_CHECK(10, 150, "only Selected", 's'),
                        DF_ON(10, 185),
                        PD_BACK(60, 185),
                        PD_END};

// ---- edit texts ----

static void df_show(char* text, float v, const char* fmt) { pd_format(text, pd_edit_size, fmt, v); }
static float df_read(const char* text) { return (float)pd_number(text); }

// A point's three fields; y shown negated unless plain_y.
static void df_show_point(char* x, char* y, char* z, const float p[3], bool plain_y) {
  // One decimal is all that survives an accepted dialog: 1.26 is shown as 1.3 and read back as
  // 1.3.
  df_show(x, p[0], "%1.1f");
  df_show(y, plain_y ? p[1] : pd_shown_y(p[1]), "%1.1f");
  df_show(z, p[2], "%1.1f");
}

static void df_read_point(const char* x, const char* y, const char* z, float p[3], bool plain_y) {
  p[0] = df_read(x);
  // Must mirror df_show_point: a point shown with one plain_y setting and read with the other
  // would change the sign of its y at every accepted dialog.
  p[1] = plain_y ? df_read(y) : pd_stored_y(pd_number(y));
  p[2] = df_read(z);
}

// ---- slider callbacks ----

int perturbingslidercallback(void* dp3, int d2) {
  // The factor is 1/99, so position 99 gives 1.0 and 50 gives about 0.505.
  perturbing = d2 * 0.01010101f;
  pd_slider_text((DIALOG*)dp3, PT_VALUE, perturbingstring, sizeof perturbingstring, "%1.3f", perturbing);
  return 0;
}

int wavescaleslidercallback(void* dp3, int d2) {
  // Divides by the slider's own maximum, so the far end is 1.0 whatever d1 holds. The float cast
  // comes first; an integer division would give 0 for every position below the end.
  wave_scale = (float)d2 / wave_dialog[WV_SLIDER].d1;
  pd_slider_text((DIALOG*)dp3, WV_VALUE, wavescalestring, sizeof wavescalestring, "%1.3f", wave_scale);
  return 0;
}

int ripplescaleslidercallback(void* dp3, int d2) {
  // The factor is 10/99: position 99 gives 10.0 and position 9 about 0.909.
  ripple_scale = d2 * 0.1010101f;
  pd_slider_text((DIALOG*)dp3, RP_VALUE, ripplescalestring, sizeof ripplescalestring, "%1.3f", ripple_scale);
  return 0;
}

int twistangleslidercallback(void* dp3, int d2) {
  // Maps 0 to 99 onto -5 to 5. Positions 49 and 50 give about -0.051 and 0.051, so no whole
  // position gives exactly zero.
  twist_angle = (float)(d2 * 10.0 / 99 - 5);
  pd_slider_text((DIALOG*)dp3, TW_VALUE, twistanglestring, sizeof twistanglestring, "%1.3f", twist_angle);
  return 0;
}

int bendangleslidercallback(void* dp3, int d2) {
  // The factor is 15/99: position 99 gives 15.0 and position 6 about 0.909.
  bend_angle = d2 * 0.15151516f;
  pd_slider_text((DIALOG*)dp3, BD_VALUE, bendanglestring, sizeof bendanglestring, "%1.3f", bend_angle);
  return 0;
}

// ---- the dialogs ----

static void df_around_point_texts() {
  df_show_point(aroundpointxstring, aroundpointystring, aroundpointzstring, around_point, false);
  df_show(aroundpointcstring, around_point_c, "%1.2f");
  // Four decimals are needed for the small default: 0.001 in the two-decimal format of its
  // neighbours would show as 0.00 and be stored as zero on acceptance.
  df_show(aroundpointexpmultstring, around_point_expmult, "%1.4f");
  df_show(aroundpointgexpstring, around_point_gauss_exp, "%1.2f");
}

static void df_around_point_store() {
  aroundpoint_selected_p = pd_ticked(&around_point_dialog[AP_SEL]);
  df_read_point(aroundpointxstring, aroundpointystring, aroundpointzstring, around_point, false);
  around_point_c = df_read(aroundpointcstring);
  // The sign is dropped so that the exponent in the dialog's formula cannot turn positive and make
  // the push grow with distance; a typed -0.002 is stored as 0.002.
  around_point_expmult = std::fabs(df_read(aroundpointexpmultstring));
  around_point_gauss_exp = df_read(aroundpointgexpstring);
}

int do_around_point_dialog() {
  df_around_point_texts();
  // No old values are kept here, since this dialog has no slider: nothing is written to the
  // parameters before df_around_point_store.
  if (!pd_run(around_point_dialog, 2, AP_BACK)) return 0;
  df_around_point_store();
  return 1;
}

void around_point_push_dialog() {
  df_around_point_texts();
  // Hides the run from the X label to the Z field, which includes the "point" heading. The texts
  // still have to be filled beforehand, because df_around_point_store reads the hidden fields too
  // and stale text would overwrite around_point.
  for (int i = AP_X_LABEL; i <= AP_Z; i++) around_point_dialog[i].flags |= D_HIDDEN;
  if (pd_run(around_point_dialog, 2, AP_BACK)) df_around_point_store();
  // Runs after BACK as well as after acceptance, because do_around_point_dialog uses the same
  // array and needs these fields visible.
  for (int i = AP_X_LABEL; i <= AP_Z; i++) around_point_dialog[i].flags &= ~D_HIDDEN;
}

int do_wave_dialog() {
  // wavescaleslidercallback changes wave_scale during the run, so BACK needs this copy. Frequency
  // and phase are read after acceptance and need none.
  const float kept = wave_scale;
  pd_format(wavescalestring, sizeof wavescalestring, "%1.3f", wave_scale);
  df_show(wavefrequencystring, wave_frequency, "%1.3f");
  df_show(wavephasestring, wave_phase, "%1.1f");
  // Truncates to a whole position: 0.1 becomes 9.9 and then 9. The text above shows the exact
  // value, and acceptance does not read the slider, so an untouched slider leaves wave_scale at
  // 0.1.
  wave_dialog[WV_SLIDER].d2 = (int)(wave_scale * 99);
  if (!pd_run(wave_dialog, 2, WV_BACK)) {
    wave_scale = kept;
    return 0;
  }
  wave_selected_p = pd_ticked(&wave_dialog[WV_SEL]);
  wave_frequency = df_read(wavefrequencystring);
  wave_phase = df_read(wavephasestring);
  return 1;
}

int do_ripple_dialog() {
  const float kept = ripple_scale;
  pd_format(ripplescalestring, sizeof ripplescalestring, "%1.3f", ripple_scale);
  // The axis y is shown negated here, so the default axis 0, 1, 0 appears with y as -1.0.
  df_show_point(rippleaxisxstring, rippleaxisystring, rippleaxiszstring, ripple_axis, false);
  df_show(ripplefrequencystring, ripple_frequency, "%1.1f");
  df_show(ripplephasestring, ripple_phase, "%1.1f");
  // Inverse of the callback's 10/99 factor, rounded down: 1.0 gives 9.9 and the slider starts at
  // 9.
  ripple_dialog[RP_SLIDER].d2 = (int)(ripple_scale * 9.900001f);
  if (!pd_run(ripple_dialog, 2, RP_BACK)) {
    ripple_scale = kept;
    return 0;
  }
  ripple_selected_p = pd_ticked(&ripple_dialog[RP_SEL]);
  df_read_point(rippleaxisxstring, rippleaxisystring, rippleaxiszstring, ripple_axis, false);
  ripple_frequency = df_read(ripplefrequencystring);
  ripple_phase = df_read(ripplephasestring);
  return 1;
}

int do_twist_dialog() {
  const float kept = twist_angle;
  pd_format(twistanglestring, sizeof twistanglestring, "%1.3f", twist_angle);
  df_show_point(twistcenterxstring, twistcenterystring, twistcenterzstring, twist_center, false);
  // The axis shows y as stored while the center above shows it negated; the default axis therefore
  // reads 0.0, 1.0, 0.0. The read after acceptance passes the same two flags.
  df_show_point(twistaxisxstring, twistaxisystring, twistaxiszstring, twist_axis, true);
  // Undoes the callback's mapping by shifting the range up by 5 first: an angle of 1.0 gives 59.4
  // and the slider starts at 59.
  twist_dialog[TW_SLIDER].d2 = (int)((twist_angle + 5) * 9.900001f);
  if (!pd_run(twist_dialog, 2, TW_BACK)) {
    twist_angle = kept;
    return 0;
  }
  twist_about_axis_p = pd_ticked(&twist_dialog[TW_ABOUT]);
  twist_selected_p = pd_ticked(&twist_dialog[TW_SEL]);
  df_read_point(twistcenterxstring, twistcenterystring, twistcenterzstring, twist_center, false);
  df_read_point(twistaxisxstring, twistaxisystring, twistaxiszstring, twist_axis, true);
  return 1;
}

int do_bend_dialog() {
  const float kept = bend_angle;
  pd_format(bendanglestring, sizeof bendanglestring, "%1.3f", bend_angle);
  df_show_point(bendpoint1xstring, bendpoint1ystring, bendpoint1zstring, bend_point1, false);
  df_show_point(bendpoint2xstring, bendpoint2ystring, bendpoint2zstring, bend_point2, false);
  df_show_point(benddirectionxstring, benddirectionystring, benddirectionzstring, bend_direction, false);
  // Inverse of 15/99, rounded down: 1.0 gives 6.6 and the slider starts at 6.
  bend_dialog[BD_SLIDER].d2 = (int)(bend_angle * 6.6000004f);
  if (!pd_run(bend_dialog, 2, BD_BACK)) {
    bend_angle = kept;
    return 0;
  }
  bend_selected_p = pd_ticked(&bend_dialog[BD_SEL]);
  df_read_point(bendpoint1xstring, bendpoint1ystring, bendpoint1zstring, bend_point1, false);
  df_read_point(bendpoint2xstring, bendpoint2ystring, bendpoint2zstring, bend_point2, false);
  df_read_point(benddirectionxstring, benddirectionystring, benddirectionzstring, bend_direction, false);
  return 1;
}

// ---- the commands ----

int do_around_point() {
  // The test order keeps the dialog from opening without a mesh, and returning on BACK comes
  // before save_undo, so a cancelled command records no undo step.
  if (!ananow || !do_around_point_dialog()) return 0;
  save_undo();
  around_point_mesh(ananow, around_point, around_point_c, around_point_expmult, around_point_gauss_exp,
                    aroundpoint_selected_p);
  refresh_views();
  return 0;
}

int do_perturb() {
  if (!ananow) return 0;
  // This command runs its dialog itself, so it also does the keeping and restoring that the other
  // slider commands leave to their dialog functions.
  const float kept = perturbing;
  pd_format(perturbingstring, sizeof perturbingstring, "%1.3f", perturbing);
  perturb_dialog[PT_SLIDER].d2 = (int)(perturbing * 99);
  if (!pd_run(perturb_dialog, 2, PT_BACK)) {
    perturbing = kept;
    return 0;
  }
  perturb_selected_p = pd_ticked(&perturb_dialog[PT_SEL]);
  save_undo();
  if (perturb_selected_p) {
    // A zero result ends the command without redrawing the views; perturb_mesh has no such result
    // to test.
    if (!perturb_selected(ananow, perturbing, -1)) return 0;
  } else {
    perturb_mesh(ananow, perturbing, -1);
  }
  refresh_views();
  return 0;
}

int do_wave() {
  if (!ananow || !do_wave_dialog()) return 0;
  save_undo();
  wave_mesh(ananow, wave_scale, wave_frequency, wave_phase, wave_selected_p);
  refresh_views();
  return 0;
}

int do_ripples() {
  if (!ananow || !do_ripple_dialog()) return 0;
  // An axis of zero length gives no direction, so the command stops before the undo step. The
  // zeros are already stored in ripple_axis and will show when the dialog is next opened.
  if (ripple_axis[0] == 0.0f && ripple_axis[1] == 0.0f && ripple_axis[2] == 0.0f) return 0;
  save_undo();
  ripple_mesh(ananow, ripple_scale, ripple_axis, ripple_frequency, ripple_phase, ripple_selected_p);
  refresh_views();
  return 0;
}

int do_twist() {
  if (!ananow || !do_twist_dialog()) return 0;
  // Tests for exactly zero; any other angle, however small, goes on to save_undo and the mesh
  // call.
  if (twist_angle == 0.0f) return 0;
  save_undo();
  twist_mesh(ananow, twist_angle, twist_center, twist_axis, twist_about_axis_p, twist_selected_p);
  refresh_views();
  return 0;
}

int do_bend() {
  if (!ananow || !do_bend_dialog()) return 0;
  float n[3], length;
  // Fills n and length from the two points and the direction; bend_point2 and bend_direction reach
  // bend_mesh only in that form. On failure neither is used, and the mesh and the undo state are
  // left alone.
  if (!bend_prepare(bend_point1, bend_point2, bend_direction, n, &length)) return 0;
  save_undo();
  bend_mesh(ananow, bend_angle, bend_point1, n, length, bend_selected_p);
  refresh_views();
  return 0;
}
