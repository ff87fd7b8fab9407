// The console's stream back-end (standard output not a terminal): the bytes
// written unchanged, a form feed for a clear screen, standard input's bytes as
// keys, and the screen dumps that tests read.
#include "dos/console.h"
#include "dos/console_backend.h"

#include <cstdio>
#include <cstdlib>

void stream_write(const char* s, size_t n) { conbuf_put(s, n); }

void stream_clear() { conbuf_put("\f", 1); }

bool stream_pump(int ms, std::deque<int>* keys) {
  unsigned char buf[256];
  long n = con_read_input(ms, buf, sizeof buf);
  if (n < 0) return false;
  for (long i = 0; i < n; i++) keys->push_back(buf[i]);
  return true;
}

void con_dump_screen() {
  const char* name = getenv("KORVA871_SCREEN_DUMP");
  if (!name || !*name) return;
  FILE* f = fopen(name, "wb");
  if (!f) return;
  for (int r = 0; r < SCREEN_ROWS; r++) {
    char line[SCREEN_COLS + 1];
    int len = 0;
    for (int c = 0; c < SCREEN_COLS; c++) {
      uint8_t ch = conmodel_cell(r, c)[0];
      line[c] = ch ? (char)ch : ' ';
      if (line[c] != ' ') len = c + 1;
    }
    line[len] = '\n';
    fwrite(line, 1, (size_t)len + 1, f);
  }
  fclose(f);
}
