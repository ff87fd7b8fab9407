// The line editor kgets, the key helpers for either screen, and the key words.
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/console.h"

char textcursorchar = (char)0xB2;
char landscapecursorchar = (char)0xDB;
char textscapecursorchar = (char)0xB2;
int readkey_full = 0;
int readkey_shifts = 0;
int recent_xgets_len = 0;
int startnow = 0;
int thisnow = 0;

static int le_n;              // the editor's byte count
static int le_end;            // its end flag
static int le_key;            // the last key
static int pending_key = -1;  // a key taken by a timed wait, not yet read

void cupdate() { textcursorchar = landscape_on ? landscapecursorchar : textscapecursorchar; }

// Keys come from the console, which reads the graphics window while it is on.
int xkbhit() {
  cupdate();
  if (pending_key >= 0) return 1;
  return con_kbhit();
}

int xgetch() {
  cupdate();
  if (pending_key >= 0) {
    int k = pending_key;
    pending_key = -1;
    return k;
  }
  return con_getch() & 0xff;
}

void xclear_keybuf() {
  cupdate();
  pending_key = -1;
  con_clear_keys();
}

void xgotoxy(int col, int row) {
  cupdate();
  con_gotoxy(col, row);
}

static void glyph_back() {
  char g[2] = {textcursorchar, '\b'};
  con_write(g, 2);
}

// Waits up to ms for a key and leaves it waiting; true when one came.
static bool wait_key_ms(int64_t ms) {
  if (ms < 1) ms = 1;
  int k = con_getch_timeout((int)ms);
  if (k < 0) return false;
  pending_key = k;
  return true;
}

static int now_sec() { return (int)(clock91() / 91); }

// After more than 23 seconds without a key the screensaver chain may run.
static void idle_wait() {
  for (;;) {
    if (xkbhit()) return;
    startnow = now_sec();
    thisnow = startnow;
    bool got = false;
    while (!got) {
      int64_t left_us = (int64_t)(startnow + 24) * 1000000 - monotonic_us();
      got = wait_key_ms(left_us / 1000 + 1);
      if (got) break;
      thisnow = now_sec();
      if (thisnow - startnow > 23) break;
    }
    if (got) {
      glyph_back();
      return;
    }
    if (!xkbhit() && screensaver_enabled_now) run_screensaver_chain();
    glyph_back();
  }
}

int kgets(char* buffer, int len) {
  le_n = 0;
  le_end = 0;
  glyph_back();
  while (le_n < len - 1 && !le_end) {
    idle_wait();
    le_key = xgetch() & 0xff;
    if (le_key == 8) {
      if (le_n > 0) {
        char e[5] = {' ', '\b', '\b', textcursorchar, '\b'};
        con_write(e, 5);
        le_n--;
        buffer[le_n] = 0;
      }
      continue;
    }
    if (le_key >= 32) {
      char e[3] = {(char)le_key, textcursorchar, '\b'};
      con_write(e, 3);
    } else if (le_key == 13 || le_key == 10) {
      le_end = 1;
    }
    buffer[le_n++] = (char)le_key;
  }
  buffer[le_n] = 0;
  // the line end is not counted; a full line without one keeps its last byte
  bool ended = le_n > 0 && (buffer[le_n - 1] == 13 || buffer[le_n - 1] == 10);
  recent_xgets_len = ended ? le_n - 1 : le_n;
  con_write(" \b\n", 3);
  return 1;
}

int xgets(char* buffer, int len) {
  cupdate();
  return kgets(buffer, len);
}

// ---- key words ------------------------------------------------------------------------
void SUPERLUCKkeytouch() { push_truth(xkbhit() != 0); }
void SUPERLUCKkeynum() { push_int(xgetch() & 0xff); }
void SUPERLUCKfkeynum() { push_int(readkey_full >> 8); }
void SUPERLUCKfkeyctrl() { push_truth((readkey_shifts & 2) != 0); }
void SUPERLUCKfkeyalt() { push_truth((readkey_shifts & 4) != 0); }
void SUPERLUCKfkeyshift() { push_truth((readkey_shifts & 1) != 0); }
void SUPERLUCKclear_keybuf() { xclear_keybuf(); }
