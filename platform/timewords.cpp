// The clock words and the waits.
#include "core/stacks.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"

// Pushes clock readings cut to 32 bits, and turns popped counts into sleeps.
void SUPERLUCKticks() { push_int((int32_t)(uint32_t)bios_ticks()); }
void SUPERLUCKclocks() { push_int((int32_t)(uint32_t)clock91()); }
void SUPERLUCKseconds() { push_int((int32_t)(uint32_t)clock91() / 91); }
void SUPERLUCKclocks_per_sec() { push_int(91); }
void SUPERLUCKsolaris() { push_int((int32_t)(uint32_t)clock_calendar_time()); }
void SUPERLUCKreadtheclock() { push_int((int32_t)(uint32_t)clock_calendar_time()); }

// The waits sleep; a count of 0 or less waits nothing.
void SUPERLUCKgoodpause() {
  if (morenow < 1) return;
  int64_t ms = pop_int();
  clock_delay_ms(ms);
}

void SUPERLUCKsecs() {
  if (morenow < 1) return;
  int64_t n = pop_int();
  // The 64-bit n keeps the product whole: 3000000 seconds make 3000000000 ms, past the 32-bit
  // range.
  clock_delay_ms(n * 1000);
}

void SUPERLUCKminutes() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  // Sleeps a minute per pass; for 0 or -2 the loop never starts.
  for (int32_t i = 1; i <= n; i++) clock_delay_ms(60000);
}
