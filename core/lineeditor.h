// The line editor and the key helpers (core/lineeditor.cpp).
#pragma once

// Graphics keys while landscape_on.
int kgets(char* buffer, int len);  // one line, at most len-1 bytes and a zero; returns 1
int xgets(char* buffer, int len);
void cupdate();
int xkbhit();
int xgetch();
void xclear_keybuf();
void xgotoxy(int col, int row);
extern char textcursorchar, landscapecursorchar, textscapecursorchar;
extern int readkey_full, readkey_shifts, recent_xgets_len, startnow, thisnow;
