// Counted texts: the pool allocator, the text stack's push and pop steps, the
// number reader and writers, and the small helpers every word shares.
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- pool allocator -----------------------------------------------------------------
// Blocks come in size classes; each block carries its class in a small header in
// front of the text, and freed blocks go back to their class's free list.
namespace {
const int NCLASS = 5;
// With the 8-byte header the blocks are 16, 32, 64, 128 and 272 bytes, all multiples of 8, so
// cutting them one after another keeps every text aligned. The smallest class must still hold a
// FreeNode pointer.
const int class_bytes[NCLASS] = {8, 24, 56, 120, 264};  // usable bytes per class
struct FreeNode {
  FreeNode* next;
};
// One list per class, linked through the first bytes of the freed texts themselves, so a free
// block needs no extra memory.
FreeNode* freelist[NCLASS];
const int HEADER = 8;  // keeps texts 8-aligned
const uint32_t POOL_MAGIC = 0x4b6f5478u;
const size_t SLAB = 1 << 16;
char* slab_cur = nullptr;
size_t slab_left = 0;

// A new block of class c, cut from the current slab.
__attribute__((noinline, cold)) uchar* pool_new(int c) {
  size_t need = HEADER + class_bytes[c];
  // When the rest of the slab is too short a new 64 KiB slab is begun. Blocks cut earlier stay
  // valid, because slabs are not given back.
  if (slab_left < need) {
    slab_cur = (char*)malloc(SLAB);
    if (!slab_cur) {
      fputs("KORVA871: out of memory\n", stderr);
      abort();
    }
    slab_left = SLAB;
  }
  char* blk = slab_cur;
  slab_cur += need;
  slab_left -= need;
  // Header layout: byte 0 the class, byte 1 the freed flag, bytes 4 to 7 the pool mark. ct_free
  // reads all three, so the offsets here and there must agree.
  blk[0] = (char)c;
  blk[1] = 0;
  memcpy(blk + 4, &POOL_MAGIC, 4);  // a pool block
  return (uchar*)(blk + HEADER);
}

// A fresh block of class c holding a text of len.
__attribute__((noinline)) ctext fresh_text(int c, int len) {
  uchar* t = pool_new(c);
  // Only the length and the closing zero are set; the characters between are undefined until the
  // caller fills them.
  t[0] = (uchar)len;
  t[len + 1] = 0;
  return t;
}
}  // namespace

ctext ct_alloc(int len) {
  // The unsigned compare catches both ends at once: -1 becomes 0 and 300 becomes 255, the most a
  // length byte can hold.
  if ((unsigned)len > 255u) len = len < 0 ? 0 : 255;
  // the class holding len + 3 bytes
  int c = len <= 5 ? 0 : len <= 21 ? 1 : len <= 53 ? 2 : len <= 117 ? 3 : 4;
  FreeNode* n = freelist[c];
  if (__builtin_expect(n == nullptr, 0)) return fresh_text(c, len);
  freelist[c] = n->next;
  uchar* t = (uchar*)n;
  ((char*)t - HEADER)[1] = 0;  // in use
  // The length must be written again on reuse, because the free-list link lay over the first bytes
  // of the text.
  t[0] = (uchar)len;
  t[len + 1] = 0;
  return t;
}

void ct_free(ctext t) {
  if (!t) return;
  char* blk = (char*)t - HEADER;
  uint32_t m;
  memcpy(&m, blk + 4, 4);
  if (m != POOL_MAGIC) return;  // not one of ours: keep it
  int c = blk[0];
  if (c < 0 || c >= NCLASS || blk[1]) return;  // freed twice: once is enough
  // The flag is set before the block joins its list, so a second ct_free of a block still lying
  // there returns early instead of linking it twice and making the list loop.
  blk[1] = 1;
  FreeNode* n = (FreeNode*)t;
  // The link overwrites the length byte and the first characters, so a text must not be read after
  // it is freed.
  n->next = freelist[c];
  freelist[c] = n;
}

