// Drops, swaps, rotations and copies on the four value stacks; freshsimple; rme.
#include "core/performer.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "words/numbers_util.h"

namespace {

// A number stack: its block, its count, its capacity and its checked push.
template <typename T>
struct NumStack {
  T*& blk;
  int& ptr;
  int slots;
  bool (*push)(T);
};

NumStack<double> RS{richstk, richstkptr, RICHSTK_SLOTS, push_rich};
NumStack<int32_t> SS{simplestk, simplestkptr, SIMPLESTK_SLOTS, push_simple};
NumStack<int32_t> VS{varstk, varstkptr, VARSTK_SLOTS, push_var};

template <typename T>
bool holds(const NumStack<T>& st, int k) {
  return st.ptr >= k && st.ptr < st.slots;
}

template <typename T>
void n_drop(NumStack<T>& st) {
  if (holds(st, 1)) st.ptr--;
}

template <typename T>
void n_swap(NumStack<T>& st) {
  if (!holds(st, 2)) return;
  int p = st.ptr;
  T t = st.blk[p];
  st.blk[p] = st.blk[p - 1];
  st.blk[p - 1] = t;
}

template <typename T>
void n_rot(NumStack<T>& st) {
  if (!holds(st, 3)) return;
  int p = st.ptr;
  T t = st.blk[p - 2];
  st.blk[p - 2] = st.blk[p - 1];
  st.blk[p - 1] = st.blk[p];
  st.blk[p] = t;
}

// Copy the k-th item onto the top.
template <typename T>
void n_kth(NumStack<T>& st, int k) {
  if (!holds(st, k)) return;
  st.push(st.blk[st.ptr - k + 1]);
}

// Copy the top k items in their order.
template <typename T>
void n_topk(NumStack<T>& st, int k) {
  if (!holds(st, k)) return;
  int from = st.ptr - k + 1;
  for (int j = 0; j < k; j++)
    if (!st.push(st.blk[from + j])) return;  // full: the push has reset
}

bool t_holds(int k) { return morenow >= k && morenow < STRSTK_SLOTS; }

// push_copy of a slot; a kept value is copied at once.
inline bool push_up(const TextSlot& src) {
  int n = morenow;
  if (src.is_kept() && n + 1 < STRSTK_SLOTS) {
    strstk[n + 1] = src;
    morenow = n + 1;
    return true;
  }
  return push_copy(src);
}

void t_kth(int k) {
  if (!t_holds(k)) return;
  push_up(strstk[morenow - k + 1]);
}

void t_topk(int k) {
  if (!t_holds(k)) return;
  int from = morenow - k + 1;
  for (int j = 0; j < k; j++)
    if (!push_up(strstk[from + j])) return;
}

}  // namespace

// ---- text stack ----
void SUPERLUCKrm() {
  if (!t_holds(1)) return;
  TextSlot t = strstk[morenow];
  strstk[morenow--] = nullptr;
  if (!t.is_kept()) ct_free(t.p);  // freed after the pop: the last step
}
void SUPERLUCKrmgently() {
  if (!t_holds(1)) return;
  morenow--;  // the text itself is left where it was, not released
}
void SUPERLUCKswitch() {
  if (!t_holds(2)) return;
  TextSlot* p = strstk + morenow;
  TextSlot t = p[0];
  p[0] = p[-1];
  p[-1] = t;
}
void SUPERLUCKangel() {
  if (!t_holds(3)) return;
  int p = morenow;
  TextSlot t = strstk[p - 2];
  strstk[p - 2] = strstk[p - 1];
  strstk[p - 1] = strstk[p];
  strstk[p] = t;
}
void SUPERLUCKbridge() { t_kth(2); }
void SUPERLUCKtantra() { t_kth(3); }
void SUPERLUCKyantra() { t_kth(4); }
void SUPERLUCKmantra() { t_kth(5); }
void SUPERLUCKdhyana() { t_kth(6); }
void SUPERLUCKpurusha() { t_kth(7); }
void SUPERLUCKnirvana() { t_kth(8); }
void SUPERLUCKone() {
  if (t_holds(1)) push_up(strstk[morenow]);
}
void SUPERLUCKtwo() { t_topk(2); }
void SUPERLUCKthree() { t_topk(3); }
void SUPERLUCKfour() { t_topk(4); }
void SUPERLUCKfive() { t_topk(5); }
void SUPERLUCKsix() { t_topk(6); }

// ---- number stacks ----
#define NUM_FAMILY(ST, sfx)                      \
  void SUPERLUCKswitch##sfx() { n_swap(ST); }    \
  void SUPERLUCKangel##sfx() { n_rot(ST); }      \
  void SUPERLUCKbridge##sfx() { n_kth(ST, 2); }  \
  void SUPERLUCKtantra##sfx() { n_kth(ST, 3); }  \
  void SUPERLUCKyantra##sfx() { n_kth(ST, 4); }  \
  void SUPERLUCKmantra##sfx() { n_kth(ST, 5); }  \
  void SUPERLUCKdhyana##sfx() { n_kth(ST, 6); }  \
  void SUPERLUCKpurusha##sfx() { n_kth(ST, 7); } \
  void SUPERLUCKnirvana##sfx() { n_kth(ST, 8); } \
  void SUPERLUCKone##sfx() { n_topk(ST, 1); }    \
  void SUPERLUCKtwo##sfx() { n_topk(ST, 2); }    \
  void SUPERLUCKthree##sfx() { n_topk(ST, 3); }  \
  void SUPERLUCKfour##sfx() { n_topk(ST, 4); }   \
  void SUPERLUCKfive##sfx() { n_topk(ST, 5); }   \
  void SUPERLUCKsix##sfx() { n_topk(ST, 6); }

NUM_FAMILY(RS, r)
NUM_FAMILY(SS, s)
NUM_FAMILY(VS, v)

void SUPERLUCKrmr() { n_drop(RS); }
void SUPERLUCKrms() { n_drop(SS); }
void SUPERLUCKrmv() { n_drop(VS); }

void SUPERLUCKfreshsimple() { simplestkptr = 0; }

// The caller's return entry is replaced by this cell's own entry, and the walk of
// the current function ends: the caller's walk goes on with the rest of its body.
void SUPERLUCKrme() {
  int p = returnstackptr;
  if (p >= 1 && p < RETURNSTK_SLOTS) {
    returnstack[p - 1] = returnstack[p];
    returnstackptr = p - 1;
  }
  performingaddress = a_finishfunction;
}
