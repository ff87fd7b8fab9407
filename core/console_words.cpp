// Text console words: colours, clearing, cursor, lines, paging.
#include "core/console_words.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/path.h"
#include "dos/textmode.h"
#include <cstdio>
#include <cstring>

// The page prompt of the paging words and the dictionary listings.
const char* const TOUCH_SPACE_PROMPT = "                                 t o u c h   s p a c e  ";

namespace {

void out(const char* s) { con_write(s, strlen(s)); }

// Prints a counted text up to its first zero byte, or all of it when it has none.
void print_upto_zero(const uchar* t) {
  int L = ct_len(t);
  const uchar* z = (const uchar*)memchr(t + 1, 0, L);
  if (z) L = (int)(z - (t + 1));
  con_write((const char*)t + 1, L);
}

// The paging key wait: true when the key is a blank.
bool page_key_continue() { return xgetch() == ' '; }

// more and more2 share the viewer; margin 6 for more2.
void show_file(bool margin) {
  // With an empty stack or an empty name nothing is cleared or opened.
  if (morenow < 1 || ct_len(strstk[morenow]) == 0) return;
  clearscr();
  ctype_s18();
  FILE* f = dos_fopen((const char*)s18, "r");  // DOS text mode: CR LF reads as LF
  // Runs before the test of f, so ctype_s18 is matched by its finale even when the file does not
  // open.
  ctype_s18_finale();
  if (!f) return;
  const char* six = "      ";
  int lines = 1;
  if (margin) out(six);
  int c;
  while ((c = textmode_getc(f)) != EOF) {
    // The count starts at 1 and passes 22 after the 22nd line end. The prompt waits for a further
    // character, so a file of exactly 22 ended lines finishes without one. The character already
    // read is printed after the clearing, not lost.
    if (lines > 22) {
      tellnc(TOUCH_SPACE_PROMPT);
      if (!page_key_continue()) break;
      clearscr();
      lines = 1;
      if (margin) out(six);
    }
    if (c == '\r' || c == '\n') {
      out("\n");
      if (margin) out(six);
      lines++;
    } else {
      con_putc(c);
    }
  }
  fclose(f);
}

}  // namespace

// ---- helpers other parts call ------------------------------------------------------------
void cursor_from_flag() { con_setcursortype(solidcursorflag ? 1 : 2); }
// TEXTCOLOR and TEXTBACKGROUND are only variables; a change to them reaches the console through
// this call.
void standing_colours() {
  con_textcolor(TEXTCOLOR);
  con_textbackground(TEXTBACKGROUND);
}

// On the graphics screen only the screen is cleared, not the text screen under it.
void clearscr() {
  if (landscape_on) {
    // The hook may be null; the cursor goes to 1,1 either way.
    if (con_gfx_clear_hook) con_gfx_clear_hook();
    con_gotoxy(1, 1);
  } else {
    con_clrscr();
  }
}

// ---- fixed messages ------------------------------------------------------------------------
static void hi_line() { out("HI. THE KORVA871 PROGRAMMING LANGUAGE IS ON.\n"); }
void SUPERLUCKhi() { hi_line(); }
void SUPERLUCKhello() { hi_line(); }
void SUPERLUCKwhat() { hi_line(); }
void SUPERLUCK_what_apos_s() { hi_line(); }
void SUPERLUCKenter() { out("\n\nWhen it says press ENTER it means press the lineshift button.\n\n"); }
void SUPERLUCKthanks() { out("\nYOU'RE WELCOME.\n"); }
void SUPERLUCKstars() { out("************************************************************\n"); }

// ---- line ends, blanks, repeats -----------------------------------------------------------------
void SUPERLUCKcrln() {
  out("\n");
  pace_step();
}

void SUPERLUCKcrlns() {
  if (morenow < 1) return;
  // The count is popped even when it is zero or negative and nothing is printed.
  int32_t n = pop_int();
  for (int32_t i = 0; i < n; i++) out("\n");
}

