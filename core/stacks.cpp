// Every stack and scratch text, and the tables and fixed code items of the dictionary,
// the compiler and the performer, allocated once by initvars.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/dictionary.h"
#include "core/neighbours.h"
#include "core/performer.h"
#include "core/progfile.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- stacks ------------------------------------------------------------------------------
TextSlot* strstk;
// Index of the top item: 0 means empty, and a push raises it before storing, so cell 0 of the text
// stack is never filled by a push.
int morenow;
double* richstk;
int richstkptr;
int32_t* varstk;
int varstkptr;
int32_t* simplestk;
int simplestkptr;
laddr* returnstack;
// Rests at 1, not 0, so the first push_return lands in slot 2; initvars sets the same value again.
int returnstackptr = 1;
int32_t* anastk;
int anastkptr;

// ---- scratch texts --------------------------------------------------------------------------
ctext s, enter18, enter19;
ctext s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16, s17, s18, s19, s20, s21, s22,
    s23, s24, s25, s26;
ctext t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t18, t19, t20, t21, t22, t23;
ctext ntext5, ntext6, ntext7, ntext8, ntext9, ntext10, ntext11, ntext12, ntext13, ntext14, ntext15, ntext16,
    ntext17, ntext18, ntext19, ntext20, ntext21;
char* tt_temptxt;
ctext lre_str1, match1_scf, match2_scf, vl_scf, buf, buf_xxa, shortstring, enter20, enter21, enter22, enter23;
char *extras, *extras2, *extras3;
ctext textline, nextword, nextwordcf, actualcompileddocline, justcompileddocline2, justcompileddocline3,
    compiledocname, cname;
ctext aspace, fivespaces, tenspaces, thirtyspaces, anasterix, fiveasterix;

static bool vars_made = false;

// Passes a good allocation straight through and ends the program on null, so initvars can use each
// result without testing it.
static void* must(void* p) {
  if (!p) {
    fputs("KORVA871: not enough memory to start\n", stderr);
    exit(1);
  }
  return p;
}

// A zeroed scratch block; every text has at least 256 bytes plus a spare.
static ctext scratch(size_t n = 256) { return (ctext)must(calloc(n + 4, 1)); }

// Returns a language address, not a C pointer; address 0 means the reservation failed and ends the
// program. Callers that need a pointer pass the result through arena_ptr.
static laddr arena_block(uint64_t bytes, BlockKind kind, bool writable) {
  laddr a = arena_alloc(bytes, kind, writable);
  if (!a) {
    fputs("KORVA871: cannot reserve the language's memory\n", stderr);
    exit(1);
  }
  return a;
}

// Builds an item of two 32-bit cells, the routine in the first and 0 in the second, and marks it
// as code. The 8 bytes asked for are exactly these two cells.
static laddr fixed_item(int32_t routine) {
  laddr a = arena_block(8, BK_FIXED, false);
  int32_t* w = arena_cells(a);
  w[0] = routine;
  w[1] = 0;
  arena_mark_code(a, true);
  return a;
}

// Needs simplestk to be allocated already, and leaves simplestkptr alone: it changes what the
// cells hold, not how many items count as pushed.
void preset_simplestk() {
  for (int i = 0; i < 10000; i++) simplestk[i] = 1;
}

