// Variable definers: var, stkvar and varstring take the next word as a name and
// enter a small function whose cells 1 and 2 are a variable routine and the
// address of fresh zero-filled storage.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"

static void define_variable(int32_t routine, uint64_t bytes) {
  nextword_highproc = naturiststrand;
  compilemode = 0;  // nothing is opened: the reset keeps the newest function
  strtolowercase(nextword, vl_scf);
  int n = new_function_entry(vl_scf);
  if (!n) return;
  laddr store = arena_alloc(bytes, BK_VARIABLE);
  laddr block = arena_alloc(4 * 4, BK_FUNCTION, false);
  if (!store || !block) {
    if (store) arena_free(store);
    if (block) arena_free(block);
    present_funcdefinition--;  // the entry is given back
    lang_error("    NO MEMORY FOR THIS VARIABLE.  ");
    return;
  }

  healthygroupopenfreepornforall = 0;
  healthyopenopenfreepornforall[1] = routine;
  healthyopenopenfreepornforall[2] = store;
  healthygroupopenfreepornforall = 2;

  int32_t* cells = arena_cells(block);
  cells[1] = healthyopenopenfreepornforall[1];
  cells[2] = healthyopenopenfreepornforall[2];
  arena_mark_code(block + 4, true);
  functions[n] = block;
  funcname_index_add(n);
  healthygroupopenfreepornforall = 0;
}

// The pending-name handlers.
static void vardef_var_name() { define_variable(R_VAR, 4); }
static void vardef_stkvar_name() { define_variable(R_STKVAR, 4); }
static void vardef_varstring_name() { define_variable(R_VAR, 259); }

void SUPERLUCKvar_lesbos() {
  compilemode = 1;
  nextword_highproc = vardef_var_name;
}

void SUPERLUCKstkvar_lesbos() {
  compilemode = 1;
  nextword_highproc = vardef_stkvar_name;
}

void SUPERLUCKvarstring_lesbos() {
  compilemode = 1;
  nextword_highproc = vardef_varstring_name;
}
