// The display modes: the text screen, the 1024x768 graphics screen entered by vid,
// and the state other parts read (landscape_on lives with the core's state).
#pragma once
#include <allegro.h>

extern const int affirmed_screen_width;   // 1024, fixed for the run
extern const int affirmed_screen_height;  // 768
// The screen's scratch copy: made once by the first graph that sets a mode, never freed.
extern BITMAP* backupscreen;

// Enters graphics: starts the library when it is off and sets the 1024x768 mode
// again. False (after the message) when there is no graphics screen.
bool vid();
// True while a graphics screen exists to draw on (GRAPH or TXT2 mode).
bool modes_screen_on();
// Starts the library with its keyboard, mouse and timer (landscape_on -1);
// false when it cannot start, and then landscape_on stays 0.
bool modes_library_start();
// Shuts the library down; landscape_on becomes 0 and keys come from the console.
void modes_library_down();
// Sets the graphics mode w x h: a window first (the DOS screen is a window on this
// host), then the library's autodetection. False when neither can.
bool modes_set_mode(int w, int h);
// After a successful mode set: close button, palette state, dialog colours, console.
void modes_after_mode_set();
// The dialog colours nearest to the three fixed blues on the palette in force.
void modes_set_gui_colours();
