// The console drawn on the graphics screen in the 8x8 font while graphics are on,
// with its own cursor and scrolling; keys then come from the window.
#pragma once

void gfxcon_attach();                  // hooks on, cursor at the top-left cell
void gfxcon_detach();                  // hooks off
bool gfxcon_on();
void gfxcon_home();                    // cursor to the top-left cell
void gfxcon_gotoxy(int col, int row);  // 1-based cells; outside the screen does nothing
