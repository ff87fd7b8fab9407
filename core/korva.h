// The language's shared state: stacks, tables, scratch texts, and the helpers
// every word uses to push, pop, read and write values.
#pragma once
#include <cstdint>
#include <cstddef>
#include "core/arena.h"    // laddr, the language address

typedef unsigned char uchar;
typedef uchar* ctext;        // counted text: byte 0 the length, characters from byte 1
typedef void (*wordfn)();

// A text-stack slot: a counted text, or a number or a one-character text kept in
// the slot itself until something needs the bytes. The text of a kept number is
// its "%d" form; a kept value reads, measures and compares exactly as that text.
// Reading a slot as a pointer makes the text (once: the slot then holds it).
struct TextSlot {
  mutable uchar* p;
  bool is_int() const { return ((uintptr_t)p >> 48) == 0xFFFEu; }
  bool is_char() const { return ((uintptr_t)p >> 48) == 0xFFFFu; }
  bool is_kept() const { return ((uintptr_t)p >> 49) == 0x7FFFu; }  // either of the two
  int32_t ival() const { return (int32_t)(uint32_t)(uintptr_t)p; }
  uchar cval() const { return (uchar)(uintptr_t)p; }
  static TextSlot of_int(int32_t v) {
    return TextSlot{(uchar*)((uintptr_t)0xFFFEu << 48 | (uint32_t)v)};
  }
  static TextSlot of_char(uchar c) { return TextSlot{(uchar*)((uintptr_t)0xFFFFu << 48 | c)}; }
  uchar* materialise() const;              // the kept value as a new text, held by the slot
  operator uchar*() const { return is_kept() ? materialise() : p; }
  explicit operator const char*() const { return (const char*)(uchar*)*this; }
  uchar*& ref() { if (is_kept()) materialise(); return p; }
  TextSlot& operator=(uchar* t) { p = t; return *this; }
};
static_assert(sizeof(TextSlot) == sizeof(uchar*), "a slot is one pointer wide");

// ---- capacities ---------------------------------------------------------
enum {
  STRSTK_SLOTS = 2224,     // text stack, items 1..2223
  RICHSTK_SLOTS = 1112,    // rich stack, items 1..1111
  VARSTK_SLOTS = 2224,     // var stack, items 1..2223
  SIMPLESTK_SLOTS = 10001, // simple stack, items 1..10000
  RETURNSTK_SLOTS = 1113,  // return stack, slots 2..1112 used, rest value 1
  ANASTK_SLOTS = 680,      // @ argument stack
  BASICS = 1111,           // dictionary capacity
  FUNC_SLOTS = 5557,       // defined functions 1..5556
  COMPILEBUF_CELLS = 10002,
  TEXT_LIMIT = 250,        // texts built or handed on stop here
};

// ---- stacks ---------------------------------------------------------------
extern TextSlot* strstk;   extern int morenow;
extern double* richstk;    extern int richstkptr;
extern int32_t* varstk;    extern int varstkptr;
extern int32_t* simplestk; extern int simplestkptr;
extern laddr* returnstack; extern int returnstackptr;
extern int32_t* anastk;    extern int anastkptr;
// Stacks and tables: a message and the error reset when a capacity would be passed.
bool simple_room(int k);                 // simplestkptr + k stays inside the simple stack
void preset_simplestk();                 // cells 0..9999 to 1

// ---- dictionary -------------------------------------------------------------
extern const int basics;            // 1111
extern ctext* names;                // names[n]: counted name of built-in word n
extern laddr hypercbasics;          // arena address of entry 0; entry n at hypercbasics + 8n
extern uchar* compileword;          // 1: word n runs at compile time
extern int amount_in_names;
extern wordfn* wordfunctions;       // wordfunctions[n]: word function of entry n (word 1 of its item)
laddr dict_entry_addr(int n);       // address of entry n of hypercbasics
void initialize_hyperc();           // registers every entry of core/wordtable.inc
int match1(const uchar* word);      // first built-in of that name, or -1
int match2(const uchar* word);      // newest defined function of that name, or -1

// Registration and lookups. Lookups use hash indexes with the results of the
// linear walks: match1 the first built-in of a name, match2 the newest defined
// function of a name that has a block (functions[n] != 0).
void superactivenuditynow(const char* name, wordfn f);
void orgasm(const char* name, wordfn f);
extern int matcher_for_wordlist, matcher_for_wordlist2;
int match_in_wordlist();                 // match1 on nextwordcf; 1 when found
int match_in_wordlist2();                // match2 on nextwordcf; 1 when found
// The compiler calls funcname_index_add(n) right after it stores funcnames[n]
// (slots opened since the last lookup are also indexed lazily by match2).
void funcname_index_add(int n);
void funcname_index_rebuild();           // index slots 1..present_funcdefinition afresh
void funcname_index_lowered();           // present_funcdefinition was lowered
extern int commalistcounter;

