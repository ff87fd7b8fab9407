// The one word list: every word function the library defines is named in
// core/wordtable.inc and replaces its do-nothing default; every function no file
// defines keeps the default.
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "core/wordfuncs.h"

namespace {

struct ListedFunction {
  const char* name;
  void (*fn)();
};

// Each WORD line of the table becomes a pair of name and pointer, the name being the spelling of
// fn. SAMEWORD lines expand to nothing and so add no entry.
const ListedFunction listed[] = {
#define WORD(name, fn, kind) {#fn, fn},
#define SAMEWORD(name, fn, kind)
#include "core/wordtable.inc"
#undef WORD
#undef SAMEWORD
};

// The two prefixes catch a function that has a word's name but is absent from the table, which the
// table lookup alone would let through.
bool looks_like_word_function(const std::string& name, const std::set<std::string>& table) {
  return table.count(name) || name.rfind("SUPERLUCK", 0) == 0 || name.rfind("FUCK_", 0) == 0;
}

// The strong definitions of `void NAME()` functions in the library, from `nm` output:
// name -> the objects that define it.
std::map<std::string, std::vector<std::string>> strong_definitions(std::istream& nm_output) {
  static const std::regex obj(R"(^(.*\.o):$)");
  // Capital T marks a global strong definition; t is local and W weak, and neither matches. Empty
  // parentheses are required too, so int_sum(int, int) is left out.
  static const std::regex sym(R"(^[0-9a-fA-F]+ T ([A-Za-z_][A-Za-z0-9_]*)\(\)$)");
  std::map<std::string, std::vector<std::string>> out;
  std::string line, object;
  std::smatch m;
  while (std::getline(nm_output, line)) {
    // Symbols follow the line of their object, so the last object name seen is the one that
    // defines them.
    if (std::regex_match(line, m, obj)) object = m[1];
    else if (std::regex_match(line, m, sym)) out[m[1]].push_back(object);
  }
  return out;
}

std::map<std::string, std::vector<std::string>> library_definitions() {
  // -C turns symbols into readable names with their parameters, the form the pattern above
  // expects.
  std::string cmd = std::string("nm -C --defined-only '") + KORVA_LIBRARY + "' 2>/dev/null";
  std::string text;
  // A failed start leaves the text empty; the ASSERT on SUPERLUCKadd then stops the test, where
  // the loop over found would have passed with nothing to check.
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, p)) > 0) text.append(b, n);
    pclose(p);
  }
  std::istringstream in(text);
  return strong_definitions(in);
}

}  // namespace

TEST(WordList, ReadsStrongDefinitions) {
  // why: the check below is only as good as its reading of the symbol list
  std::istringstream in(
      "\nintegers.cpp.o:\n0000000000000010 T SUPERLUCKadd()\n0000000000000020 t helper()\n"
      "0000000000000030 T SUPERLUCKsub()\n0000000000000040 T int_sum(int, int)\n"
      "\nwordstubs.cpp.o:\n0000000000000000 W SUPERLUCKadd()\n0000000000000008 W SUPERLUCKmul()\n"
      "\nslots.cpp.o:\n0000000000000000 T SUPERLUCKvlotz()\n");
  auto d = strong_definitions(in);
  std::map<std::string, std::vector<std::string>> want = {
      {"SUPERLUCKadd", {"integers.cpp.o"}},
      {"SUPERLUCKsub", {"integers.cpp.o"}},
      {"SUPERLUCKvlotz", {"slots.cpp.o"}},
  };
  EXPECT_EQ(d, want);
}

TEST(WordList, DefinedFunctionsReplaceTheirDefaults) {
  std::set<std::string> table;
  for (auto& l : listed) table.insert(l.name);
  auto found = library_definitions();
  ASSERT_TRUE(found.count("SUPERLUCKadd")) << "could not read the symbols of " << KORVA_LIBRARY;
  for (auto& [name, objects] : found) {
    if (!looks_like_word_function(name, table)) continue;
    EXPECT_TRUE(table.count(name)) << name << " (defined in " << objects[0]
                                   << ") is not a word function of core/wordtable.inc";
  }
  for (auto& l : listed) {
    bool defined = found.count(l.name) != 0;
    // A linker takes no archive member just to replace a weak default, so a function can be
    // defined in the library and still not be the one linked in. word_is_default tells which one
    // this program got.
    EXPECT_EQ(word_is_default(l.fn), !defined)
        << l.name
        << (defined ? " is defined in " + found[l.name][0] + " but still the default"
                    : std::string(" has no definition but is not the default"));
  }
}

TEST(WordList, EveryFunctionListedOnce) {
  std::set<std::string> seen;
  for (auto& l : listed) EXPECT_TRUE(seen.insert(l.name).second) << l.name << " listed twice with WORD";
}
