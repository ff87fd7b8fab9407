// The numeric command word `@`: its argument collection and registers.
#pragma once
#include <cstdint>

constexpr int anastk_values_max = 679;  // slots 1..679 of anastk

extern int32_t ananlondon1, ananlondon2, ananlondon3, ananlondon4, ananlondon5;

// Moves the values down to the -1 marker from the text stack to anastk; their count
// (0 when none, or when more than anastk holds: then they are consumed and dropped).
int lovekorva();
void initcoming();
// The register that number r selects.
int32_t* ana_register(int32_t r);
