// The DOS text console: the 80x25 screen model, the terminal and stream
// back-ends, output buffering and keys.
#include "dos/console.h"
#include "dos/cp437.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

void (*con_gfx_write_hook)(const char* s, size_t n) = nullptr;
void (*con_gfx_clear_hook)() = nullptr;
int (*con_gfx_kbhit_hook)() = nullptr;
int (*con_gfx_getch_hook)() = nullptr;
void (*con_eof_handler)() = nullptr;

namespace {

bool g_inited = false;
bool g_term_out = false;         // terminal back-end (stdout is a terminal)
bool g_term_in = false;          // stdin is a terminal: raw keys
volatile sig_atomic_t g_raw_on = 0;     // raw mode applied now
volatile sig_atomic_t g_alt_on = 0;     // alternate screen shown now
struct termios g_saved_tio;
bool g_have_saved = false;

uint8_t g_mem[SCREEN_ROWS * SCREEN_COLS * 2];
int g_row = 0, g_col = 0;        // cursor, 0-based
uint8_t g_attr = 0x07;
int g_cursor_shape = 2;

// Terminal tracking: where its cursor is and which colours it draws with.
int t_row = -1, t_col = -1;
int t_attr = -1;
volatile sig_atomic_t g_redraw_all = 0;

char g_obuf[1 << 16];
size_t g_olen = 0;
int64_t g_last_flush_ms = 0;     // output older than a moment is written out

std::deque<int> g_keys;          // decoded key codes waiting
unsigned char g_raw[256];        // undecoded terminal bytes
size_t g_rawlen = 0;
bool g_eof = false;
bool g_in_eof = false;

inline uint8_t* cell(int row, int col) { return &g_mem[(row * SCREEN_COLS + col) * 2]; }

void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) { struct pollfd pf = {fd, POLLOUT, 0}; poll(&pf, 1, 100); continue; }
      return;
    }
    p += w; n -= (size_t)w;
  }
}

void out_raw(const char* p, size_t n) {
  if (g_olen + n > sizeof g_obuf) {
    write_all(1, g_obuf, g_olen);
    g_olen = 0;
    if (n > sizeof g_obuf) { write_all(1, p, n); return; }
  }
  memcpy(g_obuf + g_olen, p, n);
  g_olen += n;
}
void out_str(const char* s) { out_raw(s, strlen(s)); }

