// The frame's short pause, the run-time library's delay(): the graphics library's
// rest() returns at once when its timer is not installed.
#include "flame/flame.h"
#include <cerrno>
#include <ctime>

void flame_pause_ms(int ms) {
  if (ms <= 0) return;
  struct timespec left = {ms / 1000, (long)(ms % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {}
}
