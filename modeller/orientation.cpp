// The orientation command of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/orientation.h"

int do_try_orient() { return 0; }
