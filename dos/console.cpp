// The DOS text console: the 80x25 screen model and its API, output buffering
// and the key queue; the terminal and stream back-ends draw and read for it.
#include "dos/console.h"
#include "dos/console_backend.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <poll.h>
#include <time.h>
#include <unistd.h>

// Keeps an 80x25 grid of character and attribute cells with a cursor, and passes output through it
// to a terminal or a stream. Text given to con_write updates the grid; on a terminal the changed
// cells are drawn from it, otherwise the bytes also go out unchanged. Both ways end in one output
// buffer, which con_flush empties. Keys travel the other way: pump has the back-end in use append
// codes to a queue, and the conio calls take them from its front. While the graphics hooks are
// set, output is copied to them and keys come from them instead of the queue.
void (*con_gfx_write_hook)(const char* s, size_t n) = nullptr;
void (*con_gfx_clear_hook)() = nullptr;
int (*con_gfx_kbhit_hook)() = nullptr;
int (*con_gfx_getch_hook)() = nullptr;
void (*con_gfx_clear_keys_hook)() = nullptr;
void (*con_gfx_gotoxy_hook)(int col, int row) = nullptr;
void (*con_eof_handler)() = nullptr;

namespace {

bool g_inited = false;

// Row by row, two bytes a cell: the character, then its attribute. Row 1, column 0 (0-based) is at
// byte 160.
uint8_t g_mem[SCREEN_ROWS * SCREEN_COLS * 2];
int g_row = 0, g_col = 0;  // cursor, 0-based
uint8_t g_attr = 0x07;
int g_cursor_shape = 2;

char g_obuf[1 << 16];
size_t g_olen = 0;
int64_t g_last_flush_ms = 0;  // output older than a moment is written out

std::deque<int> g_keys;  // decoded key codes waiting
bool g_eof = false;
bool g_in_eof = false;

inline uint8_t* cell(int row, int col) { return &g_mem[(row * SCREEN_COLS + col) * 2]; }

// Short writes go on from where they stopped. A full non-blocking descriptor is polled for up to
// 100 ms before each retry; after any other error the rest is dropped.
void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        struct pollfd pf = {fd, POLLOUT, 0};
        poll(&pf, 1, 100);
        continue;
      }
      return;
    }
    p += w;
    n -= (size_t)w;
  }
}

// Older bytes leave before a chunk that does not fit, so the order of output holds. A chunk larger
// than the whole buffer is then written directly.
void out_raw(const char* p, size_t n) {
  if (g_olen + n > sizeof g_obuf) {
    write_all(1, g_obuf, g_olen);
    g_olen = 0;
    if (n > sizeof g_obuf) {
      write_all(1, p, n);
      return;
    }
  }
  memcpy(g_obuf + g_olen, p, n);
  g_olen += n;
}

// The flush must come first: restoring the terminal leaves the alternate screen, and drawing still
// in the buffer would land on the normal one.
void at_exit_console() {
  con_flush();
  con_dump_screen();
  term_restore_now();
}

// ---- the model ----------------------------------------------------------------
void blank_row(int r) {
  for (int c = 0; c < SCREEN_COLS; c++) {
    uint8_t* p = cell(r, c);
    p[0] = ' ';
    p[1] = g_attr;
  }
}

// The grid moves before the back-end is told, because term_scrolled draws the new bottom row from
// it. That row takes the current attribute, not the one of the text above.
void scroll_up() {
  memmove(g_mem, g_mem + SCREEN_COLS * 2, (SCREEN_ROWS - 1) * SCREEN_COLS * 2);
  blank_row(SCREEN_ROWS - 1);
  term_scrolled();
}

void newline() {
  g_col = 0;
  if (g_row + 1 >= SCREEN_ROWS) scroll_up();
  else g_row++;
}

// The wrap is immediate: a character in column 79 (0-based) already moves the cursor to the next
// row, and on the bottom row it scrolls the screen.
void put_char(uint8_t ch) {
  uint8_t* p = cell(g_row, g_col);
  p[0] = ch;
  p[1] = g_attr;
  term_draw_cell(g_row, g_col);
  if (++g_col >= SCREEN_COLS) newline();
}

