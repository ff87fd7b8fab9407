// The modeller's menus: the menu bar and its three menus, the transform and reflect
// pop-ups and the two mouse-mode menus. Global tables: their ticks and disabled flags
// persist for the whole run.
#pragma once
#include <allegro.h>

extern MENU top_menu[];
extern MENU file_menu[];
extern MENU edit_menu[];
extern MENU options_menu[];
extern MENU transform_menu[];
extern MENU reflect_menu[];
extern MENU mousemodeflat_menu[];
extern MENU mousemode3d_menu[];

constexpr int file_menu_count = 12;
constexpr int edit_menu_count = 34;
constexpr int options_menu_count = 6;
constexpr int transform_menu_count = 13;
constexpr int reflect_menu_count = 3;
constexpr int mousemodeflat_menu_count = 42;
constexpr int mousemode3d_menu_count = 9;

// Ticks exactly entry index of the menu (count entries), unticking the others.
void menus_tick_only(MENU* menu, int count, int index);
// Flips the tick of one entry; returns non-zero when it is ticked afterwards.
int menus_flip_tick(MENU* menu, int index);