// Short texts are copied by two overlapping loads and stores: cheaper than a call.
static inline void copy_bytes(uchar* d, const uchar* s, int n) {
  // For n = 11 the two loads cover bytes 0 to 7 and 3 to 10, the overlap being written twice with
  // the same values. For n = 1 to 3 the first, middle and last byte are enough: n = 2 uses indexes
  // 0, 1 and 1.
  if (n >= 8) {
    if (n > 16) {
      memcpy(d, s, n);
      return;
    }
    uint64_t x, y;
    memcpy(&x, s, 8);
    memcpy(&y, s + n - 8, 8);
    memcpy(d, &x, 8);
    memcpy(d + n - 8, &y, 8);
  } else if (n >= 4) {
    uint32_t x, y;
    memcpy(&x, s, 4);
    memcpy(&y, s + n - 4, 4);
    memcpy(d, &x, 4);
    memcpy(d + n - 4, &y, 4);
  } else if (n > 0) {
    uchar x = s[0], y = s[n / 2], z = s[n - 1];
    d[0] = x;
    d[n / 2] = y;
    d[n - 1] = z;
  }
}

ctext ct_copy(const uchar* src) {
  int len = ct_len(src);
  ctext t = ct_alloc(len);
  copy_bytes(t + 1, src + 1, len);
  return t;
}

ctext ct_from(const char* s, int len) {
  if (len > 255) len = 255;
  if (len < 0) len = 0;
  ctext t = ct_alloc(len);
  copy_bytes(t + 1, (const uchar*)s, len);
  return t;
}

// ---- kept values ----------------------------------------------------------------------
static bool read_switch() {
  const char* v = getenv("KORVA871_NUMBER_CACHE");
  // Only the exact value "0" turns the cache off; an unset variable, an empty one or "00" leaves
  // it on.
  return !(v && v[0] == '0' && v[1] == 0);
}
const bool number_cache = read_switch();

// The slot is const but p is mutable, so a mere read can turn a kept value into a pool block. The
// slot owns that block afterwards and is_kept becomes false.
uchar* TextSlot::materialise() const {
  if (is_int()) {
    char b[16];
    int n = fmt_int(ival(), b);
    p = ct_from(b, n);
  } else {
    uchar c = cval();
    p = ct_alloc(1);
    p[1] = c;
  }
  return p;
}

int int_text_len(int32_t v) {
  uint32_t u = (uint32_t)v;
  int k = 0;
  if (v < 0) {
    k = 1;
    // Negating as unsigned also works for the smallest number: -2147483648 gives 2147483648, ten
    // digits, and with the sign the length is 11.
    u = 0u - u;
  }
  if (u < 100000u) return k + (u < 100u ? (u < 10u ? 1 : 2) : u < 1000u ? 3 : u < 10000u ? 4 : 5);
  if (u < 10000000u) return k + (u < 1000000u ? 6 : 7);
  return k + (u < 100000000u ? 8 : u < 1000000000u ? 9 : 10);
}

void ct_free(const TextSlot& t) {
  // A kept value's bits are no address and must not reach the pool. The slot itself is not cleared
  // here; slot_drop does that.
  if (!t.is_kept()) ct_free(t.p);
}

// The value of bytes that are exactly a "%d" form (no sign but a leading minus, no
// leading zero, no "-0", inside 32 bits).
static bool exact_int(const uchar* b, int n, int32_t* out) {
  int i = b[0] == '-' ? 1 : 0;
  int d = n - i;
  if (d < 1 || d > 10) return false;
  // Accepts "0" but turns away "007" and "-0", whose spelling would be lost if only the number
  // were kept.
  if (b[i] == '0' && (d > 1 || i)) return false;
  uint64_t v = 0;
  for (int k = i; k < n; k++) {
    unsigned c = (unsigned)(b[k] - '0');
    if (c > 9u) return false;
    v = v * 10 + c;
  }
  // The negative side reaches one further: "-2147483648" is accepted while "2147483648" stays a
  // text. Ten digits at most cannot overflow the 64-bit sum.
  if (v > (i ? 2147483648ull : 2147483647ull)) return false;
  *out = (int32_t)(uint32_t)(i ? 0ull - v : v);
  return true;
}

TextSlot slot_of_bytes(const uchar* b, int n) {
  // Eleven bytes is the longest "%d" form. The number test runs before the one-character test, so
  // "7" is kept as a number and "x" as a character, the same choice slot_of_char makes.
  if (number_cache && n >= 1 && n <= 11) {
    int32_t v;
    if (exact_int(b, n, &v)) return TextSlot::of_int(v);
    if (n == 1) return TextSlot::of_char(b[0]);
  }
  return TextSlot{ct_from((const char*)b, n)};
}

