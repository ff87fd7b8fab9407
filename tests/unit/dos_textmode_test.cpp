// DOS text mode: every line end read, CR LF written.
#include <gtest/gtest.h>
#include "dos/textmode.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// A stream that reads the bytes s.
FILE* bytes_in(const std::string& s) {
  // tmpfile opens in binary mode, so the bytes are stored unchanged, and the file vanishes when it
  // is closed. The rewind is needed between writing and reading. If no file can be made the caller
  // gets null and has to check for it.
  FILE* f = tmpfile();
  if (f) {
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
  }
  return f;
}

TEST(DosTextMode, ReadsEveryKindOfLineEnd) {
  // Each case holds two expectations, since the readers differ: textmode_read_lines takes a lone
  // CR as a line end, while textmode_getc changes only CR LF pairs.
  struct Case { std::string in; int stop; std::vector<std::string> lines; std::string bytes; };
  const Case cases[] = {
    {"a\r\nb\nc\rd", -1, {"a", "b", "c", "d"}, "a\nb\nc\rd"},
    {"a\r\r\nb", -1, {"a", "", "b"}, "a\r\nb"},        // a lone CR, then a pair
    {"a\n\rb\r", -1, {"a", "", "b"}, "a\n\rb\r"},       // LF CR is two ends
    {"\r\n\r\n", -1, {"", ""}, "\n\n"},
    {"", -1, {}, ""},
    {"x\r\ny\x1az\r\n", 0x1A, {"x", "y"}, "x\ny\x1az\n"},   // the stop byte ends the reading
    {"x\r\x1a", 0x1A, {"x"}, "x\r\x1a"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.in);
    std::vector<std::string> lines;
    FILE* f = bytes_in(k.in);
    ASSERT_NE(f, nullptr);
    // A stop of -1 equals no byte, so the whole stream is read. With 0x1A the text before the stop
    // is still kept as a line, here "y", and "z" is never read.
    textmode_read_lines(f, &lines, k.stop);
    fclose(f);
    EXPECT_EQ(lines, k.lines);
    f = bytes_in(k.in);
    std::string got;
    // textmode_getc takes no stop byte, so 0x1A comes through as data. c is an int so that EOF
    // stays distinct from byte 0xFF.
    for (int c; (c = textmode_getc(f)) != EOF;) got += (char)c;
    fclose(f);
    EXPECT_EQ(got, k.bytes);
  }
}

TEST(DosTextMode, WritesCrLfAndTheStreamTranslatesBothWays) {
  char* mem = nullptr;
  size_t len = 0;
  FILE* raw = open_memstream(&mem, &len);
  ASSERT_NE(raw, nullptr);
  EXPECT_TRUE(textmode_write_line(raw, "one"));
  EXPECT_TRUE(textmode_putc('\n', raw));
  // Where char is signed this argument is negative, yet it must be written as the single byte E9.
  EXPECT_TRUE(textmode_putc('\xe9', raw));
  // mem and len are only dependable after a flush or close, and the buffer must then be freed by
  // the caller.
  fclose(raw);
  EXPECT_EQ(std::string(mem, len), "one\r\n\r\n\xe9");
  free(mem);

  char tmpl[] = "/tmp/korva-text-XXXXXX";
  int fd = mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  close(fd);
  FILE* w = textmode_stream(fopen(tmpl, "wb"), 'w');
  ASSERT_NE(w, nullptr);
  fputs("a\nb\r\n", w);
  fclose(w);
  // A plain binary stream shows the bytes as stored, without the translation under test.
  FILE* r = fopen(tmpl, "rb");
  char b[32] = {0};
  size_t n = fread(b, 1, sizeof b, r);
  fclose(r);
  EXPECT_EQ(std::string(b, n), "a\r\nb\r\r\n");
  r = textmode_stream(fopen(tmpl, "rb"), 'r');
  ASSERT_NE(r, nullptr);
  n = fread(b, 1, sizeof b, r);
  fclose(r);
  EXPECT_EQ(std::string(b, n), "a\nb\r\n");        // a lone CR stays
  unlink(tmpl);
}

}  // namespace
