// What the parameter dialogs and the editing commands share: running a centred pop-up,
// the slider's value text, bounded edit texts, the y sign of the dialogs, the "ok"
// alerts and the refreshes after an edit.
#pragma once
#include <allegro.h>
#include <cstddef>

// Edit-field buffers: the library's rule, (characters + 1) x 4 bytes, for up to 8.
constexpr size_t pd_edit_size = 36;

// The library takes non-const texts but never writes them.
#define PD_TEXT(s) const_cast<char*>(s)

// Centres the dialog and runs it as a pop-up with `focus` in focus; true unless it was
// closed with the object `back` (Esc, reported as -1, accepts like ON and Enter).
bool pd_run(DIALOG* dialog, int focus, int back);

// Writes v with fmt into text (bounded by size), fills the value text object's area with
// its background colour and redraws it and the objects after it (when a screen exists).
void pd_slider_text(DIALOG* dialog, int value_object, char* text, size_t size, const char* fmt,
                    double v);
// v with fmt into text, never past size bytes.
void pd_format(char* text, size_t size, const char* fmt, double v);
// A typed text as a number, as atof reads it: 0 when it does not begin with one.
double pd_number(const char* text);

// The dialogs show and take y negated, as the mesh files store it.
float pd_shown_y(float stored);
float pd_stored_y(double typed);

// Check box state of an object, and setting it.
int pd_ticked(const DIALOG* d);
void pd_tick(DIALOG* d, int on);

// The alert with one line (or two) and the button "ok", which Enter also presses.
void pd_alert_ok(const char* line1, const char* line2);

// Counts, flat views, the 3D view and the objects after it, the Edit menu's states.
void pd_full_refresh();
// Flat views, the 3D view and the objects after it.
void pd_redraw_views();
// The flat views' mouse mode becomes "Move selected" (17), ticked alone in its menu.
void pd_switch_move_selected();