TextSlot slot_copy(const TextSlot& src) {
  // A kept value owns no memory, so copying its bits is enough. A real text needs its own block,
  // or two slots would free the same one.
  if (src.is_kept()) return src;
  return TextSlot{ct_copy(src.p)};
}

// ---- the text stack -------------------------------------------------------------------
static bool stack_full() {
  if (morenow + 1 < STRSTK_SLOTS) return false;
  lang_error("    MAIN STACK FULL.  ");
  return true;
}

bool push_text(ctext owned) {
  if (morenow + 1 >= STRSTK_SLOTS) {
    // The caller has given the block away whether or not the push succeeds, so it is freed here
    // and must not be used or freed again after a false result.
    ct_free(owned);
    lang_error("    MAIN STACK FULL.  ");
    return false;
  }
  strstk[++morenow] = owned;
  return true;
}

bool push_slot(TextSlot owned) {
  if (stack_full()) {
    slot_drop(owned);
    return false;
  }
  strstk[++morenow] = owned;
  return true;
}

bool push_copy(const uchar* src) {
  // The room is tested before the copy is made, so a full stack leaves no block without an owner.
  if (stack_full()) return false;
  strstk[++morenow] = ct_copy(src);
  return true;
}

bool push_copy(const TextSlot& src) {
  if (stack_full()) return false;
  TextSlot c = slot_copy(src);
  strstk[++morenow] = c;
  return true;
}

bool push_number_text(const uchar* w) {
  if (stack_full()) return false;
  // "12" is kept as a number, while "+12" and "012" go in as texts and keep their spelling.
  strstk[++morenow] = slot_of_bytes(w + 1, ct_len(w));
  return true;
}

bool push_bytes(const char* p, int len) {
  if (stack_full()) return false;
  strstk[++morenow] = ct_from(p, len);
  return true;
}

// A null pointer pushes an empty text, and a longer string is cut at 255 characters.
bool push_cstr(const char* p) { return push_bytes(p, p ? (int)strnlen(p, 255) : 0); }

bool push_int_text(int32_t v) {
  char b[16];
  int n = fmt_int(v, b);
  return push_bytes(b, n);
}

bool push_real(double d) {
  // The range is tested before the cast, which is undefined outside 32 bits; NaN and the
  // infinities fail it. So 3.0 is kept as 3 and -0.0 as 0, while 2.5 goes on to fmt_real.
  if (number_cache && d > -2147483649.0 && d < 2147483648.0 && d == (double)(int32_t)d)
    return push_int((int32_t)d);  // "%.12g" of a whole number is "%d"
  char b[40];
  int n = fmt_real(d, b);
  return push_bytes(b, n);
}

bool push_truth(bool yes) {
  if (stack_full()) return false;
  uchar c = yes ? 'y' : 'n';
  if (number_cache) {
    strstk[++morenow] = TextSlot::of_char(c);
    return true;
  }
  ctext t = ct_alloc(1);
  t[1] = c;
  strstk[++morenow] = t;
  return true;
}

ctext pop_text() {
  if (morenow < 1) return nullptr;
  // ref() first turns a kept value into a real block, so the caller always gets something ct_free
  // can take. Clearing the slot then ends the stack's ownership.
  ctext t = strstk[morenow].ref();
  strstk[morenow--] = nullptr;
  return t;
}

bool is_true(const uchar* t) { return t && t[0] == 1 && t[1] == 'y'; }

