// DOS text files: line ends read and written the DOS way.
#include "dos/textmode.h"

// Translates between DOS line ends and '\n', by byte, by line or as a stdio stream. The stream_
// functions are callbacks that fopencookie() ties to the raw file, so ordinary calls on the
// wrapper pass through textmode_getc() and textmode_putc(). The unlocked calls take no stream
// lock, so threads must not share a file here without their own locking.
int textmode_getc(FILE* f) {
  int c = getc_unlocked(f);
  if (c == '\r') {
    int next = getc_unlocked(f);
    if (next == '\n') return '\n';
    if (next != EOF) ungetc(next, f);
  }
  return c;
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
  // Keeps a final line end from adding an empty line: "A" CR LF gives one line, not two.
  bool have = false;       // a line has begun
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
