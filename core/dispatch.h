// One word of the reader, in both modes, and the word lists (core/dispatch.cpp).
#pragma once

void dispatch_word();  // one word of nextword/nextwordcf, both modes
extern int commalistcounter;
