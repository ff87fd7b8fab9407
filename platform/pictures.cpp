// Flash words (flash, flashsec, xyflash, flashflash, rainbowflash) and the BMP
// savers screenbmp and xyscreenbmp.
#include "platform/pictures.h"
#include "platform/modes.h"
#include "platform/palettes.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/path.h"
#include "dos/replacefile.h"
#include <cstring>
#include <strings.h>

// Shows BMP pictures named on the value stack and saves screen areas as BMP files. A flash word
// pops its arguments, brings up the graphics screen and loads the file; the_palette receives the
// colours and is set before the pixels are drawn. Timing runs on the shared startnow and thisnow,
// in whole seconds. The palette effects replace the plain wait with a loop that reads the current
// palette back, changes it and sets it again. The savers store a_palette8, whatever palette the
// screen is showing.
bool pict_path(const std::string& name, std::string* host) {
  std::string n = name.substr(0, name.find('\0'));
  if (n.size() > TEXT_LIMIT) n.resize(TEXT_LIMIT);
  return dos_to_host(n + ".BMP", host);
}

bool pict_clip(int64_t x, int64_t y, int64_t w, int64_t h, int64_t screen_w, int64_t screen_h, int* dx,
               int* dy, int* sx, int* sy, int* cw, int* ch) {
  int64_t x0 = x, y0 = y, x1 = x + w, y1 = y + h;  // x1, y1 exclusive
  int64_t ox = 0, oy = 0;
  if (x0 < 0) {
    ox = -x0;
    x0 = 0;
  }
  if (y0 < 0) {
    oy = -y0;
    y0 = 0;
  }
  if (x1 > screen_w) x1 = screen_w;
  if (y1 > screen_h) y1 = screen_h;
  if (x1 <= x0 || y1 <= y0) return false;
  *dx = (int)x0;
  *dy = (int)y0;
  *sx = (int)ox;
  *sy = (int)oy;
  *cw = (int)(x1 - x0);
  *ch = (int)(y1 - y0);
  return true;
}

// On screen this mirrors each channel, since only the low 6 bits show: 10 becomes 245, whose low
// bits are 53, or 63 - 10. A second step restores the bytes exactly.
void pict_invert_step(RGB* p) {
  for (int i = 0; i < 256; i++) {
    p[i].r = (unsigned char)(255 - p[i].r);
    p[i].g = (unsigned char)(255 - p[i].g);
    p[i].b = (unsigned char)(255 - p[i].b);
  }
}

void pict_rainbow_step(RGB* p, int step) {
  for (int i = 0; i < 256; i++) {
    unsigned char r = p[i].r, g = p[i].g, b = p[i].b;
    switch (step & 3) {
      case 0:
        p[i].r = 0;
        p[i].g = 0;
        p[i].b = g;
        break;
      case 1:
        p[i].r = b;
        p[i].g = 0;
        p[i].b = 0;
        break;
      case 2:
        p[i].r = 0;
        p[i].g = r;
        p[i].b = 0;
        break;
      default: break;
    }
  }
}

static int pict_seconds() { return (int)(clock91() / 91); }

// The characters start one byte after t, and they must be copied before ct_free.
static std::string pict_take_name() {
  ctext t = pop_text();
  std::string n((const char*)t + 1, ct_len(t));
  ct_free(t);
  return n;
}

// Looks without popping, so a word can refuse an empty name and leave it on the stack. The depth
// must have been checked first.
static bool pict_top_empty() { return ct_len(strstk[morenow]) == 0; }

// Loads NAME.BMP with its palette into the_palette; null when it cannot.
static BITMAP* pict_load(const std::string& name) {
  std::string host;
  if (!modes_screen_on() || !pict_path(name, &host)) return nullptr;
  PALETTE p;
  BITMAP* b = load_bmp(host.c_str(), p);
  // Copied only after a successful load, so a failed one leaves the_palette as it was.
  if (b) memcpy(the_palette, p, sizeof(PALETTE));
  return b;
}

// Takes over the bitmap and destroys it. A picture wider than the screen gets a negative x, and
// blit clips it to its middle part: 400 on 320 starts at -40.
static void pict_show_centred(BITMAP* pic) {
  pal_set(the_palette);
  int x = (SCREEN_W - pic->w) / 2, y = (SCREEN_H - pic->h) / 2;
  blit(pic, screen, 0, 0, x, y, pic->w, pic->h);
  destroy_bitmap(pic);
}

// Waits while fewer than secs whole seconds have passed (and, when keys is set,
// no key is waiting).
static void pict_wait(int32_t secs, bool keys) {
  startnow = pict_seconds();
  thisnow = startnow;
  // Both readings are cut to whole seconds, so a wait of 4 lasts between 3 and 4 seconds. Zero or
  // negative secs ends at once.
  while ((int64_t)thisnow - startnow < secs) {
    if (keys && xkbhit()) return;
    clock_delay_ms(10);
    thisnow = pict_seconds();
  }
}

void SUPERLUCKflash() {
  if (morenow < 1 || pict_top_empty()) return;
  std::string name = pict_take_name();
  SUPERLUCKgraph();
  if (BITMAP* pic = pict_load(name)) {
    pict_show_centred(pic);
    pict_wait(4, true);
    // Takes the key that ended the wait, so that it does not reach the next reader.
    if (xkbhit()) xgetch();
  }
  // Runs after a failed load too, so flash always ends on the text screen once it has taken its
  // name.
  SUPERLUCKtxt();
}