void initvars() {
  // A second call must not get further than this, because it would replace every stack and text
  // with a new block while other code still holds pointers into the old ones.
  if (vars_made) return;  // allocated once for the whole run
  vars_made = true;
  // Has to come before the first arena_block call below, since four of the stacks, hypercbasics
  // and the fixed items are all cut from the arena.
  if (!arena_init()) {
    fputs("KORVA871: cannot reserve the language's memory\n", stderr);
    exit(1);
  }
  // These three are made only if they are still null, so a buffer that was set up before initvars
  // ran is kept together with its contents.
  if (!s) s = scratch();
  if (!enter18) enter18 = scratch();
  if (!enter19) enter19 = scratch();

  // 1. the file selector's folder
  if (!currentfilepathetc2) currentfilepathetc2 = (char*)must(calloc(512, 1));
  strcpy(currentfilepathetc2, "C:/");

  // 2. the stacks
  strstk = (TextSlot*)must(calloc(STRSTK_SLOTS, sizeof(TextSlot)));
  richstk = (double*)must(calloc(RICHSTK_SLOTS, sizeof(double)));
  // The var, argument, simple and return stacks live in the arena, in 4-byte cells, while the text
  // and rich stacks come from calloc and so have no language address. The byte count is slots * 4,
  // so the cell type must stay 32 bits wide.
  varstk = (int32_t*)arena_ptr(arena_block(VARSTK_SLOTS * 4, BK_STACK, true));
  anastk = (int32_t*)arena_ptr(arena_block(ANASTK_SLOTS * 4, BK_STACK, true));
  anastkptr = 0;
  onthemarket = 0;
  simplestk = (int32_t*)arena_ptr(arena_block(SIMPLESTK_SLOTS * 4, BK_STACK, true));
  returnstack = (laddr*)arena_ptr(arena_block(RETURNSTK_SLOTS * 4, BK_STACK, true));

  // 3. scratch texts, command lines, line and file texts, constant texts
  ctext* scr[] = {&s1,         &s2,         &s3,      &s4,      &s5,      &s6,          &s7,      &s8,
                  &s9,         &s10,        &s11,     &s12,     &s13,     &s14,         &s15,     &s16,
                  &s17,        &s18,        &s19,     &s20,     &s21,     &s22,         &s23,     &s24,
                  &s25,        &s26,        &t1,      &t2,      &t3,      &t4,          &t5,      &t6,
                  &t7,         &t8,         &t9,      &t10,     &t11,     &t12,         &t13,     &t14,
                  &t18,        &t19,        &t20,     &t21,     &t22,     &t23,         &ntext5,  &ntext6,
                  &ntext7,     &ntext8,     &ntext9,  &ntext10, &ntext11, &ntext12,     &ntext13, &ntext14,
                  &ntext15,    &ntext16,    &ntext17, &ntext18, &ntext19, &ntext20,     &ntext21, &lre_str1,
                  &match1_scf, &match2_scf, &vl_scf,  &buf,     &buf_xxa, &shortstring, &enter20, &enter21,
                  &enter22,    &enter23};
  // The array holds the addresses of the variables, so the loop sets the globals themselves. A new
  // scratch text must be added to this list as well as declared, or it stays null.
  for (ctext* p : scr) *p = scratch();
  tt_temptxt = (char*)scratch();
  extras = (char*)scratch(515);
  extras2 = (char*)scratch(515);
  extras3 = (char*)scratch(515);
  ctext* lines[] = {&textline,
                    &nextword,
                    &nextwordcf,
                    &actualcompileddocline,
                    &justcompileddocline2,
                    &justcompileddocline3,
                    &compiledocname,
                    &cname};
  for (ctext* p : lines) *p = scratch();
  aspace = scratch();
  // inittext writes into a buffer that must already exist, so each constant is allocated first. It
  // adds no closing zero; the zeroed block from scratch supplies it.
  inittext(aspace, " ");
  fivespaces = scratch();
  inittext(fivespaces, "     ");
  tenspaces = scratch();
  inittext(tenspaces, "          ");
  thirtyspaces = scratch();
  inittext(thirtyspaces, "                            ");
  anasterix = scratch();
  inittext(anasterix, "*");
  fiveasterix = scratch();
  inittext(fiveasterix, "*****");

  // 4. no program file
  compiledoc_active = 0;
  compiledoclinenr = -1;

  // 5. tables
  functions = (laddr*)must(calloc(FUNC_SLOTS, sizeof(laddr)));
  hypercbasics = arena_block((BASICS + 1) * 8, BK_DICT, false);
  wordfunctions = (wordfn*)must(calloc(BASICS + 1, sizeof(wordfn)));
  sizes = (int32_t*)must(calloc(FUNC_SLOTS, sizeof(int32_t)));
  funcnames = (ctext*)must(calloc(FUNC_SLOTS, sizeof(ctext)));
  preset_simplestk();
  names = (ctext*)must(calloc(BASICS + 2, sizeof(ctext)));
  compileword = (uchar*)must(calloc(BASICS + 8, 1));
  compileword2 = (uchar*)must(calloc(FUNC_SLOTS + 6, 1));
  healthyopenopenfreepornforall = (int32_t*)must(calloc(COMPILEBUF_CELLS, 4));
  healthygroupopenfreepornforall = 0;

  // 6. routine constants and the fixed code items
  startaddress = R_START;
  start_proc_prim = R_PRIM;
  var_proc_prim = R_VAR;
  stkvar_proc_prim = R_STKVAR;
  finishaddress = fixed_item(R_FINISH);
  // The first cell of this item is the address of the finish item rather than a routine constant,
  // so finishaddress has to be made first.
  a_finishfunction = fixed_item(finishaddress);
  condomsaregood = fixed_item(R_JUMP);
  lovers_maybe_func = fixed_item(R_MAYBE);
  lovers_onwards_func = fixed_item(R_ONWARDS);
  lovers_for1_func = fixed_item(R_FOR1);
  lovers_for2_func = fixed_item(R_FOR2);
  lovers_next_func = fixed_item(R_NEXT);
  lovers_number_func = fixed_item(R_NUMBER);
  lovers_string_func = fixed_item(R_STRING);
  lovers_rich_num_func = fixed_item(R_RICH);
  lovers_simple_num_func = fixed_item(R_SIMPLE);
  lovers_var_num_func = fixed_item(R_VARNUM);

  // 7. rest state
  present_funcdefinition = 0;
  morenow = 0;
  richstkptr = 0;
  varstkptr = 0;
  returnstackptr = 1;
  simplestkptr = 0;
  nextword_highproc = naturiststrand;
  compilemode = 0;
}

