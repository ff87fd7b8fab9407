// Palette words: ramps, transformations, user palette, colour searches, BMP palettes.
#include "platform/palettes.h"
#include "platform/modes.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/path.h"
#include <cstdio>
#include <cstring>

// Builds, changes and searches 256-colour palettes and puts them on the screen. pal_set and
// pal_get are the gateway: the stored bytes may use the full 0..255, while the library is handed
// only their low six bits. The ramp words fill a_palette3, the transformations work in
// the_palette, pictures load into a_palette7, and a_palette8 is the user's to edit. Ramp words
// enter graphics first; the other words take the state as they find it.
PALETTE the_palette, a_palette3, a_palette5, a_palette7, a_palette8;

// The bounds are inclusive: 32, 32 and 128 entries, which together with 0..63 cover the whole
// palette.
const int RedScaleBottom = 64, RedScaleTop = 95;
const int GreenScaleBottom = 96, GreenScaleTop = 127;
const int RegalScaleBottom = 128, RegalScaleTop = 255;

static const char* const PAL_PICTURE = "C:/MARLO/MARLOVAN/THEPAL.BMP";

// Both forms are kept because masking loses information: a stored 200 is handed over as 8, yet the
// transformations must still compute with 200.
static PALETTE pal_current;  // the stored bytes of the palette last set
static PALETTE pal_handed;   // the masked copy the library was given

// Masking wraps and does not scale: 63 stays 63, 64 becomes 0.
void pal_mask6(const RGB* src, RGB* dst) {
  for (int i = 0; i < 256; i++) {
    dst[i].r = src[i].r & 63;
    dst[i].g = src[i].g & 63;
    dst[i].b = src[i].b & 63;
    dst[i].filler = src[i].filler;
  }
}

static bool pal_same(const RGB* a, const RGB* b) {
  for (int i = 0; i < 256; i++)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return true;
}

// Callers may pass pal_current itself, and the test avoids copying it onto itself. Without a
// graphics screen the palette is only remembered, and the next mode set replaces it.
void pal_set(const RGB* p) {
  if (p != pal_current) memcpy(pal_current, p, sizeof(PALETTE));
  pal_mask6(pal_current, pal_handed);
  if (modes_screen_on()) set_palette_range(pal_handed, 0, 255, FALSE);
}

void pal_get(RGB* p) {
  if (modes_screen_on()) {
    // a palette set straight through the library is the current one too
    PALETTE lib;
    get_palette(lib);
    // The comparison is with the masked copy because that is what the library gives back. Against
    // pal_current a stored 200 would differ from the returned 8, and the full bytes would be
    // overwritten for no reason.
    if (!pal_same(lib, pal_handed)) {
      memcpy(pal_current, lib, sizeof(PALETTE));
      memcpy(pal_handed, lib, sizeof(PALETTE));
    }
  }
  if (p != pal_current) memcpy(p, pal_current, sizeof(PALETTE));
}

// A mode set puts the library's own palette in force, so both copies are taken from there and
// start out equal.
void pal_after_mode_set() {
  get_palette(pal_current);
  memcpy(pal_handed, pal_current, sizeof(PALETTE));
}

// Spreads the six bits that count over 0..255: 63 gives 255, 10 gives 40, and 64 gives 0 as on the
// screen.
int pal_level(int byte) { return (byte & 63) * 255 / 63; }

// One channel ahead by more than 20 is enough, about six steps of the 6-bit value. This is no
// ordering: pure red and pure blue are each lighter than the other, so the searches depend on the
// direction of their scan.
bool pal_is_lighter(const RGB& a, const RGB& b) {
  return pal_level(a.r) - pal_level(b.r) > 20 || pal_level(a.g) - pal_level(b.g) > 20 ||
         pal_level(a.b) - pal_level(b.b) > 20;
}

