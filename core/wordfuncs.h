// Word functions of every built-in word, declared from the one list core/wordtable.inc.
#pragma once

#define WORD(name, fn, kind) void fn();
#define SAMEWORD(name, fn, kind)
#include "core/wordtable.inc"
#undef WORD
#undef SAMEWORD

// True when fn is still the do-nothing default of core/wordstubs.cpp: no family file
// defines that word function.
bool word_is_default(void (*fn)());
