// The shared steps of the unit tests, one name each: the language set up once and
// its state cleaned, texts pushed and read back, a word run on texts, table cases,
// lines through the reader, and the console output of a step captured.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
// The tests drive the whole language: every core header.
#include "core/arena.h"
#include "core/compiler.h"
#include "core/console_words.h"
#include "core/dictionary.h"
#include "core/dispatch.h"
#include "core/display.h"
#include "core/flow.h"
#include "core/lineeditor.h"
#include "core/main.h"
#include "core/neighbours.h"
#include "core/performer.h"
#include "core/progfile.h"
#include "core/reader.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"

using Texts = std::vector<std::string>;

// The language set up on the first call; then every stack emptied, the reader and
// the compiler back at the prompt.
inline void lang_clear() {
  static bool started = false;
  if (!started) {
    initvars();
    initialize_hyperc();
    started = true;
  }
  while (morenow > 0) pop_drop();
  morenow = richstkptr = varstkptr = simplestkptr = 0;
  returnstackptr = 1;
  compilemode = 0;
  nextword_highproc = naturiststrand;
  a_remark = a_long_remark = 0;
}

// Texts pushed in order, the last on top.
inline void put(const Texts& v) {
  for (const auto& t : v) push_bytes(t.data(), (int)t.size());
}

// The whole text stack, bottom first.
inline Texts texts() {
  Texts out;
  for (int i = 1; i <= morenow; i++) out.emplace_back((const char*)strstk[i] + 1, ct_len(strstk[i]));
  return out;
}

inline std::string top() {
  return morenow ? std::string((const char*)strstk[morenow] + 1, ct_len(strstk[morenow])) : "<none>";
}

inline std::string num(int64_t v) { return std::to_string((int32_t)v); }

inline void set_ct(ctext t, const std::string& v) {
  memcpy(t + 1, v.data(), v.size());
  t[0] = (uchar)v.size();
}

inline std::string ct_str(const uchar* t) { return std::string((const char*)t + 1, ct_len(t)); }

// A word run on the given texts, from clean stacks: the whole text stack after it.
inline Texts run(wordfn w, const Texts& in) {
  lang_clear();
  put(in);
  w();
  return texts();
}

// A word's effect on the text stack: the texts before, the texts after.
struct WordCase {
  const char* name;
  wordfn w;
  Texts in;
  Texts out;
};

inline void check_case(const WordCase& c) {
  Texts got = run(c.w, c.in);
  std::string ins;
  for (const auto& t : c.in) ins += "[" + t + "]";
  EXPECT_EQ(got, c.out) << c.name << " on " << ins;
  lang_clear();
}

// A case's test name: its name with every run of other characters than letters and
// digits as one "_" (gtest allows no others), so the cases read as they are written.
struct WordCaseName {
  std::string operator()(const ::testing::TestParamInfo<WordCase>& info) const {
    std::string out;
    for (const char* p = info.param.name; *p; p++) {
      bool keep = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9');
      if (keep) out += *p;
      else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "case" + std::to_string(info.index) : out;
  }
};

inline void check_cases(const std::vector<WordCase>& cases) {
  for (const auto& c : cases) check_case(c);
}

// What a step writes through the console (stream back-end: the bytes unchanged).
inline std::string capture(const std::function<void()>& step) {
  con_flush();
  fflush(stdout);
  char name[] = "/tmp/korva_unit_outXXXXXX";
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

// Lends the dictionary entry of "twice" to a test word while it lives.
struct LentWord {
  int n;
  wordfn saved;
  explicit LentWord(wordfn f) : n(word_entry("twice")) {
    saved = wordfunctions[n];
    wordfunctions[n] = f;
  }
  ~LentWord() { wordfunctions[n] = saved; }
  int32_t warp() const { return dict_entry_addr(n); }
};

// Tests at the prompt: the language set up, clean state before and after.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override { lang_clear(); }
  void TearDown() override { lang_clear(); }
};
using CoreTest = LangTest;
using NumbersTest = LangTest;

// Tests inside a word performed from the prompt.
class StorageTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    performingaddress = dict_entry_addr(1) + 4;
  }
};
