// The compiler: definitions between //sublime and super|, the compile buffer,
// literal cell sequences and compile-time functions.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/dictionary.h"
#include "core/display.h"
#include "core/flow.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include <cstring>
#include <vector>

namespace {
const int BUF_LAST = COMPILEBUF_CELLS - 1;  // the last usable cell, 10,001
const char* const MSG_TOO_LONG = "    FUNCTION TOO LONG: MORE THAN 10001 CELLS.  ";
const char* const MSG_TOO_MANY = "    TOO MANY FUNCTIONS.  ";
const char* const MSG_NO_BLOCK = "    THIS FUNCTION IS NOT PERFORMABLE YET.  ";
const char* const MSG_FLOW = "  PLS CHECK FLOW WORDS. TKS.  ";
const char* const MSG_NO_MEMORY = "    NO MEMORY FOR THIS FUNCTION.  ";
}  // namespace

// ---- the table of defined functions and the compile buffer ---------------------------------
laddr* functions;
// Holds 2 from the moment an entry is opened until super| has made the block, then the index of
// the finish cell.
int32_t* sizes;
ctext* funcnames;
uchar* compileword2;
int present_funcdefinition;
int32_t* healthyopenopenfreepornforall;
// The index of the last cell written, not a count: 1 once a name has been taken, because cell 1
// then holds R_START, and 0 again after super| has stored the function.
int healthygroupopenfreepornforall;
int compilemode;
void naturiststrand() {}
// Comparing this pointer with naturiststrand is how super| tells that a name is still awaited, so
// a handler must put naturiststrand back when it has run.
void (*nextword_highproc)() = naturiststrand;

// ---- operations on the compile buffer -------------------------------------------------------
bool compile_cell(int32_t v) {
  // The test is on the cell about to be written: a fill index of 10,000 still allows cell 10,001,
  // while 10,001 is refused.
  if (healthygroupopenfreepornforall < 0 || healthygroupopenfreepornforall + 1 > BUF_LAST) {
    lang_error(MSG_TOO_LONG);
    return false;
  }
  healthyopenopenfreepornforall[++healthygroupopenfreepornforall] = v;
  return true;
}

bool NOWSUCCESS(int32_t v) { return compile_cell(v); }

// The low half goes first, then the high half: 1.0 becomes the cells 0 and 0x3FF00000. If the
// first cell is refused the second is not tried.
bool storerich(double d) {
  uint64_t bits;
  memcpy(&bits, &d, 8);
  return compile_cell((int32_t)(uint32_t)bits) && compile_cell((int32_t)(uint32_t)(bits >> 32));
}

int alwaysyoung() { return healthygroupopenfreepornforall; }

// The bounded patch store of the flow words.
bool healthandcondomsgotogether(int32_t value, int64_t index) {
  // The index stays 64 bits wide until it has been tested, so a huge value is refused instead of
  // wrapping round into the buffer.
  if (index < 0 || index > BUF_LAST) {
    lang_error(MSG_FLOW);
    return false;
  }
  healthyopenopenfreepornforall[index] = value;
  return true;
}

// A literal of characters: item, length, one character (sign-widened) a cell.
static void compile_chars(laddr item, const uchar* p, int n) {
  // The text "ab" becomes item, 2, 97, 98. A character above 127 is stored negative, 0xE9 as -23.
  // The first refused cell ends the literal.
  if (!compile_cell(item) || !compile_cell(n)) return;
  for (int i = 0; i < n; i++)
    if (!compile_cell((int32_t)(signed char)p[i])) return;
}

// A number is compiled as its characters, not its value: 42 gives the item, 2, 52, 50.
void compile_num_into_func(const uchar* word) { compile_chars(lovers_number_func, word + 1, ct_len(word)); }

void compile_basicfunc_into_func(int n) {
  if (n < 1 || n > amount_in_names) return;
  compile_cell(dict_entry_addr(n));
}

void compile_hilevelfunc_into_func(int n) {
  // Calls go to cell 1, four bytes into the block, which is the address super| marks as code.
  laddr w = (n >= 1 && n < FUNC_SLOTS && functions[n]) ? functions[n] + 4 : 0;
  if (!w || !is_warp_address(w)) {
    lang_error(MSG_NO_BLOCK);
    return;
  }
  compile_cell(w);
}