// ---- numbers -----------------------------------------------------------------------------
int32_t tolongint(const uchar* t) {
  int len = ct_len(t);
  if (len == 0) return 0;
  int i = 1;
  bool neg = false;
  if (t[1] == '-') {
    neg = true;
    i = 2;
  } else if (t[1] == '+') i = 2;
  uint32_t v = 0;
  // eight digits at a time while all eight are digits
  while (i + 7 <= len) {
    uint64_t x;
    memcpy(&x, t + i, 8);
    const uint64_t hi = 0xF0F0F0F0F0F0F0F0ull, zeros = 0x3030303030303030ull;
    // The first test lets 0x30 to 0x3F through; adding 6 pushes 0x3A to 0x3F up to 0x40 or more,
    // so the second leaves just the digits.
    if ((x & hi) != zeros || ((x + 0x0606060606060606ull) & hi) != zeros) break;
    x -= zeros;                                         // the first digit in the low byte
    // For "12345678" the three steps give 12, 34, 56, 78, then 1234, 5678, then 12345678. This
    // relies on little-endian byte order.
    x = ((x * 2561) >> 8) & 0x00FF00FF00FF00FFull;      // pairs
    x = ((x * 6553601) >> 16) & 0x0000FFFF0000FFFFull;  // fours
    x = (x * 42949672960001ull) >> 32;                  // eight
    v = v * 100000000u + (uint32_t)x;
    i += 8;
  }
  // Stops at the first character that is no digit, so "12ab" gives 12 and "ab" gives 0. Too large
  // a value wraps modulo 2^32: "4294967297" gives 1.
  while (i <= len && t[i] >= '0' && t[i] <= '9') {
    v = v * 10u + (uint32_t)(t[i] - '0');
    i++;
  }
  if (neg) v = 0u - v;
  return (int32_t)v;
}

int32_t tolongint(const TextSlot& t) {
  if (t.is_int()) return t.ival();
  if (!t.is_char()) return tolongint(t.p);
  // Builds the one-character text on the C stack, so reading the number neither allocates nor
  // changes the slot.
  const uchar one[3] = {1, t.cval(), 0};
  return tolongint(one);
}

int fmt_int(int32_t v, char* out) {
  static const char pairs[201] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  uint32_t u = (uint32_t)v;
  int k = 0;
  if (v < 0) {
    out[k++] = '-';
    u = 0u - u;
  }
  int n;  // digits of u
  if (u < 100000u) n = u < 100u ? (u < 10u ? 1 : 2) : u < 1000u ? 3 : u < 10000u ? 4 : 5;
  else if (u < 10000000u) n = u < 1000000u ? 6 : 7;
  else n = u < 100000000u ? 8 : u < 1000000000u ? 9 : 10;
  // The length is needed first because the digits are written from the end. For 12345, n is 5:
  // "45" goes in, then "23", and the remaining 1 is written alone.
  char* e = out + k + n;
  *e = 0;
  while (u >= 100u) {
    uint32_t q = u / 100u, r = u - q * 100u;
    e -= 2;
    memcpy(e, pairs + 2 * r, 2);
    u = q;
  }
  if (u >= 10u) {
    memcpy(e - 2, pairs + 2 * u, 2);
  } else {
    e[-1] = (char)('0' + u);
  }
  return k + n;
}

void totext(int32_t v, ctext target) {
  // Goes through the shared tt_temptxt, so initvars must have run. The target gets no closing zero
  // and has to be read by its length byte, unlike the one from richtotext.
  int n = fmt_int(v, tt_temptxt);
  memcpy(target + 1, tt_temptxt, n);
  target[0] = (uchar)n;
}

// The one real writer: "%.12g"; infinities "Inf"/"-Inf", not-a-number "NaN", -0 as "0".
int fmt_real(double d, char* out) {
  if (std::isnan(d)) {
    memcpy(out, "NaN", 4);
    return 3;
  }
  if (std::isinf(d)) {
    if (d < 0) {
      memcpy(out, "-Inf", 5);
      return 4;
    }
    memcpy(out, "Inf", 4);
    return 3;
  }
  // Also true for -0, which would otherwise print as "-0".
  if (d == 0) {
    out[0] = '0';
    out[1] = 0;
    return 1;
  }
  // Twelve significant digits hide the usual binary rounding: 0.1 + 0.2 comes out as "0.3". The
  // buffer must have 40 bytes.
  int n = snprintf(out, 40, "%.*g", 12, d);
  return n;
}

int richtotext(double d, ctext target) {
  char b[40];
  int n = fmt_real(d, b);
  memcpy(target + 1, b, n);
  target[n + 1] = 0;
  target[0] = (uchar)n;
  return n;
}

int32_t real_to_int(double d) {
  // The limits are those of the truncated result, so -2147483648.5 still converts normally.
  if (std::isnan(d) || d >= 2147483648.0 || d <= -2147483649.0) return INT32_MIN;
  return (int32_t)d;
}

