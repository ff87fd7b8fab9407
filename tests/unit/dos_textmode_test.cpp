// DOS text mode: every line end read, CR LF written.
#include <gtest/gtest.h>
#include "dos/textmode.h"

#include <cstdio>
#include <cstdlib>
#include <random>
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
  struct Case {
    std::string in;
    int stop;
    std::vector<std::string> lines;
    std::string bytes;
  };
  const Case cases[] = {
      {"a\r\nb\nc\rd", -1, {"a", "b", "c", "d"}, "a\nb\nc\rd"},
      {"a\r\r\nb", -1, {"a", "", "b"}, "a\r\nb"},    // a lone CR, then a pair
      {"a\n\rb\r", -1, {"a", "", "b"}, "a\n\rb\r"},  // LF CR is two ends
      {"\r\n\r\n", -1, {"", ""}, "\n\n"},
      {"", -1, {}, ""},
      {"x\r\ny\x1az\r\n", 0x1A, {"x", "y"}, "x\ny\x1az\n"},  // the stop byte ends the reading
      {"x\r\x1a", 0x1A, {"x"}, "x\r\x1a"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.in);
    std::vector<std::string> lines;
    FILE* f = bytes_in(k.in);
    ASSERT_NE(f, nullptr);
    textmode_read_lines(f, &lines, k.stop);
    fclose(f);
    EXPECT_EQ(lines, k.lines);
    f = bytes_in(k.in);
    std::string got;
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
  EXPECT_TRUE(textmode_putc('\xe9', raw));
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
  FILE* r = fopen(tmpl, "rb");
  char b[32] = {0};
  size_t n = fread(b, 1, sizeof b, r);
  fclose(r);
  EXPECT_EQ(std::string(b, n), "a\r\nb\r\r\n");
  r = textmode_stream(fopen(tmpl, "rb"), 'r');
  ASSERT_NE(r, nullptr);
  n = fread(b, 1, sizeof b, r);
  fclose(r);
  EXPECT_EQ(std::string(b, n), "a\nb\r\n");  // a lone CR stays
  unlink(tmpl);
}

// The buffered reader gives what textmode_getc gives, by characters and by lines (at
// most size - 1 characters, up to and including a line end), across block ends: random
// texts of CR, LF and letters, and a CR LF pair split by the block's end.
TEST(DosTextMode, BufferedReaderReadsAsTextmodeGetc) {
  std::vector<std::string> texts;
  std::mt19937 rng(871);
  for (int i = 0; i < 12; i++) {
    std::string t;
    size_t n = rng() % 200000;
    for (size_t k = 0; k < n; k++) t += "ab\r\n "[rng() % (i % 2 ? 5 : 3)];
    texts.push_back(t);
  }
  for (size_t at : {65535, 65536, 65534}) texts.push_back(std::string(at, 'x') + "\r\n\r\ry\r");
  texts.push_back("");
  char tmpl[] = "/tmp/korva-reader-XXXXXX";
  int fd = mkstemp(tmpl);
  ASSERT_GE(fd, 0);
  close(fd);
  for (size_t i = 0; i < texts.size(); i++) {
    SCOPED_TRACE(i);
    FILE* w = fopen(tmpl, "wb");
    fwrite(texts[i].data(), 1, texts[i].size(), w);
    fclose(w);
    FILE* f = fopen(tmpl, "rb");
    std::string want;
    for (int c; (c = textmode_getc(f)) != EOF;) want += (char)c;
    fclose(f);
    textmode_reader* r = new textmode_reader;
    ASSERT_TRUE(textmode_open(r, tmpl));
    std::string got;
    for (int c; (c = textmode_next(r)) != EOF;) got += (char)c;
    textmode_close(r);
    EXPECT_EQ(got, want);
    for (size_t size : {2, 7, 511}) {
      std::vector<std::string> lines, plain;
      std::string cur;
      for (char c : want) {
        cur += c;
        if (c == '\n' || c == '\r' || cur.size() == size - 1) plain.push_back(cur), cur.clear();
      }
      if (!cur.empty()) plain.push_back(cur);
      ASSERT_TRUE(textmode_open(r, tmpl));
      int first = textmode_next(r);  // read and put back: the first line starts with it
      if (first != EOF) textmode_back(r, first);
      std::vector<char> line(size);
      while (size_t n = textmode_read_line(r, line.data(), size)) {
        EXPECT_EQ(line[n], 0);
        lines.push_back(std::string(line.data(), n));
      }
      textmode_close(r);
      EXPECT_EQ(lines, plain) << "size " << size;
    }
    EXPECT_FALSE(textmode_open(r, "/nonexistent/x"));
    delete r;
  }
  unlink(tmpl);
}

}  // namespace