void SUPERLUCKspaces() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  if (n <= 0) return;
  // Limits the count to the size of the buffer below; a larger request prints TEXT_LIMIT blanks.
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  char b[TEXT_LIMIT];
  memset(b, ' ', n);
  con_write(b, n);
}

void SUPERLUCK_several_lparen() {
  if (morenow < 2) return;
  // The count lies on top with the text under it. The popped text belongs to this word and is
  // freed even when the count prints nothing.
  int32_t n = pop_int();
  ctext t = pop_text();
  for (int32_t i = 0; i < n; i++) print_upto_zero(t);
  ct_free(t);
}

// ---- cursor, colours, lines ---------------------------------------------------------------------
void SUPERLUCKgotoxy() {
  if (morenow < 2) return;
  // The row was pushed last and so comes off first: 10 then 5 puts the cursor in column 10, row 5.
  int32_t row = pop_int();
  int32_t col = pop_int();
  con_gotoxy(col, row);
}

void SUPERLUCKtextcolor() {
  if (morenow < 1) return;
  con_textcolor(pop_int());
}
void SUPERLUCKtextcolorbg() {
  if (morenow < 1) return;
  con_textbackground(pop_int());
}
void SUPERLUCKboldtext() { con_highvideo(); }
void SUPERLUCKremovetextline() { con_delline(); }
void SUPERLUCKinstextline() { con_insline(); }

// Moves row 2 and everything below it up one row, onto row 1; the bottom row is not blanked here.
void SUPERLUCKscrolltext() { con_movetext(1, 2, SCREEN_COLS, SCREEN_ROWS, 1, 1); }

void SUPERLUCKcls() { clearscr(); }

void SUPERLUCKlighter() {
  TEXTCOLOR = 11;
  // The new colour is passed on before the clearing, so the console already has it when the screen
  // is cleared.
  standing_colours();
  clearscr();
}
void SUPERLUCKdarker() {
  TEXTCOLOR = 2;
  standing_colours();
  clearscr();
}

void SUPERLUCKsolidcursor() {
  // Any nonzero flag means solid: cursor_from_flag later turns -1 into cursor type 1 and 0 into
  // type 2, the same types these two words set directly.
  solidcursorflag = -1;
  if (landscape_on) landscapecursorchar = (char)0xDB;
  else textscapecursorchar = ' ';
  con_setcursortype(1);
}
void SUPERLUCKfuncursor() {
  solidcursorflag = 0;
  if (landscape_on) landscapecursorchar = (char)0xB2;
  else textscapecursorchar = (char)0xB2;
  con_setcursortype(2);
}
void SUPERLUCKl() {
  SUPERLUCKsolidcursor();
  TEXTCOLOR = 2;
  TEXTBACKGROUND = 0;
  standing_colours();
  clearscr();
}

void SUPERLUCKmsecpause() {
  // The value is read in place and not popped. At varstkptr = 10 the index is 1, the lowest this
  // guard lets through.
  if (varstkptr < 10) return;
  clock_delay_us(varstk[varstkptr - 9]);
}

// ---- paging ------------------------------------------------------------------------------------
void SUPERLUCKmore() { show_file(false); }
void SUPERLUCKmore2() { show_file(true); }

void SUPERLUCKpcascii() {
  out("PC ASCII 8 BIT, SHOWS CORRECTLY IF YOU HAVE A TOWER PC US STANDARD\n");
  out("SPACE: 32  ENTER: 13 and/or 10  BELL: 7  BACKSPACE: 8   \n");
  for (int c = 0; c < 256; c++) {
    // Bell, backspace, line feed and carriage return could act on the console instead of showing;
    // they and the blank are named in the line above the table.
    if (c == 7 || c == 8 || c == 10 || c == 13 || c == 32) continue;
    char b[16];
    b[0] = ' ';
    // The length is carried in n because code 0 is printed too and would end a C string. For 65
    // the number gives n = 3, and the sign and the character make it 5: " 65&A".
    int n = 1 + fmt_int(c, b + 1);
    b[n++] = '&';
    b[n++] = (char)c;
    con_write(b, n);
  }
  out("\n");
  out("With a screen font utility loaded, and on the graphics screen, the characters look different.\n");
}
