// Explain and warp words: listings of the dictionary and the definitions,
// the description and cell dump of a word, funcnums and warp addresses.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/console_words.h"
#include "core/dictionary.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include <cstring>
#include <string>

namespace {

void out(const char* s) { con_write(s, strlen(s)); }
void out_int(int32_t v) {
  char b[16];
  con_write(b, fmt_int(v, b));
}
std::string num(int32_t v) {
  char b[16];
  return std::string(b, fmt_int(v, b));
}

// A word's funcnum: -n for built-in word n, +e for defined function e, 0 for none.
int32_t lookup(const uchar* name) {
  // Built-in words are tried first, so they win over a defined function of the same name. Built-in
  // 12 gives -12, function 3 gives 3.
  int n = match1(name);
  if (n >= 1) return -n;
  int e = match2(name);
  if (e >= 1) return e;
  return 0;
}

bool defined_slot(int64_t e) {
  // An entry can exist before it has a block, so the block address is tested as well as the range.
  return e >= 1 && e <= present_funcdefinition && e < FUNC_SLOTS && functions[e] != 0;
}

// The warp address of a funcnum; 0 when there is none.
laddr warp_of(int64_t f) {
  // f is 64 bits wide, so -f also holds for the lowest 32-bit number a program can pass in.
  if (f < 0 && -f <= amount_in_names) return dict_entry_addr((int)-f);
  if (f > 0 && defined_slot(f)) return functions[f] + 4;
  return 0;
}

// Only the built-in entries and cell 1 of current function blocks are warp addresses.
void refuse_change() { lang_error("    NOT A WARP ADDRESS: NOTHING CHANGED.  "); }

// The page break of the listings; false when the key ends the listing.
bool page_break() {
  out(TOUCH_SPACE_PROMPT);
  int c = xgetch();
  clearscr();
  return c == ' ';
}

// Labels one cell by its value. The start and variable codes count only in cell 1, where first is
// true; the same number further on prints as a plain number.
void dump_cell(int k, int32_t v, bool first) {
  // Cells 68, 136 and so on wait for a key before they print. Unlike page_break, no key ends the
  // dump.
  if (k % 68 == 0) {
    out("\nPress a key to see more.");
    xgetch();
    clearscr();
  }
  out("     ");
  if (first && v == startaddress) {
    out_int(v);
    tellnc(" dancers     ");
  } else if (v == condomsaregood) {
    out_int(v);
    out("  :GOTOflow  this many bytes ahead/up:     ");
  } else if (first && v == var_proc_prim) {
    out_int(v);
    out("  :VARIABLE   and its content address is:     ");
  } else if (v == finishaddress) {
    tellnc("     ");
    out_int(v);
    tellnc(" dancing_completed  ");
  } else {
    out_int(v);
    // A value in this range is shown as a character too: 65 prints as 65('A') followed by the
    // comma.
    if (v >= 32 && v <= 127) {
      char b[6] = {'(', '\'', (char)v, '\'', ')', 0};
      out(b);
    }
    if (v == lovers_number_func) out("  NUM");
    else if (v == lovers_string_func) out("  STR");
    else if (v == lovers_simple_num_func) out("  SIMPLE_NUMBER");
    else if (v == lovers_rich_num_func) out("  RICH_NUMBER");
    else if (v == lovers_var_num_func) out("  VAR_NUMBER");
    else out(" ,  ");
  }
}

void describe_builtin(int n) {
  if (compileword[n] == 0) tellnc("This is a basic function");
  else tellnc("This is a basic function,  with compile-time behaviour,  too.");
  out("Its funcnum  (used by getfuncnum setwarpaddress)  is: ");
  out_int(-n);
  out("\n");
  out("And its code/performable address is: ");
  out_int(dict_entry_addr(n));
  out("\n");
}

void describe_defined(int e) {
  laddr warp = functions[e] + 4;
  if (compileword2[e] == 0) tellnc("This is a defined function or somethin'.");
  else tellnc("This is defined function,  and it is set as a compileword");
  // sizes[e] is the index of the last cell, so cell 0 is not counted: 10 reads as 40(10 * 32
  // bits).
  tellnc(("The compiled size of this function is listed as: " + num(4 * sizes[e]) + "(" + num(sizes[e]) +
          " * 32 bits)")
             .c_str());
  out("The performable address (WARPADDRESS) of its first code byte is: ");
  out_int(warp);
  out("\n");
  tellnc((" (so, you can also use   " + num(warp) + " hyperconnect  to call on this program) ").c_str());
  out("And its  funcnum (used by SETWARPADDRESS)  is ");
  out_int(e);
  out("\n");
  tellnc("Here are its hyperconnectors etc:");
  // The cells of the block, never past its end.
  int64_t last = sizes[e];
  BlockInfo bi;
  if (arena_find(functions[e], &bi)) {
    // SUPERLUCKsetwarpaddress can repoint functions[e] while sizes[e] stays, so the count is cut
    // to what the block holds. With 48 bytes from cell 0 to the block's end there are 12 cells,
    // and the last index is 11.
    int64_t room = ((int64_t)bi.start + bi.size - functions[e]) / 4 - 1;
    if (last > room) last = room;
  } else {
    // No block is found at this address, so no cell is read.
    last = 0;
  }
  for (int64_t k = 1; k <= last; k++) dump_cell((int)k, arena_read32(functions[e] + 4 * (laddr)k), k == 1);
  tellnc(" ");
}

}  // namespace

