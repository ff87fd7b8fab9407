// The word reader: plain words, braced texts and remarks, quoted words, long remarks.
#include "core/display.h"
#include "core/reader.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <cstring>

int currentpos_intextline = 1;
int a_remark = 0;
int a_long_remark = 0;
int a_long_remark_with_file_saving = 0;

static inline bool is_sep(uchar c) { return c == ' ' || c == '\n' || c == '\r' || c == 8; }

static void give(int from, int to) {  // textline[from..to] becomes nextword
  int n = to - from + 1;
  if (n < 0) n = 0;
  if (n) memmove(nextword + 1, textline + from, n);
  nextword[0] = (uchar)n;
}

static void fold_word() { strtolowercase(nextword, nextwordcf); }

// Cuts the next word of textline into nextword and nextwordcf. Returns false when
// no word was given (end of line, a remark, a long remark still open).
bool textline_nextword() {
  int len = textline[0];
  int p = currentpos_intextline;
  // 1. an open long remark
  if (a_long_remark) {
    if (p > len) {
      nextword[0] = 0;
      nextwordcf[0] = 0;
      return false;
    }
    const uchar* b = (const uchar*)memchr(textline + p, '{', len - p + 1);
    if (!b) return false;  // the loop drops the rest of the line
    a_long_remark = 0;
    p = (int)(b - textline) + 2;  // the character after "{" is skipped
  }
  // 2. separators
  a_remark = 0;
  while (p <= len && is_sep(textline[p])) p++;
  if (p > len) {
    currentpos_intextline = p;
    nextword[0] = 0;
    nextwordcf[0] = 0;
    return false;
  }
  uchar c1 = textline[p];
  if (c1 == '}') {
    // 4. brace word
    int q = p + 1;
    while (true) {
      len = textline[0];
      while (q <= len && textline[q] != '}') q++;
      if (q > len) {
        currentpos_intextline = len + 1;
        nextword[0] = 0;
        nextwordcf[0] = 0;
        tellnc("    }...WITHOUT }?  ");
        chichi();
        return false;
      }
      if (q == len) break;           // the last character closes the word
      if (textline[q + 1] == '*') {  // a remark
        a_remark = -1;
        currentpos_intextline = q + 3;
        nextword[0] = 0;
        nextwordcf[0] = 0;
        return false;
      }
      if (textline[q + 1] == '}') {  // an escaped brace: drop the second
        memmove(textline + q + 1, textline + q + 2, len - (q + 1));
        textline[0] = (uchar)(len - 1);
        q++;
        continue;
      }
      break;
    }
    give(p, q);
    currentpos_intextline = q + 1;
    fold_word();
    return true;
  }
  if (c1 == '\'') {
    // 5. quoted word
    const uchar* e = p < len ? (const uchar*)memchr(textline + p + 1, '\'', len - p) : nullptr;
    if (!e) {
      tellnc("   '...WITHOUT ' ?  ");
      nextword[0] = 0;
      nextwordcf[0] = 0;
      currentpos_intextline = len + 1;
      return false;
    }
    int q = (int)(e - textline);
    give(p, q);
    currentpos_intextline = q + 1;
    fold_word();
    return true;
  }
  // 3. plain word
  int q = p;
  while (q <= len && !is_sep(textline[q])) q++;
  give(p, q - 1);
  currentpos_intextline = q + 1;
  fold_word();
  return true;
}

void SUPERLUCK_signstarstarstarstar() { a_long_remark = -1; }
void SUPERLUCKsign_leftcurly() {}
