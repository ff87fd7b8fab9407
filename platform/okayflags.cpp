// The two flags that keep the okay sound before keyboard lines away.
#include "core/neighbours.h"
#include "core/wordfuncs.h"

void SUPERLUCKqq() { qq_mode = -1; }
void SUPERLUCKqqoff() { qq_mode = 0; }
void SUPERLUCKnook() { quietok = 1; }
void SUPERLUCKonok() { quietok = 0; }