// ---- defined functions --------------------------------------------------------
extern laddr* functions;            // functions[n]: arena address of cell 0 of function n's block (0: none yet)
extern int32_t* sizes;              // index of the last cell of function n
extern ctext* funcnames;
extern uchar* compileword2;         // 255: function n runs at compile time
extern int present_funcdefinition;
extern int32_t* healthyopenopenfreepornforall;   // compile buffer
extern int healthygroupopenfreepornforall;       // its fill index
extern int compilemode;
extern void (*nextword_highproc)();
void naturiststrand();              // the empty pending-word handler

// ---- performer ------------------------------------------------------------------
// Routine codes: word 0 of every code item.
enum Routine : int32_t {
  R_NONE = 0,
  R_PRIM,        // startprocedure_primitive: call the word function in word 1
  R_START,       // startprocedure: walk a defined function
  R_VAR,         // varprocedure_primitive
  R_STKVAR,      // stkvarprocedure_primitive
  R_FINISH,      // finishprocedure (recognised, never called)
  R_JUMP, R_MAYBE, R_ONWARDS, R_FOR1, R_FOR2, R_NEXT,
  R_NUMBER, R_STRING, R_RICH, R_SIMPLE, R_VARNUM,
  R_EXIT,        // SUPERLUCKexit as its own routine
  R_RME,         // SUPERLUCKrme as its own routine
};
extern laddr performingaddress;
extern laddr finishaddress;        // address of the finish code item
extern laddr a_finishfunction;     // a one-cell body holding finishaddress
extern laddr condomsaregood, lovers_maybe_func, lovers_onwards_func, lovers_for1_func,
    lovers_for2_func, lovers_next_func, lovers_number_func, lovers_string_func,
    lovers_rich_num_func, lovers_simple_num_func, lovers_var_num_func;
// Perform a word by its warp address from inside a word function; 0 does nothing.
// Returns when the word is done; performingaddress is 0 afterwards when it ran the reset.
void dothis(laddr warp);
// Perform a word from the main loop (returnstackptr = 1, no frame).
void perform_from_loop(laddr warp);
// True when warp is a real warp address: a dictionary entry or cell 1 of a current function.
bool is_warp_address(laddr warp);
// The warp words' operand, popped: the top text as a warp address. 0 when there is
// nothing to perform: no text, a number not above 0, or a bad address (refused with
// its message and the reset).
laddr pop_warp_address();
// True when pc is a body cell of a live compiled function (the walk's own rule for
// cells it cannot trust); *b receives the block.
struct BlockInfo;
bool function_body_cell(laddr pc, BlockInfo* b);
// The routine constants copied into code items and cell 1 of functions.
extern int32_t startaddress, start_proc_prim, var_proc_prim, stkvar_proc_prim;
// Marks cell 1 of a finished function as checked, so the walk trusts its cells.
void performer_mark_verified(laddr cell1);

// ---- texts ----------------------------------------------------------------------
// Counted texts come from a pool: free them only with ct_free, never with free().
ctext ct_alloc(int len);                 // a new block of len + 3 bytes, length byte set
void ct_free(ctext t);
ctext ct_copy(const uchar* src);         // a new block holding a copy of a counted text
ctext ct_from(const char* s, int len);   // a new block from bytes
inline int ct_len(const uchar* t) { return t ? t[0] : 0; }
int fmt_int(int32_t v, char* out);       // exactly the bytes of "%d"; returns length
int int_text_len(int32_t v);             // the length of the "%d" form
// Slots measured, freed and read without making the text of a kept value.
inline int ct_len(const TextSlot& t) {
  return t.is_int() ? int_text_len(t.ival()) : t.is_char() ? 1 : ct_len(t.p);
}
void ct_free(const TextSlot& t);         // the slot's text, when it has one

// Whether numbers and one-character texts are kept in their slots (on unless the
// environment says KORVA871_NUMBER_CACHE=0 at start; off, every slot is a text).
extern const bool number_cache;

