// Shared steps of the number-word tests: a clean set of stacks, pushing texts,
// reading the text stack back.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "core/korva.h"
#include "core/wordfuncs.h"

using Texts = std::vector<std::string>;

inline void numbers_start() {
  static bool done = false;
  if (!done) {
    initvars();
    initialize_hyperc();
    done = true;
  }
}

inline void clear_stacks() {
  while (morenow > 0) pop_drop();
  morenow = 0;
  richstkptr = 0;
  varstkptr = 0;
  simplestkptr = 0;
  returnstackptr = 1;
}

inline void put(const Texts& v) {
  for (const auto& t : v) push_bytes(t.data(), (int)t.size());
}

inline Texts texts() {
  Texts out;
  for (int i = 1; i <= morenow; i++)
    out.emplace_back((const char*)strstk[i] + 1, ct_len(strstk[i]));
  return out;
}

// Run a word on the given texts and give back the whole text stack.
inline Texts run(wordfn w, const Texts& in) {
  clear_stacks();
  put(in);
  w();
  return texts();
}

class NumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    numbers_start();
    clear_stacks();
  }
  void TearDown() override { clear_stacks(); }
};

struct WordCase {
  const char* name;
  wordfn w;
  Texts in;
  Texts out;
};

inline void check_cases(const std::vector<WordCase>& cases) {
  for (const auto& c : cases) {
    Texts got = run(c.w, c.in);
    std::string ins;
    for (const auto& t : c.in) ins += "[" + t + "]";
    EXPECT_EQ(got, c.out) << c.name << " on " << ins;
  }
}
