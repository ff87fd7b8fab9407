// Text editing words: joining, filters, case and slashes, code arithmetic,
// suffixes, parts, single characters, search and replace.
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include <cstring>
#include <cstdint>

namespace {

// The reference is to the stack cell itself, so assigning to it changes the stack. It counts from
// the current morenow: after a pop the same k means another text, and k must stay below morenow.
inline ctext& slot(int k) { return strstk[morenow - k].ref(); }  // 0 = top

// The slot's text is replaced by a fresh one; the old one is released.
void put_slot(int k, ctext fresh) {
  // The old text is released last, so fresh must be complete before the call, and pointers taken
  // from this slot earlier must not be used afterwards.
  ctext old = slot(k);
  slot(k) = fresh;
  if (old) ct_free(old);
}

void drop_top() { pop_drop(); }

// chars is plain bytes without a length byte. len must fit the one-byte length, 0 to 255; with 0
// the bytes are never read.
ctext fresh_from(const uchar* chars, int len) {
  ctext t = ct_alloc(len);
  if (len > 0) memcpy(t + 1, chars, len);
  t[0] = (uchar)len;
  return t;
}

inline bool is_digit(uchar c) { return c >= '0' && c <= '9'; }
inline bool is_letter(uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A character filter on the slot k: keep() says which characters stay,
// map() may change a kept one.
template <class Keep, class Map>
void filter_slot(int k, Keep keep, Map map) {
  const uchar* t = slot(k);
  int L = ct_len(t);
  // The result is never longer than the source, whose length fits one byte, so 256 bytes are
  // enough. Building it aside lets the source stay intact until put_slot.
  uchar out[256];
  int n = 0;
  for (int i = 1; i <= L; i++) {
    uchar c = t[i];
    if (keep(c)) out[n++] = map(c);
  }
  put_slot(k, fresh_from(out, n));
}

uchar same(uchar c) { return c; }
// Only a to z move, by the ASCII distance of 32 ('a' 97 to 'A' 65). The locale plays no part, and
// bytes above 127 stay as they are.
uchar upc(uchar c) { return (c >= 'a' && c <= 'z') ? (uchar)(c - 32) : c; }
uchar lpc(uchar c) { return (c >= 'A' && c <= 'Z') ? (uchar)(c + 32) : c; }

void rmbl_slot(int k) {
  filter_slot(
      k, [](uchar c) { return c != ' '; }, same);
}
void rmblupc_slot(int k) {
  filter_slot(
      k, [](uchar c) { return c != ' '; }, upc);
}

// The length cannot change here, so the text is rewritten in its own block and pointers to it stay
// good.
template <class F>
void map_in_place(int k, F f) {
  ctext t = slot(k);
  int L = ct_len(t);
  for (int i = 1; i <= L; i++) t[i] = f(t[i]);
}

// Position of the last non-blank character, 0 when none.
int last_nonblank(const uchar* t) {
  int e = ct_len(t);
  while (e > 0 && t[e] == ' ') e--;
  return e;
}

// The cut of rmsuffix on a text that is not blank; only the length changes.
void cut_suffix(ctext t) {
  int e = last_nonblank(t);
  if (e == 0) return;
  // The point is sought from the end, in the last four non-blank positions only. "name.txt" has it
  // at 5 = 8 - 3 and becomes "name"; in "page.html" it lies one too far left, so nothing but
  // trailing blanks would go. "a.b.c" loses just ".c".
  for (int d = e; d >= e - 3 && d >= 1; d--) {
    if (t[d] == '.') {
      t[0] = (uchar)(d - 1);
      return;
    }
  }
  t[0] = (uchar)e;
}

// concat of the two top texts into the lower slot.
void concat_top() {
  const uchar* a = slot(1);
  const uchar* b = slot(0);
  int A = ct_len(a), B = ct_len(b);
  if (A > TEXT_LIMIT) A = TEXT_LIMIT;
  if (B > TEXT_LIMIT) B = TEXT_LIMIT;
  // The lower text has priority: when both do not fit, the top text loses its end.
  if (A + B > TEXT_LIMIT) B = TEXT_LIMIT - A;
  ctext r = ct_alloc(A + B);
  if (A) memcpy(r + 1, a + 1, A);
  if (B) memcpy(r + 1 + A, b + 1, B);
  r[0] = (uchar)(A + B);
  // Both texts are already copied into r. After the drop the lower text is slot 0, which is the
  // one to replace.
  drop_top();
  put_slot(0, r);
}

enum CodeOp { OP_ADD, OP_SUB, OP_MUL, OP_DIV };

void code_arith(CodeOp op) {
  if (morenow < 2) return;
  ctext a = slot(1), b = slot(0);
  // The longer text is the target and left operand, whichever slot it is in; on equal lengths it
  // is the lower one. For the minus and division words the operand order thus depends on the
  // lengths: "A" below "ab" gives 97 - 65 = 32, a blank, and the "b" stays.
  bool a_target = ct_len(a) >= ct_len(b);
  ctext target = a_target ? a : b;
  ctext other = a_target ? b : a;
  int n = ct_len(other);
  for (int i = 1; i <= n; i++) {
    unsigned x = target[i], y = other[i];
    unsigned r;
    switch (op) {
      case OP_ADD: r = x + y; break;
      case OP_SUB: r = x - y; break;
      case OP_MUL: r = x * y; break;
      default: r = x / (y ? y : 1); break;
    }
    // Results wrap to one byte: 200 + 100 = 300 is stored as 44.
    target[i] = (uchar)(r & 0xff);
  }
  // The target may have been in either cell. The other text is released, the top cell cleared, and
  // the target then written to the lower cell, overwriting a pointer that may just have been
  // freed.
  ct_free(other);
  strstk[morenow] = nullptr;
  morenow--;
  strstk[morenow] = target;
}

// substr and dell share the cut; returns false when t stays unchanged.
bool cut_part(bool keep_part) {
  if (morenow < 3) return false;
  // The count is on top, the start below it and the text below that. Both numbers are widened to
  // 64 bits so that count + start - 1 cannot overflow.
  int64_t count = pop_int();
  int64_t start = pop_int();
  if (count > TEXT_LIMIT) count = TEXT_LIMIT;
  const uchar* t = slot(0);
  int64_t L = ct_len(t);
  // A start beyond the end is pulled back to the last character rather than giving an empty part.
  if (start > L) start = L;
  if (count + start - 1 > L) count = L - start + 1;
  // On a non-empty text only a start below 1 with a large count gets here. The two numbers are
  // already popped, the text stays whole and no part is pushed.
  if (count > L) return false;
  uchar rest[256], part[256];
  int nr = 0, np = 0;
  for (int p = 1; p <= L; p++) {
    // With "abcdef", start 2 and count 3, part gets "bcd" and rest "aef". A count of zero or less
    // sends every character to rest.
    if (p >= start && np < count) part[np++] = t[p];
    else rest[nr++] = t[p];
  }
  put_slot(0, fresh_from(rest, nr));
  if (keep_part) push_text(fresh_from(part, np));
  return true;
}

// The search of finl and repl; 0 when there is none.
int search(const uchar* t, const uchar* pat, int32_t start) {
  int P = ct_len(pat), L = ct_len(t);
  // The last position where the pattern still fits: length 6 and pattern length 2 give 5. This
  // bound keeps the comparison inside the text.
  int last = L - P + 1;
  if (P == 0 || L == 0 || P > L || start > last) return 0;
  if (start < 1) start = 1;
  for (int p = start; p <= last; p++) {
    if (t[p] != pat[1]) continue;
    // The first character has matched already, so the comparison starts at the second.
    if (P == 1 || memcmp(t + p + 1, pat + 2, P - 1) == 0) return p;
  }
  return 0;
}

// The one-character push of ch, chn and fromch, into the position's slot.
int char_at(int outside) {
  int32_t pos = tolongint(slot(0));
  const uchar* t = slot(1);
  if (pos < 1 || pos > ct_len(t)) return outside;
  return t[pos];
}

void upcase_top_n(int n) {
  if (morenow < n) return;
  for (int k = 0; k < n; k++) map_in_place(k, upc);
}

}  // namespace

// ---- character filters ---------------------------------------------------------
void SUPERLUCKrmbl() {
  if (morenow >= 1) rmbl_slot(0);
}
void SUPERLUCKrmblupc() {
  if (morenow >= 1) rmblupc_slot(0);
}
void SUPERLUCKrmbl2() {
  if (morenow >= 2) {
    rmbl_slot(0);
    rmbl_slot(1);
  }
}
void SUPERLUCKrmbl2upc() {
  if (morenow >= 2) {
    rmblupc_slot(0);
    rmblupc_slot(1);
  }
}

void SUPERLUCKextractnumber() {
  if (morenow >= 1) filter_slot(0, is_digit, same);
}
// Blanks count as letters here, so words stay apart after filtering.
static bool letter_or_blank(uchar c) { return is_letter(c) || c == ' '; }
void SUPERLUCKextractletters() {
  if (morenow >= 1) filter_slot(0, letter_or_blank, same);
}
void SUPERLUCKkeepletters() {
  if (morenow >= 1) filter_slot(0, letter_or_blank, same);
}
void SUPERLUCKremovedot() {
  if (morenow >= 1)
    filter_slot(
        0, [](uchar c) { return c != '.'; }, same);
}
void SUPERLUCKkeepdigitsletters() {
  if (morenow >= 1)
    filter_slot(
        0, [](uchar c) { return is_digit(c) || letter_or_blank(c); }, same);
}
void SUPERLUCKkeepdigitslettersalpha() {
  if (morenow >= 1)
    filter_slot(
        0, [](uchar c) { return is_digit(c) || letter_or_blank(c) || c == '@'; }, same);
}
void SUPERLUCKfilterspecchars() {
  if (morenow >= 1)
    filter_slot(
        0,
        [](uchar c) {
          return is_digit(c) || letter_or_blank(c) || c == '@' || c == '.' || c == ',' || c == '-' ||
                 c == '+' || c == '_';
        },
        same);
}
void SUPERLUCKextractnumberstuff() {
  if (morenow >= 1)
    filter_slot(
        0, [](uchar c) { return is_digit(c) || c == '+' || c == '-' || c == '.'; }, same);
}
// Each code below 32, such as a tab or line feed, becomes one blank, so the length is kept.
void SUPERLUCKtostandardspace() {
  if (morenow >= 1)
    filter_slot(
        0, [](uchar) { return true; }, [](uchar c) { return c < 32 ? (uchar)' ' : c; });
}
void SUPERLUCKreverse() {
  if (morenow < 1) return;
  const uchar* t = slot(0);
  int L = ct_len(t);
  uchar out[256];
  // t counts from 1 and out from 0, so i = 0 takes the last character, t[L].
  for (int i = 0; i < L; i++) out[i] = t[L - i];
  put_slot(0, fresh_from(out, L));
}
void SUPERLUCKleftadjust() {
  if (morenow < 1) return;
  const uchar* t = slot(0);
  int e = last_nonblank(t);
  int b = 1;
  while (b <= e && t[b] == ' ') b++;
  // Blanks go at both ends: "  ab " has b = 3 and e = 4, so two characters remain. An all-blank
  // text has e = 0 and becomes empty.
  put_slot(0, fresh_from(t + b, e >= b ? e - b + 1 : 0));
}

// ---- case, slashes, codes in place --------------------------------------------------
void SUPERLUCKuppercase() {
  if (morenow >= 1) map_in_place(0, upc);
}
void SUPERLUCKupcm() { SUPERLUCKuppercase(); }
void SUPERLUCKlowercase() {
  if (morenow >= 1) map_in_place(0, lpc);
}
void SUPERLUCKlpcm() { SUPERLUCKlowercase(); }
void SUPERLUCKbothup() { upcase_top_n(2); }
void SUPERLUCKthreeup() { upcase_top_n(3); }
void SUPERLUCKfourup() { upcase_top_n(4); }
void SUPERLUCKgetbslashes() {
  if (morenow >= 1) map_in_place(0, [](uchar c) { return c == '/' ? (uchar)'\\' : c; });
}
void SUPERLUCKgetfslashes() {
  if (morenow >= 1) map_in_place(0, [](uchar c) { return c == '\\' ? (uchar)'/' : c; });
}
void SUPERLUCKaddcase() {
  if (morenow < 2) return;
  // Unsigned arithmetic lets a negative number work too: -1 turns 'b' into 'a', and code 0 wraps
  // to 255.
  uint32_t n = (uint32_t)pop_int();
  map_in_place(0, [n](uchar c) { return (uchar)((c + n) & 0xff); });
}

// ---- joining and code arithmetic ----------------------------------------------------------
void SUPERLUCKconcat() {
  if (morenow >= 2) concat_top();
}
void SUPERLUCKaddcodes() { code_arith(OP_ADD); }
void SUPERLUCKsubcodes() { code_arith(OP_SUB); }
void SUPERLUCKmulcodes() { code_arith(OP_MUL); }
void SUPERLUCKdivcodes() { code_arith(OP_DIV); }

// ---- suffixes -----------------------------------------------------------------------------------
void SUPERLUCKrmsuffix() {
  if (morenow < 1) return;
  cut_suffix(slot(0));
}
void SUPERLUCKfixsuffix() {
  if (morenow < 2) return;
  // A blank name gets no suffix; the suffix text is just dropped.
  if (check_if_spaces(slot(1))) {
    drop_top();
    return;
  }
  // The cut must come before the joining, or the point of the new suffix would be found instead.
  // "name.txt" and ".bak" give "name.bak".
  cut_suffix(slot(1));
  concat_top();
}

// ---- parts ------------------------------------------------------------------------------------
void SUPERLUCKsubstr() { cut_part(true); }
void SUPERLUCKdell() { cut_part(false); }

void SUPERLUCKinsert() {
  if (morenow < 3) return;
  int32_t pos = pop_int();
  if (pos < 1) pos = 1;  // below the first character: in front of it
  const uchar* t = slot(1);
  const uchar* piece = slot(0);
  int L = ct_len(t), P = ct_len(piece);
  // The position must name an existing character, so nothing can be appended or put into an empty
  // text. When it does not, or the result would be too long, the piece is dropped and the text
  // stays.
  if (pos > L || L + P > TEXT_LIMIT) {
    drop_top();
    return;
  }
  ctext r = ct_alloc(L + P);
  // "abcd" with "XY" at 3: two characters "ab", the piece from r + 3, then the last two from t +
  // 3, giving "abXYcd".
  memcpy(r + 1, t + 1, pos - 1);
  memcpy(r + pos, piece + 1, P);
  memcpy(r + pos + P, t + pos, L - pos + 1);
  r[0] = (uchar)(L + P);
  drop_top();
  put_slot(0, r);
}

void SUPERLUCKoverwrite() {
  if (morenow < 3) return;
  int32_t pos = pop_int();
  if (pos < 1) pos = 1;  // below the first character: from the first
  ctext t = slot(1);
  const uchar* piece = slot(0);
  int L = ct_len(t), P = ct_len(piece);
  if (pos <= L) {
    // The text never grows: "XYZ" written at 3 over "abcd" gives "abXY".
    for (int i = 0; i < P && pos + i <= L; i++) t[pos + i] = piece[1 + i];
  }
  drop_top();
}

void SUPERLUCKsetmaxlen() {
  if (morenow < 2) return;
  int32_t mx = pop_int();
  ctext t = slot(0);
  // The cast loses nothing, since mx is below a length that itself fits one byte.
  if (mx >= 0 && ct_len(t) > mx) t[0] = (uchar)mx;  // a negative maximum cuts nothing
}

void SUPERLUCKmakebl() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  if (n < 0) n = 0;  // a negative count gives no blanks
  ctext r = ct_alloc(n);
  memset(r + 1, ' ', n);
  r[0] = (uchar)n;
  push_text(r);
}

