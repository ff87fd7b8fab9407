// Shared steps of the core tests: the language set up once, clean stacks, texts
// in and out, and the console output of a step captured.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "core/korva.h"
#include "core/arena.h"
#include "core/wordfuncs.h"
#include "dos/console.h"

using Texts = std::vector<std::string>;

inline void core_start() {
  static bool done = false;
  if (!done) {
    initvars();
    initialize_hyperc();
    done = true;
  }
}

inline void core_clear() {
  while (morenow > 0) pop_drop();
  morenow = richstkptr = varstkptr = simplestkptr = 0;
  returnstackptr = 1;
  compilemode = 0;
  nextword_highproc = naturiststrand;
  a_remark = a_long_remark = 0;
}

inline void put_texts(const Texts& v) {
  for (const auto& t : v) push_bytes(t.data(), (int)t.size());
}

inline Texts stack_texts() {
  Texts out;
  for (int i = 1; i <= morenow; i++)
    out.emplace_back((const char*)strstk[i] + 1, ct_len(strstk[i]));
  return out;
}

inline void set_ct(ctext t, const std::string& v) {
  memcpy(t + 1, v.data(), v.size());
  t[0] = (uchar)v.size();
}

inline std::string ct_str(const uchar* t) { return std::string((const char*)t + 1, ct_len(t)); }

// What a step writes through the console (stream back-end: the bytes unchanged).
inline std::string capture(const std::function<void()>& step) {
  con_flush();
  fflush(stdout);
  char name[] = "/tmp/korva_core_outXXXXXX";
  int fd = mkstemp(name);
  int saved = dup(1);
  dup2(fd, 1);
  step();
  con_flush();
  fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::string out;
  lseek(fd, 0, SEEK_SET);
  char b[4096];
  ssize_t n;
  while ((n = read(fd, b, sizeof b)) > 0) out.append(b, n);
  close(fd);
  unlink(name);
  return out;
}

// A line put in the reader's buffer, read from its start.
inline void set_line(const std::string& line) {
  set_ct(textline, line);
  currentpos_intextline = 1;
}

// The next word of the line as the main loop reads it, remarks skipped; false at
// the end of the line (or while a long remark goes on).
inline bool next_line_word() {
  if (a_long_remark) {
    textline_nextword();
    if (a_long_remark) return false;
  } else {
    textline_nextword();
  }
  while (a_remark) textline_nextword();
  return nextword[0] != 0;
}

// One line through the reader, the pending handler and the dispatch, as typed.
inline void feed_line(const std::string& line) {
  set_line(line);
  while (next_line_word()) {
    if (nextword_highproc != naturiststrand) {
      nextword_highproc();
      continue;
    }
    dispatch_word();
  }
}

// The same, and what it prints.
inline std::string run_line(const std::string& line) {
  return capture([&] { feed_line(line); });
}

// The dictionary number of a word given as a plain string.
inline int word_entry(const char* w) {
  std::string t(1, (char)strlen(w));
  t += w;
  return match1((const uchar*)t.data());
}

// The user definitions base+1 .. last removed, so the table is as it was at base.
inline void forget_definitions(int base, int last) {
  for (int n = base + 1; n <= last; n++) {
    ct_free(funcnames[n]);
    funcnames[n] = nullptr;
    if (functions[n]) arena_free(functions[n]);
    functions[n] = 0;
  }
  present_funcdefinition = base;
  funcname_index_rebuild();
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core_start();
    core_clear();
  }
  void TearDown() override { core_clear(); }
};
