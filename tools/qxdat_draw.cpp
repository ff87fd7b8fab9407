// Draws the images of the modeller's datafile qx.dat as 8-bit BMP files named in
// object order (00_... to 13_...), for the library's dat tool to pack. Object 3 is
// the palette; the others are bitmaps: 2, 4, 5 the selection icons (4 also the
// transform button), 7 to 10 the busy frames, 11 to 13 the markers of the flat views.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A picture of palette indexes, stored row by row from the top and filled with index 0 at the
// start.
struct qd_image {
  int w, h;
  std::vector<uint8_t> px;
  qd_image(int w_, int h_) : w(w_), h(h_), px(w_ * h_, 0) {}
  void set(int x, int y, int c) {
    // Points outside the picture are ignored, so the shape helpers need no clipping of their own.
    if (x >= 0 && y >= 0 && x < w && y < h) px[y * w + x] = (uint8_t)c;
  }
};

// Shared by every file written; it must be filled before the first qd_write_bmp, which copies it
// into the header.
uint8_t qd_pal[256][3];

void qd_palette() {
  // Starts as a grey ramp, so an index not set below still has a defined colour.
  for (int i = 0; i < 256; i++) qd_pal[i][0] = qd_pal[i][1] = qd_pal[i][2] = (uint8_t)i;
  auto put = [](int i, int r, int g, int b) {
    qd_pal[i][0] = (uint8_t)r, qd_pal[i][1] = (uint8_t)g, qd_pal[i][2] = (uint8_t)b;
  };
  put(0, 0, 0, 0);
  put(1, 200, 200, 200);
  put(2, 255, 220, 0);
  put(3, 0, 200, 255);
  put(4, 0, 220, 0);
  put(10, 255, 60, 60);
  put(11, 60, 255, 60);
  put(12, 60, 120, 255);
  // A ramp of reds from 80 up to 80 + 31 * 5 = 235, which still fits a byte.
  for (int k = 64; k <= 95; k++) put(k, 80 + (k - 64) * 5, 0, 0);
  put(230, 210, 210, 210);
  put(255, 255, 255, 255);
}

bool qd_write_bmp(const std::string& path, const qd_image& im) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  int row = (im.w + 3) & ~3;
  uint32_t data = (uint32_t)(row * im.h), off = 14 + 40 + 1024;
  auto u16 = [&](uint32_t v) { fputc(v & 255, f), fputc((v >> 8) & 255, f); };
  auto u32 = [&](uint32_t v) { u16(v & 0xffff), u16(v >> 16); };
  fputc('B', f), fputc('M', f);
  u32(off + data), u16(0), u16(0), u32(off);
  u32(40), u32((uint32_t)im.w), u32((uint32_t)im.h), u16(1), u16(8), u32(0), u32(data);
  u32(2835), u32(2835), u32(256), u32(0);
  for (int i = 0; i < 256; i++)
    fputc(qd_pal[i][2], f), fputc(qd_pal[i][1], f), fputc(qd_pal[i][0], f), fputc(0, f);
  for (int y = im.h - 1; y >= 0; y--) {
    fwrite(&im.px[y * im.w], 1, im.w, f);
    for (int p = im.w; p < row; p++) fputc(0, f);
  }
  return fclose(f) == 0;
}

void qd_dot(qd_image& im, int cx, int cy, int c) {
  // The limit of 5 keeps (2, 1) and drops the corners (2, 2), whose sum is 8, giving a rounded dot
  // of 21 pixels.
  for (int y = -2; y <= 2; y++)
    for (int x = -2; x <= 2; x++)
      if (x * x + y * y <= 5) im.set(cx + x, cy + y, c);
}

void qd_line(qd_image& im, int x0, int y0, int x1, int y1, int c) {
  int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // Steps along the longer axis, so the line has no gaps; a line of a single point has n = 0 and
  // divides by 1 instead.
  for (int i = 0; i <= n; i++) im.set(x0 + (x1 - x0) * i / (n ? n : 1), y0 + (y1 - y0) * i / (n ? n : 1), c);
}

