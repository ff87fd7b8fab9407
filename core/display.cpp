// The output helpers, the paced line output, and the stack display words.
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/progfile.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/console.h"
#include <cstring>

// Prints counted texts, numbers and stack contents through con_write and con_puts. telln and
// tellnc first take a pacing step, which now and then delays, while tell, stelln and stells write
// at once. The listings walk a stack from the top down and keep its items; the printers after them
// take the top item off. Integers are formatted in the shared scratch text s, so its earlier
// content is lost. The stack report waits for a key and can end a running program file.
int RESONANTDURATION = 88888;
int pcs_counter = 1;
static int dsp_i;  // the listings' loop index

// The characters of a counted text as a C string: a zero byte ends the print.
static void put_ct(const uchar* t) {
  int n = t[0];
  const uchar* z = (const uchar*)memchr(t + 1, 0, n);
  if (z) n = (int)(z - (t + 1));
  if (n) con_write((const char*)t + 1, n);
}

void pace_step() {
  // The product is taken unsigned and read back as signed. With 88888 the limit is 88,888,000, and
  // the delay comes on the call that finds the counter above it; with 3,000,000 the product wraps
  // to -1,294,967,296, so each call delays.
  if ((int32_t)((uint32_t)RESONANTDURATION * 1000u) < pcs_counter) {
    clock_delay_us(RESONANTDURATION);
    pcs_counter = 1;
  } else {
    pcs_counter++;
  }
}

void tell(const uchar* t) {
  if (!t) return;
  put_ct(t);
}

void telln(const uchar* t) {
  if (!t) return;
  pace_step();
  put_ct(t);
  con_write("\n", 1);
}

void stelln(const uchar* t) {
  if (!t) return;
  con_write("          ", 10);
  put_ct(t);
  con_write("\n", 1);
}

void stells(const uchar* t) {
  if (!t) return;
  con_write("          ", 10);
  put_ct(t);
  con_write(" ", 1);
}

void tellnc(const char* str) {
  if (!str) return;
  pace_step();
  con_puts(str);
  con_write("\n", 1);
}

static void put_int(int32_t v, bool nl) {
  totext(v, s);
  tell(s);
  if (nl) con_write("\n", 1);
}

// ---- listings ------------------------------------------------------------------------
void SUPERLUCKstk() {
  telln(aspace);
  // Reading a slot as a pointer turns a kept number into a text that the slot then holds; null
  // slots are skipped.
  for (dsp_i = morenow; dsp_i >= 1; dsp_i--)
    if (strstk[dsp_i]) telln(strstk[dsp_i]);
}

void SUPERLUCKrichstk() {
  telln(aspace);
  char b[40];
  for (dsp_i = richstkptr; dsp_i >= 1; dsp_i--) {
    int n = fmt_real(richstk[dsp_i], b);
    b[n++] = '\n';
    con_write(b, n);
  }
}

static void grouped(const int32_t* stk, int top) {
  telln(aspace);
  for (dsp_i = top; dsp_i >= 1; dsp_i--) {
    // Eleven numbers to a row: with top 25, a break comes before items 25, 14 and 3.
    if ((top - dsp_i) % 11 == 0) telln(aspace);
    totext(stk[dsp_i], s);
    tell(s);
    con_write("  ", 2);
  }
  telln(aspace);
}

void SUPERLUCKsimplestk() { grouped(simplestk, simplestkptr); }
void SUPERLUCKvarstk() { grouped(varstk, varstkptr); }

void SUPERLUCKreturnstk() {
  telln(aspace);
  // The pointer is cut to the last slot, 1112, so the walk stays inside the table; it stops at 2
  // because slot 1 holds the rest value.
  int top = returnstackptr < RETURNSTK_SLOTS ? returnstackptr : RETURNSTK_SLOTS - 1;
  for (dsp_i = top; dsp_i >= 2; dsp_i--) put_int(returnstack[dsp_i], true);
}

// ---- popping printers ------------------------------------------------------------------
void SUPERLUCK_lparen_ln() {
  if (morenow < 1) return;
  // Print before dropping: pop_drop frees the text.
  telln(strstk[morenow]);
  pop_drop();
}
void SUPERLUCKpop() { SUPERLUCK_lparen_ln(); }

void SUPERLUCK_lparen_s() {
  if (simplestkptr < 1) return;
  put_int(simplestk[simplestkptr--], false);
}
void SUPERLUCK_lparen_lns() {
  if (simplestkptr < 1) return;
  put_int(simplestk[simplestkptr--], true);
}
void SUPERLUCK_lparen_v() {
  if (varstkptr < 1) return;
  put_int(varstk[varstkptr--], false);
}
void SUPERLUCK_lparen_lnv() {
  if (varstkptr < 1) return;
  put_int(varstk[varstkptr--], true);
}

// ---- the stack report ------------------------------------------------------------------
void SUPERLUCKlookstk() {
  // Without a program file only the text stack counts: items on the other three stacks alone give
  // no report.
  bool T = morenow > 0;
  bool C = compiledoc_active != 0;
  if (!T && !C) return;
  if (C && !T && varstkptr == 0 && richstkptr == 0 && simplestkptr == 0) return;
  if (T && !C) {
    if (landscape_on) SUPERLUCKtxt();
    con_puts("\nHELLO! I JUST WANTED TO SAY HELLO!   the QX language ");
    con_puts("\n\n");
  } else {
    con_puts("\n\nHello! I just wanted to say Hello! // the QX language");
    con_puts("\nGood news in many stacks, e.g. ");
    if (morenow > 0) con_puts("main ");
    if (varstkptr > 0) con_puts("variable ");
    if (richstkptr > 0) con_puts("rich ");
    if (simplestkptr > 0) con_puts("simple ");
    con_puts("\nI was thinking of a line, such as number ");
    char b[16];
    fmt_int(compiledoclinenr, b);
    con_puts(b);
    con_puts("\n\n");
  }
  xkbhit();
  int c = xgetch();
  if (compiledoc_active && (c == 'q' || c == 'Q')) compiledoc_complete();
}