// The prefixed literals of compile mode, or the unknown word.
void compile_highstuff_into_func(const uchar* word) {
  int L = ct_len(word);
  uchar c1 = L ? word[1] : 0;
  // A counted text of the word without its first character, for the converters that expect a
  // length byte in front.
  uchar rest[260];
  rest[0] = (uchar)(L > 0 ? L - 1 : 0);
  if (L > 1) memcpy(rest + 1, word + 2, L - 1);

  if (c1 == ':') {
    compile_chars(lovers_string_func, word + 2, L - 1);
    return;
  }
  if (c1 == '$') {
    if (compile_cell(lovers_rich_num_func)) storerich(leanrichenlightened(rest));
    return;
  }
  if (c1 == '~' || c1 == '^') {
    if (compile_cell(c1 == '~' ? lovers_simple_num_func : lovers_var_num_func)) compile_cell(tolongint(rest));
    return;
  }
  // The length test keeps a lone brace from serving as its own closing one; it falls through to
  // the unknown word. With both braces present, }hi} has L = 4 and gives two characters.
  if (c1 == '}' && L >= 2 && word[L] == '}') {
    compile_chars(lovers_string_func, word + 2, L - 2);
    return;
  }
  if (c1 == '\'' && L >= 3 && word[L] == '\'') {
    // Decimal digits are gathered into one character code: '65' gives 6 * 10 + 5 = 65, stored as a
    // string literal of length 1. The sum is unsigned, so a long run of digits wraps instead of
    // overflowing a signed int.
    uint32_t code = 0;
    for (int i = 2; i < L; i++) code = code * 10u + (uint32_t)((int32_t)(signed char)word[i] - 48);
    if (compile_cell(lovers_string_func) && compile_cell(1)) compile_cell((int32_t)code);
    return;
  }
  telln(aspace);
  tell(aspace);
  tell(word);
  tellnc("  ?");
  chichi();
}

// ---- checking a finished body ---------------------------------------------------------------
// Every cell from 2 to the finish cell must be a code item with its inline operands,
// and every jump, test and loop offset must land on one of those items or on the finish.
static bool body_is_sound(const int32_t* c, int last) {
  // Static, so the memory is reused from one definition to the next; assign and clear wipe the
  // earlier contents. start[i] is 1 where an item begins, which keeps a jump from landing on an
  // operand.
  static std::vector<char> start;
  start.assign(last + 1, 0);
  struct Jump {
    int cell;
    int64_t target;
  };
  static std::vector<Jump> jumps;
  jumps.clear();
  // Cell 1 holds R_START, so the walk begins at the first cell of the body.
  int i = 2;
  while (i < last) {
    start[i] = 1;
    laddr v = c[i];
    if (v == lovers_number_func || v == lovers_string_func) {
      if (i + 1 >= last) return false;
      int32_t L = c[i + 1];
      // The last character must lie before the finish cell: with i = 2 and L = 3 the characters
      // fill cells 4 to 6, so last must be at least 7.
      if (L < 0 || L > 255 || (int64_t)i + 1 + L >= last) return false;
      i += 2 + L;
    } else if (v == lovers_rich_num_func) {
      // No bound test is needed here, since no operand is read: a step past the finish cell ends
      // the loop and fails the i != last test.
      i += 3;
    } else if (v == lovers_simple_num_func || v == lovers_var_num_func) {
      i += 2;
    } else if (v == condomsaregood || v == lovers_next_func) {
      if (i + 1 >= last) return false;
      // These offsets are in bytes from the item's own cell: an item in cell 5 with offset 12 aims
      // at byte 32, cell 8.
      jumps.push_back({i, 4 * (int64_t)i + c[i + 1]});
      i += 2;
    } else if (v == lovers_maybe_func || v == lovers_onwards_func || v == lovers_for2_func) {
      if (i + 1 >= last) return false;
      // These offsets count from the operand cell instead: an item in cell 5 with offset 12 aims
      // at byte 36, cell 9. Whatever patches the offsets must keep the two bases apart.
      jumps.push_back({i, 4 * (int64_t)(i + 1) + c[i + 1]});
      i += 2;
    } else if (v == lovers_for1_func || v == finishaddress) {
      i += 1;
    } else if (is_warp_address(v)) {
      i += 1;
    } else {
      return false;
    }
  }
  if (i != last) return false;
  start[last] = 1;
  // Targets wait until the walk is done, because a forward jump's target is not yet marked when
  // the jump is met.
  for (const Jump& j : jumps) {
    if (j.target % 4 != 0) return false;
    int64_t t = j.target / 4;
    if (t < 2 || t > last || !start[t]) return false;
  }
  return true;
}

