// What dos/console's model shares with its two back-ends: the terminal
// (console_term.cpp: termios, ANSI drawing, signals) and the stream
// (console_stream.cpp: bytes unchanged, screen dumps). Only dos/console*.cpp use it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

// ---- the model (console.cpp) ----
const uint8_t* conmodel_cell(int row, int col);  // 0-based; character, attribute
int conmodel_row();
int conmodel_col();
int conmodel_cursor_shape();
// The output buffer, written out at each flush.
void conbuf_put(const char* p, size_t n);
void conbuf_puts(const char* s);
// Pending output written out now, from a signal handler (async-signal-safe).
void conbuf_write_now();
// Reads what standard input has now (or waits up to ms; -1 forever) into buf;
// the number of bytes, 0 for none yet, -1 at the end of input.
long con_read_input(int ms, unsigned char* buf, size_t room);

// ---- the terminal back-end (console_term.cpp) ----
// Takes the terminal when standard input or output is one; the back-end in use.
void term_start(bool in_is_tty, bool out_is_tty);
bool term_output();  // standard output is a terminal
bool term_input();   // standard input is a terminal (raw keys)
void term_draw_cell(int row, int col);
void term_draw_rows(int r0, int r1);
void term_scrolled();  // the model moved up one row
void term_bell();
void term_sync_cursor();  // draws what changed, then puts the cursor where the model has it
void term_cursor_shape();
void term_redraw();       // after direct changes to the model
void term_restore_now();  // normal mode and screen (async-signal-safe)
void term_resume();
void term_check_signals();  // ours back in front, when another took them
// Terminal bytes read and decoded into keys (a lone ESC waits about 30 ms); false at
// the end of input.
bool term_pump(int ms, std::deque<int>* keys);

// ---- the stream back-end (console_stream.cpp) ----
void stream_write(const char* s, size_t n);  // the bytes unchanged
void stream_clear();                         // a form feed
// Standard input's bytes as keys, unchanged; false at the end of input.
bool stream_pump(int ms, std::deque<int>* keys);
