// State of the screen, sound, platform and modeller code that the core reads and
// resets, and the core's call into the screensaver chain (core/neighbours.cpp).
#pragma once

extern int landscape_on;
extern int screensaver_enabled_now;
extern int quietok;
extern int qq_mode;
extern char* currentfilepathetc2;  // 512 bytes
extern int onthemarket;
extern int riorunthis;
extern int colorizingway;
extern int TEXTCOLOR, TEXTBACKGROUND;
extern int solidcursorflag;
void run_screensaver_chain();  // the word sc
