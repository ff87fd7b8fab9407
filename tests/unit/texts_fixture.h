// Shared steps of the texts tests: the language set up once per test file, the
// text stack emptied, texts pushed and read back, and one table case run.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/korva.h"
#include "core/wordfuncs.h"

namespace {

// The language set up on the first call in a test file; the text stack emptied.
inline void fresh_stacks() {
  static bool started = false;
  if (!started) {
    initvars();
    initialize_hyperc();
    started = true;
  }
  while (morenow > 0) pop_drop();
}

inline void push(const std::string& s) { push_bytes(s.data(), (int)s.size()); }

inline std::vector<std::string> stack() {
  std::vector<std::string> v;
  for (int i = 1; i <= morenow; i++) v.emplace_back((const char*)strstk[i] + 1, strstk[i][0]);
  return v;
}

// A word's effect on the text stack: the texts before, the texts after.
struct Case {
  const char* what;
  std::vector<std::string> in;
  void (*word)();
  std::vector<std::string> out;
};

inline void run_case(const Case& c) {
  fresh_stacks();
  for (auto& t : c.in) push(t);
  c.word();
  EXPECT_EQ(stack(), c.out) << c.what;
  fresh_stacks();
}

}  // namespace
