// Matrices (an int_array of row handles), their walks with a performed word,
// and the two pm file forms: a page of characters and number triples.
#include "core/arena.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/storage.h"
#include "dos/path.h"
#include "dos/textmode.h"
#include <cstdio>
#include <cstring>

enum { VAR_MAX = VARSTK_SLOTS - 1 };

// ---- elements ----------------------------------------------------------------

static int32_t mget(int32_t m, int64_t r, int64_t c) { return elem_get(elem_get(m, r), c); }
static void mput(int32_t m, int64_t r, int64_t c, int32_t v) { elem_put(elem_get(m, r), c, v); }

void SUPERLUCKgmatrix() {
  if (morenow < 3) return;
  int32_t m = pop_int();
  int32_t r = pop_int();
  int32_t c = pop_int();
  push_int(mget(m, r, c));
}
void SUPERLUCKgm() { SUPERLUCKgmatrix(); }

void SUPERLUCKpmatrix() {
  if (morenow < 4) return;
  int32_t m = pop_int();
  int32_t r = pop_int();
  int32_t c = pop_int();
  int32_t v = pop_int();
  mput(m, r, c, v);
}
void SUPERLUCKpm() { SUPERLUCKpmatrix(); }

// ---- the walk frame: 11 var stack cells, v1 the top one ---------------------------

static bool frame_open() {
  if (varstkptr < 0 || varstkptr > VAR_MAX - 11) {
    lang_error("    VARIABLE STACK FULL.  ");
    return false;
  }
  varstkptr += 11;
  return true;
}
static void frame_close() {
  if (varstkptr >= 11) varstkptr -= 11;
}
static inline bool frame_ok() { return varstkptr >= 11 && varstkptr <= VAR_MAX; }
static inline int32_t& V(int k) { return varstk[varstkptr - k + 1]; }

// ---- forpm, forvpm, forvpm2 ----------------------------------------------------------

enum WalkKind { W_PM, W_VPM, W_VPM2 };

// Rows and columns outside a block read 0 and are never visited: the walk jumps
// over them instead of stepping through them one by one.
static void walk_matrix(WalkKind kind) {
  if (morenow < 2) return;
  if (!frame_open()) return;
  laddr caller = performingaddress;  // 0 only when called outside any performance
  V(1) = pop_int();
  V(6) = pop_int();
  if (V(1) == 0 || V(6) <= 0) {
    frame_close();
    return;
  }
  if (kind != W_VPM2) {
    V(4) = elem_get(V(1), 0);
    V(3) = 1;
  }
  for (;;) {
    if (!frame_ok()) return;
    if (V(3) > V(4)) break;
    int64_t rfirst = elem_first(V(1)), rlast = elem_last(V(1));
    if (V(3) < rfirst) V(3) = (int32_t)rfirst;
    if (V(3) > rlast) {  // the rest of the rows lie outside the matrix
      V(5) = 0;
      V(2) = 1;
      if (V(4) < INT32_MAX) V(3) = V(4) + 1;
      break;
    }
    V(5) = elem_get(elem_get(V(1), V(3)), 0);
    V(2) = 1;
    for (;;) {
      if (V(2) > V(5)) break;
      int32_t row = elem_get(V(1), V(3));
      int64_t cfirst = elem_first(row), clast = elem_last(row);
      if (V(2) < cfirst) V(2) = (int32_t)cfirst;
      if (V(2) > clast) {
        if (V(5) < INT32_MAX) V(2) = V(5) + 1;
        break;
      }
      int32_t e = elem_get(row, V(2));
      if (e != 0) {
        if (kind == W_PM) {
          if (!push_int(e)) return;
        } else {
          V(11) = e;
        }
        dothis(V(6));
        if (caller != 0 && performingaddress == 0) return;  // the word ran the reset
        if (!frame_ok()) return;                            // the reset also emptied the var stack
        if (kind == W_PM) {
          if (morenow < 1) break;  // nothing left: skip the rest of the row
          int32_t nv = pop_int();
          mput(V(1), V(3), V(2), nv);
        } else {
          mput(V(1), V(3), V(2), V(11));
        }
      }
      if (V(2) == INT32_MAX) break;
      V(2) = V(2) + 1;
    }
    if (V(3) == INT32_MAX) break;
    V(3) = V(3) + 1;
  }
  frame_close();
}

