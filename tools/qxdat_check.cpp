// Checks a packed qx.dat: the objects the modeller takes from it, in number and kind.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include "modeller/setup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: qxdat_check FILE\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, nullptr) != 0) return 1;
  DATAFILE* d = load_datafile(argv[1]);
  int ok = qxdat_shape_ok(d);
  int n = 0;
  while (d && d[n].type != DAT_END) n++;
  if (d) unload_datafile(d);
  if (!ok) {
    fprintf(stderr, "qxdat_check: %s is not a modeller datafile (%d objects)\n", argv[1], n);
    return 1;
  }
  return 0;
}