void model_write(const char* s, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint8_t ch = (uint8_t)s[i];
    switch (ch) {
      case '\n': newline(); break;
      case '\r': g_col = 0; break;
      case '\b':
        if (g_col > 0) g_col--;
        break;
      case '\t': {
        // blanks to the next multiple of 8; at the row's end the last one wraps, once
        int n = (g_col / 8 + 1) * 8 - g_col;
        if (g_col + n > SCREEN_COLS) n = SCREEN_COLS - g_col;
        // The count is fixed before the loop because put_char moves g_col. From column 10 it is 6,
        // which ends at column 16.
        for (int k = 0; k < n; k++) put_char(' ');
        break;
      }
      case '\a': term_bell(); break;
      default: put_char(ch); break;
    }
  }
}

bool valid_rect(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= SCREEN_COLS && bottom <= SCREEN_ROWS && left <= right &&
         top <= bottom;
}

// ---- keys ------------------------------------------------------------------------
void pump(int ms) {
  if (g_eof) return;
  if (!(term_input() ? term_pump(ms, &g_keys) : stream_pump(ms, &g_keys))) g_eof = true;
}

// The handler may itself ask for a key and come back here; g_in_eof makes that second call skip it
// and exit. exit then runs at_exit_console.
[[noreturn]] void input_ended() {
  if (!g_in_eof) {
    g_in_eof = true;
    if (con_eof_handler) con_eof_handler();
  }
  con_flush();
  exit(0);
}

// These keys were not read from standard input, so con_input_to_child must leave them out when it
// counts bytes to give back.
size_t g_handed = 0;  // keys at the front of g_keys put there by con_hand_key

int take_key() {
  int k = g_keys.front();
  g_keys.pop_front();
  if (g_handed) g_handed--;
  return k;
}

}  // namespace

// ---- for the back-ends -------------------------------------------------------------
const uint8_t* conmodel_cell(int row, int col) { return cell(row, col); }
int conmodel_row() { return g_row; }
int conmodel_col() { return g_col; }
int conmodel_cursor_shape() { return g_cursor_shape; }

void conbuf_put(const char* p, size_t n) { out_raw(p, n); }
void conbuf_puts(const char* s) { out_raw(s, strlen(s)); }

// A single write with no retry or wait, as a signal handler must not hang here; what it does not
// accept is dropped.
void conbuf_write_now() {
  if (!g_olen) return;
  ssize_t r = write(1, g_obuf, g_olen);
  (void)r;
  g_olen = 0;
}

long con_read_input(int ms, unsigned char* buf, size_t room) {
  struct pollfd pf = {0, POLLIN, 0};
  int r = poll(&pf, 1, ms);
  // A timeout and an interrupted poll both count as "nothing yet", so callers that still want a
  // key must loop.
  if (r <= 0) return 0;
  // A closed or invalid standard input is the end of input too.
  if ((pf.revents & POLLNVAL) || ((pf.revents & POLLERR) && !(pf.revents & POLLIN))) return -1;
  // A read of zero bytes returns 0, which would be taken for the end of input below.
  if (room == 0) return 0;
  ssize_t n = read(0, buf, room);
  if (n < 0) return (errno == EINTR || errno == EAGAIN) ? 0 : -1;
  if (n == 0) return -1;
  return (long)n;
}

// ---- set-up ----------------------------------------------------------------------
void con_init() {
  if (g_inited) return;
  g_inited = true;
  for (int r = 0; r < SCREEN_ROWS; r++) blank_row(r);
  term_start(isatty(0) != 0, isatty(1) != 0);

  con_take_signals();
  // With the signal ignored, writing to a closed pipe fails with an error, and write_all gives up
  // instead of the process being killed.
  signal(SIGPIPE, SIG_IGN);
  atexit(at_exit_console);

  // Comes last: the rows are blanked, since entering the screen draws them all, and the handlers
  // that give the terminal back are in place before its mode changes.
  term_resume();
}

bool con_input_is_terminal() { return term_input(); }
bool con_output_is_terminal() { return term_output(); }

void con_restore() {
  con_flush();
  term_restore_now();
}

