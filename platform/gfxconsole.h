// The console drawn on the graphics screen in the 8x8 font while graphics are on,
// with its own cursor and scrolling; keys then come from the window. It works
// through the console's hooks: con_gotoxy moves its cursor too (1-based cells,
// outside its screen does nothing), con_clear_keys empties the window's keys.
#pragma once

void gfxcon_attach();  // hooks on, cursor at the top-left cell
void gfxcon_detach();  // hooks off
bool gfxcon_on();
