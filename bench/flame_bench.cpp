// Frames per second of the flame's frame step (messages, bottom line, rise and cool)
// on a 1024x768 memory bitmap, without the 1 ms pause of the program.
#include "flame/flame.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  int frames = argc > 1 ? atoi(argv[1]) : 2000;
  if (frames < 1) frames = 1;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "flame_bench: the graphics library did not start\n");
    return 1;
  }
  set_color_depth(8);
  const int w = 1024, h = 768;
  BITMAP *scr = create_bitmap(w, h), *mem = create_bitmap(w, h);
  if (!scr || !mem || !flame_alloc(w, h)) {
    fprintf(stderr, "flame_bench: not enough memory\n");
    return 1;
  }
  clear_to_color(scr, 0);
  for (int f = 0; f < 800; f++) flame_frame(scr, mem, 0);  // let the flame fill the picture

  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; f++) flame_frame(scr, mem, 0);
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  long heat = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) heat += scr->line[y][x];
  printf(
      "flame frame step, 1024x768 memory bitmap: %d frames in %.3f s = %.1f frames per second"
      " (mean heat %.2f)\n",
      frames, s, frames / s, (double)heat / (w * h));
  destroy_bitmap(scr);
  destroy_bitmap(mem);
  flame_free();
  return 0;
}
