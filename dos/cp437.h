// Code page 437: the DOS character set shown as Unicode.
#pragma once
#include <cstdint>

uint32_t cp437_to_unicode(uint8_t b);
int cp437_utf8(uint8_t b, char* out);  // writes 1..3 bytes, returns the count
int cp437_from_unicode(uint32_t u);    // -1 when the character has no CP437 form