int pal_finddeep() {
  PALETTE p;
  pal_get(p);
  int best = 0;
  for (int i = 0; i < 256; i++) {
    if (pal_is_lighter(p[best], p[i])) best = i;
    // Ends the scan at the first entry whose channels are all at most 12 of 63 (12 gives 48, 13
    // gives 52). best still names an earlier entry if that one was not lighter by more than 20.
    if (pal_level(p[i].r) < 50 && pal_level(p[i].g) < 50 && pal_level(p[i].b) < 50) break;
  }
  return best;
}

int pal_findlucid() {
  PALETTE p;
  pal_get(p);
  int best = 255;
  // Scans from the top down, so high indices win. A single bright channel ends it, from 43 of 63
  // on, as 42 gives exactly 170.
  for (int i = 255; i >= 0; i--) {
    if (pal_is_lighter(p[i], p[best])) best = i;
    if (pal_level(p[i].r) > 170 || pal_level(p[i].g) > 170 || pal_level(p[i].b) > 170) break;
  }
  return best;
}

// Rises by one every three entries: 64 with bottom 64 gives 3, 95 gives 14, and 255 with bottom
// 128 gives 46. The results stay below 64, so masking leaves them alone.
int pal_range_blue(int k, int bottom) { return (k - bottom + 5) / 3 + 2; }

static void pal_entry(RGB* p, int i, int r, int g, int b) {
  p[i].r = (unsigned char)r;
  p[i].g = (unsigned char)g;
  p[i].b = (unsigned char)b;
  p[i].filler = 0;
}

static void pal_enter_graphics() {
  // If vid fails, the ramp words carry on: their palette is built and remembered, but not shown.
  if (!landscape_on) vid();
}

// ---- BMP palettes --------------------------------------------------------------------------
static unsigned pal_u16(const unsigned char* b) { return b[0] | (b[1] << 8); }
static unsigned long pal_u32(const unsigned char* b) {
  // BMP numbers are stored low byte first. The upper bytes are widened before the shift, as a top
  // byte of 128 or more would not fit an int.
  return b[0] | (b[1] << 8) | ((unsigned long)b[2] << 16) | ((unsigned long)b[3] << 24);
}

// The colour table as the library's BMP reader takes it: as many entries as fit
// between the headers and the pixels, each channel scaled to 6 bits; pictures of
// more than 8 bits a pixel get the library's 3-3-2 palette.
bool pal_read_bmp_palette(const std::string& dospath, RGB* out) {
  FILE* f = dos_fopen(dospath.c_str(), "rb");
  if (!f) return false;
  // The 14-byte file header plus the first four bytes of the info header, which give that header's
  // own size.
  unsigned char head[18];
  bool ok = fread(head, 1, sizeof head, f) == sizeof head && head[0] == 'B' && head[1] == 'M';
  unsigned long off = ok ? pal_u32(head + 10) : 0;
  unsigned long isize = ok ? pal_u32(head + 14) : 0;
  bool os2 = isize == 12;
  // Size 12 is the OS/2 header, with its own field positions and 3-byte colours. The upper limit
  // keeps the read below within info.
  ok = ok && (os2 || isize >= 40) && isize < 1024;
  unsigned char info[1024];
  if (ok) {
    // The size bytes are put back in front, so that offsets into info count from the start of the
    // header.
    memcpy(info, head + 14, 4);
    ok = fread(info + 4, 1, isize - 4, f) == isize - 4;
  }
  if (!ok) {
    fclose(f);
    return false;
  }
  int bits = (int)pal_u16(info + (os2 ? 10 : 14));
  PALETTE p;
  memset(p, 0, sizeof p);
  if (bits > 8) {
    generate_332_palette(p);
  } else {
    int each = os2 ? 3 : 4;
    // The pixel offset marks the end of the table: offset 1078 with a 40-byte header leaves 1024
    // bytes, or 256 entries of 4.
    long room = (long)off - 14 - (long)isize;
    int n = room > 0 ? (int)(room / each) : 0;
    if (n > 256) n = 256;
    for (int i = 0; i < n; i++) {
      unsigned char q[4];
      // A table cut short is not an error; the remaining entries stay black.
      if (fread(q, 1, each, f) != (size_t)each) break;
      // The file holds blue, green, red. Dividing by 4 brings 255 down to 63.
      pal_entry(p, i, q[2] / 4, q[1] / 4, q[0] / 4);
    }
  }
  fclose(f);
  // out is written only on success, so a failed read leaves the caller's palette as it was.
  memcpy(out, p, sizeof p);
  return true;
}

