// Busy pointer, fatal alerts and the screen dump of the modeller.
#pragma once

void waiting_call();
void waiting_done();
// The fatal alert: message and text (either may be null); ends the program.
[[noreturn]] void reqfree(const char* message, const char* text);
[[noreturn]] void reqfree2();
int dump_screen();