// ---- copying and editing --------------------------------------------------------------------
void inittext(ctext target, const char* str) {
  int n = str ? (int)strnlen(str, 255) : 0;
  memcpy(target + 1, str, n);
  target[0] = (uchar)n;
}

void copyover(const uchar* src, ctext target) {
  int n = ct_len(src);
  // memmove lets source and target be the same text or overlap. A null source leaves the target
  // empty.
  if (n) memmove(target + 1, src + 1, n);
  target[0] = (uchar)n;
}

void strtolowercase(const uchar* src, ctext target) {
  int n = ct_len(src);
  for (int i = 1; i <= n; i++) {
    uchar c = src[i];
    // Each character is read and written at the same index, so a text can be converted in place.
    // Bytes outside A to Z pass unchanged.
    target[i] = (c >= 'A' && c <= 'Z') ? (uchar)(c + 32) : c;
  }
  target[0] = (uchar)n;
}

void produce2mainstk_slashconv(const char* str) {
  int n = str ? (int)strnlen(str, 255) : 0;
  if (morenow + 1 >= STRSTK_SLOTS) {
    lang_error("    MAIN STACK FULL.  ");
    return;
  }
  ctext t = ct_alloc(n);
  for (int k = 0; k < n; k++) t[k + 1] = str[k] == '\\' ? '/' : (uchar)str[k];
  strstk[++morenow] = t;
}

void printtext(ctext t, int start, int count) {
  // A range outside the text leaves t as it was, whereas printtext2 empties its target. With
  // "abcdef", start 3 and count 2 leave "cd".
  if (start < 1 || count < 0 || start + count - 1 > ct_len(t)) return;
  for (int i = 0; i < count; i++) t[1 + i] = t[start + i];
  t[0] = (uchar)count;
}

void printtext2(const uchar* src, int start, int count, ctext target) {
  if (start < 1 || count < 0 || start + count - 1 > ct_len(src)) {
    target[0] = 0;
    return;
  }
  memmove(target + 1, src + start, count);
  target[0] = (uchar)count;
}

void deletech(ctext t, int pos) {
  int n = ct_len(t);
  if (n == 0 || pos < 1 || pos > n) return;
  memmove(t + pos, t + pos + 1, n - pos);
  t[0] = (uchar)(n - 1);
}

void preceedwithchar(int c, ctext t) {
  int n = ct_len(t);
  // At the limit the last character gives way: a text of 250 stays at 250, with 249 of its old
  // characters moved up by one.
  int nn = n + 1 > TEXT_LIMIT ? TEXT_LIMIT : n + 1;
  memmove(t + 2, t + 1, nn - 1);
  t[1] = (uchar)c;
  t[0] = (uchar)nn;
}

// ---- tests ---------------------------------------------------------------------------------
static void trim_bounds(const uchar* t, int* start, int* end) {
  // For an empty or all-blank text the end comes out as 0, which the callers use as their test for
  // blank. Only the space counts, not tabs.
  int n = ct_len(t);
  int e = n;
  while (e >= 1 && t[e] == ' ') e--;
  int s0 = 1;
  while (s0 <= e && t[s0] == ' ') s0++;
  *start = s0;
  *end = e;
}

static inline uchar fold_up(uchar c) { return (c >= 'a' && c <= 'z') ? (uchar)(c - 32) : c; }

bool check_if_spaces(const uchar* t) {
  int a, e;
  trim_bounds(t, &a, &e);
  return e == 0;
}

bool texts_equal(const uchar* a, const uchar* b) {
  int n = ct_len(a);
  if (n != ct_len(b)) return false;
  return n == 0 || memcmp(a + 1, b + 1, n) == 0;
}

static bool blank_blind_equal(const uchar* a, const uchar* b, bool fold) {
  int as, ae, bs, be;
  trim_bounds(a, &as, &ae);
  trim_bounds(b, &bs, &be);
  if (ae == 0 && be == 0) return true;
  if (ae == 0 || be == 0) return false;
  // Only outer blanks are ignored: " a b " equals "a b" but not "ab".
  int la = ae - as + 1, lb = be - bs + 1;
  if (la != lb) return false;
  for (int i = 0; i < la; i++) {
    uchar x = a[as + i], y = b[bs + i];
    if (fold) {
      x = fold_up(x);
      y = fold_up(y);
    }
    if (x != y) return false;
  }
  return true;
}