// ---- ramps --------------------------------------------------------------------------------------
static void pal_fill_ranges(RGB* p, bool red_range_k) {
  const int ranges[3][2] = {
      {RedScaleBottom, RedScaleTop}, {GreenScaleBottom, GreenScaleTop}, {RegalScaleBottom, RegalScaleTop}};
  for (int r = 0; r < 3; r++)
    for (int k = ranges[r][0]; k <= ranges[r][1]; k++)
      pal_entry(p, k, 0, (r == 0 && red_range_k) ? k : 2, pal_range_blue(k, ranges[r][0]));
}

void pal_fill_setpal2(RGB* p) {
  // Entries up to 25 store ten times their index and the rest the index itself. Both pass 63 and
  // wrap on the screen: entry 7 stores 70 and shows as 6.
  for (int k = 0; k < 256; k++) pal_entry(p, k, 0, 0, k <= 25 ? 10 * k : k);
}

void SUPERLUCKsetpal1() {
  pal_enter_graphics();
  for (int k = 0; k < 64; k++) pal_entry(a_palette3, k, 3, 2, k);
  pal_fill_ranges(a_palette3, true);
  pal_set(a_palette3);
}

void SUPERLUCKsetpal3() {
  pal_enter_graphics();
  for (int k = 0; k < 64; k++) pal_entry(a_palette3, k, 3, 2, 7);
  pal_fill_ranges(a_palette3, false);
  pal_set(a_palette3);
}

void SUPERLUCKsetpal2() {
  pal_enter_graphics();
  pal_fill_setpal2(a_palette3);
  pal_set(a_palette3);
}

void SUPERLUCKsetbw() {
  pal_enter_graphics();
  // Everything starts white; then each range gets 26 dark entries from its bottom, 13 of value 0
  // and 13 of value 1. The first range thus darkens 64..89.
  for (int k = 0; k < 256; k++) pal_entry(a_palette3, k, 255, 255, 255);
  const int bottoms[3] = {RedScaleBottom, GreenScaleBottom, RegalScaleBottom};
  for (int bottom : bottoms)
    for (int j = 0; j <= 25; j++) {
      int v = j <= 12 ? 0 : 1;
      pal_entry(a_palette3, bottom + j, v, v, v);
    }
  pal_set(a_palette3);
}

// ---- transformations ------------------------------------------------------------------------------
enum PalRule { PAL_BNW, PAL_G, PAL_B, PAL_R, PAL_Y, PAL_REVERSE, PAL_RENEW1, PAL_RENEW2, PAL_RENEW3 };

static void pal_transform(PalRule rule) {
  // Works on the stored bytes, so each call builds on the result of the last.
  pal_get(the_palette);
  for (int i = 0; i < 256; i++) {
    int r = the_palette[i].r, g = the_palette[i].g, b = the_palette[i].b;
    switch (rule) {
      case PAL_BNW: pal_entry(the_palette, i, b, b, b); break;
      case PAL_G: pal_entry(the_palette, i, 0, b, 0); break;
      // The blue is raised by 8 percent and wraps at 256: 240 gives 259, stored as 3.
      case PAL_B: pal_entry(the_palette, i, 0, 0, (108 * b / 100) % 256); break;
      case PAL_R: pal_entry(the_palette, i, b, 0, 0); break;
      case PAL_Y: pal_entry(the_palette, i, b, b, 0); break;
      // Also inverts what is shown: 10 becomes 245, whose low six bits are 53, that is 63 - 10.
      case PAL_REVERSE: pal_entry(the_palette, i, 255 - r, 255 - g, 255 - b); break;
      case PAL_RENEW1: pal_entry(the_palette, i, b, b, r); break;
      case PAL_RENEW2: pal_entry(the_palette, i, 255 - b, 255 - b, r); break;
      case PAL_RENEW3: pal_entry(the_palette, i, g, g, 255 - b); break;
    }
  }
  pal_set(the_palette);
}

