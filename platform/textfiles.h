// Whole text files: exists, join, upper-case, count, filter through a word, HTML.
#pragma once
#include <cstdio>
#include <string>
#include "core/texts.h"

// The character pump's state: the character handed on, the one before it (a blank
// at the start of each source) and the line end just seen.
extern uchar ch12, ch13, ch14;
extern void (*extra_performer1)();  // the per-character routine
extern FILE* varia_intextfile;      // the open source
extern FILE* varia_textfile;        // the open destination
// countlines' counters.
extern int32_t cl_lines, cl_words, cl_chars, cl_wordlen;

// Pops the top text as a file name: cut to 250 characters and at a zero byte.
std::string tf_pop_name();
// Opens a popped name in DOS text mode; an empty name opens nothing.
FILE* open_varia(const std::string& name, const char* mode);
// Runs the pump over varia_intextfile and closes it: every kind of line end reaches
// extra_performer1 as one line feed in ch14; a 0xFF byte ends the source.
void read_varia();

// The per-character routines.
void write_to_varia();
void file_to_upc();
void count_in_file();
void perform21relax();
