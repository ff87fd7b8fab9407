// Clocks and waits, all on CLOCK_MONOTONIC wall time since start.
#pragma once
#include <cstdint>
#include <ctime>

int64_t clock91();     // process clock: 91 ticks a second since start
int64_t bios_ticks();  // about 18.2 a second since midnight (local time)
time_t clock_calendar_time();
int64_t monotonic_us();           // microseconds since start
void clock_delay_ms(int64_t ms);  // negative: no wait; flushes the console first
void clock_delay_us(int64_t us);
