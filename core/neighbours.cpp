// State of the screen, sound, platform and modeller code that the core reads and
// resets, and the core's call into the screensaver chain.
#include "core/neighbours.h"
#include "core/wordfuncs.h"

int landscape_on = 0;
int screensaver_enabled_now = 0;
int quietok = 0;
int qq_mode = 0;
char* currentfilepathetc2 = nullptr;  // 512 bytes, made by initvars
int onthemarket = 0;
int riorunthis = 0;
int colorizingway = 2;

// Console state shared with the console words.
int TEXTCOLOR = 2;
int TEXTBACKGROUND = 0;
int solidcursorflag = 0;

// The screensaver chain; returns once a key has been pressed.
void run_screensaver_chain() { SUPERLUCKsc(); }
