// Clocks and waits on CLOCK_MONOTONIC wall time.
#include "dos/clock.h"
#include "dos/console.h"

#include <cerrno>
#include <time.h>

namespace {

int64_t now_ns() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000000LL + t.tv_nsec;
}

int64_t start_ns() {
  static const int64_t s = now_ns();
  return s;
}

// Taken at load so that "since start" means since the program began.
[[maybe_unused]] const int64_t g_touch_start = start_ns();

void sleep_ns(int64_t ns) {
  if (ns <= 0) return;
  struct timespec req;
  req.tv_sec = (time_t)(ns / 1000000000LL);
  req.tv_nsec = (long)(ns % 1000000000LL);
  while (nanosleep(&req, &req) < 0 && errno == EINTR) {}
}

}  // namespace

int64_t monotonic_us() { return (now_ns() - start_ns()) / 1000; }

int64_t clock91() { return (now_ns() - start_ns()) / 1000 * 91 / 1000000; }

int64_t bios_ticks() {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  time_t secs = t.tv_sec;
  struct tm lt;
  localtime_r(&secs, &lt);
  int64_t ms = ((int64_t)lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) * 1000 + t.tv_nsec / 1000000;
  // 1193180 / 65536 ticks a second
  return ms * 1193180 / 65536 / 1000;
}

time_t clock_calendar_time() { return time(nullptr); }

void clock_delay_ms(int64_t ms) {
  con_flush();
  if (ms <= 0) return;
  sleep_ns(ms * 1000000LL);
}

void clock_delay_us(int64_t us) {
  con_flush();
  if (us <= 0) return;
  sleep_ns(us * 1000LL);
}
