// The error reset chichi, the start-up reset minichichi and the messages that
// end in them (core/reset.cpp).
#pragma once
#include "core/texts.h"

void chichi();                        // the error reset
void minichichi();                    // the start-up reset
void chichitelln(const uchar* t);     // message, then reset
void lang_error(const char* msg);     // telln(msg) then chichi()
void chichitell(const uchar* t);      // message, then minichichi()
void maxichichitell(const uchar* t);  // as chichitelln
// The error reset's step for the modeller's mesh (forgets it with its selection);
// the modeller installs it.
extern void (*reset_mesh_hook)();
