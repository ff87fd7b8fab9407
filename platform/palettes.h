// Palette records, the shading ranges and the palette the screen shows.
#pragma once
#include <allegro.h>
#include <string>

// Records of 256 entries (red, green, blue, unused); they keep the bytes stored,
// the screen shows each channel's low 6 bits.
extern PALETTE the_palette, a_palette3, a_palette5, a_palette7, a_palette8;

// The shading ranges of the 3D view, fixed for the run.
extern const int RedScaleBottom, RedScaleTop;      // 64, 95
extern const int GreenScaleBottom, GreenScaleTop;  // 96, 127
extern const int RegalScaleBottom, RegalScaleTop;  // 128, 255

// Sets a whole record as the current palette, without waiting for a retrace. The
// library gets a copy masked to 6 bits; the stored bytes are kept for reading back.
void pal_set(const RGB* p);
// Reads the current palette (its stored bytes) into a record.
void pal_get(RGB* p);
// After a mode set the library's default palette is the current one.
void pal_after_mode_set();
// A copy of a record with every channel masked to its low 6 bits.
void pal_mask6(const RGB* src, RGB* dst);
// The library's 0..255 level of a channel byte: floor(low6 * 255 / 63).
int pal_level(int byte);
// a is lighter than b by more than 20 in red, else green, else blue.
bool pal_is_lighter(const RGB& a, const RGB& b);
// The darkest and the lightest entry of the current palette by the search rules.
int pal_finddeep();
int pal_findlucid();
// The blue ramp byte of entry k of a shading range starting at bottom.
int pal_range_blue(int k, int bottom);
// The palette of a BMP file named by a DOS path, read without the library; false
// when the file is missing or not a BMP (the record is then unchanged).
bool pal_read_bmp_palette(const std::string& dospath, RGB* p);
// The record filled by the word setpal2 (all 256 entries).
void pal_fill_setpal2(RGB* p);
