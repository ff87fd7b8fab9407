// Shared steps of the storage tests: clean stacks, texts in and out, a word of
// our own performed through a dictionary entry.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/korva.h"
#include "core/arena.h"
#include "core/wordfuncs.h"

using Texts = std::vector<std::string>;

inline void storage_start() {
  static bool done = false;
  if (!done) {
    initvars();
    initialize_hyperc();
    done = true;
  }
}

inline void storage_clear() {
  while (morenow > 0) pop_drop();
  richstkptr = 0;
  varstkptr = 0;
  simplestkptr = 0;
  returnstackptr = 1;
  compilemode = 0;
  nextword_highproc = naturiststrand;
}

inline void put(const Texts& v) {
  for (const auto& t : v) push_bytes(t.data(), (int)t.size());
}

inline Texts texts() {
  Texts out;
  for (int i = 1; i <= morenow; i++) out.emplace_back((const char*)strstk[i] + 1, ct_len(strstk[i]));
  return out;
}

inline std::string top() { return morenow ? std::string((const char*)strstk[morenow] + 1, ct_len(strstk[morenow])) : "<none>"; }

inline Texts run(wordfn w, const Texts& in) {
  storage_clear();
  put(in);
  w();
  return texts();
}

inline std::string num(int64_t v) { return std::to_string((int32_t)v); }

inline int32_t pop_top() { return pop_int(); }

// Entry number of a built-in word.
inline int entry_of(const char* name) {
  for (int n = 1; n <= amount_in_names; n++)
    if (ct_len(names[n]) == (int)strlen(name) && memcmp(names[n] + 1, name, strlen(name)) == 0) return n;
  return -1;
}

// Lends the dictionary entry of "twice" to a test word while it lives.
struct LentWord {
  int n;
  wordfn saved;
  explicit LentWord(wordfn f) : n(entry_of("twice")) {
    saved = wordfunctions[n];
    wordfunctions[n] = f;
  }
  ~LentWord() { wordfunctions[n] = saved; }
  int32_t warp() const { return dict_entry_addr(n); }
};

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage_start();
    storage_clear();
    performingaddress = dict_entry_addr(1) + 4;   // as inside a word performed from the prompt
  }
  void TearDown() override { storage_clear(); }
};
