// Text measures, printing words and the key and line input words.
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include <cstring>

// Measures the text on top of the string stack, prints it to the console, or pushes typed keys and
// lines as new texts. Words that need a text return without effect when morenow is below 1.
// Numbers go onto the same stack, above the text or in its place. Printing words drop the entry
// only after writing it, because they read it through a pointer.
int amountwords = 0;
int recentwasrenewer = -1;

namespace {

// A text is printed up to its length or its first zero byte.
void print_text(const uchar* t) {
  int L = ct_len(t);
  const uchar* z = (const uchar*)memchr(t + 1, 0, L);
  if (z) L = (int)(z - (t + 1));
  con_write((const char*)t + 1, L);
}

void print_cstr(const char* s) { con_write(s, strlen(s)); }

}  // namespace

// ---- measures -------------------------------------------------------------------
void SUPERLUCKlength() {
  if (morenow < 1) return;
  push_int(ct_len(strstk[morenow]));
}

void SUPERLUCKtolen() {
  if (morenow < 1) return;
  int L = ct_len(strstk[morenow]);
  pop_drop();
  push_int(L);
}

// Leaves the text in place and pushes the count above it. A byte above 32 starts a word only while
// recentwasrenewer is -1, so "ab c" counts 2.
void SUPERLUCKcountwords() {
  if (morenow < 1) return;
  const uchar* t = strstk[morenow];
  amountwords = 0;
  recentwasrenewer = -1;
  int L = ct_len(t);
  for (int i = 1; i <= L; i++) {
    if (t[i] <= 32) {
      recentwasrenewer = -1;
    } else {
      if (recentwasrenewer == -1) amountwords++;
      recentwasrenewer = 0;
    }
  }
  push_int(amountwords);
}

void SUPERLUCKgetascii() {
  if (morenow < 1) return;
  const uchar* t = strstk[morenow];
  // An empty text gives 32, the code of a space.
  int code = ct_len(t) ? t[1] : 32;
  pop_drop();
  push_int(code);
}

void SUPERLUCKcodes() {
  if (morenow < 1) return;
  ctext t = pop_text();
  int L = ct_len(t);
  for (int i = L; i >= 1; i--) {
    if (!push_int(t[i])) {
      ct_free(t);
      return;
    }
  }
  ct_free(t);
  push_int(L);
}

// ---- printing ----------------------------------------------------------------------
void SUPERLUCK_signleftparen() {
  if (morenow < 1) return;
  print_text(strstk[morenow]);
  pop_drop();
}

void SUPERLUCKpops() {
  if (morenow < 1) return;
  print_text(strstk[morenow]);
  print_cstr(" ");
  pop_drop();
}
void SUPERLUCK_lparen_sp() { SUPERLUCKpops(); }

void SUPERLUCKspop() {
  if (morenow < 1) return;
  print_cstr("          ");
  print_text(strstk[morenow]);
  print_cstr("\n");
  pop_drop();
}

void SUPERLUCKspops() {
  if (morenow < 1) return;
  print_cstr("          ");
  print_text(strstk[morenow]);
  print_cstr(" ");
  pop_drop();
}

void SUPERLUCKshowcodes() {
  if (morenow < 1) return;
  const uchar* t = strstk[morenow];
  int L = ct_len(t);
  char num[16];
  for (int i = 1; i <= L; i++) {
    int n = fmt_int(t[i], num);
    num[n++] = ' ';
    con_write(num, n);
  }
  pop_drop();
}

void SUPERLUCKshowhex() {
  if (morenow < 1) return;
  const uchar* t = strstk[morenow];
  int L = ct_len(t);
  for (int i = 1; i <= L; i++) {
    int hi = t[i] / 16, lo = t[i] % 16;
    // Adding 55 turns 10 to 15 into A to F, so byte 175 prints as AF.
    char h[3] = {(char)(hi < 10 ? 48 + hi : 55 + hi), (char)(lo < 10 ? 48 + lo : 55 + lo), ' '};
    con_write(h, 3);
  }
  pop_drop();
}

void SUPERLUCKspace() { print_cstr(" "); }

// ---- keyboard ----------------------------------------------------------------------------
void SUPERLUCKkey() {
  uchar c = (uchar)xgetch();
  pace_step();
  push_bytes((const char*)&c, 1);
}

void SUPERLUCKreadln() {
  cupdate();
  kgets((char*)buf_xxa, 255);
  int len = recent_xgets_len;
  if (len < 0) len = 0;
  if (len > 254) len = 254;  // the line editor keeps the last byte of a full line
  push_bytes((const char*)buf_xxa, len);
}
