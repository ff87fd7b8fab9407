// Terminal key sequences to DOS key codes.
#include <gtest/gtest.h>
#include "dos/console.h"

#include <string>
#include <vector>

namespace {

// complete tells the decoder that no more bytes will come, so it must not hold back an unfinished
// sequence. used receives the number of bytes consumed; the caller keeps the rest for the next
// call.
std::vector<int> decode(const std::string& bytes, bool complete, size_t* used = nullptr) {
  std::vector<int> codes;
  size_t n = con_decode_keys((const unsigned char*)bytes.data(), bytes.size(), complete, &codes);
  if (used) *used = n;
  return codes;
}

TEST(DosKeys, SequencesGiveDosCodes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> codes;
  };
  // An extended key gives two codes, 0 and then its scan code, so ESC [ A becomes 0, 72. In
  // modified keys the number after the semicolon is 2 for shift, 3 for alt and 5 for ctrl: F1
  // gives 84, 104 and 94. Some literals are split because a hex digit right after \x1b would be
  // read as part of the escape.
  const Case cases[] = {
      {"plain", "aZ1 ~", {'a', 'Z', '1', ' ', '~'}},
      {"enter and tab", "\r\t\n", {13, 9, 10}},
      {"DEL is backspace", "\x7f\b", {8, 8}},
      {"control bytes pass", std::string("\x01\x03\x1a\0", 4), {1, 3, 26, 0}},
      {"up down right left", "\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
      {"application arrows", "\x1bOA\x1bOD", {0, 72, 0, 75}},
      {"home end",
       "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1b[7~\x1b[8~",
       {0, 71, 0, 79, 0, 71, 0, 79, 0, 71, 0, 71, 0, 79}},
      {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {0, 82, 0, 83, 0, 73, 0, 81}},
      {"F1-F4 both forms", "\x1bOP\x1bOS\x1b[11~\x1b[14~", {0, 59, 0, 62, 0, 59, 0, 62}},
      {"F5-F12", "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {0, 63, 0, 64, 0, 68, 0, 133, 0, 134}},
      {"linux console F1 F5", "\x1b[[A\x1b[[E", {0, 59, 0, 63}},
      {"ctrl arrows", "\x1b[1;5D\x1b[1;5C\x1b[1;5A\x1b[1;5B", {0, 115, 0, 116, 0, 141, 0, 145}},
      {"ctrl home end pg", "\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~", {0, 119, 0, 117, 0, 132, 0, 118}},
      {"shift ctrl alt F1", "\x1b[1;2P\x1b[1;5P\x1b[1;3P\x1bO2P", {0, 84, 0, 94, 0, 104, 0, 84}},
      {"modified F10 F12", "\x1b[21;2~\x1b[21;5~\x1b[24;3~", {0, 93, 0, 103, 0, 140}},
      {"shift tab", "\x1b[Z", {0, 15}},
      {"keypad enter", "\x1bOM", {13}},
      {"alt letters and digits",
       "\x1b"
       "a\x1bQ\x1bm\x1b"
       "1\x1b"
       "0",
       {0, 30, 0, 16, 0, 50, 0, 120, 0, 129}},
      {"unknown sequences vanish", "\x1b[99~x\x1b[1;5Xy", {'x', 'y'}},
      {"esc then esc", "\x1b\x1b[A", {27, 0, 72}},
      {"esc then other", "\x1b.", {27, '.'}},
      {"utf-8 to code page 437", "\xc3\xa9\xe2\x96\x92\xc3\x84", {0x82, 0xB1, 0x8E}},
      {"utf-8 without a DOS form",
       "\xe2\x82\xac"
       "a",
       {'a'}},
      {"stray high byte", "\xe9", {0xE9}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    size_t used = 0;
    EXPECT_EQ(decode(k.bytes, true, &used), k.codes);
    // Sequences that give no code must be consumed as well, or they would stay at the front of the
    // input and block later keys.
    EXPECT_EQ(used, k.bytes.size());
  }
}

TEST(DosKeys, UnfinishedSequencesWaitForMoreUnlessComplete) {
  struct Case {
    std::string bytes;
    // Bytes taken while more may come. For "a", ESC, "[" it is 1: the letter is decoded and the
    // other two wait. Once complete, they come out as the single codes 27 and '['.
    size_t used_partial;
    std::vector<int> partial;
    std::vector<int> complete;
  };
  const Case cases[] = {
      {"\x1b", 0, {}, {27}},  // a lone ESC is 27 once the wait is over
      {"a\x1b[", 1, {'a'}, {'a', 27, '['}},
      {"\x1b[1;5", 0, {}, {27, '[', '1', ';', '5'}},
      {"\x1bO", 0, {}, {27, 'O'}},
      {"x\xe2\x96", 1, {'x'}, {'x', 0xE2, 0x96}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.bytes);
    // No input here is 99 bytes long, so a count that was never stored cannot pass.
    size_t used = 99;
    EXPECT_EQ(decode(k.bytes, false, &used), k.partial);
    EXPECT_EQ(used, k.used_partial);
    EXPECT_EQ(decode(k.bytes, true, &used), k.complete);
    EXPECT_EQ(used, k.bytes.size());
  }
  // the rest arriving later completes the key
  EXPECT_EQ(decode(std::string("\x1b[1;5") + "C", false), (std::vector<int>{0, 116}));
}

}  // namespace
