// KORVA871: the main program.
#include "core/korva.h"

int main(int argc, char** argv) { return korva_main(argc, argv); }
