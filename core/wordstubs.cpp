// Default bodies for word functions whose family is not built yet: they do nothing.
// A family file that defines the function replaces the default at link time.
// The defaults sit in a section of their own, so word_is_default can tell them apart.
#include "core/wordfuncs.h"

#include <cstdint>

#define WORD(name, fn, kind) \
  __attribute__((weak, section("korva_word_defaults"))) void fn() {}
#define SAMEWORD(name, fn, kind)
#include "core/wordtable.inc"
#undef WORD
#undef SAMEWORD

// The linker's bounds of the section above.
extern "C" char __start_korva_word_defaults[];
extern "C" char __stop_korva_word_defaults[];

bool word_is_default(void (*fn)()) {
  uintptr_t p = reinterpret_cast<uintptr_t>(fn);
  return p >= reinterpret_cast<uintptr_t>(__start_korva_word_defaults) &&
         p < reinterpret_cast<uintptr_t>(__stop_korva_word_defaults);
}
