// The reduce-one command of the dialog (Ctrl-Q).
#include "modeller/reduce.h"

#include "mesh/reduce.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/refresh.h"

int do_reduce_one() {
  if (!ananow) return 0;
  ProgressiveMesh(ananow);
  select_clear();  // vertex indices changed
  refresh_full();
  return 0;
}
