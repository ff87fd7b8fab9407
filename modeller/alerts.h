// Busy pointer, fatal alerts and the screen dump of the modeller.
#pragma once
#include <atomic>
#include <allegro.h>

extern int waiting;                    // 1 while the busy pointer is on
extern int ok_timer;                   // 1 while its timer callback is installed
extern std::atomic<int> wait_counter;  // 0 to 3, advanced by the callback only
// The sprites the busy pointer selects: never made, so the library's own arrow shows.
extern BITMAP* resize_pointer_v;
extern BITMAP* resize_pointer_h;
extern BITMAP* resize_pointer_d2;

void waiting_call();
void waiting_done();
void wait_proc();
// Makes the mesh library report through reqfree, reqfree2 and the busy pointer.
void alerts_install_mesh_hooks();
// The fatal alert: message and text (either may be null), "Pls check this." and "ok";
// then the library is shut down, message and text are printed and the program ends
// with exit code 1.
[[noreturn]] void reqfree(const char* message, const char* text);
// The fatal memory alert with its fixed texts; nothing is printed; exit code 1.
[[noreturn]] void reqfree2();
// The whole graphics screen with its palette (6-bit values) to "dump.pcx" in the
// current folder; returns 0, a failure is not reported.
int dump_screen();
