// Tunes, players, the speaker and the greeting.
#pragma once

// One tune of the tones folder: tones<n>.bat, and quietok set.
void tones(int n);
// A random tune: tones14, zavel.bat or one of tones1..tones14.
void sound_random_tune();
// Switches the PC speaker off.
void suspendtone();
