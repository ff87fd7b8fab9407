// The table of defined functions, the compile buffer and the compiler's cell
// writers (core/compiler.cpp).
#pragma once
#include <cstdint>
#include "core/arena.h"
#include "core/texts.h"

// ---- defined functions --------------------------------------------------------
extern laddr* functions;  // functions[n]: arena address of cell 0 of function n's block (0: none yet)
extern int32_t* sizes;    // index of the last cell of function n
extern ctext* funcnames;
extern uchar* compileword2;  // 255: function n runs at compile time
extern int present_funcdefinition;
extern int32_t* healthyopenopenfreepornforall;  // compile buffer
extern int healthygroupopenfreepornforall;      // its fill index
extern int compilemode;
extern void (*nextword_highproc)();
void naturiststrand();  // the empty pending-word handler

// ---- compiler ---------------------------------------------------------------------
// A new entry in the table of defined functions, named by a folded text, without a
// block yet; 0 after the message and the reset when the table is full.
int new_function_entry(const uchar* name);
bool compile_cell(int32_t v);                   // append one cell to the compile buffer (capacity checked)
void compile_num_into_func(const uchar* word);  // number literal cells
void compile_basicfunc_into_func(int n);        // a built-in word's cell
void compile_hilevelfunc_into_func(int n);      // a defined function's cell
void compile_highstuff_into_func(const uchar* word);  // prefixed literals, or the unknown word
bool NOWSUCCESS(int32_t v);                           // compile_cell, the name the flow words use
bool storerich(double d);                             // a real literal's two cells
int alwaysyoung();                                    // the compile buffer's fill index
// The bounded patch store of the flow words: a message and the reset outside the buffer.
bool healthandcondomsgotogether(int32_t value, int64_t index);
