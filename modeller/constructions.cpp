// Construction edits of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/constructions.h"

int do_make_triangle() { return 0; }
int do_reflect_selected() { return 0; }
int do_extrude_selected() { return 0; }
int do_reverse_selected() { return 0; }
int do_divide() { return 0; }
int do_detach_selected() { return 0; }
int business_is_rejuvenation() { return 0; }
