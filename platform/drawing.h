// Drawing and text-drawing words; the shapes are drawn by these helpers onto any
// 8-bit bitmap, at 0-based pixel positions.
#pragma once
#include <allegro.h>
#include <string>

// The two-colour outline: colourA where x + y has the parity of x1 + y1.
void draw_dotted_rect(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour_a, int colour_b);
// The line's points (the library's stepping) with a brush at each: type 1 filled
// circle of radius size, 2 filled square, 3 filled triangle, else the upper half circle.
void draw_brush_line(BITMAP* bmp, int x1, int y1, int x2, int y2, int size, int type, int colour);
// Clips the segment (x0,y0)-(x1,y1) to the box [lo, hi] on both axes (Liang-Barsky).
// False when nothing of it is inside.
bool clip_segment(double* x0, double* y0, double* x1, double* y1, double lo, double hi);
// A line of single pixels, both ends included.
void draw_line(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour);
// Circles and filled circles of any size and place (far or huge ones cost nothing).
void draw_circle(BITMAP* bmp, int x, int y, int r, int colour, bool filled);
// The filled triangle, for corners anywhere.
void draw_triangle(BITMAP* bmp, int x1, int y1, int x2, int y2, int x3, int y3, int colour);
// The library's arc in 16.16 angles.
void draw_arc(BITMAP* bmp, int x, int y, int32_t a1, int32_t a2, int r, int colour);
// Text in the 8x8 font, cell backgrounds in colour 0, every byte a plain character.
void draw_text(BITMAP* bmp, const std::string& text, int x, int y, int colour);
