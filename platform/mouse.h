// Mouse words: the pointer shown or hidden, its buttons and its position.
#pragma once

// The library's button bits (bit 0 left, bit 1 right); 0 while it is not running.
int mouse_button_bits();
