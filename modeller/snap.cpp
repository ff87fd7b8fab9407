// The snap command of the dialog: stand-ins that do nothing until the commands are built.
#include "modeller/snap.h"

int do_snap() { return 0; }