void SUPERLUCKforpm() { walk_matrix(W_PM); }
void SUPERLUCKforvpm() { walk_matrix(W_VPM); }
void SUPERLUCKforvpm2() { walk_matrix(W_VPM2); }

// ---- files ----------------------------------------------------------------------------

// The name text as a zero-terminated string (it ends at its first zero byte).
static void name_of(const uchar* t, char* out) {
  int n = ct_len(t);
  int i = 0;
  for (; i < n && t[1 + i]; i++) out[i] = (char)t[1 + i];
  out[i] = 0;
}

// Takes ( name m ): m into *m, the name into out.
static void take_name_and_matrix(int32_t* m, char* out) {
  *m = pop_int();
  ctext t = pop_text();
  name_of(t, out);
  ct_free(t);
}

// The frame of the file words opened, the file name and the matrix taken (the
// matrix in the frame's item 1); false with fewer than two texts or no frame.
static bool open_with_name_and_matrix(int32_t* m, char* name) {
  if (morenow < 2) return false;
  if (!frame_open()) return false;
  take_name_and_matrix(m, name);
  V(1) = *m;
  return true;
}

enum { BUFMAX = 251 };

void SUPERLUCKfile2pm() {
  char name[256];
  int32_t m;
  if (!open_with_name_and_matrix(&m, name)) return;
  int32_t result = 0;
  FILE* f = dos_fopen(name, "rb");
  if (f) {
    uchar lb[2 * BUFMAX + 8], carry[2 * BUFMAX + 8];
    int nl = 0, nc = 0;
    V(4) = elem_get(m, 0);
    V(6) = 0;
    V(3) = 1;
    while (V(3) <= V(4) && V(6) == 0) {
      int32_t r = V(3);
      int32_t row = elem_get(m, r);
      int32_t L = elem_get(row, 0);
      V(5) = L;
      int k = nc;
      for (int i = 0; i < k && i < L; i++) elem_put(row, i + 1, carry[i]);
      nc = 0;
      if (k <= L) {
        int64_t limit = (int64_t)L - k + 1;
        bool first = true;
        for (int64_t nread = 0; nread < limit; nread++) {
          int c = textmode_getc(f);
          bool stop = false;
          int ch;
          if (c == EOF) {
            V(6) = -1;
            ch = ' ';
            stop = true;
          } else if (c == '\n' || c == '\r') {
            if (!first) break;
            ch = ' ';
            stop = true;
          } else if (c <= 30 || c >= 128) {
            ch = ' ';
          } else {
            ch = c;
          }
          first = false;
          if (nl >= BUFMAX || nc >= BUFMAX) {
            // a row longer than the buffer: this character begins the next row
            if (!stop) ungetc(c, f);
            break;
          }
          if ((int64_t)k + nl >= L) carry[nc++] = (uchar)ch;
          else lb[nl++] = (uchar)ch;
          if (stop) break;
        }
        // word wrap, only for a row that began without carried characters
        if (nl == L && nc > 0) {
          uchar c = carry[0];
          if (c == ' ') nc = 0;
          int b = 0;
          for (int p = L - 1; p >= 1; p--)
            if (lb[p - 1] == ' ') {
              b = p;
              break;
            }
          if (b == 1) {
            memmove(lb, lb + 1, (size_t)(L - 1));
            lb[L - 1] = c;
            nc = 0;
          } else if (b >= 2) {
            nc = 0;
            for (int p = b + 1; p <= L; p++) carry[nc++] = lb[p - 1];
            carry[nc++] = c;
            nl = b;
          }
        }
        for (int i = 0; i < nl && (int64_t)k + i < L; i++) elem_put(row, k + i + 1, lb[i]);
      }
      nl = 0;
      V(3) = V(3) + 1;
      if (!frame_ok()) break;
    }
    // the file ended on a full row whose last word went to the carry: it begins
    // the next row, when there is one
    if (V(6) == -1 && nc > 0 && V(3) <= V(4)) {
      int32_t row = elem_get(m, V(3));
      int32_t L = elem_get(row, 0);
      for (int i = 0; i < nc && i < L; i++) elem_put(row, i + 1, carry[i]);
    }
    result = V(6) == -1 ? 1 : -1;
    fclose(f);
  }
  push_int(result);
  frame_close();
}

