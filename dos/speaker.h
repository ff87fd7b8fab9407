// PC speaker: a square wave through the sound driver when there is one, else silent.
#pragma once
void speaker_sound(int hz);
void speaker_nosound();
