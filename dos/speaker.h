// PC speaker: a square wave through the sound driver when there is one, else silent.
#pragma once
enum { SPEAKER_LOWEST_HZ = 19 };  // lower tones switch the speaker off
void speaker_sound(int hz);
void speaker_nosound();
int speaker_tone();       // the tone now on in hertz, 0 when off
bool speaker_sounding();  // a sound driver plays the tone
// The graphics screen goes: true when a tone sounds, so the library must stay
// (without its screen and keys) until the tone ends.
bool speaker_screen_down();
