// DOS text files: line ends read and written the DOS way.
#include "dos/textmode.h"
#include <cstring>

namespace {

// The text-mode rule over a source of bytes: CR LF is one '\n', a lone CR stays.
template <class Source>
int textmode_fold(Source& s) {
  int c = s.get();
  if (c == '\r') {
    int next = s.get();
    if (next == '\n') return '\n';
    if (next != EOF) s.unget(next);
  }
  return c;
}

struct file_source {
  FILE* f;
  int get() { return getc_unlocked(f); }
  void unget(int c) { ungetc(c, f); }
};

// The raw bytes of a reader; a byte put back is still in the block.
struct block_source {
  textmode_reader* r;
  int get() {
    if (r->pos == r->len) {
      r->len = r->f ? fread(r->buf, 1, sizeof r->buf, r->f) : 0;
      r->pos = 0;
      if (r->len == 0) return EOF;
    }
    return r->buf[r->pos++];
  }
  void unget(int) { r->pos--; }
};

}  // namespace

int textmode_getc(FILE* f) {
  file_source s{f};
  return textmode_fold(s);
}

bool textmode_putc(int c, FILE* f) {
  if (c == '\n' && putc_unlocked('\r', f) == EOF) return false;
  return putc_unlocked(c, f) != EOF;
}

bool textmode_write_line(FILE* f, const std::string& line) {
  return fwrite(line.data(), 1, line.size(), f) == line.size() && fwrite("\r\n", 1, 2, f) == 2;
}

void textmode_read_lines(FILE* f, std::vector<std::string>* lines, int stop) {
  std::string cur;
  bool have = false;  // a line has begun
  int c;
  while ((c = textmode_getc(f)) != EOF && c != stop) {
    if (c == '\r' || c == '\n') {
      lines->push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += (char)c;
      have = true;
    }
  }
  if (have) lines->push_back(cur);
}

bool textmode_open(textmode_reader* r, const char* path) {
  r->f = path ? fopen(path, "rb") : nullptr;
  r->pos = r->len = 0;
  r->back = -1;
  return r->f != nullptr;
}

void textmode_close(textmode_reader* r) {
  if (r->f) fclose(r->f);
  r->f = nullptr;
}

int textmode_next(textmode_reader* r) {
  if (r->back >= 0) {
    int c = r->back;
    r->back = -1;
    return c;
  }
  block_source s{r};
  return textmode_fold(s);
}

void textmode_back(textmode_reader* r, int c) { r->back = c; }

size_t textmode_read_line(textmode_reader* r, char* line, size_t size) {
  size_t n = 0;
  if (size == 0) return 0;
  while (n + 1 < size) {
    if (r->back < 0 && r->pos < r->len) {
      // the plain characters before the next line end, straight from the block
      const unsigned char* p = r->buf + r->pos;
      size_t m = r->len - r->pos;
      if (m > size - 1 - n) m = size - 1 - n;
      const void* lf = memchr(p, '\n', m);
      size_t k = lf ? (size_t)((const unsigned char*)lf - p) : m;
      const void* cr = memchr(p, '\r', k);
      if (cr) k = (size_t)((const unsigned char*)cr - p);
      memcpy(line + n, p, k);
      n += k;
      r->pos += k;
      if (k == m) continue;
    }
    int c = textmode_next(r);
    if (c == EOF) break;
    line[n++] = (char)c;
    if (c == '\n' || c == '\r') break;
  }
  line[n] = 0;
  return n;
}

namespace {

ssize_t stream_read(void* c, char* buf, size_t size) {
  FILE* raw = (FILE*)c;
  size_t n = 0;
  while (n < size) {
    int ch = textmode_getc(raw);
    if (ch == EOF) break;
    buf[n++] = (char)ch;
  }
  // Bytes read before an error are delivered first; 0 means end of file.
  if (n == 0 && ferror(raw)) return -1;
  return (ssize_t)n;
}

ssize_t stream_write(void* c, const char* buf, size_t size) {
  FILE* raw = (FILE*)c;
  for (size_t i = 0; i < size; i++)
    if (!textmode_putc((unsigned char)buf[i], raw)) return -1;
  return (ssize_t)size;
}

int stream_seek(void* c, off64_t* off, int whence) {
  FILE* raw = (FILE*)c;
  // Offsets count the raw file's bytes, CRs included, not the translated ones.
  if (fseeko(raw, (off_t)*off, whence) != 0) return -1;
  *off = ftello(raw);
  return 0;
}

int stream_close(void* c) { return fclose((FILE*)c); }

}  // namespace

FILE* textmode_stream(FILE* raw, char mode) {
  cookie_io_functions_t io = {stream_read, stream_write, stream_seek, stream_close};
  FILE* f = fopencookie(raw, mode == 'r' ? "r" : mode == 'w' ? "w" : "a", io);
  if (!f) fclose(raw);
  return f;
}
