// The object procedure of the four views (dialog objects 1 to 4).
#pragma once
#include <allegro.h>

int incomeoncurrency(int msg, DIALOG* d, int c);
