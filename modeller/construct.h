// Construction edits of the dialog. Each returns 0 to the dialog engine.
#pragma once

int do_make_triangle();
int do_reflect_selected();
int do_extrude_selected();
int do_reverse_selected();
int do_divide();
int do_detach_selected();
int business_is_rejuvenation();
