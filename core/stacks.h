// The stacks, the capacities of every stack and table, and the scratch texts:
// all allocated once by initvars (core/stacks.cpp).
#pragma once
#include <cstdint>
#include "core/arena.h"  // laddr, the language address
#include "core/texts.h"

// ---- capacities ---------------------------------------------------------
enum {
  STRSTK_SLOTS = 2224,      // text stack, items 1..2223
  RICHSTK_SLOTS = 1112,     // rich stack, items 1..1111
  VARSTK_SLOTS = 2224,      // var stack, items 1..2223
  SIMPLESTK_SLOTS = 10001,  // simple stack, items 1..10000
  RETURNSTK_SLOTS = 1113,   // return stack, slots 2..1112 used, rest value 1
  ANASTK_SLOTS = 680,       // @ argument stack
  BASICS = 1111,            // dictionary capacity
  FUNC_SLOTS = 5557,        // defined functions 1..5556
  COMPILEBUF_CELLS = 10002,
};

void initvars();  // every stack, table and scratch text, once

// ---- stacks ---------------------------------------------------------------
extern TextSlot* strstk;
extern int morenow;
extern double* richstk;
extern int richstkptr;
extern int32_t* varstk;
extern int varstkptr;
extern int32_t* simplestk;
extern int simplestkptr;
extern laddr* returnstack;
extern int returnstackptr;
extern int32_t* anastk;
extern int anastkptr;
// Stacks and tables: a message and the error reset when a capacity would be passed.
bool simple_room(int k);  // simplestkptr + k stays inside the simple stack
void preset_simplestk();  // cells 0..9999 to 1

// The text stack's short roads (the other pushes and pops are in core/texts.h).
inline bool push_int(int32_t v) {  // "%d"
  if (!number_cache || morenow + 1 >= STRSTK_SLOTS) return push_int_text(v);
  strstk[++morenow] = TextSlot::of_int(v);
  return true;
}
inline void pop_drop() {
  if (morenow >= 1) slot_drop(strstk[morenow--]);
}
inline int32_t pop_int() {  // tolongint of the top, freed; caller checks depth
  if (morenow < 1) return 0;
  TextSlot& t = strstk[morenow--];
  int32_t v = t.is_int() ? t.ival() : tolongint(t);
  slot_drop(t);
  return v;
}
// Other stacks: checked pushes (message, reset on overflow).
bool push_rich(double d);
bool var_stack_full();  // the message and the reset; false
inline bool push_var(int32_t v) {
  if (varstkptr + 1 >= VARSTK_SLOTS) return var_stack_full();
  varstk[++varstkptr] = v;
  return true;
}
bool push_simple(int32_t v);
bool push_return(laddr a);

// ---- scratch texts (256 bytes; extras* 515) ---------------------------------------
extern ctext s, enter18, enter19;
extern ctext s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16, s17, s18, s19, s20, s21,
    s22, s23, s24, s25, s26;
extern ctext t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t18, t19, t20, t21, t22, t23;
extern ctext ntext5, ntext6, ntext7, ntext8, ntext9, ntext10, ntext11, ntext12, ntext13, ntext14, ntext15,
    ntext16, ntext17, ntext18, ntext19, ntext20, ntext21;
extern char* tt_temptxt;
extern ctext lre_str1, match1_scf, match2_scf, vl_scf, buf, buf_xxa, shortstring, enter20, enter21, enter22,
    enter23;
extern char *extras, *extras2, *extras3;
extern ctext textline, nextword, nextwordcf, actualcompileddocline, justcompileddocline2,
    justcompileddocline3, compiledocname, cname;
extern ctext aspace, fivespaces, tenspaces, thirtyspaces, anasterix, fiveasterix;
