// Draws the file selector's background picture, an 8-bit BMP of 640x480: bands
// from deep blue down to yellow inside a yellow frame. Its palette is the
// library's default one but for the entries the picture uses, so that the
// dialog colours chosen at the mode set stay readable over it. Run at build time:
//   diskview OUT.BMP
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const int DV_W = 640, DV_H = 480, DV_BANDS = 30, DV_BAND_H = 16, DV_FRAME = 8;
const int DV_FIRST = 224, DV_FRAME_COLOUR = DV_FIRST + DV_BANDS;  // 224..254

void dv_put16(std::vector<uint8_t>& b, unsigned v) {
  b.push_back((uint8_t)v);
  b.push_back((uint8_t)(v >> 8));
}

void dv_put32(std::vector<uint8_t>& b, uint32_t v) {
  dv_put16(b, v & 0xFFFF);
  dv_put16(b, v >> 16);
}

// Band k of DV_BANDS: deep blue through grey to yellow.
void dv_band_colour(int k, uint8_t* r, uint8_t* g, uint8_t* bl) {
  int t = k * 255 / (DV_BANDS - 1);
  *r = (uint8_t)t;
  *g = (uint8_t)(20 + t * 200 / 255);
  *bl = (uint8_t)(110 - k * 3);
}

int dv_pixel(int x, int y) {  // y from the top
  if (x < DV_FRAME || y < DV_FRAME || x >= DV_W - DV_FRAME || y >= DV_H - DV_FRAME) return DV_FRAME_COLOUR;
  int k = (y - DV_FRAME) / DV_BAND_H;
  return DV_FIRST + (k < DV_BANDS ? k : DV_BANDS - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: diskview OUT.BMP\n");
    return 2;
  }
  const uint32_t table = 256 * 4, offset = 14 + 40 + table, image = (uint32_t)DV_W * DV_H;
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  dv_put32(b, offset + image);
  dv_put32(b, 0);
  dv_put32(b, offset);
  dv_put32(b, 40);  // the info header
  dv_put32(b, DV_W);
  dv_put32(b, DV_H);  // rows from the bottom
  dv_put16(b, 1);
  dv_put16(b, 8);
  dv_put32(b, 0);  // no compression
  dv_put32(b, image);
  dv_put32(b, 2835);
  dv_put32(b, 2835);
  dv_put32(b, 256);
  dv_put32(b, 256);
  for (int i = 0; i < 256; i++) {
    const RGB& d = default_palette[i];
    uint8_t r = (uint8_t)(d.r * 255 / 63), g = (uint8_t)(d.g * 255 / 63), bl = (uint8_t)(d.b * 255 / 63);
    if (i >= DV_FIRST && i < DV_FRAME_COLOUR) dv_band_colour(i - DV_FIRST, &r, &g, &bl);
    if (i == DV_FRAME_COLOUR) r = 255, g = 255, bl = 60;
    b.push_back(bl);
    b.push_back(g);
    b.push_back(r);
    b.push_back(0);
  }
  for (int y = DV_H - 1; y >= 0; y--)
    for (int x = 0; x < DV_W; x++) b.push_back((uint8_t)dv_pixel(x, y));
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::perror(argv[1]);
  return ok ? 0 : 1;
}
