// Counted texts: the pool, the text-stack slot, the text stack's pushes and pops
// (core/texts.cpp), the number readers and writers and the text helpers.
#pragma once
#include <cstdint>
#include <cstddef>

typedef unsigned char uchar;
typedef uchar* ctext;  // counted text: byte 0 the length, characters from byte 1

enum { TEXT_LIMIT = 250 };  // texts built or handed on stop here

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
  static TextSlot of_int(int32_t v) { return TextSlot{(uchar*)((uintptr_t)0xFFFEu << 48 | (uint32_t)v)}; }
  static TextSlot of_char(uchar c) { return TextSlot{(uchar*)((uintptr_t)0xFFFFu << 48 | c)}; }
  uchar* materialise() const;  // the kept value as a new text, held by the slot
  operator uchar*() const { return is_kept() ? materialise() : p; }
  explicit operator const char*() const { return (const char*)(uchar*)*this; }
  uchar*& ref() {
    if (is_kept()) materialise();
    return p;
  }
  TextSlot& operator=(uchar* t) {
    p = t;
    return *this;
  }
};
static_assert(sizeof(TextSlot) == sizeof(uchar*), "a slot is one pointer wide");

// Counted texts come from a pool: free them only with ct_free, never with free().
ctext ct_alloc(int len);  // a new block of len + 3 bytes, length byte set
void ct_free(ctext t);
ctext ct_copy(const uchar* src);        // a new block holding a copy of a counted text
ctext ct_from(const char* s, int len);  // a new block from bytes
inline int ct_len(const uchar* t) { return t ? t[0] : 0; }
int fmt_int(int32_t v, char* out);  // exactly the bytes of "%d"; returns length
int int_text_len(int32_t v);        // the length of the "%d" form
// Slots measured, freed and read without making the text of a kept value.
inline int ct_len(const TextSlot& t) {
  return t.is_int() ? int_text_len(t.ival()) : t.is_char() ? 1 : ct_len(t.p);
}
void ct_free(const TextSlot& t);  // the slot's text, when it has one

// Whether numbers and one-character texts are kept in their slots (on unless the
// environment says KORVA871_NUMBER_CACHE=0 at start; off, every slot is a text and
// no kept value is ever made).
extern const bool number_cache;

// Push and pop on the text stack. Pushes check the capacity (message, reset).
// push_int, pop_int and pop_drop are in core/stacks.h.
bool push_text(ctext owned);                    // push a block made by ct_alloc/ct_copy
bool push_slot(TextSlot owned);                 // push a slot value (freed when the stack is full)
bool push_copy(const uchar* src);               // push a copy of a counted text
bool push_copy(const TextSlot& src);            // push a copy of a slot (a kept value stays kept)
bool push_number_text(const uchar* w);          // push a copy of a number word, kept when it is "%d"
TextSlot slot_copy(const TextSlot& src);        // a new slot value holding a copy
TextSlot slot_of_bytes(const uchar* b, int n);  // a new slot value of these bytes
inline TextSlot slot_of_char(uchar c) {         // slot_of_bytes of one character
  if (number_cache) return (unsigned)(c - '0') < 10u ? TextSlot::of_int(c - '0') : TextSlot::of_char(c);
  ctext t = ct_alloc(1);
  t[1] = c;
  return TextSlot{t};
}
bool push_bytes(const char* s, int len);
bool push_cstr(const char* s);
bool push_int_text(int32_t v);  // push_int as a text (and on a full stack)
bool push_real(double d);       // the one real writer
bool push_truth(bool yes);      // "y" / "n"
ctext pop_text();               // hand the top text on (caller frees)
bool is_true(const uchar* t);   // exactly "y"
inline bool is_true(const TextSlot& t) { return t.is_char() ? t.cval() == 'y' : !t.is_int() && is_true(t.p); }
// Free the slot's text and clear the slot.
inline void slot_drop(TextSlot& t) {
  if (!t.is_kept()) ct_free(t.p);
  t.p = nullptr;
}

// The helpers every word shares.
int32_t tolongint(const uchar* t);
int32_t tolongint(const TextSlot& t);  // the same, without making a kept value's text
void totext(int32_t v, ctext target);
int richtotext(double d, ctext target);
int fmt_real(double d, char* out);           // precision 12, Inf/-Inf/NaN, -0 as 0; returns length
double leanrichenlightened(const uchar* t);  // the real-number reader
// A kept number reads as the reader reads its "%d" text: the value itself.
inline double leanrichenlightened(const TextSlot& t) {
  if (t.is_int()) return (double)t.ival();
  if (!t.is_char()) return leanrichenlightened(t.p);
  const uchar one[3] = {1, t.cval(), 0};
  return leanrichenlightened(one);
}
int32_t real_to_int(double d);  // truncation; NaN or out of range gives -2147483648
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
void ctype_s18();
void ctype_s18_s19();
void ctype_s18_s20();
void ctype_s18_s21();
void ctype_s18_s22();
void ctype_s18_s23();
void ctype_s18_finale();
void ctype_s18_s19_finale();
void ctype_s18_s20_finale();
void ctype_s18_s21_finale();
void ctype_s18_s22_finale();
void ctype_s18_s23_finale();