// ---- checked pushes on the other stacks ------------------------------------------------------
// One checked push: raise the top index, store; on a full stack the message and the reset.
template <class T, class V>
static bool push_checked(T* stk, int& top, int slots, V v, const char* full) {
  // The highest index ever stored is slots - 1. With the rich stack's 1112 slots, a push at top
  // 1110 fills cell 1111, and the next one is refused with nothing written.
  if (top + 1 >= slots) {
    lang_error(full);
    // Reached when lang_error comes back after the reset. The value was not stored, so a caller
    // must look at the result before relying on the new top.
    return false;
  }
  stk[++top] = v;
  return true;
}

bool push_rich(double d) {
  return push_checked(richstk, richstkptr, RICHSTK_SLOTS, d, "    RICH STACK FULL.  ");
}
// Kept out of the inline push_var so that its usual path stays short; the false result is what
// push_var hands on.
bool var_stack_full() {
  lang_error("    VARIABLE STACK FULL.  ");
  return false;
}
bool push_simple(int32_t v) {
  return push_checked(simplestk, simplestkptr, SIMPLESTK_SLOTS, v, "    SIMPLE STACK FULL.  ");
}
// Since the pointer rests at 1, the 1113 slots give 1111 nested entries, in slots 2 to 1112.
bool push_return(laddr a) {
  return push_checked(returnstack, returnstackptr, RETURNSTK_SLOTS, a, "    RETURN STACK FULL: TOO DEEP.  ");
}

// Takes a negative k too, so one test serves pushes and pops. At pointer 9998, k = 2 reaches 10000
// and fits while k = 3 does not; at pointer 1, k = -2 fails. It only answers, with no message or
// reset.
bool simple_room(int k) { return simplestkptr + k < SIMPLESTK_SLOTS && simplestkptr + k >= 0; }
