// The main loop, start and farewell (core/main.cpp).
#pragma once

extern int domorenow;  // main loop runs while non-zero
int korva_main(int argc, char** argv);
extern int wantstogotou, wantstogotob, r_called;
void finisher();  // bye's farewell
void sig_catcher(int sig);
void okay_sound();  // the okay sound cascade before a keyboard line