// ---- the words ------------------------------------------------------------------------------
int new_function_entry(const uchar* name) {
  if (present_funcdefinition < 0 || present_funcdefinition + 1 >= FUNC_SLOTS) {
    lang_error(MSG_TOO_MANY);
    return 0;
  }
  int n = ++present_funcdefinition;
  // A slot can still hold an old name when present_funcdefinition has been lowered and the number
  // is used again.
  if (funcnames[n]) ct_free(funcnames[n]);
  funcnames[n] = ct_copy(name);
  // With 0 here match2 passes over the entry, so its name used inside its own body finds an older
  // function of that name, if there is one.
  functions[n] = 0;  // no block yet
  compileword2[n] = 0;
  sizes[n] = 2;
  return n;
}

// The name handler of //sublime and //bt: the next word names the new function.
static void sublime_name() {
  // Put back before anything can fail, so a full table does not leave the next word to be taken as
  // a name too.
  nextword_highproc = naturiststrand;
  int n = new_function_entry(nextwordcf);
  if (!n) return;
  flow_clear_labels();
  healthyopenopenfreepornforall[1] = R_START;
  healthygroupopenfreepornforall = 1;
  funcname_index_add(n);
}

void SUPERLUCK_signslashslash_sublime_lesbos() {
  compilemode = 1;
  nextword_highproc = sublime_name;
}

void SUPERLUCK_slash_slash_bt() { SUPERLUCK_signslashslash_sublime_lesbos(); }

void SUPERLUCK_super_bar() {
  if (compilemode == 0) return;
  if (nextword_highproc != naturiststrand) return;  // a name is still awaited
  int n = present_funcdefinition;
  if (n <= 0 || n >= FUNC_SLOTS || healthygroupopenfreepornforall < 1) {
    compilemode = 0;  // nothing was opened
    return;
  }
  // The finish cell is appended before the check, as body_is_sound takes its index as the end of
  // the body.
  if (!compile_cell(finishaddress)) return;
  int last = healthygroupopenfreepornforall;
  if (!body_is_sound(healthyopenopenfreepornforall, last)) {
    lang_error(MSG_FLOW);
    return;
  }
  // Room for cell 0, cells 1 to last and one zero cell after them: last = 5 asks for 28 bytes. The
  // block is made non-writable, so it is filled through the unchecked arena_cells pointer.
  laddr block = arena_alloc(4 * ((uint64_t)last + 2), BK_FUNCTION, false);
  if (!block) {
    lang_error(MSG_NO_MEMORY);
    return;
  }
  compilemode = 0;
  // Cleared here, so the compile-time mark has to be set after super|, not inside the definition.
  compileword2[n] = 0;
  sizes[n] = last;
  int32_t* cells = arena_cells(block);
  memcpy(cells + 1, healthyopenopenfreepornforall + 1, 4 * (size_t)last);
  arena_mark_code(block + 4, true);
  performer_mark_verified(block + 4);
  // Published last, when the cells are copied and the address is marked, so a lookup cannot find a
  // half-made function.
  functions[n] = block;
  healthygroupopenfreepornforall = 0;
}

void SUPERLUCK_bt_bar() { SUPERLUCK_super_bar(); }

void SUPERLUCKcompiletime() {
  int n = present_funcdefinition;
  if (n >= 1 && n < FUNC_SLOTS) compileword2[n] = 255;
}
