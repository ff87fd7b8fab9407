// Text console words: colours, clearing, cursor, lines, paging, the small
// graphics screen TXT2, and the console drawn on the graphics screen.
#include "core/korva.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/path.h"
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <allegro.h>

// The page prompt of the paging words and the dictionary listings.
const char* const TOUCH_SPACE_PROMPT = "                                 t o u c h   s p a c e  ";

namespace {

void out(const char* s) { con_write(s, strlen(s)); }

void print_upto_zero(const uchar* t) {
  int L = ct_len(t);
  const uchar* z = (const uchar*)memchr(t + 1, 0, L);
  if (z) L = (int)(z - (t + 1));
  con_write((const char*)t + 1, L);
}

void cursor_from_flag() { con_setcursortype(solidcursorflag ? 1 : 2); }
void standing_colours() {
  con_textcolor(TEXTCOLOR);
  con_textbackground(TEXTBACKGROUND);
}

// ---- the console on the graphics screen ----------------------------------------------
int gc_col = 0, gc_row = 0;   // 0-based, in 8x8 cells
bool gc_on = false;

int gc_cols() { return screen ? SCREEN_W / 8 : 0; }
int gc_rows() { return screen ? SCREEN_H / 8 : 0; }

void gc_scroll() {
  int h = SCREEN_H;
  blit(screen, screen, 0, 8, 0, 0, SCREEN_W, h - 8);
  rectfill(screen, 0, h - 8, SCREEN_W - 1, h - 1, 0);
}

// Shade and block glyphs, drawn as the text screen shows them.
bool draw_block(int c, int x, int y, int fg, int bg) {
  switch (c) {
    case 0xDB: rectfill(screen, x, y, x + 7, y + 7, fg); return true;
    case 0xDC: rectfill(screen, x, y, x + 7, y + 3, bg); rectfill(screen, x, y + 4, x + 7, y + 7, fg); return true;
    case 0xDF: rectfill(screen, x, y, x + 7, y + 3, fg); rectfill(screen, x, y + 4, x + 7, y + 7, bg); return true;
    case 0xDD: rectfill(screen, x, y, x + 3, y + 7, fg); rectfill(screen, x + 4, y, x + 7, y + 7, bg); return true;
    case 0xDE: rectfill(screen, x, y, x + 3, y + 7, bg); rectfill(screen, x + 4, y, x + 7, y + 7, fg); return true;
    case 0xB0: case 0xB1: case 0xB2:
      for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
          bool on;
          if (c == 0xB0) on = ((i + 2 * j) % 4) == 0;
          else if (c == 0xB1) on = ((i + j) & 1) == 0;
          else on = ((i + 2 * j) % 4) != 0;
          putpixel(screen, x + i, y + j, on ? fg : bg);
        }
      return true;
  }
  return false;
}

void gc_newline() {
  gc_col = 0;
  gc_row++;
  if (gc_row >= gc_rows()) {
    gc_scroll();
    gc_row = gc_rows() - 1;
  }
}

void gc_write(const char* s, size_t n) {
  if (!gc_on || !screen) return;
  int fg = con_textattr() & 15;
  int bg = 0;
  for (size_t i = 0; i < n; i++) {
    int c = (uchar)s[i];
    switch (c) {
      case '\n': gc_newline(); continue;
      case '\r': gc_col = 0; continue;
      case '\b': if (gc_col > 0) gc_col--; continue;
      case '\a': continue;
      case '\t': {
        int next = (gc_col / 8 + 1) * 8;
        while (gc_col < next && gc_col < gc_cols()) {
          rectfill(screen, gc_col * 8, gc_row * 8, gc_col * 8 + 7, gc_row * 8 + 7, bg);
          gc_col++;
        }
        if (gc_col >= gc_cols()) gc_newline();
        continue;
      }
    }
    int x = gc_col * 8, y = gc_row * 8;
    if (!draw_block(c, x, y, fg, bg)) {
      char one[2] = {(char)c, 0};
      if (c == 0) one[0] = ' ';
      rectfill(screen, x, y, x + 7, y + 7, bg);
      textout_ex(screen, font, one, x, y, fg, -1);
    }
    if (++gc_col >= gc_cols()) gc_newline();
  }
}

void gc_clear() {
  if (screen) clear_bitmap(screen);
  gc_col = gc_row = 0;
}

int gc_kbhit() { return keypressed(); }

int gc_getch() {
  int v = readkey();
  readkey_full = v;
  readkey_shifts = key_shifts;
  int c = v & 0xff;
  if (key_shifts & KB_ALT_FLAG) c = 0;
  return c;
}

void close_button() { simulate_keypress((KEY_ESC << 8) | 27); }

// Shuts the library down: the window, its keyboard, mouse and timer go.
void allegro_down() {
  gfxcon_detach();
  allegro_exit();
  landscape_on = 0;
}

// The paging key wait: true when the key is a blank.
bool page_key_continue() { return xgetch() == ' '; }

// more and more2 share the viewer; margin 6 for more2.
void show_file(bool margin) {
  if (morenow < 1 || ct_len(strstk[morenow]) == 0) return;
  clearscr();
  ctype_s18();
  FILE* f = dos_fopen((const char*)s18, "r");      // DOS text mode: CR LF reads as LF
  ctype_s18_finale();
  if (!f) return;
  const char* six = "      ";
  int lines = 1;
  int prev = ' ';
  if (margin) out(six);
  int c;
  while ((c = fgetc(f)) != EOF) {
    if (c == '\n' && prev == '\r') { prev = c; continue; }   // the second byte of CR LF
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
    prev = c;
  }
  fclose(f);
}

}  // namespace

