// DOS text files, the one reader of them for every library (the mesh library links
// it too, without the graphics library). Reading in text mode turns CR LF into one
// '\n' and leaves a lone CR a '\r'; writing turns '\n' into CR LF. What a reader makes
// of a lone CR is its own: the line readers here (textmode_read_lines,
// textmode_read_line) and with them the mesh files (TRI, RAW) end a line there as at
// LF; the words that read through textmode_getc or textmode_stream see the CR and
// decide as each word says.
#pragma once
#include <cstddef>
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

// A file read in text mode through a block buffer of its own, for readers of large
// files (no allocation, no stdio call per byte).
struct textmode_reader {
  FILE* f = nullptr;
  unsigned char buf[1 << 16];
  size_t pos = 0, len = 0;
  int back = -1;  // a character put back, or -1
};
// Opens a host path for reading; false when it cannot be opened.
bool textmode_open(textmode_reader* r, const char* path);
void textmode_close(textmode_reader* r);
// As textmode_getc.
int textmode_next(textmode_reader* r);
// Puts c back (one character): the next read starts with it.
void textmode_back(textmode_reader* r, int c);
// Reads at most size - 1 characters into line, up to and including a line end ('\n'
// for LF or CR LF, '\r' for a lone CR), and ends it with a zero; the count, 0 at the
// end of the file.
size_t textmode_read_line(textmode_reader* r, char* line, size_t size);
