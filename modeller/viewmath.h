// Pure arithmetic of the views: the flat views' pixel mapping, the 3D view's shading
// index and its depth order.
#pragma once
#include <cstdint>

// Column or row of a view coordinate: trunc(u) + half (half = V/2). False when u is
// not finite; the result is exact for every finite float (a double).
bool flat_pixel(float u, int half, double* out);

// The shade of a triangle whose unit normal meets the unit light direction with dot
// product d, in the range bottom..top; highcontrast non-zero shades signed over the
// whole range, 0 absolutely over its upper half. A non-finite d gives bottom.
int shade_index(float d, int bottom, int top, int highcontrast);

// Painter's order: order[0..n) gets the indices 0..n-1 sorted by key, the largest
// (farthest) first; equal keys keep ascending index order; keys that are not finite
// come last, in ascending index order.
void depth_order(const float* keys, int32_t n, int32_t* order);
