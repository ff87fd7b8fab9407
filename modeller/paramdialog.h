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

// The rows of the parameter dialogs. A label is as wide as its text in the 8x8 font; a
// slider's values run 0 to 99; a button ends the dialog.
#define PD_BOX(w, h) \
  { d_box_proc, 0, 0, w, h, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr }
#define PD_LABEL(x, y, s) \
  { d_text_proc, x, y, 8 * (int)(sizeof s - 1), 8, 0, 1, 0, 0, 0, 0, PD_TEXT(s), nullptr, nullptr }
#define PD_EDIT(x, y, w, h, bg, len, buf) \
  { d_edit_proc, x, y, w, h, 0, bg, 0, 0, len, 0, buf, nullptr, nullptr }
#define PD_SLIDER(x, y, w, dlg, cb) \
  { d_slider_proc, x, y, w, 10, 0, 1, 0, 0, 99, 0, nullptr, (void*)cb, dlg }
#define PD_VALUE(x, y, buf) \
  { d_text_proc, x, y, 60, 10, 0, 1, 0, 0, 0, 0, buf, nullptr, nullptr }
#define PD_CHECK(x, y, w, h, s, key, flags, d1) \
  { d_check_proc, x, y, w, h, 0, 1, key, flags, d1, 0, PD_TEXT(s), nullptr, nullptr }
#define PD_BUTTON(x, y, w, bg, key, s) \
  { d_button_proc, x, y, w, 20, 0, bg, key, D_EXIT, 0, 0, PD_TEXT(s), nullptr, nullptr }
#define PD_ON(x, y, w) PD_BUTTON(x, y, w, 255, 13, "ON")
#define PD_BACK(x, y) PD_BUTTON(x, y, 60, 255, 0, "BACK")
#define PD_END \
  { nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr }

// Centres the dialog and runs it as a pop-up with `focus` in focus; true unless it was
// closed with the object `back` (Esc, reported as -1, accepts like ON and Enter).
bool pd_run(DIALOG* dialog, int focus, int back);

// Writes v with fmt into text (bounded by size), fills the value text object's area with
// its background colour and redraws it and the objects after it (when a screen exists).
void pd_slider_text(DIALOG* dialog, int value_object, char* text, size_t size, const char* fmt, double v);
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
// The alert of a bulk edit that found no room: "MAX POINTS: 500.000", "MAX SHAPES:
// 500.000", "MAX LINES: 1000000", or the smoothing's "MAX LINES: 1.000.000".
enum pd_room { PD_ROOM_POINTS, PD_ROOM_SHAPES, PD_ROOM_LINES, PD_ROOM_LINES_SMOOTHING };
void pd_alert_room_full(pd_room what);

// The flat views' mouse mode becomes "Move selected" (17), ticked alone in its menu.
void pd_switch_move_selected();
