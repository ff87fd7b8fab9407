// DOS text files: CR LF, LF and a lone CR each end a line on reading; lines are
// written ending in CR LF.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The next byte of f with a CR LF pair read as one '\n'; a lone CR comes as '\r'
// (a line end too, for readers of lines); EOF at the end.
int textmode_getc(FILE* f);
// c written, a '\n' as CR LF; false when the write failed.
bool textmode_putc(int c, FILE* f);
// One line and its CR LF; false when the write failed.
bool textmode_write_line(FILE* f, const std::string& line);
// The lines of f up to its end (or up to the byte stop, when it is not -1): every
// kind of line end ends a line, and a last line without an end counts.
void textmode_read_lines(FILE* f, std::vector<std::string>* lines, int stop = -1);
// A stream over the binary stream raw that reads and writes in text mode ('r',
// 'w' or 'a' as mode): CR LF reads as LF (a lone CR stays), LF is written as CR LF.
// Closing it closes raw; nullptr (raw closed) when it cannot be made.
FILE* textmode_stream(FILE* raw, char mode);
