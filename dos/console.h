// The DOS text console: an 80x25 screen model with a cursor, shown on a
// terminal (raw keys, ANSI colours, CP437 as UTF-8) or written to a stream.
#pragma once
#include <cstddef>
#include <cstdint>

enum { SCREEN_COLS = 80, SCREEN_ROWS = 25 };

void con_init();     // choose the back-end; idempotent
void con_restore();  // terminal back to normal mode (safe to call often)
void con_resume();   // raw mode again after a child ran
// Before a child that reads our standard input: input read ahead from a file (not
// from a terminal or a pipe) goes back to the file, so the child reads on from the
// first byte we have not taken, as the keyboard is shared on DOS.
void con_input_to_child();
// A key taken elsewhere (a graphics window that has closed) put first in line, to be
// read as the next key.
void con_hand_key(int code);

// Output with standard-output semantics: '\n' starts a new line at column 1,
// '\r' goes to column 1, '\b' one left, '\t' to the next multiple of 8, '\a' bell;
// every other byte is a character cell (drawn as its CP437 glyph on a terminal).
void con_write(const char* s, size_t n);
void con_puts(const char* s);  // no newline added
void con_putc(int c);
void con_flush();

// conio
void con_clrscr();  // stream back-end writes a form feed
void con_textcolor(int c);
void con_textbackground(int c);
void con_highvideo();
int con_textattr();                 // current attribute (bg << 4 | fg)
void con_gotoxy(int col, int row);  // 1-based; outside the screen does nothing
int con_wherex();
int con_wherey();
void con_setcursortype(int shape);  // 0 none, 1 solid, 2 normal
void con_insline();
void con_delline();
// Text-screen memory: cells of two bytes (character, attribute), rows 1..25, cols 1..80.
bool con_gettext(int left, int top, int right, int bottom, uint8_t* dst);
bool con_puttext(int left, int top, int right, int bottom, const uint8_t* src);
bool con_movetext(int left, int top, int right, int bottom, int destleft, int desttop);
uint8_t* con_screen_memory();  // SCREEN_ROWS * SCREEN_COLS * 2 bytes
void con_refresh();            // redraw after direct changes to the memory

// Keys: DOS codes; an extended key reads as 0 and then its PC scan code.
int con_kbhit();                // non-zero when a key is waiting (never blocks)
int con_getch();                // blocks (in poll, never spinning); flushes output first
int con_getch_timeout(int ms);  // -1 when no key came within ms
void con_clear_keys();
bool con_input_is_terminal();

// While the graphics screen is on, output is also drawn there and keys come
// from its window: the screen code installs these hooks.
extern void (*con_gfx_write_hook)(const char* s, size_t n);
extern void (*con_gfx_clear_hook)();
extern int (*con_gfx_kbhit_hook)();
extern int (*con_gfx_getch_hook)();
extern void (*con_gfx_clear_keys_hook)();              // the window's key buffer emptied
extern void (*con_gfx_gotoxy_hook)(int col, int row);  // its cursor moved (its own bounds)

// What ends the program when standard input ends (the normal exit sequence).
extern void (*con_eof_handler)();
// Writes the 25 model rows to the file named by KORVA871_SCREEN_DUMP, if set.
void con_dump_screen();

// Key decoder: terminal input bytes to DOS key codes (DEL gives 8, UTF-8 gives its
// CP437 byte, a lone ESC 27). With complete false an unfinished sequence at the end
// is left alone. Returns the number of bytes used.
#include <vector>
size_t con_decode_keys(const unsigned char* in, size_t n, bool complete, std::vector<int>* codes);
// The character and attribute of one model cell (1-based), for tests and dumps.
int con_cell_char(int col, int row);
int con_cell_attr(int col, int row);
bool con_output_is_terminal();
// Puts our signal handlers (terminal restore, Ctrl-\) back in front of whatever
// is installed now, which still runs after ours. The graphics library replaces
// them when it starts and resets them when it ends; flushes, clears and key
// waits also call this when needed.
void con_take_signals();
