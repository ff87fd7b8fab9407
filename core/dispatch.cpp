// Dispatch of one word in interpret and compile mode, and the comma-list counter.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/dictionary.h"
#include "core/dispatch.h"
#include "core/display.h"
#include "core/performer.h"
#include "core/progfile.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"

int commalistcounter = 0;

static bool number_test(const uchar* w) {
  int L = w[0];
  if (L == 0) return false;
  uchar c1 = w[1], c2 = L >= 2 ? w[2] : 0;
  if (c1 >= '0' && c1 <= '9') return true;
  return L >= 2 && (c1 == '-' || c1 == '+' || c1 == '.') && c2 != '.';
}

// "+r" and "-r" would pass the number test; a word starting with a sign whose
// folded form is a built-in name goes to the dictionary first.
static int signed_builtin(const uchar* w) {
  if (w[0] >= 2 && (w[1] == '+' || w[1] == '-')) return match1(nextwordcf);
  return -1;
}

// The rest of the word after its first character, as a counted text in s.
static const uchar* rest_of_word() {
  int L = nextword[0];
  printtext2(nextword, 2, L - 1, s);
  return s;
}

// exit and rme at the prompt have nothing to leave: they do nothing there.
static void perform_builtin(int n) {
  laddr a = dict_entry_addr(n);
  int32_t r = arena_cells(a)[0];
  if (r == R_EXIT || r == R_RME) {
    returnstackptr = 1;
    return;
  }
  perform_from_loop(a);
  returnstackptr = 1;
}

static void perform_function(int n) {
  perform_from_loop(functions[n] + 4);
  returnstackptr = 1;
}

static void unknown_word() {
  tellnc("     ");
  if (compiledoc_active) tellnc("SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) ");
  else tellnc("PLEASE TYPE DOCS FOR MANUAL  ");
  chichi();
}

static void interpret_word() {
  const uchar* w = nextword;
  int L = w[0];
  uchar c1 = w[1];
  // 1. trailing comma
  if (w[L] == ',') {
    commalistcounter++;
    push_bytes((const char*)w + 1, L - 1);
    return;
  }
  // 2. brace text
  if (c1 == '}') {
    push_bytes((const char*)w + 2, L >= 2 ? L - 2 : 0);
    return;
  }
  // 3. colon text
  if (c1 == ':') {
    push_bytes((const char*)w + 2, L - 1);
    return;
  }
  // 4. rich literal
  if (c1 == '$') {
    push_rich(leanrichenlightened(rest_of_word()));
    return;
  }
  // 5. number (a signed built-in name goes to the dictionary)
  if (number_test(w)) {
    int n = signed_builtin(w);
    if (n > 0) {
      perform_builtin(n);
      return;
    }
    push_number_text(w);
    return;
  }
  // 6./7. simple and var literals
  if (c1 == '~') {
    push_simple(tolongint(rest_of_word()));
    return;
  }
  if (c1 == '^') {
    push_var(tolongint(rest_of_word()));
    return;
  }
  // 8. character code between apostrophes
  if (c1 == '\'') {
    char ch = 0;
    if (L > 2) {
      printtext2(nextword, 2, L - 2, s);
      ch = (char)(uint8_t)tolongint(s);
    }
    push_bytes(&ch, 1);
    return;
  }
  // 9./10. built-in word, defined function
  int n = match1(nextwordcf);
  if (n > 0) {
    perform_builtin(n);
    return;
  }
  n = match2(nextwordcf);
  if (n > 0) {
    perform_function(n);
    return;
  }
  unknown_word();
}

static void compile_word() {
  const uchar* w = nextword;
  // 1. number (a signed built-in name is compiled as the word)
  if (number_test(w) && signed_builtin(w) < 0) {
    compile_num_into_func(w);
    return;
  }
  // 2. built-in word
  int n = match1(nextwordcf);
  if (n > 0) {
    if (compileword[n]) perform_builtin(n);
    else compile_basicfunc_into_func(n);
    return;
  }
  // 3. defined function with a block
  n = match2(nextwordcf);
  if (n > 0) {
    if (compileword2[n]) perform_function(n);
    else compile_hilevelfunc_into_func(n);
    return;
  }
  // 4. prefixed literals, or the unknown word
  compile_highstuff_into_func(w);
}

void dispatch_word() {
  if (nextword[0] == 0) return;
  if (compilemode) compile_word();
  else interpret_word();
}

void SUPERLUCKmakenewlist() { commalistcounter = 0; }
void SUPERLUCKlistok() { push_int(commalistcounter); }