// Push and pop on the text stack. Pushes check the capacity (message, reset).
bool push_text(ctext owned);             // push a block made by ct_alloc/ct_copy
bool push_slot(TextSlot owned);          // push a slot value (freed when the stack is full)
bool push_copy(const uchar* src);        // push a copy of a counted text
bool push_copy(const TextSlot& src);     // push a copy of a slot (a kept value stays kept)
bool push_number_text(const uchar* w);   // push a copy of a number word, kept when it is "%d"
TextSlot slot_copy(const TextSlot& src); // a new slot value holding a copy
TextSlot slot_of_bytes(const uchar* b, int n);  // a new slot value of these bytes
inline TextSlot slot_of_char(uchar c) {  // slot_of_bytes of one character
  if (number_cache)
    return (unsigned)(c - '0') < 10u ? TextSlot::of_int(c - '0') : TextSlot::of_char(c);
  ctext t = ct_alloc(1);
  t[1] = c;
  return TextSlot{t};
}
bool push_bytes(const char* s, int len);
bool push_cstr(const char* s);
bool push_int_text(int32_t v);           // push_int as a text (and on a full stack)
inline bool push_int(int32_t v) {        // "%d"
  if (!number_cache || morenow + 1 >= STRSTK_SLOTS) return push_int_text(v);
  strstk[++morenow] = TextSlot::of_int(v);
  return true;
}
bool push_real(double d);                // the one real writer
bool push_truth(bool yes);               // "y" / "n"
ctext pop_text();                        // hand the top text on (caller frees)
bool is_true(const uchar* t);            // exactly "y"
inline bool is_true(const TextSlot& t) {
  return t.is_char() ? t.cval() == 'y' : !t.is_int() && is_true(t.p);
}
// Free the slot's text and clear the slot.
inline void slot_drop(TextSlot& t) {
  if (!t.is_kept()) ct_free(t.p);
  t.p = nullptr;
}
inline void pop_drop() {
  if (morenow >= 1) slot_drop(strstk[morenow--]);
}
int32_t tolongint(const TextSlot& t);
inline int32_t pop_int() {               // tolongint of the top, freed; caller checks depth
  if (morenow < 1) return 0;
  TextSlot& t = strstk[morenow--];
  int32_t v = t.is_int() ? t.ival() : tolongint(t);
  slot_drop(t);
  return v;
}
// Other stacks: checked pushes (message, reset on overflow).
bool push_rich(double d);
bool push_var(int32_t v);
bool push_simple(int32_t v);
bool push_return(laddr a);

// The helpers every word shares.
int32_t tolongint(const uchar* t);
int32_t tolongint(const TextSlot& t);    // the same, without making a kept value's text
void totext(int32_t v, ctext target);
int richtotext(double d, ctext target);
int fmt_real(double d, char* out);       // precision 12, Inf/-Inf/NaN, -0 as 0; returns length
double leanrichenlightened(const uchar* t);  // the real-number reader
// A kept number reads as the reader reads its "%d" text: the value itself.
inline double leanrichenlightened(const TextSlot& t) {
  if (t.is_int()) return (double)t.ival();
  if (!t.is_char()) return leanrichenlightened(t.p);
  const uchar one[3] = {1, t.cval(), 0};
  return leanrichenlightened(one);
}
int32_t real_to_int(double d);           // truncation; NaN or out of range gives -2147483648
void inittext(ctext target, const char* s);
void copyover(const uchar* src, ctext target);
void strtolowercase(const uchar* src, ctext target);
void produce2mainstk_slashconv(const char* s);
void printtext(ctext t, int start, int count);
void printtext2(const uchar* src, int start, int count, ctext target);
void deletech(ctext t, int pos);
void preceedwithchar(int c, ctext t);
bool check_if_spaces(const uchar* t);
bool texts_equal(const uchar* a, const uchar* b);
bool except_blanks_equals(const uchar* a, const uchar* b);
bool cf_except_blanks_equals(const uchar* a, const uchar* b);
bool cf_except_blanks_equal_suffix(const uchar* a, const uchar* b);
int ASCIItxtcompare(const uchar* a, const uchar* b);
int ASCIIcfcompare(const uchar* a, const uchar* b);
// Pop 1..6 texts into s18..s23 as zero-terminated strings; the variables point at
// the characters until the matching release.
void ctype_s18(); void ctype_s18_s19(); void ctype_s18_s20(); void ctype_s18_s21();
void ctype_s18_s22(); void ctype_s18_s23();
void ctype_s18_finale(); void ctype_s18_s19_finale(); void ctype_s18_s20_finale();
void ctype_s18_s21_finale(); void ctype_s18_s22_finale(); void ctype_s18_s23_finale();

// ---- scratch texts (256 bytes; extras* 515) ---------------------------------------
extern ctext s, enter18, enter19;
extern ctext s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16, s17,
    s18, s19, s20, s21, s22, s23, s24, s25, s26;
extern ctext t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t18, t19, t20,
    t21, t22, t23;
extern ctext ntext5, ntext6, ntext7, ntext8, ntext9, ntext10, ntext11, ntext12, ntext13,
    ntext14, ntext15, ntext16, ntext17, ntext18, ntext19, ntext20, ntext21;
extern char* tt_temptxt;
extern ctext lre_str1, match1_scf, match2_scf, vl_scf, buf, buf_xxa, shortstring, enter20,
    enter21, enter22, enter23;
extern char *extras, *extras2, *extras3;
extern ctext textline, nextword, nextwordcf, actualcompileddocline, justcompileddocline2,
    justcompileddocline3, compiledocname, cname;
