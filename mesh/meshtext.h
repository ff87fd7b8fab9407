// Text lines and numbers of the mesh files: a buffered reader that reads lines as the
// platform's text mode and a 511-byte line buffer see them, the blank-and-comma
// tokens, and decimal numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int meshtext_line_size = 511;  // 510 characters and the terminating zero

struct meshtext_reader {
  FILE* f = nullptr;
  unsigned char buf[1 << 16];
  size_t pos = 0, len = 0;
  int back = -1;  // a character put back, or -1
};

// Opens a host path for reading; false when it cannot be opened.
bool meshtext_open(meshtext_reader* r, const char* path);
void meshtext_close(meshtext_reader* r);
// The next character with CR LF and a lone CR read as one LF; EOF at the end.
int meshtext_getc(meshtext_reader* r);
void meshtext_ungetc(meshtext_reader* r, int c);
// Reads at most 510 characters, stopping after a line end (kept, as LF); the text ends
// with a zero. False at the end of the file when nothing was read.
bool meshtext_read_line(meshtext_reader* r, char line[meshtext_line_size]);

// Splits the text (changed in place) at blanks and commas into at most max tokens;
// returns how many there are in all (more than max when some were not stored).
int meshtext_tokens(char* text, char** tokens, int max);
// Decimal readers of a token's leading number, after leading white space (a sign,
// digits, a point and digits, an exponent); a token without one reads as 0. Integers
// past the 32-bit range give its nearest end.
int32_t meshtext_int(const char* token);
double meshtext_real(const char* token);