// ---- lookups ---------------------------------------------------------------------------------
void SUPERLUCKwarpaddress() {
  if (morenow < 1) return;
  // The name must be looked up before pop_drop frees its text.
  int32_t f = lookup(strstk[morenow]);
  pop_drop();
  laddr w = warp_of(f);
  // An unknown name pushes -1 here, while SUPERLUCKgetfuncnum pushes 0 for it.
  push_int(w ? w : -1);
}

void SUPERLUCKgetfuncnum() {
  if (morenow < 1) return;
  int32_t f = lookup(strstk[morenow]);
  pop_drop();
  push_int(f);
}

void SUPERLUCKfuncnum2warpaddress() {
  if (morenow < 1) return;
  int64_t f = pop_int();
  laddr w = warp_of(f);
  // A funcnum without a warp address pushes nothing, though its operand is already gone.
  if (w) push_int(w);
}

// ---- performing by warp address ------------------------------------------------------------
void SUPERLUCKhyperconnect() {
  laddr w = pop_warp_address();
  if (w) dothis(w);
}
void SUPERLUCKh() { SUPERLUCKhyperconnect(); }
void SUPERLUCKwarp() { SUPERLUCKhyperconnect(); }

void SUPERLUCKsetwarpaddress() {
  if (morenow < 2) return;
  // The warp address is on top, the funcnum below it. Both are popped before the checks, so a
  // refused call uses them up too.
  laddr w = pop_int();
  int64_t f = pop_int();
  // A funcnum outside both tables ends the word silently; only a bad warp address brings the
  // message and the reset.
  if (f == 0 || f > present_funcdefinition || f >= FUNC_SLOTS || -f > amount_in_names) return;
  if (!is_warp_address(w)) {
    refuse_change();
    return;
  }
  if (f < 0) return;  // a built-in word keeps its own entry
  // functions[] holds the address of cell 0, one cell before the warp address. Later lookups of
  // this function lead to the new target, but sizes[f] keeps its old value.
  functions[f] = w - 4;
}

// ---- listings ----------------------------------------------------------------------------------
void SUPERLUCKnews() {
  int top = present_funcdefinition < FUNC_SLOTS ? present_funcdefinition : FUNC_SLOTS - 1;
  if (top < 1) return;
  tellnc(" ");
  int lines = 1;
  // Newest first, with a row ending at each number divisible by three: seven functions print as 7
  // 6, then 5 4 3, then 2 1.
  for (int e = top; e >= 1; e--) {
    tell(funcnames[e]);
    if (e % 3 == 0) {
      tellnc(" ");
      lines++;
    } else {
      tell(fivespaces);
    }
    // The test for e > 1 avoids a prompt when no name is left to show.
    if (e > 1 && lines > 20) {
      if (!page_break()) return;
      lines = 1;
    }
  }
  tellnc(" ");
}

void SUPERLUCKami() {
  clearscr();
  tellnc(" ");
  int lines = 1;
  for (int n = amount_in_names; n >= 1; n--) {
    tell(names[n]);
    tell(fivespaces);
    // Rows end at 1, 4, 7 and so on, so a short row comes first: seven names would print as 7,
    // then 6 5 4, then 3 2 1.
    if ((n - 1) % 3 == 0) {
      tellnc(" ");
      lines++;
    }
    if (lines > 20) {
      // Leaving here also skips the defined functions that would follow.
      if (!page_break()) return;
      lines = 1;
    }
  }
  SUPERLUCKnews();
}

void SUPERLUCKuncomputer() {
  // The screen is cleared even when there is no name to explain.
  clearscr();
  if (morenow < 1) return;
  int32_t f = lookup(strstk[morenow]);
  pop_drop();
  if (f < 0) {
    describe_builtin(-f);
  } else if (f > 0) {
    describe_defined(f);
  } else {
    tellnc("Hm...");
    tellnc(" ");
  }
}
