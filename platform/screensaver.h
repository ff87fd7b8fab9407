// The screensaver chain: sc's random choice among the platform's savers and the
// built-in saver of shrinking circles on a rotating palette.
#pragma once
#include <allegro.h>

extern int abs_previoussc;      // the activation flag as sc found it
extern int sc_smooth_duration;  // the saver's pause in ms, 1..110, drawn per sc
extern int abs_flickermode;     // 1: the rotation now and then puts in a random colour

// The saver's random numbers: the library's rand, a scripted source in tests.
extern int (*sc_random)();

// The first of the chain's draws that holds: 1..5 the saver batch files, 6 the
// flame, 7 a sibling saver, 8 skywisp6, 9 skywisp5 or the demo (a further draw,
// made after txt), 10 the built-in saver.
int sc_choose();
// The four bands of the saver palette.
void sc_fill_bands(RGB* p);
// One palette rotation step on the record: every entry one index up, the last to 0.
void sc_rotate(RGB* p);
// One rotation step as the saver makes it: the step, the record set, the pause.
void sc_rotate_step();
// The built-in saver; returns when a key is waiting (or at once without a screen).
void sc_builtin();
// Renews a_palette5 between passes: the bands, then now and then new reds and greens
// in the second band.
void updateapalette();
