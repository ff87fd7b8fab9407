// The console words' shared steps (core/console_words.cpp).
#pragma once

void cursor_from_flag();  // the cursor shape of solidcursorflag
void standing_colours();  // TEXTCOLOR on TEXTBACKGROUND
void clearscr();          // the graphics screen (to colour 0, cursor 1,1) or the text screen
extern const char* const TOUCH_SPACE_PROMPT;  // the page prompt of the paging words and listings