// The stream back-end queues one key per byte, so the key count is also the distance to seek. With
// 10 keys queued and 1 of them handed in, the file goes back 9 bytes and the handed key stays.
// Where seeking fails, as on a pipe, the queue is kept.
void con_input_to_child() {
  size_t read_ahead = g_keys.size() - g_handed;
  if (term_input() || read_ahead == 0) return;
  if (lseek(0, -(off_t)read_ahead, SEEK_CUR) == (off_t)-1) return;
  g_keys.resize(g_handed);
  g_eof = false;  // what was given back is read again after the child
}

// The last key handed in is read first, so an extended key needs its scan code handed in before
// its 0.
void con_hand_key(int code) {
  if (!g_inited) con_init();
  g_keys.push_front(code);
  g_handed++;
}

void con_resume() {
  if (!g_inited) return;
  term_resume();
  con_flush();
}

// ---- output -----------------------------------------------------------------------
static int64_t coarse_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return (int64_t)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

void con_write(const char* s, size_t n) {
  if (!g_inited) con_init();
  if (!n) return;
  if (!term_output()) stream_write(s, n);
  model_write(s, n);
  if (con_gfx_write_hook) con_gfx_write_hook(s, n);
  // long runs without a key wait still show their output as it comes
  if (g_olen && coarse_ms() - g_last_flush_ms >= 50) con_flush();
}

void con_puts(const char* s) { con_write(s, strlen(s)); }
void con_putc(int c) {
  char ch = (char)c;
  con_write(&ch, 1);
}

// The cursor sync may add drawing to the buffer, so it runs before the length is tested.
void con_flush() {
  if (g_inited) term_check_signals();
  term_sync_cursor();
  if (g_olen) {
    write_all(1, g_obuf, g_olen);
    g_olen = 0;
  }
  g_last_flush_ms = coarse_ms();
}

// ---- conio --------------------------------------------------------------------------
void con_clrscr() {
  if (!g_inited) con_init();
  term_check_signals();
  for (int r = 0; r < SCREEN_ROWS; r++) blank_row(r);
  g_row = g_col = 0;
  if (!term_output()) stream_clear();
  term_draw_rows(0, SCREEN_ROWS - 1);
  if (con_gfx_clear_hook) con_gfx_clear_hook();
}

// Replaces the low four bits and bit 7, keeping the background: 0x17 with colour 14 becomes 0x1E.
void con_textcolor(int c) { g_attr = (uint8_t)((g_attr & 0x70) | (c & 0x8F)); }
void con_textbackground(int c) { g_attr = (uint8_t)((g_attr & 0x8F) | ((c & 7) << 4)); }
void con_highvideo() { g_attr |= 0x08; }
int con_textattr() { return g_attr; }

void con_gotoxy(int col, int row) {
  // Called before the bounds test, since the window may accept positions that this grid does not.
  if (con_gfx_gotoxy_hook) con_gfx_gotoxy_hook(col, row);
  if (col < 1 || col > SCREEN_COLS || row < 1 || row > SCREEN_ROWS) return;
  g_col = col - 1;
  g_row = row - 1;
}
int con_wherex() { return g_col + 1; }
int con_wherey() { return g_row + 1; }

void con_setcursortype(int shape) {
  if (shape < 0 || shape > 2) return;
  g_cursor_shape = shape;
  term_cursor_shape();
}

// Rows from the cursor down move one lower and the bottom one is lost. With the cursor on the
// bottom row nothing moves and the row is just blanked.
void con_insline() {
  memmove(cell(g_row + 1, 0), cell(g_row, 0), (size_t)(SCREEN_ROWS - 1 - g_row) * SCREEN_COLS * 2);
  blank_row(g_row);
  term_draw_rows(g_row, SCREEN_ROWS - 1);
}

void con_delline() {
  memmove(cell(g_row, 0), cell(g_row + 1, 0), (size_t)(SCREEN_ROWS - 1 - g_row) * SCREEN_COLS * 2);
  blank_row(SCREEN_ROWS - 1);
  term_draw_rows(g_row, SCREEN_ROWS - 1);
}