void qd_frame(qd_image& im, int c) {
  for (int x = 0; x < im.w; x++) im.set(x, 0, c), im.set(x, im.h - 1, c);
  for (int y = 0; y < im.h; y++) im.set(0, y, c), im.set(im.w - 1, y, c);
}

// Icon A: no three vertices; B: three loose vertices; C: three vertices of a triangle.
qd_image qd_icon(int kind) {
  qd_image im(32, 32);
  for (auto& p : im.px) p = 230;
  qd_frame(im, 0);
  const int xs[3] = {16, 6, 26}, ys[3] = {6, 25, 25};
  if (kind == 2) {
    for (int y = 7; y <= 24; y++) {
      // The half width grows from 0 at y = 7 to 18 * 10 / 19 = 9 at y = 24, just inside the
      // outline drawn afterwards.
      int half = (y - 6) * 10 / 19;
      for (int x = 16 - half; x <= 16 + half; x++) im.set(x, y, 64 + 24);
    }
    for (int i = 0; i < 3; i++) qd_line(im, xs[i], ys[i], xs[(i + 1) % 3], ys[(i + 1) % 3], 0);
  }
  int dots = kind == 0 ? 2 : 3;
  // Drawn after the fill and the edges, so that the vertices stay visible on top.
  for (int i = 0; i < dots; i++) qd_dot(im, xs[i], ys[i], kind == 0 ? 1 : 2);
  if (kind == 0) qd_line(im, 8, 8, 24, 24, 10);
  return im;
}

// A marker: two short arms from near the view's centre, the centre itself left clear.
qd_image qd_marker(int h, int cy, int horiz, int vert) {
  qd_image im(15, h);
  // Column 7 is the middle of the 15, so the arm covers 10 to 13.
  for (int x = 3; x <= 6; x++) im.set(7 + x, cy, horiz);
  for (int y = 3; y <= 6; y++) im.set(7, cy + y, vert);
  im.set(7 - 4, cy - 4, 3);
  return im;
}

qd_image qd_busy(int frame) {
  qd_image im(16, 16);
  qd_frame(im, 1);
  // The low bit of i picks the column and the high bit the row: frame 2 lights the dot at (4, 11),
  // lower left.
  for (int i = 0; i < 4; i++) qd_dot(im, i % 2 ? 11 : 4, i / 2 ? 11 : 4, i == frame ? 2 : 1);
  return im;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: qxdat_draw FOLDER\n");
    return 2;
  }
  std::string dir = argv[1];
  qd_palette();
  struct entry {
    const char* name;
    qd_image im;
  };
  qd_image title(64, 16), panel(32, 32), spare(16, 16), pal(16, 16);
  qd_frame(title, 255);
  qd_frame(panel, 1);
  for (int i = 0; i < 256; i++) pal.set(i % 16, i / 16, i);
  std::vector<entry> all = {{"00_title", title},
                            {"01_panel", panel},
                            {"02_notri", qd_icon(0)},
                            {"03_palette", pal},
                            {"04_threenotri", qd_icon(1)},
                            {"05_threetri", qd_icon(2)},
                            {"06_spare", spare},
                            {"07_busy0", qd_busy(0)},
                            {"08_busy1", qd_busy(1)},
                            {"09_busy2", qd_busy(2)},
                            {"10_busy3", qd_busy(3)},
                            {"11_markxy", qd_marker(23, 11, 10, 11)},
                            {"12_markxz", qd_marker(19, 9, 10, 12)},
                            {"13_markzy", qd_marker(23, 11, 12, 11)}};
  for (auto& e : all)
    if (!qd_write_bmp(dir + "/" + e.name + ".bmp", e.im)) {
      fprintf(stderr, "qxdat_draw: cannot write %s\n", e.name);
      return 1;
    }
  return 0;
}
