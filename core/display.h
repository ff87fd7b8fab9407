// The output helpers and the paced line output (core/display.cpp).
#pragma once
#include "core/texts.h"

extern int RESONANTDURATION;
extern int pcs_counter;
void tell(const uchar* t);   // the characters
void telln(const uchar* t);  // paced: the characters and a newline
void stelln(const uchar* t);
void stells(const uchar* t);
void tellnc(const char* s);  // telln of a C string
void pace_step();            // the pacing counter step of telln
