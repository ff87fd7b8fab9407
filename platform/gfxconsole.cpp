// The console on the graphics screen: characters in the library's 8x8 font on
// colour 0, shade and block glyphs drawn as the text screen shows them.
#include "platform/gfxconsole.h"
#include "core/lineeditor.h"
#include "core/texts.h"
#include "dos/console.h"
#include <allegro.h>

// Draws console output as 8x8 cells on the graphics screen and reads keys from the library's
// keyboard. gfxcon_attach plugs the functions below into the console's hooks once a mode is set,
// and gfxcon_detach takes them out again. Written bytes run through gc_write, which handles
// control characters, tries gc_draw_block and falls back to the font, while gc_newline and
// gc_scroll keep the shared cursor inside the screen.
static int gc_col = 0, gc_row = 0;  // 0-based, in 8x8 cells
static bool gc_on = false;

// 1024x768 gives 128 columns by 96 rows, 320x200 gives 40 by 25.
static int gc_cols() { return screen ? SCREEN_W / 8 : 0; }
static int gc_rows() { return screen ? SCREEN_H / 8 : 0; }

static void gc_scroll() {
  int h = SCREEN_H;
  // Source and target overlap; blit copes with that within one bitmap. Row 0 is lost and the freed
  // bottom row is filled with colour 0.
  blit(screen, screen, 0, 8, 0, 0, SCREEN_W, h - 8);
  rectfill(screen, 0, h - 8, SCREEN_W - 1, h - 1, 0);
}

// Paints both colours, so the old cell is fully covered. False means the glyph is not one of these
// and gc_write must use the font.
static bool gc_draw_block(int c, int x, int y, int fg, int bg) {
  switch (c) {
    case 0xDB: rectfill(screen, x, y, x + 7, y + 7, fg); return true;
    case 0xDC:
      rectfill(screen, x, y, x + 7, y + 3, bg);
      rectfill(screen, x, y + 4, x + 7, y + 7, fg);
      return true;
    case 0xDF:
      rectfill(screen, x, y, x + 7, y + 3, fg);
      rectfill(screen, x, y + 4, x + 7, y + 7, bg);
      return true;
    case 0xDD:
      rectfill(screen, x, y, x + 3, y + 7, fg);
      rectfill(screen, x + 4, y, x + 7, y + 7, bg);
      return true;
    case 0xDE:
      rectfill(screen, x, y, x + 3, y + 7, bg);
      rectfill(screen, x + 4, y, x + 7, y + 7, fg);
      return true;
    case 0xB0:
    case 0xB1:
    case 0xB2:
      for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
          bool on;
          // Lights pixels 0 and 4 on even rows, 2 and 6 on odd ones: a quarter of the cell. 0xB1
          // lights half, 0xB2 three quarters.
          if (c == 0xB0) on = ((i + 2 * j) % 4) == 0;
          else if (c == 0xB1) on = ((i + j) & 1) == 0;
          else on = ((i + 2 * j) % 4) != 0;
          putpixel(screen, x + i, y + j, on ? fg : bg);
        }
      return true;
  }
  return false;
}

static void gc_newline() {
  gc_col = 0;
  gc_row++;
  if (gc_row >= gc_rows()) {
    gc_scroll();
    gc_row = gc_rows() - 1;
  }
}

static void gc_write(const char* s, size_t n) {
  if (!gc_on || !screen) return;
  int fg = con_textattr() & 15;
  int bg = 0;
  for (size_t i = 0; i < n; i++) {
    int c = (uchar)s[i];
    switch (c) {
      case '\n': gc_newline(); continue;
      case '\r': gc_col = 0; continue;
      case '\b':
        if (gc_col > 0) gc_col--;
        continue;
      case '\a': continue;
      case '\t': {
        // Tab stops lie 8 cells apart: column 3 goes to 8, and column 8 to 16. The cells passed
        // over are blanked.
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
    if (!gc_draw_block(c, x, y, fg, bg)) {
      char one[2] = {(char)c, 0};
      // A zero byte would end the string at once, so it is drawn as a blank.
      if (c == 0) one[0] = ' ';
      rectfill(screen, x, y, x + 7, y + 7, bg);
      textout_ex(screen, font, one, x, y, fg, -1);
    }
    if (++gc_col >= gc_cols()) gc_newline();
  }
}

static void gc_clear() {
  if (screen) clear_bitmap(screen);
  gc_col = gc_row = 0;
}

static int gc_kbhit() { return keypressed(); }

static int gc_getch() {
  int v = readkey();
  readkey_full = v;
  readkey_shifts = key_shifts;
  int c = v & 0xff;
  // With Alt held the caller gets 0; the scan code is still in the high byte of readkey_full.
  if (key_shifts & KB_ALT_FLAG) c = 0;
  return c;
}

static void gc_clear_keys() { clear_keybuf(); }

static void gc_gotoxy(int col, int row) {
  if (col >= 1 && row >= 1 && col <= gc_cols() && row <= gc_rows()) {
    gc_col = col - 1;
    gc_row = row - 1;
  }
}

void gfxcon_attach() {
  gc_on = true;
  gc_col = gc_row = 0;
  con_gfx_write_hook = gc_write;
  con_gfx_clear_hook = gc_clear;
  con_gfx_kbhit_hook = gc_kbhit;
  con_gfx_getch_hook = gc_getch;
  con_gfx_clear_keys_hook = gc_clear_keys;
  con_gfx_gotoxy_hook = gc_gotoxy;
}

void gfxcon_detach() {
  gc_on = false;
  con_gfx_write_hook = nullptr;
  con_gfx_clear_hook = nullptr;
  con_gfx_kbhit_hook = nullptr;
  con_gfx_getch_hook = nullptr;
  con_gfx_clear_keys_hook = nullptr;
  con_gfx_gotoxy_hook = nullptr;
}

bool gfxcon_on() { return gc_on; }
