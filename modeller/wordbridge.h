// The modeller's one door to the language program and the host: the words and core
// state its set-up and spin loops use, the console and the host paths. No other
// modeller file includes core/ or dos/, except the words the modeller defines for the
// language (modeller/entrywords.cpp and the @ word), which are the language's side.
#pragma once
#include <allegro.h>
#include <string>

void wb_txt_force();
void wb_graph();
void wb_setpal3();
void wb_abnwpal();
void wb_cls();
void wb_text_screen();          // the text screen and the library shut down (`txt`)
void wb_reinstall_interrupt();  // the language's SIGINT handler, then SIGINT blocked
void wb_set_landscape(int on);
int wb_landscape();
void wb_set_onthemarket(int v);
int wb_onthemarket();
void wb_set_colorizingway(int v);
int wb_colorizingway();
int wb_riorunthis();
void wb_pace_step();  // one step of the paced output's counter
int wb_tenths();      // process clock in tenths of a second
void wb_sleep_ms(int ms);
long long wb_now_us();              // monotonic microseconds
void wb_palette_from_hardware();    // the hardware palette into the working palette
void wb_set_palette(const RGB* p);  // a whole record as the current palette
// The library with keyboard, mouse and timer (landscape_on -1); false when it cannot start.
bool wb_library_start();
// After a mode set: close button, palette state, dialog colours, console on the screen.
void wb_after_mode_set();
bool wb_screen_on();
bool wb_set_mode(int w, int h);  // a window first, then the library's autodetection
void wb_flush();                 // console output written out
// The console's line ended, its output written out, the terminal back as it was.
void wb_restore_terminal();
// The library shut down, the console written out and the terminal back to normal
// (before the program ends on a fatal alert).
void wb_library_down_to_terminal();
// Host path of a DOS path (relative to the current folder); false when unmapped.
bool wb_host_path(const char* dospath, std::string* out);
bool wb_host_path(const char* dospath, char* out, int size);  // false too when it is longer
