// Default bodies for the compiler, performer and program-file interfaces the core
// calls; the real definitions elsewhere replace these at link time.
#include "core/korva.h"
#include "core/arena.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include <cmath>

// Lets the core link and do a minimum of work by itself: the compile calls append cells to one
// shared buffer, the performer runs dictionary primitives, and the program-file calls report that
// no line is left. Buffer writes here go through compile_cell; when it fails, lang_error has
// already run chichi, so a caller has to stop at once. The variables start at the rest values that
// chichi goes back to.
#define WEAK __attribute__((weak))

WEAK laddr performingaddress = 0;
WEAK int compiledoc_active = 0;
WEAK int compiledoclinenr = -1;
WEAK int viscomp = 0;
WEAK int compfast = -1;
WEAK int comppausedalittle = 30;
WEAK int autostartnr = 1;
WEAK int prev_autostartnr = -1;
WEAK int cd_prevbyte = ' ';
WEAK int cd_curbyte = ' ';
WEAK int cd_linelen = 0;

// The index is raised before the store, so cell 0 stays unused and the last usable cell is
// COMPILEBUF_CELLS - 1.
WEAK bool compile_cell(int32_t v) {
  if (healthygroupopenfreepornforall + 1 >= COMPILEBUF_CELLS) {
    lang_error("    FUNCTION TOO LONG.  ");
    return false;
  }
  healthyopenopenfreepornforall[++healthygroupopenfreepornforall] = v;
  return true;
}

// Lays a number out as the marker item, the length, then one cell for each character: "-12"
// becomes lovers_number_func, 3, 45, 49, 50.
WEAK void compile_num_into_func(const uchar* word) {
  int n = ct_len(word);
  if (!compile_cell(lovers_number_func) || !compile_cell(n)) return;
  for (int i = 1; i <= n; i++)
    if (!compile_cell((int32_t)(signed char)word[i])) return;
}

WEAK void compile_basicfunc_into_func(int n) { compile_cell(dict_entry_addr(n)); }

WEAK void compile_hilevelfunc_into_func(int n) {
  if (n >= 1 && n < FUNC_SLOTS && functions[n]) compile_cell(functions[n] + 4);
}

WEAK void compile_highstuff_into_func(const uchar* word) {
  tellnc(" ");
  con_puts(" ");
  tell(word);
  tellnc("  ?");
  chichi();
}

// Calls the routine of a dictionary entry; defined functions need the performer.
WEAK void perform_from_loop(laddr warp) {
  returnstackptr = 1;
  performingaddress = warp;
  // The address must be tested before its cells are read; a value that is no code address ends
  // here quietly.
  if (!arena_is_code(warp)) return;
  int32_t* w = arena_cells(warp);
  if (w[0] == R_PRIM && w[1] >= 1 && w[1] <= amount_in_names) wordfunctions[w[1]]();
}

WEAK void dothis(laddr warp) {
  if (warp) perform_from_loop(warp);
}

WEAK bool is_warp_address(laddr warp) { return arena_is_code(warp); }

WEAK void compiledoc_start(const char* name) {}
WEAK bool compiledoc_nextline() {
  compiledoc_active = 0;
  return false;
}
WEAK void compiledoc_complete() { compiledoc_active = 0; }
WEAK void compiledoc_report() {}

// The real-number reader.
WEAK double leanrichenlightened(const uchar* t) {
  int len = ct_len(t);
  if (len == 0) return 0;
  int e = 0;
  for (int i = 1; i <= len; i++)
    if (t[i] == 'e' || t[i] == 'E') { e = i; break; }
  if (e == 1) return 0;
  int mlen = e ? e - 1 : len;
  // One length byte, up to 255 characters, and room for the zero put in front of a leading point.
  uchar m[260];
  m[0] = (uchar)mlen;
  for (int i = 1; i <= mlen; i++) m[i] = t[i];
  int pos = 1;
  bool neg = false;
  if (m[1] == '-') { neg = true; pos = 2; }
  else if (m[1] == '+') pos = 2;
  else if (m[1] == '.') preceedwithchar('0', m);
  // The length is read again because ".5" has just grown to "0.5".
  mlen = m[0];
  double v = 0, scale = 1;
  bool frac = false;
  for (; pos <= mlen; pos++) {
    uchar c = m[pos];
    if (c == '.') { frac = true; continue; }
    if (c < '0' || c > '9') break;
    if (!frac) v = v * 10 + (c - '0');
    else { scale /= 10; v = v + (c - '0') * scale; }
  }
  if (neg) v = -v;
  if (!e || e == len) return v;
  uchar et[260];
  et[0] = (uchar)(len - e);
  for (int i = e + 1; i <= len; i++) et[i - e] = t[i];
  int32_t x = tolongint(et);
  if (x >= 0) return v * pow(10.0, x);
  // A negative exponent divides by a positive power, so "25e-1" is 25 / 10 = 2.5. The exponent
  // becomes a double before the sign change because the lowest int32_t has no positive
  // counterpart.
  return v / pow(10.0, -(double)x);
}

// Until the command interpreter and the speaker are in: nothing runs, nothing sounds.
#include "dos/command.h"
#include "dos/speaker.h"
#include <cstdlib>
WEAK int dos_system(const char*) { return 0; }
WEAK int dos_spawn_wait(const char*, const std::vector<std::string>&) { return 0; }
WEAK void dos_spawn_overlay(const char*, const std::vector<std::string>&) { exit(0); }
WEAK void command_log(const std::string&) {}
WEAK void speaker_sound(int) {}
WEAK void speaker_nosound() {}
