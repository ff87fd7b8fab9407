// The dictionary of built-in words and the lookups by name (core/dictionary.cpp).
#pragma once
#include "core/arena.h"
#include "core/texts.h"

typedef void (*wordfn)();

extern const int basics;    // 1111
extern ctext* names;        // names[n]: counted name of built-in word n
extern laddr hypercbasics;  // arena address of entry 0; entry n at hypercbasics + 8n
extern uchar* compileword;  // 1: word n runs at compile time
extern int amount_in_names;
extern wordfn* wordfunctions;   // wordfunctions[n]: word function of entry n (word 1 of its item)
laddr dict_entry_addr(int n);   // address of entry n of hypercbasics
void initialize_hyperc();       // registers every entry of core/wordtable.inc
int match1(const uchar* word);  // first built-in of that name, or -1
int match2(const uchar* word);  // newest defined function of that name, or -1

// Registration and lookups. Lookups use hash indexes with the results of the
// linear walks: match1 the first built-in of a name, match2 the newest defined
// function of a name that has a block (functions[n] != 0).
void superactivenuditynow(const char* name, wordfn f);
void orgasm(const char* name, wordfn f);
extern int matcher_for_wordlist, matcher_for_wordlist2;
int match_in_wordlist();   // match1 on nextwordcf; 1 when found
int match_in_wordlist2();  // match2 on nextwordcf; 1 when found
// The compiler calls funcname_index_add(n) right after it stores funcnames[n]
// (slots opened since the last lookup are also indexed lazily by match2).
void funcname_index_add(int n);
void funcname_index_rebuild();  // index slots 1..present_funcdefinition afresh
void funcname_index_lowered();  // present_funcdefinition was lowered
