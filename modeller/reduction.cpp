// The reduce-one command of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/reduction.h"

int do_reduce_one() { return 0; }
