// Words that start the platform's other programs and command lines, and the
// screen steps around them.
#pragma once
#include <string>

// Pops the top text, cut to its first 250 characters. The caller checks the depth.
std::string prog_pop();
// Prints s and a new line.
void prog_line(const char* s);
// The language's text colours, TEXTCOLOR on TEXTBACKGROUND.
void prog_colours();
// The cursor shape from solidcursorflag: solid when it is non-zero, else normal.
void prog_cursor();
// The credits screen: the text screen, the clock program, the credit lines.
void version();