// ---- helpers other parts call ------------------------------------------------------------
void clearscr() {
  if (landscape_on) {
    if (screen) clear_bitmap(screen);
    gc_col = gc_row = 0;
    con_gotoxy(1, 1);
  } else {
    con_clrscr();
  }
}

// Output drawn on the graphics screen and keys from its window, while it is on.
void gfxcon_attach() {
  gc_on = true;
  gc_col = gc_row = 0;
  con_gfx_write_hook = gc_write;
  con_gfx_clear_hook = gc_clear;
  con_gfx_kbhit_hook = gc_kbhit;
  con_gfx_getch_hook = gc_getch;
}

void gfxcon_detach() {
  gc_on = false;
  con_gfx_write_hook = nullptr;
  con_gfx_clear_hook = nullptr;
  con_gfx_kbhit_hook = nullptr;
  con_gfx_getch_hook = nullptr;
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
  int32_t n = pop_int();
  for (int32_t i = 0; i < n; i++) out("\n");
}

void SUPERLUCKspaces() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  if (n <= 0) return;
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  char b[TEXT_LIMIT];
  memset(b, ' ', n);
  con_write(b, n);
}

void SUPERLUCK_several_lparen() {
  if (morenow < 2) return;
  int32_t n = pop_int();
  ctext t = pop_text();
  for (int32_t i = 0; i < n; i++) print_upto_zero(t);
  ct_free(t);
}

// ---- cursor, colours, lines ---------------------------------------------------------------------
void SUPERLUCKgotoxy() {
  if (morenow < 2) return;
  int32_t row = pop_int();
  int32_t col = pop_int();
  con_gotoxy(col, row);
  if (gc_on && col >= 1 && row >= 1 && col <= gc_cols() && row <= gc_rows()) {
    gc_col = col - 1;
    gc_row = row - 1;
  }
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

void SUPERLUCKscrolltext() {
  con_movetext(1, 2, SCREEN_COLS, SCREEN_ROWS, 1, 1);
}

void SUPERLUCKcls() { clearscr(); }

void SUPERLUCKlighter() {
  TEXTCOLOR = 11;
  standing_colours();
  clearscr();
}
void SUPERLUCKdarker() {
  TEXTCOLOR = 2;
  standing_colours();
  clearscr();
}

void SUPERLUCKsolidcursor() {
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
  if (varstkptr < 10) return;
  delay_us(varstk[varstkptr - 9]);
}

// ---- screens -----------------------------------------------------------------------------------
void SUPERLUCKtxt() {
  if (landscape_on) allegro_down();
  cursor_from_flag();
  standing_colours();
  con_clrscr();
}

void SUPERLUCKaffirmTXT() {
  if (landscape_on) SUPERLUCKtxt();
}

void SUPERLUCKtxt_force() {
  SUPERLUCKtxt();
  dos_system("MODE K OK");
  dos_system("MODE K OK");
  con_clrscr();
  pace_step();
  con_clrscr();
  delay_ms(200);
  cursor_from_flag();
  standing_colours();
  cursor_from_flag();
}

void SUPERLUCKtxt2() {
  con_flush();
  if (!landscape_on) {
    set_uformat(U_ASCII);
    if (!system_driver) {
      static bool exit_registered = false;
      int r = install_allegro(SYSTEM_AUTODETECT, &errno, exit_registered ? nullptr : atexit);
      exit_registered = true;
      if (r != 0) {
        lang_error("videocard?");
        return;
      }
    }
    install_keyboard();
    install_mouse();
    install_timer();
    landscape_on = -1;
  }
  gfxcon_detach();
  set_color_depth(8);
  if (set_gfx_mode(GFX_SAFE, 320, 200, 0, 0) != 0) {
    allegro_down();                  // graphics stay off: keys and output stay on the console
    lang_error("videocard?");
    return;
  }
  set_close_button_callback(close_button);
  gui_fg_color = makecol(20, 30, 218);
  gui_mg_color = makecol(0, 16, 200);
  gui_bg_color = makecol(100, 180, 254);
  gfxcon_attach();
}

void SUPERLUCKtxt2test() {
  screensaver_enabled_now = 0;
  SUPERLUCKtxt2();
  out("TXT2TEST  This is\n");
  out("a test of TXT2 mode. \n");
  out("Game players like this!\n");
  out("TXT mode allows \n");
  out("is a safe base \n");
  out("to work from. \n");
  char line[256];
  memset(line, 0, sizeof line);
  kgets(line, 255);
  out("\nThanks. \n");
  out("Typed text is:\n");
  line[255] = 0;
  out(line);
  out("\n");
  memset(line, 0, sizeof line);
  kgets(line, 255);
  SUPERLUCKtxt();
  screensaver_enabled_now = -1;
}

// ---- paging ------------------------------------------------------------------------------------
void SUPERLUCKmore() { show_file(false); }
void SUPERLUCKmore2() { show_file(true); }

void SUPERLUCKpcascii() {
  out("PC ASCII 8 BIT, SHOWS CORRECTLY IF YOU HAVE A TOWER PC US STANDARD\n");
  out("SPACE: 32  ENTER: 13 and/or 10  BELL: 7  BACKSPACE: 8   \n");
  for (int c = 0; c < 256; c++) {
    if (c == 7 || c == 8 || c == 10 || c == 13 || c == 32) continue;
    char b[16];
    b[0] = ' ';
    int n = 1 + fmt_int(c, b + 1);
    b[n++] = '&';
    b[n++] = (char)c;
    con_write(b, n);
  }
  out("\n");
  out("With a screen font utility loaded, and on the graphics screen, the characters look different.\n");
}
