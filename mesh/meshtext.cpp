// Text lines and numbers of the mesh files.
#include "mesh/meshtext.h"
#include <cctype>
#include <cstdlib>
#include <cstring>

bool meshtext_read_line(textmode_reader* r, char line[meshtext_line_size]) {
  size_t n = textmode_read_line(r, line, meshtext_line_size);
  if (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[n - 1] = 0;
  return n > 0;
}

int meshtext_tokens(char* text, char** tokens, int max) {
  int count = 0;
  char* p = text;
  while (*p) {
    while (*p == ' ' || *p == ',') p++;
    if (!*p) break;
    if (count < max) tokens[count] = p;
    count++;
    while (*p && *p != ' ' && *p != ',') p++;
    if (*p) *p++ = 0;
  }
  return count;
}

static const char* meshtext_skip_space(const char* s) {
  while (isspace((unsigned char)*s)) s++;
  return s;
}

int32_t meshtext_int(const char* token) {
  const char* s = meshtext_skip_space(token);
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t v = 0;
  while (isdigit((unsigned char)*s)) {
    if (v <= 2147483648LL) v = v * 10 + (*s - '0');
    s++;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return (int32_t)v;
}

double meshtext_real(const char* token) {
  const char* s = meshtext_skip_space(token);
  const char* start = s;
  if (*s == '+' || *s == '-') s++;
  const char* digits = s;
  while (isdigit((unsigned char)*s)) s++;
  bool any = s > digits;
  if (*s == '.') {
    s++;
    const char* frac = s;
    while (isdigit((unsigned char)*s)) s++;
    any = any || s > frac;
  }
  if (!any) return 0.0;
  if (*s == 'e' || *s == 'E') {
    const char* e = s + 1;
    if (*e == '+' || *e == '-') e++;
    if (isdigit((unsigned char)*e)) {
      while (isdigit((unsigned char)*e)) e++;
      s = e;
    }
  }
  // Only the decimal text found above reaches the library's conversion.
  char text[meshtext_line_size + 1];
  size_t n = (size_t)(s - start);
  if (n > meshtext_line_size) n = meshtext_line_size;
  memcpy(text, start, n);
  text[n] = 0;
  return strtod(text, nullptr);
}
