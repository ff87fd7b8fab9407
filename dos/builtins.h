// The internal commands of the DOS command interpreter and the small text
// helpers it shares with them.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace doscmd {

extern bool g_echo;  // batch echo state, as ECHO ON / OFF leave it

std::string builtins_upper(std::string s);
bool builtins_ieq(const std::string& a, const char* b);
bool builtins_is_blank(char c);
std::string builtins_trim(const std::string& s);
std::vector<std::string> builtins_split_blanks(const std::string& s);
bool builtins_is_regular(const std::string& h);
bool builtins_is_dir(const std::string& h);
bool builtins_ends_with_ci(const std::string& s, const char* suf);

// Output of internal commands: the console, or a redirected file.
struct Sink {
  FILE* file = nullptr;
  void put(const std::string& s);
};

// CD, DIR and COPY take the words after the command's name (DIR and COPY
// without their switches).
int cmd_cd(const std::vector<std::string>& words, Sink& out);
int cmd_dir(const std::vector<std::string>& words, Sink& out);
int cmd_copy(const std::vector<std::string>& words, Sink& out);
int cmd_time(const std::string& arg, Sink& out, bool input_redirected);
int cmd_echo(const std::string& rest, Sink& out);

}  // namespace doscmd
