// The deformation commands of the transform menu: stand-ins that do nothing until the commands are built.
#include "modeller/deformations.h"

int do_around_point() { return 0; }
int do_perturb() { return 0; }
int do_wave() { return 0; }
int do_ripples() { return 0; }
int do_twist() { return 0; }
int do_bend() { return 0; }