// Rows are packed without gaps, so dst needs width * height * 2 bytes: 60 for 10 columns by 3
// rows. A bad rectangle leaves dst untouched.
bool con_gettext(int left, int top, int right, int bottom, uint8_t* dst) {
  if (!valid_rect(left, top, right, bottom) || !dst) return false;
  size_t w = (size_t)(right - left + 1) * 2;
  for (int r = top; r <= bottom; r++, dst += w) memcpy(dst, cell(r - 1, left - 1), w);
  return true;
}

bool con_puttext(int left, int top, int right, int bottom, const uint8_t* src) {
  if (!valid_rect(left, top, right, bottom) || !src) return false;
  size_t w = (size_t)(right - left + 1) * 2;
  for (int r = top; r <= bottom; r++, src += w) memcpy(cell(r - 1, left - 1), src, w);
  term_draw_rows(top - 1, bottom - 1);
  return true;
}

// Both rectangles are checked before anything changes: 20 columns moved to column 71 would end at
// 90, so the call is refused. The copy in tmp lets source and destination overlap.
bool con_movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
  if (!valid_rect(left, top, right, bottom)) return false;
  int dr = desttop + (bottom - top), dc = destleft + (right - left);
  if (!valid_rect(destleft, desttop, dc, dr)) return false;
  uint8_t tmp[sizeof g_mem];
  con_gettext(left, top, right, bottom, tmp);
  return con_puttext(destleft, desttop, dc, dr, tmp);
}

uint8_t* con_screen_memory() { return g_mem; }

void con_refresh() { term_redraw(); }

int con_cell_char(int col, int row) {
  if (col < 1 || col > SCREEN_COLS || row < 1 || row > SCREEN_ROWS) return -1;
  return cell(row - 1, col - 1)[0];
}
int con_cell_attr(int col, int row) {
  if (col < 1 || col > SCREEN_COLS || row < 1 || row > SCREEN_ROWS) return -1;
  return cell(row - 1, col - 1)[1];
}

// ---- keys ------------------------------------------------------------------------------
int con_kbhit() {
  if (!g_inited) con_init();
  if (g_olen) con_flush();
  if (con_gfx_kbhit_hook) return con_gfx_kbhit_hook();
  if (!g_keys.empty()) return 1;
  if (g_eof) return 0;  // no key will come; a read ends the program
  pump(0);
  return g_keys.empty() ? 0 : 1;
}

// Queued keys are used up before the end of input counts, so those read just before it still
// arrive. The loop is needed because pump can return without a key.
int con_getch() {
  if (!g_inited) con_init();
  con_flush();
  con_dump_screen();
  if (con_gfx_getch_hook) return con_gfx_getch_hook();
  while (g_keys.empty()) {
    if (g_eof) input_ended();
    pump(-1);
  }
  return take_key();
}

int con_getch_timeout(int ms) {
  if (!g_inited) con_init();
  con_flush();
  con_dump_screen();
  struct timespec a;
  clock_gettime(CLOCK_MONOTONIC, &a);
  for (;;) {
    struct timespec b;
    clock_gettime(CLOCK_MONOTONIC, &b);
    // Worked out anew on each pass, since a wait can end early without a key.
    int64_t left = ms - ((b.tv_sec - a.tv_sec) * 1000 + (b.tv_nsec - a.tv_nsec) / 1000000);
    if (con_gfx_getch_hook && con_gfx_kbhit_hook) {
      if (con_gfx_kbhit_hook()) return con_gfx_getch_hook();
      if (left <= 0) return -1;
      // The window's keys do not wake this poll, so it sleeps in slices of at most 10 ms: 25 ms
      // left gives about 10, 10 and 5.
      poll(nullptr, 0, left < 10 ? (int)left : 10);
      continue;
    }
    if (!g_keys.empty()) return take_key();
    if (g_eof) input_ended();
    if (left <= 0) return -1;
    pump((int)left);
  }
}

// At the end of input con_kbhit gives 0 once the queue is empty, so the loop stops before
// con_getch could end the program.
void con_clear_keys() {
  if (con_gfx_clear_keys_hook) {
    con_gfx_clear_keys_hook();
    return;
  }
  while (con_kbhit()) con_getch();
}