void SUPERLUCKintobnwpal() { pal_transform(PAL_BNW); }
void SUPERLUCKintogpal() { pal_transform(PAL_G); }
void SUPERLUCKintobpal() { pal_transform(PAL_B); }
void SUPERLUCKintorpal() { pal_transform(PAL_R); }
void SUPERLUCKintoypal() { pal_transform(PAL_Y); }
void SUPERLUCKreversepal() { pal_transform(PAL_REVERSE); }
void SUPERLUCKpalrenew1() { pal_transform(PAL_RENEW1); }
void SUPERLUCKpalrenew2() { pal_transform(PAL_RENEW2); }
void SUPERLUCKpalrenew3() { pal_transform(PAL_RENEW3); }

static void pal_ramp_then(PalRule rule) {
  // The setpal2 ramp lies in blue alone, which is the channel these rules copy into the others.
  SUPERLUCKsetpal2();
  pal_transform(rule);
}

void SUPERLUCKabnwpal() { pal_ramp_then(PAL_BNW); }
void SUPERLUCKagpal() { pal_ramp_then(PAL_G); }
void SUPERLUCKaypal() { pal_ramp_then(PAL_Y); }
void SUPERLUCKabpal() { pal_ramp_then(PAL_B); }
void SUPERLUCKarpal() { pal_ramp_then(PAL_R); }

// ---- picture palettes -------------------------------------------------------------------------------
void SUPERLUCKsetpal() {
  // A failed read keeps the palette in force. a_palette7 is also where the selector loads its
  // background's palette.
  if (pal_read_bmp_palette(PAL_PICTURE, a_palette7)) pal_set(a_palette7);
}

void SUPERLUCKloadpal() {
  if (morenow < 1) return;
  ctext t = pop_text();
  int n = ct_len(t);
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  std::string name((const char*)t + 1, n);
  ct_free(t);
  size_t z = name.find('\0');
  if (z != std::string::npos) name.resize(z);
  // The text names the picture without its extension: C:/PICS/SKY reads C:/PICS/SKY.BMP.
  if (pal_read_bmp_palette(name + ".BMP", a_palette7)) pal_set(a_palette7);
}

// ---- the user palette ---------------------------------------------------------------------------------
void SUPERLUCKgetpal() { pal_get(a_palette8); }
// Shows the user palette; writepal changes only a_palette8, so its edits become visible here.
void SUPERLUCKputpal() { pal_set(a_palette8); }

// Indices outside 0..255 take their low byte, as the stored channel bytes do.
void SUPERLUCKreadpal() {
  if (varstkptr < 1) return;
  int i = varstk[varstkptr] & 255;
  varstkptr--;
  // The index is replaced by red, green and blue with blue on top, so pushing the index again
  // gives the order writepal expects.
  push_var(a_palette8[i].r);
  push_var(a_palette8[i].g);
  push_var(a_palette8[i].b);
}

void SUPERLUCKwritepal() {
  if (varstkptr < 4) return;
  int i = varstk[varstkptr] & 255;
  a_palette8[i].r = (unsigned char)varstk[varstkptr - 3];
  a_palette8[i].g = (unsigned char)varstk[varstkptr - 2];
  a_palette8[i].b = (unsigned char)varstk[varstkptr - 1];
  varstkptr -= 4;
}

// ---- colour searches ----------------------------------------------------------------------------------
void SUPERLUCKfinddeep() { push_int(pal_finddeep()); }
void SUPERLUCKfindlucid() { push_int(pal_findlucid()); }