void SUPERLUCKflashsec() {
  if (morenow < 2 || pict_top_empty()) return;
  std::string name = pict_take_name();
  // The seconds lie below the name. Unlike flash, this word stays on the graphics screen
  // afterwards.
  int32_t secs = pop_int();
  if (!landscape_on) vid();
  BITMAP* pic = pict_load(name);
  if (!pic) return;
  pict_show_centred(pic);
  pict_wait(secs, true);
  if (xkbhit()) xgetch();
}

enum PictSteps { PICT_NONE, PICT_INVERT, PICT_RAINBOW };

static void pict_xyflash(PictSteps steps) {
  if (morenow < 4) return;
  int32_t y = pop_int();
  int32_t x = pop_int();
  if (pict_top_empty()) return;
  std::string name = pict_take_name();
  int32_t secs = pop_int();
  if (!landscape_on) vid();
  BITMAP* pic = pict_load(name);
  if (!pic) return;
  pal_set(the_palette);
  int64_t w = pic->w, h = pic->h;
  if ((int64_t)x + w > affirmed_screen_width) w = (int64_t)affirmed_screen_width - x;
  if ((int64_t)y + h > affirmed_screen_height) h = (int64_t)affirmed_screen_height - y;
  int dx, dy, sx, sy, cw, ch;
  if (pict_clip((int64_t)x - 1, (int64_t)y - 1, w - 1, h - 1, SCREEN_W, SCREEN_H, &dx, &dy, &sx, &sy, &cw,
                &ch))
    blit(pic, screen, sx, sy, dx, dy, cw, ch);
  destroy_bitmap(pic);
  if (steps == PICT_NONE) {
    pict_wait(secs, false);
    return;
  }
  startnow = pict_seconds();
  thisnow = startnow;
  for (int step = 0; (int64_t)thisnow - startnow < secs; step = (step + 1) & 3) {
    pal_get(the_palette);
    if (steps == PICT_INVERT) pict_invert_step(the_palette);
    else pict_rainbow_step(the_palette, step);
    pal_set(the_palette);
    clock_delay_us(RESONANTDURATION);
    thisnow = pict_seconds();
  }
}

void SUPERLUCKxyflash() { pict_xyflash(PICT_NONE); }
void SUPERLUCKflashflash() { pict_xyflash(PICT_INVERT); }
void SUPERLUCKrainbowflash() { pict_xyflash(PICT_RAINBOW); }

// The library's picture writers write through these to the temporary file, whose
// closing, and every check of it, is ours.
static int pict_pf_close(void*) { return 0; }
static int pict_pf_getc(void*) { return EOF; }
static int pict_pf_ungetc(int, void*) { return EOF; }
static long pict_pf_fread(void*, long, void*) { return 0; }
static int pict_pf_putc(int c, void* f) { return putc(c, (FILE*)f); }
static long pict_pf_fwrite(const void* p, long n, void* f) {
  return n <= 0 ? 0 : (long)fwrite(p, 1, (size_t)n, (FILE*)f);
}
static int pict_pf_fseek(void*, int) { return -1; }
static int pict_pf_feof(void*) { return 0; }
static int pict_pf_ferror(void* f) { return ferror((FILE*)f); }
static const PACKFILE_VTABLE pict_pf_vtable = {pict_pf_close, pict_pf_getc, pict_pf_ungetc,
                                               pict_pf_fread, pict_pf_putc, pict_pf_fwrite,
                                               pict_pf_fseek, pict_pf_feof, pict_pf_ferror};

bool pict_write(const std::string& host, BITMAP* b, const RGB* pal) {
  size_t dot = host.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : host.substr(dot + 1);
  int (*writer)(PACKFILE*, BITMAP*, const RGB*) = nullptr;
  if (strcasecmp(ext.c_str(), "bmp") == 0) writer = save_bmp_pf;
  if (strcasecmp(ext.c_str(), "pcx") == 0) writer = save_pcx_pf;
  replace_file file;
  if (!writer || !replace_begin(&file, host)) return false;
  PACKFILE* pf = pack_fopen_vtable(&pict_pf_vtable, file.raw);
  bool ok = pf && writer(pf, b, pal) == 0;
  if (pf) pack_fclose(pf);
  return replace_end(&file, ok);
}

// Writes a rectangle of the screen with the user palette, masked to 6 bits.
static void pict_save(const std::string& name, int x, int y, int w, int h) {
  std::string host;
  if (!pict_path(name, &host)) return;
  BITMAP* part = create_bitmap_ex(8, w, h);
  if (!part) return;
  blit(screen, part, x, y, 0, 0, w, h);
  PALETTE p;
  pal_mask6(a_palette8, p);
  pict_write(host, part, p);
  destroy_bitmap(part);
}

void SUPERLUCKscreenbmp() {
  // Checked before popping, so without a graphics screen the name stays on the stack.
  if (!modes_screen_on() || morenow < 1) return;
  std::string name = pict_take_name();
  pict_save(name, 0, 0, SCREEN_W, SCREEN_H);
}

void SUPERLUCKxyscreenbmp() {
  if (!modes_screen_on() || morenow < 5) return;
  // The stack holds, from the top, h, w, y, x and the name.
  int32_t h = pop_int();
  int32_t w = pop_int();
  int32_t y = pop_int();
  int32_t x = pop_int();
  std::string name = pict_take_name();
  int dx, dy, sx, sy, cw, ch;
  if (pict_clip((int64_t)x - 1, (int64_t)y - 1, (int64_t)w - 1, (int64_t)h - 1, SCREEN_W, SCREEN_H, &dx, &dy,
                &sx, &sy, &cw, &ch))
    pict_save(name, dx, dy, cw, ch);
}