void SUPERLUCKalignr() {
  if (morenow < 2) return;
  int32_t w = pop_int();
  if (w > TEXT_LIMIT) w = TEXT_LIMIT;
  const uchar* t = slot(0);
  int L = ct_len(t);
  // A width no greater than the length, negative ones included, changes nothing, but the number is
  // already popped. "ab" with width 5 gets three blanks in front.
  if (L >= w) return;
  ctext r = ct_alloc(w);
  memset(r + 1, ' ', w - L);
  memcpy(r + 1 + (w - L), t + 1, L);
  r[0] = (uchar)w;
  put_slot(0, r);
}

// ---- single characters ---------------------------------------------------------------------
void SUPERLUCKch() {
  if (morenow < 2) return;
  int c = char_at(-1);
  if (c < 0) put_slot(0, ct_alloc(0));
  else {
    uchar b = (uchar)c;
    put_slot(0, fresh_from(&b, 1));
  }
}
void SUPERLUCKchn() {
  if (morenow < 2) return;
  int c = char_at(0);
  pop_drop();
  push_int(c);
}
void SUPERLUCKfromch() {
  if (morenow < 2) return;
  int c = char_at(-1);
  pop_drop();
  push_int(c);
}
void SUPERLUCKtoch() {
  if (morenow < 3) return;
  int32_t pos = pop_int();
  const uchar* c = slot(0);
  // An empty character text stands for code 10, the line feed.
  uchar b = ct_len(c) ? c[1] : 10;
  ctext t = slot(1);
  if (pos >= 1 && pos <= ct_len(t)) t[pos] = b;
  drop_top();
}
void SUPERLUCKtochn() {
  if (morenow < 3) return;
  int32_t pos = pop_int();
  int32_t code = pop_int();
  ctext t = slot(0);
  // Only the low byte of the code is stored: 321 gives 65, 'A'. A position outside the text
  // changes nothing.
  if (pos >= 1 && pos <= ct_len(t)) t[pos] = (uchar)(code & 0xff);
}
void SUPERLUCKintoch() { SUPERLUCKtochn(); }