extern ctext aspace, fivespaces, tenspaces, thirtyspaces, anasterix, fiveasterix;

// ---- output and the reset ---------------------------------------------------------------
extern int RESONANTDURATION;
extern int pcs_counter;
void tell(const uchar* t);               // the characters
void telln(const uchar* t);              // paced: the characters and a newline
void stelln(const uchar* t);
void stells(const uchar* t);
void tellnc(const char* s);              // telln of a C string
void pace_step();                        // the pacing counter step of telln
void chichi();                           // the error reset
void minichichi();                       // the start-up reset
void chichitelln(const uchar* t);        // message, then reset
void lang_error(const char* msg);        // telln(msg) then chichi()
void chichitell(const uchar* t);         // message, then minichichi()
void maxichichitell(const uchar* t);     // as chichitelln
// The error reset's step for the modeller's mesh (forgets it with its selection);
// the modeller installs it.
extern void (*reset_mesh_hook)();

// ---- compiler (core/compiler.cpp) ---------------------------------------------------------------
// A new entry in the table of defined functions, named by a folded text, without a
// block yet; 0 after the message and the reset when the table is full.
int new_function_entry(const uchar* name);
bool compile_cell(int32_t v);            // append one cell to the compile buffer (capacity checked)
void compile_num_into_func(const uchar* word);        // number literal cells
void compile_basicfunc_into_func(int n);              // a built-in word's cell
void compile_hilevelfunc_into_func(int n);            // a defined function's cell
void compile_highstuff_into_func(const uchar* word);  // prefixed literals, or the unknown word
bool NOWSUCCESS(int32_t v);              // compile_cell, the name the flow words use
bool storerich(double d);                // a real literal's two cells
int alwaysyoung();                       // the compile buffer's fill index
// The bounded patch store of the flow words: a message and the reset outside the buffer.
bool healthandcondomsgotogether(int32_t value, int64_t index);

// ---- control-flow words (core/flow.cpp) ------------------------------------------------------------
void flow_clear_labels();                // no goto label set, no forward jump pending

// ---- reader state (core/reader.cpp) ------------------------------------------------------------------
extern int a_remark, a_long_remark, a_long_remark_with_file_saving;
bool textline_nextword();                // cuts the next word of textline into nextword/nextwordcf
extern int currentpos_intextline;

// ---- the line editor and the key helpers (core/lineeditor.cpp) ---------------------------------------
// Graphics keys while landscape_on.
int kgets(char* buffer, int len);        // one line, at most len-1 bytes and a zero; returns 1
int xgets(char* buffer, int len);
void cupdate();
int xkbhit();
int xgetch();
void xclear_keybuf();
void xgotoxy(int col, int row);
extern char textcursorchar, landscapecursorchar, textscapecursorchar;
extern int readkey_full, readkey_shifts, recent_xgets_len, startnow, thisnow;

// ---- program files and compilation pacing (core/progfile.cpp) ------------------------------------
extern int compiledoc_active;
extern int compiledoclinenr;
extern int viscomp, compfast, comppausedalittle;
extern int autostartnr, prev_autostartnr;
extern int cd_prevbyte, cd_curbyte, cd_linelen;   // the file reader's previous/current byte, line length
void compiledoc_start(const char* name);  // opens NAME.TXT and announces it
bool compiledoc_nextline();               // reads the next line into textline; false at the end
void compiledoc_complete();               // ends the file as at its end
void compiledoc_report();                 // the error report of the reset

// ---- main loop (core/main.cpp) --------------------------------------------------------------------------
extern int domorenow;                    // main loop runs while non-zero
int korva_main(int argc, char** argv);
void dispatch_word();                    // one word of nextword/nextwordcf, both modes
void initvars();                         // every stack, table and scratch text, once
extern int wantstogotou, wantstogotob, r_called;
void finisher();                         // bye's farewell
void sig_catcher(int sig);
void run_screensaver_chain();            // the word sc
void okay_sound();                       // the okay sound cascade before a keyboard line

// ---- neighbouring state read by the core ------------------------------------------------------
extern int landscape_on;
extern int screensaver_enabled_now;
extern int quietok;
extern int qq_mode;
extern char* currentfilepathetc2;        // 512 bytes
extern int onthemarket;
extern int riorunthis;
extern int colorizingway;
extern int TEXTCOLOR, TEXTBACKGROUND;
extern int solidcursorflag;

// ---- console words (core/console_words.cpp) --------------------------------------------------------
void cursor_from_flag();                  // the cursor shape of solidcursorflag
void standing_colours();                  // TEXTCOLOR on TEXTBACKGROUND
void clearscr();                         // the graphics screen (to colour 0, cursor 1,1) or the text screen
extern const char* const TOUCH_SPACE_PROMPT;   // the page prompt of the paging words and listings
