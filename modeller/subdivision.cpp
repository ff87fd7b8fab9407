// The smooth subdivision command of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/subdivision.h"

int do_smoothsubdivide() { return 0; }