// Walks rows 1..R and columns 1..length, within the blocks; calls cell(r, c, v).
template <class Cell, class RowEnd>
static void each_element(int32_t m, Cell cell, RowEnd row_end) {
  int64_t R = elem_get(m, 0), rlast = elem_last(m);
  V(4) = (int32_t)R;
  V(6) = 0;
  if (R > rlast) R = rlast;
  for (int64_t r = 1; r <= R; r++) {
    int32_t row = elem_get(m, r);
    int64_t n = elem_get(row, 0), clast = elem_last(row);
    V(3) = (int32_t)r;
    V(5) = (int32_t)n;
    if (n > clast) n = clast;
    for (int64_t c = 1; c <= n; c++) {
      V(2) = (int32_t)c;
      cell(r, c, elem_get(row, c));
    }
    row_end();
  }
}

// The writing words: the file named on top written from the matrix below it,
// every element through cell(f, r, c, v) and every row end through row_end(f);
// "y" when the whole file took the old one's place, else "n" with the old one kept.
template <class Cell, class RowEnd>
static void matrix_to_file(Cell cell, RowEnd row_end) {
  char name[256];
  int32_t m;
  if (!open_with_name_and_matrix(&m, name)) return;
  bool ok = false;
  replace_file file;
  FILE* f = dos_replace_open(name, false, &file);
  if (f) {
    each_element(
        m, [&](int64_t r, int64_t c, int32_t v) { cell(f, r, c, v); }, [&]() { row_end(f); });
    ok = replace_end(&file, true);
  }
  push_truth(ok);
  frame_close();
}

void SUPERLUCKpm2file() {
  bool wrote = false;
  matrix_to_file(
      [&](FILE* f, int64_t, int64_t, int32_t v) {
        if ((uint8_t)v) {
          textmode_putc((uint8_t)v, f);
          wrote = true;
        }
      },
      [&](FILE* f) {
        if (wrote) textmode_putc('\n', f);
        wrote = false;
      });
}

void SUPERLUCKpm2filenum() {
  matrix_to_file(
      [](FILE* f, int64_t r, int64_t c, int32_t v) {
        if (!v) return;
        char num[16];
        int32_t three[3] = {(int32_t)r, (int32_t)c, v};
        for (int32_t x : three) {
          int n = fmt_int(x, num);
          fwrite(num, 1, (size_t)n, f);
          textmode_putc('\n', f);
        }
      },
      [](FILE*) {});
}

// One line of at most 253 characters up to and including its line feed; false
// at the end of the file before any character.
static bool read_line(FILE* f, char* out) {
  int n = 0;
  while (n < 253) {
    int c = textmode_getc(f);
    if (c == EOF) break;
    out[n++] = (char)c;
    if (c == '\n') break;
  }
  out[n] = 0;
  return n > 0;
}

// The leading integer: blanks, a sign, digits; no digits give 0.
static int32_t leading_int(const char* s) {
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f') s++;
  bool neg = false;
  if (*s == '-' || *s == '+') neg = *s++ == '-';
  uint32_t v = 0;
  while (*s >= '0' && *s <= '9') v = v * 10u + (uint32_t)(*s++ - '0');
  return (int32_t)(neg ? 0u - v : v);
}

void SUPERLUCKfilenum2pm() {
  if (morenow < 2) return;
  char name[256];
  int32_t m;
  take_name_and_matrix(&m, name);
  int32_t result = 0;
  FILE* f = dos_fopen(name, "rb");
  if (f) {
    char l1[256], l2[256], l3[256];
    while (read_line(f, l1) && read_line(f, l2) && read_line(f, l3)) {
      int32_t r = leading_int(l1), c = leading_int(l2), v = leading_int(l3);
      if (r == 0 || c == 0) break;
      mput(m, r, c, v);
      if (v == 0) break;
    }
    fclose(f);
    result = 1;
  }
  push_int(result);
}
