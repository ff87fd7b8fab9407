// Picture words: flashing BMP pictures with palette steps, saving the screen.
#pragma once
#include <allegro.h>
#include <cstdint>
#include <string>

// The host path of a picture NAME.BMP: the name cut at 250 characters (and at a
// zero byte) with ".BMP" added, through the drive mapper; false when unmapped.
bool pict_path(const std::string& name, std::string* host);
// The screen rectangle at 0-based (x, y), w by h, clipped to a width-by-height
// screen; the source offset moves with a clipped left or top. False when empty.
bool pict_clip(int64_t x, int64_t y, int64_t w, int64_t h, int64_t screen_w, int64_t screen_h, int* dx,
               int* dy, int* sx, int* sy, int* cw, int* ch);
// Writes the bitmap with the palette to the host path as BMP or PCX, by the path's
// extension, replacing the whole file: false, with an old file kept as it was, when
// the extension names neither or any write or the close failed.
bool pict_write(const std::string& host, BITMAP* b, const RGB* pal);
// One palette step of flashflash (inversion) or rainbowflash (cycle step 0..3).
void pict_invert_step(RGB* p);
void pict_rainbow_step(RGB* p, int step);
