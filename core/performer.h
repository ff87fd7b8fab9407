// The performer: routine codes, the fixed code items and the walk of compiled
// functions (core/performer.cpp).
#pragma once
#include <cstdint>
#include "core/arena.h"

// Routine codes: word 0 of every code item.
enum Routine : int32_t {
  R_NONE = 0,
  R_PRIM,    // startprocedure_primitive: call the word function in word 1
  R_START,   // startprocedure: walk a defined function
  R_VAR,     // varprocedure_primitive
  R_STKVAR,  // stkvarprocedure_primitive
  R_FINISH,  // finishprocedure (recognised, never called)
  R_JUMP,
  R_MAYBE,
  R_ONWARDS,
  R_FOR1,
  R_FOR2,
  R_NEXT,
  R_NUMBER,
  R_STRING,
  R_RICH,
  R_SIMPLE,
  R_VARNUM,
  R_EXIT,  // SUPERLUCKexit as its own routine
  R_RME,   // SUPERLUCKrme as its own routine
};
extern laddr performingaddress;
extern laddr finishaddress;     // address of the finish code item
extern laddr a_finishfunction;  // a one-cell body holding finishaddress
extern laddr condomsaregood, lovers_maybe_func, lovers_onwards_func, lovers_for1_func, lovers_for2_func,
    lovers_next_func, lovers_number_func, lovers_string_func, lovers_rich_num_func, lovers_simple_num_func,
    lovers_var_num_func;
// The routine constants copied into code items and cell 1 of functions.
extern int32_t startaddress, start_proc_prim, var_proc_prim, stkvar_proc_prim;
// Perform a word by its warp address from inside a word function; 0 does nothing.
// Returns when the word is done; performingaddress is 0 afterwards when it ran the reset.
void dothis(laddr warp);
// Perform a word from the main loop (returnstackptr = 1, no frame).
void perform_from_loop(laddr warp);
// True when warp is a real warp address: a dictionary entry or cell 1 of a current function.
bool is_warp_address(laddr warp);
// The warp words' operand, popped: the top text as a warp address. 0 when there is
// nothing to perform: no text, a number not above 0, or a bad address (refused with
// its message and the reset).
laddr pop_warp_address();
// True when pc is a body cell of a live compiled function (the walk's own rule for
// cells it cannot trust); *b receives the block.
bool function_body_cell(laddr pc, BlockInfo* b);
// Marks cell 1 of a finished function as checked, so the walk trusts its cells.
void performer_mark_verified(laddr cell1);
