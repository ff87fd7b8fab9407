// The pull parameters dialog of the Options menu: stand-ins that do nothing until the commands are built.
#include "modeller/pull.h"

int do_pull_dialog() { return 0; }
