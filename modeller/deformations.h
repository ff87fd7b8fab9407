// The deformation commands of the transform menu. Each returns 0 to the dialog engine.
#pragma once

int do_around_point();
int do_perturb();
int do_wave();
int do_ripples();
int do_twist();
int do_bend();