// ---- search and replace --------------------------------------------------------------------
void SUPERLUCKfinl() {
  if (morenow < 3) return;
  int32_t start = pop_int();
  int pos = search(slot(1), slot(0), start);
  pop_drop();
  // The position takes the pattern's place on the stack, and the searched text stays below it.
  push_int(pos);
}

void SUPERLUCKrepl() {
  if (morenow < 4) return;
  ctext nw = slot(0);
  // The replacement leaves the stack without being released, so this function owns it from here
  // and must free it on both ways out.
  strstk[morenow] = nullptr;
  morenow--;
  int32_t start = pop_int();
  const uchar* pat = slot(0);
  int P = ct_len(pat);
  int pos = search(slot(1), pat, start);
  // pat must not be used after this drop, which is why P was taken before. The pushed position
  // then puts the searched text in slot 1.
  pop_drop();
  push_int(pos);
  if (pos == 0) {
    ct_free(nw);
    return;
  }
  ctext t = slot(1);
  int L = ct_len(t), N = ct_len(nw);
  if (N == P) {
    memcpy(t + pos, nw + 1, N);
  } else if (L + N - P <= TEXT_LIMIT) {
    ctext r = ct_alloc(L + N - P);
    memcpy(r + 1, t + 1, pos - 1);
    memcpy(r + pos, nw + 1, N);
    // "abcdef" with "cd" replaced by "X": pos is 3, the tail has 6 - 5 + 1 = 2 characters, and
    // "ef" moves to r + 4, giving "abXef".
    memcpy(r + pos + N, t + pos + P, L - (pos + P) + 1);
    r[0] = (uchar)(L + N - P);
    put_slot(1, r);
  }
  ct_free(nw);
}