bool except_blanks_equals(const uchar* a, const uchar* b) { return blank_blind_equal(a, b, false); }
bool cf_except_blanks_equals(const uchar* a, const uchar* b) { return blank_blind_equal(a, b, true); }

bool cf_except_blanks_equal_suffix(const uchar* a, const uchar* b) {
  int as, ae, bs, be;
  trim_bounds(a, &as, &ae);
  trim_bounds(b, &bs, &be);
  if (ae == 0 || be == 0) return false;
  int m = be - bs + 1;
  if (ae - as + 1 < m) return false;
  // Compares b with the last m characters of a, both trimmed. For "Report.TXT " and ".txt", m is 4
  // and the comparison starts at character 7. A blank a or b never matches.
  for (int i = 0; i < m; i++)
    if (fold_up(a[ae - m + 1 + i]) != fold_up(b[bs + i])) return false;
  return true;
}

static int order(const uchar* a, const uchar* b, bool fold) {
  int la = ct_len(a), lb = ct_len(b);
  if (la == 0) return lb == 0 ? 0 : -1;
  if (lb == 0) return 1;
  int m = la < lb ? la : lb;
  for (int i = 1; i <= m; i++) {
    uchar x = a[i], y = b[i];
    if (fold) {
      x = fold_up(x);
      y = fold_up(y);
    }
    if (x != y) return x > y ? 1 : -1;
  }
  // With equal beginnings the shorter text comes first, so "ab" is below "abc". Folding to
  // capitals also moves letters against signs: "a" sorts after "_" unfolded but before it folded.
  if (la == lb) return 0;
  return la > lb ? 1 : -1;
}

int ASCIItxtcompare(const uchar* a, const uchar* b) { return order(a, b, false); }
int ASCIIcfcompare(const uchar* a, const uchar* b) { return order(a, b, true); }

// ---- pops to zero-terminated strings --------------------------------------------------------
// The top text goes into the highest-numbered target; each target then points at
// its first character until the matching release.
static void pop_into(ctext* target) {
  // Reading the slot as a pointer makes a kept number's text here, so there is always a block to
  // copy from and free.
  ctext t = strstk[morenow];
  int n = ct_len(t);
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  uchar* d = *target;
  if (n) memcpy(d + 1, t + 1, n);
  d[0] = (uchar)n;
  d[n + 1] = 0;
  ct_free(t);
  strstk[morenow--] = nullptr;
  *target = d + 1;
}

static ctext* const s18_family[6] = {&s18, &s19, &s20, &s21, &s22, &s23};

// Each of the k pointers moves forward by exactly one, even when the stack runs empty. With "a"
// pushed before "b", k = 2 gives s18 "a" and s19 "b".
static void pop_many(int k) {
  for (int i = k - 1; i >= 0; i--) {
    if (morenow < 1) {  // callers check; keep the target at rest-plus-one
      ctext* tg = s18_family[i];
      (*tg)[0] = 0;
      (*tg)[1] = 0;
      *tg = *tg + 1;
      continue;
    }
    pop_into(s18_family[i]);
  }
}

static void release_many(int k) {
  // Only steps the pointers back to their length bytes, so k must match the earlier pop. A release
  // without its pop, or a second pop before the release, would leave them off by one.
  for (int i = 0; i < k; i++) *s18_family[i] = *s18_family[i] - 1;
}

void ctype_s18() { pop_many(1); }
void ctype_s18_s19() { pop_many(2); }
void ctype_s18_s20() { pop_many(3); }
void ctype_s18_s21() { pop_many(4); }
void ctype_s18_s22() { pop_many(5); }
void ctype_s18_s23() { pop_many(6); }
void ctype_s18_finale() { release_many(1); }
void ctype_s18_s19_finale() { release_many(2); }
void ctype_s18_s20_finale() { release_many(3); }
void ctype_s18_s21_finale() { release_many(4); }
void ctype_s18_s22_finale() { release_many(5); }
void ctype_s18_s23_finale() { release_many(6); }
