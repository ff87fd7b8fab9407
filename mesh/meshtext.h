// Text lines and numbers of the mesh files: lines as the platform's text mode
// (dos/textmode.h) and a 511-byte line buffer see them, the blank-and-comma tokens,
// and decimal numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include "dos/textmode.h"

constexpr int meshtext_line_size = 511;  // 510 characters and the terminating zero

// Reads at most 510 characters, up to and including a line end (LF, CR LF or a lone
// CR); the text ends with a zero and without the line end. False at the end of the
// file when nothing was read.
bool meshtext_read_line(textmode_reader* r, char line[meshtext_line_size]);

// Splits the text (changed in place) at blanks and commas into at most max tokens;
// returns how many there are in all (more than max when some were not stored). With
// a stop character the text ends before the first of them.
int meshtext_tokens(char* text, char** tokens, int max, char stop = 0);
// Decimal readers of a token's leading number, after leading white space (a sign,
// digits, a point and digits, an exponent); a token without one reads as 0. Integers
// past the 32-bit range give its nearest end.
int32_t meshtext_int(const char* token);
double meshtext_real(const char* token);
