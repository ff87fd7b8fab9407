// KORVA871: the main program.
#include "core/main.h"

int main(int argc, char** argv) { return korva_main(argc, argv); }
