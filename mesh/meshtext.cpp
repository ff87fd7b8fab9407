// Text lines and numbers of the mesh files.
#include "mesh/meshtext.h"
#include <charconv>
#include <cstdlib>
#include <cstring>

bool meshtext_read_line(textmode_reader* r, char line[meshtext_line_size]) {
  size_t n = textmode_read_line(r, line, meshtext_line_size);
  if (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[n - 1] = 0;
  return n > 0;
}

int meshtext_tokens(char* text, char** tokens, int max, char stop) {
  int count = 0;
  char* p = text;
  while (*p && *p != stop) {
    while (*p == ' ' || *p == ',') p++;
    if (!*p || *p == stop) break;
    if (count < max) tokens[count] = p;
    count++;
    while (*p && *p != ' ' && *p != ',' && *p != stop) p++;
    if (*p == stop) break;
    *p++ = 0;
  }
  *p = 0;  // the text ends at stop
  return count;
}

// White space and digits as the C locale has them.
static inline bool meshtext_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
static inline bool meshtext_digit(char c) { return c >= '0' && c <= '9'; }

static const char* meshtext_skip_space(const char* s) {
  while (meshtext_space(*s)) s++;
  return s;
}

int32_t meshtext_int(const char* token) {
  const char* s = meshtext_skip_space(token);
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t v = 0;
  while (meshtext_digit(*s)) {
    if (v <= 2147483648LL) v = v * 10 + (*s - '0');
    s++;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return (int32_t)v;
}

// Powers of ten that doubles hold exactly.
static const double meshtext_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double meshtext_real(const char* token) {
  const char* s = meshtext_skip_space(token);
  const char* start = s;
  bool negative = *s == '-';
  if (*s == '+' || *s == '-') s++;
  // The digits as an integer while it has at most 19 of them after leading zeros.
  uint64_t whole = 0;
  int taken = 0, scale = 0;
  bool more = false;  // a digit did not fit
  auto take = [&](char c, bool fraction) {
    if (taken == 19) {
      more = true;
      return;
    }
    whole = whole * 10 + (uint64_t)(c - '0');
    taken += whole != 0;
    scale -= fraction;
  };
  const char* digits = s;
  while (meshtext_digit(*s)) take(*s++, false);
  bool any = s > digits;
  if (*s == '.') {
    s++;
    const char* frac = s;
    while (meshtext_digit(*s)) take(*s++, true);
    any = any || s > frac;
  }
  if (!any) return 0.0;
  if (*s == 'e' || *s == 'E') {
    const char* e = s + 1;
    bool down = *e == '-';
    if (*e == '+' || *e == '-') e++;
    if (meshtext_digit(*e)) {
      int power = 0;
      while (meshtext_digit(*e)) {
        if (power < 100000) power = power * 10 + (*e - '0');
        e++;
      }
      scale += down ? -power : power;
      s = e;
    }
  }
  // Exact integer times or over an exact power of ten: one correctly rounded step.
  if (!more && whole <= (1ULL << 53) && scale >= -22 && scale <= 22) {
    double v = (double)whole;
    v = scale >= 0 ? v * meshtext_ten[scale] : v / meshtext_ten[-scale];
    return negative ? -v : v;
  }
  // Only the decimal text found above is converted, correctly rounded as strtod does;
  // what from_chars leaves to it (a number out of range) strtod converts.
  double value;
  std::from_chars_result got =
      std::from_chars(*start == '+' ? start + 1 : start, s, value, std::chars_format::general);
  if (got.ec == std::errc() && got.ptr == s) return value;
  char text[meshtext_line_size + 1];
  size_t n = (size_t)(s - start);
  if (n > meshtext_line_size) n = meshtext_line_size;
  memcpy(text, start, n);
  text[n] = 0;
  return strtod(text, nullptr);
}