// ---- terminal drawing ----------------------------------------------------
const int ANSI_OF_DOS[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void t_setattr(int a) {
  if (a == t_attr) return;
  int fg = a & 15, bg = (a >> 4) & 7;
  char b[32];
  int n = snprintf(b, sizeof b, "\x1b[0;%d;%dm",
                   fg < 8 ? 30 + ANSI_OF_DOS[fg] : 90 + ANSI_OF_DOS[fg - 8], 40 + ANSI_OF_DOS[bg]);
  out_raw(b, (size_t)n);
  t_attr = a;
}

void t_moveto(int row, int col) {
  if (row == t_row && col == t_col) return;
  char b[24];
  int n = snprintf(b, sizeof b, "\x1b[%d;%dH", row + 1, col + 1);
  out_raw(b, (size_t)n);
  t_row = row; t_col = col;
}

void t_draw_cell(int row, int col) {
  uint8_t* c = cell(row, col);
  t_moveto(row, col);
  t_setattr(c[1]);
  char u[4];
  int n = cp437_utf8(c[0], u);
  out_raw(u, (size_t)n);
  t_col = (col + 1 >= SCREEN_COLS) ? -1 : col + 1;   // unknown after the last column
  if (t_col < 0) t_row = -1;
}

void t_draw_rows(int r0, int r1) {
  if (!g_alt_on) return;
  for (int r = r0; r <= r1; r++)
    for (int c = 0; c < SCREEN_COLS; c++) t_draw_cell(r, c);
}

void t_cursor_shape() {
  if (!g_alt_on) return;
  if (g_cursor_shape == 0) out_str("\x1b[?25l");
  else if (g_cursor_shape == 1) out_str("\x1b[?25h\x1b[2 q");
  else out_str("\x1b[?25h\x1b[4 q");
}

void t_enter() {
  if (!g_term_out || g_alt_on) return;
  out_str("\x1b[?1049h\x1b[1;25r\x1b[0m\x1b[2J");
  g_alt_on = 1;
  t_row = t_col = -1; t_attr = -1;
  t_cursor_shape();
  t_draw_rows(0, SCREEN_ROWS - 1);
}

// Restore sequences, written directly (also from signal handlers).
const char RESTORE_SEQ[] = "\x1b[0m\x1b[r\x1b[?25h\x1b[0 q\x1b[?1049l";

void raw_on() {
  if (!g_term_in || !g_have_saved || g_raw_on) return;
  struct termios t = g_saved_tio;
  t.c_iflag &= ~(tcflag_t)(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  t.c_lflag &= ~(tcflag_t)(ICANON | ECHO | IEXTEN);
  t.c_lflag |= ISIG;             // Ctrl-\ stays the quit key
  t.c_cc[VINTR] = _POSIX_VDISABLE;
  t.c_cc[VSUSP] = _POSIX_VDISABLE;
#ifdef VDSUSP
  t.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
  t.c_cc[VQUIT] = 0x1C;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  if (g_term_out) t.c_oflag &= ~(tcflag_t)OPOST;
  tcsetattr(0, TCSANOW, &t);
  g_raw_on = 1;
}

// Async-signal-safe restore.
void restore_now() {
  if (g_alt_on) {
    ssize_t r = write(1, RESTORE_SEQ, sizeof RESTORE_SEQ - 1);
    (void)r;
    g_alt_on = 0;
  }
  if (g_raw_on) {
    tcsetattr(0, TCSANOW, &g_saved_tio);
    g_raw_on = 0;
  }
}

void on_quit_signal(int) {
  // Ctrl-\: the way out of a runaway loop.
  if (g_olen && !g_alt_on) { ssize_t r = write(1, g_obuf, g_olen); (void)r; g_olen = 0; }
  restore_now();
  _exit(0);
}

// Handlers that were in place before ours (the graphics library installs its own):
// they still run, after the terminal is restored.
struct sigaction g_prev[65];

void on_fatal_signal(int sig) {
  restore_now();
  if (sig > 0 && sig < 65) {
    struct sigaction p = g_prev[sig];
    g_prev[sig].sa_handler = SIG_DFL;
    g_prev[sig].sa_flags = 0;
    if (p.sa_flags & SA_SIGINFO) {
      if (p.sa_sigaction) p.sa_sigaction(sig, nullptr, nullptr);
    } else if (p.sa_handler != SIG_DFL && p.sa_handler != SIG_IGN && p.sa_handler != on_fatal_signal) {
      p.sa_handler(sig);
    }
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

void on_cont_signal(int) {
  if (g_term_in && g_have_saved) {
    g_raw_on = 0;
    raw_on();
  }
  if (g_term_out) { g_alt_on = 0; g_redraw_all = 1; }
}

void on_winch_signal(int) { g_redraw_all = 1; }

void at_exit_console() {
  con_flush();
  con_dump_screen();
  restore_now();
}

// ---- the model ----------------------------------------------------------------
void blank_row(int r) {
  for (int c = 0; c < SCREEN_COLS; c++) { uint8_t* p = cell(r, c); p[0] = ' '; p[1] = g_attr; }
}

void scroll_up() {
  memmove(g_mem, g_mem + SCREEN_COLS * 2, (SCREEN_ROWS - 1) * SCREEN_COLS * 2);
  blank_row(SCREEN_ROWS - 1);
  if (g_alt_on) {
    t_moveto(SCREEN_ROWS - 1, 0);
    t_setattr(g_attr);
    out_str("\n");
    t_draw_rows(SCREEN_ROWS - 1, SCREEN_ROWS - 1);
  }
}

void newline() {
  g_col = 0;
  if (g_row + 1 >= SCREEN_ROWS) scroll_up();
  else g_row++;
}

void put_char(uint8_t ch) {
  uint8_t* p = cell(g_row, g_col);
  p[0] = ch; p[1] = g_attr;
  if (g_alt_on) t_draw_cell(g_row, g_col);
  if (++g_col >= SCREEN_COLS) newline();
}

void model_write(const char* s, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint8_t ch = (uint8_t)s[i];
    switch (ch) {
      case '\n': newline(); break;
      case '\r': g_col = 0; break;
      case '\b': if (g_col > 0) g_col--; break;
      case '\t': {
        // blanks to the next multiple of 8; at the row's end the last one wraps, once
        int n = (g_col / 8 + 1) * 8 - g_col;
        if (g_col + n > SCREEN_COLS) n = SCREEN_COLS - g_col;
        for (int k = 0; k < n; k++) put_char(' ');
        break;
      }
      case '\a': if (g_alt_on) out_str("\a"); break;
      default: put_char(ch); break;
    }
  }
}

void sync_cursor() {
  if (!g_alt_on) return;
  if (g_redraw_all) {
    g_redraw_all = 0;
    t_row = t_col = -1; t_attr = -1;
    t_draw_rows(0, SCREEN_ROWS - 1);
  }
  t_moveto(g_row, g_col);
  t_setattr(g_attr);
}

bool valid_rect(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= SCREEN_COLS && bottom <= SCREEN_ROWS &&
         left <= right && top <= bottom;
}

// ---- keys ------------------------------------------------------------------------
// Reads what stdin has now (or waits up to ms; -1 forever). False at end of input.
bool fill_input(int ms) {
  struct pollfd pf = {0, POLLIN, 0};
  int r = poll(&pf, 1, ms);
  if (r < 0) return errno == EINTR;
  if (r == 0) return true;
  // A closed or invalid standard input is the end of input too.
  if ((pf.revents & POLLNVAL) || ((pf.revents & POLLERR) && !(pf.revents & POLLIN))) {
    g_eof = true;
    return false;
  }
  unsigned char buf[256];
  size_t room = g_term_in ? sizeof g_raw - g_rawlen : sizeof buf;
  if (room == 0) return true;
  ssize_t n = read(0, g_term_in ? g_raw + g_rawlen : buf, room);
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN) return true;
    g_eof = true;
    return false;
  }
  if (n == 0) { g_eof = true; return false; }
  if (g_term_in) g_rawlen += (size_t)n;
  else for (ssize_t i = 0; i < n; i++) g_keys.push_back(buf[i]);
  return true;
}

// Decodes the waiting terminal bytes; a lone ESC waits about 30 ms for the rest.
void decode_raw(bool final_pass) {
  if (!g_rawlen) return;
  for (size_t i = 0; i < g_rawlen; i++)
    if (g_raw[i] == 0x1C) on_quit_signal(SIGQUIT);
  std::vector<int> codes;
  size_t used = con_decode_keys(g_raw, g_rawlen, final_pass, &codes);
  for (int c : codes) g_keys.push_back(c);
  memmove(g_raw, g_raw + used, g_rawlen - used);
  g_rawlen -= used;
}

void pump(int ms) {
  if (g_eof) return;
  fill_input(ms);
  if (g_term_in && g_rawlen) {
    decode_raw(false);
    if (g_rawlen && g_keys.empty()) {
      // An unfinished sequence: give it about 30 ms, then take it as it stands.
      int64_t waited = 0;
      while (g_rawlen && waited < 30 && !g_eof) {
        struct timespec a, b;
        clock_gettime(CLOCK_MONOTONIC, &a);
        fill_input((int)(30 - waited));
        clock_gettime(CLOCK_MONOTONIC, &b);
        waited += (b.tv_sec - a.tv_sec) * 1000 + (b.tv_nsec - a.tv_nsec) / 1000000;
        decode_raw(false);
        if (!g_keys.empty()) break;
      }
      if (g_rawlen && g_keys.empty()) decode_raw(true);
    }
  }
}

[[noreturn]] void input_ended() {
  if (!g_in_eof) {
    g_in_eof = true;
    if (con_eof_handler) con_eof_handler();
  }
  con_flush();
  exit(0);
}

size_t g_handed = 0;              // keys at the front of g_keys put there by con_hand_key

int take_key() {
  int k = g_keys.front();
  g_keys.pop_front();
  if (g_handed) g_handed--;
  return k;
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------
void con_init() {
  if (g_inited) return;
  g_inited = true;
  for (int r = 0; r < SCREEN_ROWS; r++) blank_row(r);
  g_term_out = isatty(1) != 0;
  g_term_in = isatty(0) != 0;
  if (g_term_in && tcgetattr(0, &g_saved_tio) == 0) g_have_saved = true;
  else g_term_in = false;

  con_take_signals();
  signal(SIGPIPE, SIG_IGN);
  atexit(at_exit_console);

  raw_on();
  t_enter();
}

bool con_input_is_terminal() { return g_term_in; }
bool con_output_is_terminal() { return g_term_out; }

void con_restore() {
  con_flush();
  restore_now();
}

void con_input_to_child() {
  size_t read_ahead = g_keys.size() - g_handed;
  if (g_term_in || read_ahead == 0) return;
  if (lseek(0, -(off_t)read_ahead, SEEK_CUR) == (off_t)-1) return;
  g_keys.resize(g_handed);
  g_eof = false;                 // what was given back is read again after the child
}

void con_hand_key(int code) {
  if (!g_inited) con_init();
  g_keys.push_front(code);
  g_handed++;
}

void con_resume() {
  if (!g_inited) return;
  raw_on();
  if (g_term_out && !g_alt_on) t_enter();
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
  if (!g_term_out) out_raw(s, n);
  model_write(s, n);
  if (con_gfx_write_hook) con_gfx_write_hook(s, n);
  // long runs without a key wait still show their output as it comes
  if (g_olen && coarse_ms() - g_last_flush_ms >= 50) con_flush();
}

void con_puts(const char* s) { con_write(s, strlen(s)); }
void con_putc(int c) { char ch = (char)c; con_write(&ch, 1); }

void con_take_signals() {
  struct sigaction sa, cur;
  memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  if (sigaction(SIGQUIT, nullptr, &cur) == 0 && cur.sa_handler != on_quit_signal) {
    sa.sa_handler = on_quit_signal;
    sigaction(SIGQUIT, &sa, nullptr);
  }
  for (int sig : {SIGTERM, SIGHUP, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    if (sigaction(sig, nullptr, &cur) != 0) continue;
    if (!(cur.sa_flags & SA_SIGINFO) && cur.sa_handler == on_fatal_signal) continue;
    g_prev[sig] = cur;
    sa.sa_handler = on_fatal_signal;
    sa.sa_flags = SA_RESETHAND;
    sigaction(sig, &sa, nullptr);
  }
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = on_cont_signal;
  sigaction(SIGCONT, &sa, nullptr);
  sa.sa_handler = on_winch_signal;
  sigaction(SIGWINCH, &sa, nullptr);
}

// The graphics library takes the signals when it starts and drops them when it
// ends: ours are put back at the next flush, clear or key wait.
static void check_signals() {
  struct sigaction cur;
  if (sigaction(SIGQUIT, nullptr, &cur) == 0 && cur.sa_handler != on_quit_signal) con_take_signals();
}

void con_flush() {
  if (g_inited) check_signals();
  sync_cursor();
  if (g_olen) { write_all(1, g_obuf, g_olen); g_olen = 0; }
  g_last_flush_ms = coarse_ms();
}

// ---- conio --------------------------------------------------------------------------
void con_clrscr() {
  if (!g_inited) con_init();
  check_signals();
  for (int r = 0; r < SCREEN_ROWS; r++) blank_row(r);
  g_row = g_col = 0;
  if (!g_term_out) out_raw("\f", 1);
  t_draw_rows(0, SCREEN_ROWS - 1);
  if (con_gfx_clear_hook) con_gfx_clear_hook();
}

void con_textcolor(int c) { g_attr = (uint8_t)((g_attr & 0x70) | (c & 0x8F)); }
void con_textbackground(int c) { g_attr = (uint8_t)((g_attr & 0x8F) | ((c & 7) << 4)); }
void con_highvideo() { g_attr |= 0x08; }
int con_textattr() { return g_attr; }

void con_gotoxy(int col, int row) {
  if (col < 1 || col > SCREEN_COLS || row < 1 || row > SCREEN_ROWS) return;
  g_col = col - 1; g_row = row - 1;
}
int con_wherex() { return g_col + 1; }
int con_wherey() { return g_row + 1; }

void con_setcursortype(int shape) {
  if (shape < 0 || shape > 2) return;
  g_cursor_shape = shape;
  t_cursor_shape();
}

void con_insline() {
  memmove(cell(g_row + 1, 0), cell(g_row, 0), (size_t)(SCREEN_ROWS - 1 - g_row) * SCREEN_COLS * 2);
  blank_row(g_row);
  t_draw_rows(g_row, SCREEN_ROWS - 1);
}

void con_delline() {
  memmove(cell(g_row, 0), cell(g_row + 1, 0), (size_t)(SCREEN_ROWS - 1 - g_row) * SCREEN_COLS * 2);
  blank_row(SCREEN_ROWS - 1);
  t_draw_rows(g_row, SCREEN_ROWS - 1);
}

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
  t_draw_rows(top - 1, bottom - 1);
  return true;
}

bool con_movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
  if (!valid_rect(left, top, right, bottom)) return false;
  int dr = desttop + (bottom - top), dc = destleft + (right - left);
  if (!valid_rect(destleft, desttop, dc, dr)) return false;
  uint8_t tmp[sizeof g_mem];
  con_gettext(left, top, right, bottom, tmp);
  return con_puttext(destleft, desttop, dc, dr, tmp);
}

uint8_t* con_screen_memory() { return g_mem; }

void con_refresh() {
  t_row = t_col = -1; t_attr = -1;
  t_draw_rows(0, SCREEN_ROWS - 1);
}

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
  if (g_eof) return 0;           // no key will come; a read ends the program
  pump(0);
  return g_keys.empty() ? 0 : 1;
}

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
    int64_t left = ms - ((b.tv_sec - a.tv_sec) * 1000 + (b.tv_nsec - a.tv_nsec) / 1000000);
    if (con_gfx_getch_hook && con_gfx_kbhit_hook) {
      if (con_gfx_kbhit_hook()) return con_gfx_getch_hook();
      if (left <= 0) return -1;
      poll(nullptr, 0, left < 10 ? (int)left : 10);
      continue;
    }
    if (!g_keys.empty()) return take_key();
    if (g_eof) input_ended();
    if (left <= 0) return -1;
    pump((int)left);
  }
}

void con_clear_keys() {
  while (con_kbhit()) con_getch();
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
      uint8_t ch = cell(r, c)[0];
      line[c] = ch ? (char)ch : ' ';
      if (line[c] != ' ') len = c + 1;
    }
    line[len] = '\n';
    fwrite(line, 1, (size_t)len + 1, f);
  }
  fclose(f);
}
