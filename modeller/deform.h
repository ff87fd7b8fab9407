// The deformation commands of the transform menu, their parameter dialogs and the
// parameters, which keep their values for the whole run.
#pragma once
#include <cstdint>

int do_around_point();
int do_perturb();
int do_wave();
int do_ripples();
int do_twist();
int do_bend();

// 1 when the dialog was accepted (ON, Enter or Esc), 0 when it was left with BACK.
int do_around_point_dialog();
int do_wave_dialog();
int do_ripple_dialog();
int do_twist_dialog();
int do_bend_dialog();
// The repulsive point dialog without its point fields, for the push mode of the flat
// views: BACK keeps c, a, b and the check box; any other close stores them.
void around_point_push_dialog();

int wavescaleslidercallback(void* dp3, int d2);
int ripplescaleslidercallback(void* dp3, int d2);
int twistangleslidercallback(void* dp3, int d2);
int bendangleslidercallback(void* dp3, int d2);
int perturbingslidercallback(void* dp3, int d2);

extern float around_point[3], around_point_c, around_point_expmult, around_point_gauss_exp;
extern int32_t aroundpoint_selected_p;
extern float perturbing;
extern int32_t perturb_selected_p;
extern float wave_scale, wave_frequency, wave_phase;
extern int32_t wave_selected_p;
extern float ripple_scale, ripple_axis[3], ripple_frequency, ripple_phase;
extern int32_t ripple_selected_p;
extern float twist_angle, twist_center[3], twist_axis[3];
extern int32_t twist_about_axis_p, twist_selected_p;
extern float bend_angle, bend_point1[3], bend_point2[3], bend_direction[3];
extern int32_t bend_selected_p;
// The sliders' value texts.
extern char wavescalestring[80], ripplescalestring[80], twistanglestring[80], bendanglestring[80],
    perturbingstring[80];
