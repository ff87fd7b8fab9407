// The console's terminal back-end: raw keys through termios, the alternate
// screen, DOS colours as ANSI, CP437 shown as UTF-8, and the signals that must
// give the terminal back.
#include "dos/console.h"
#include "dos/console_backend.h"
#include "dos/cp437.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

bool g_term_out = false;             // standard output is a terminal
bool g_term_in = false;              // standard input is a terminal: raw keys
volatile sig_atomic_t g_raw_on = 0;  // raw mode applied now
volatile sig_atomic_t g_alt_on = 0;  // alternate screen shown now
struct termios g_saved_tio;
bool g_have_saved = false;

// Where the terminal's cursor is and which colours it draws with.
int t_row = -1, t_col = -1;
int t_attr = -1;
volatile sig_atomic_t g_redraw_all = 0;

unsigned char g_raw[256];  // undecoded terminal bytes
size_t g_rawlen = 0;

// ---- drawing ---------------------------------------------------------------------
const int ANSI_OF_DOS[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void t_setattr(int a) {
  if (a == t_attr) return;
  int fg = a & 15, bg = (a >> 4) & 7;
  char b[32];
  int n = snprintf(b, sizeof b, "\x1b[0;%d;%dm", fg < 8 ? 30 + ANSI_OF_DOS[fg] : 90 + ANSI_OF_DOS[fg - 8],
                   40 + ANSI_OF_DOS[bg]);
  conbuf_put(b, (size_t)n);
  t_attr = a;
}

void t_moveto(int row, int col) {
  if (row == t_row && col == t_col) return;
  char b[24];
  int n = snprintf(b, sizeof b, "\x1b[%d;%dH", row + 1, col + 1);
  conbuf_put(b, (size_t)n);
  t_row = row;
  t_col = col;
}

void t_draw_cell(int row, int col) {
  const uint8_t* c = conmodel_cell(row, col);
  t_moveto(row, col);
  t_setattr(c[1]);
  char u[4];
  int n = cp437_utf8(c[0], u);
  conbuf_put(u, (size_t)n);
  t_col = (col + 1 >= SCREEN_COLS) ? -1 : col + 1;  // unknown after the last column
  if (t_col < 0) t_row = -1;
}

void t_enter() {
  if (!g_term_out || g_alt_on) return;
  conbuf_puts("\x1b[?1049h\x1b[1;25r\x1b[0m\x1b[2J");
  g_alt_on = 1;
  t_row = t_col = -1;
  t_attr = -1;
  term_cursor_shape();
  term_draw_rows(0, SCREEN_ROWS - 1);
}

// Restore sequences, written directly (also from signal handlers).
const char RESTORE_SEQ[] = "\x1b[0m\x1b[r\x1b[?25h\x1b[0 q\x1b[?1049l";

void raw_on() {
  if (!g_term_in || !g_have_saved || g_raw_on) return;
  struct termios t = g_saved_tio;
  t.c_iflag &= ~(tcflag_t)(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  t.c_lflag &= ~(tcflag_t)(ICANON | ECHO | IEXTEN);
  t.c_lflag |= ISIG;  // Ctrl-\ stays the quit key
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

// ---- signals ---------------------------------------------------------------------
void on_quit_signal(int) {
  // Ctrl-\: the way out of a runaway loop.
  if (!g_alt_on) conbuf_write_now();
  term_restore_now();
  _exit(0);
}

// Handlers that were in place before ours (the graphics library installs its own):
// they still run, after the terminal is restored.
struct sigaction g_prev[65];

void on_fatal_signal(int sig) {
  term_restore_now();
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
  if (g_term_out) {
    g_alt_on = 0;
    g_redraw_all = 1;
  }
}

void on_winch_signal(int) { g_redraw_all = 1; }

// ---- keys ------------------------------------------------------------------------
// Decodes the waiting terminal bytes into keys.
void decode_raw(bool final_pass, std::deque<int>* keys) {
  if (!g_rawlen) return;
  for (size_t i = 0; i < g_rawlen; i++)
    if (g_raw[i] == 0x1C) on_quit_signal(SIGQUIT);
  std::vector<int> codes;
  size_t used = con_decode_keys(g_raw, g_rawlen, final_pass, &codes);
  for (int c : codes) keys->push_back(c);
  memmove(g_raw, g_raw + used, g_rawlen - used);
  g_rawlen -= used;
}

// More terminal bytes; false at the end of input.
bool read_raw(int ms) {
  long n = con_read_input(ms, g_raw + g_rawlen, sizeof g_raw - g_rawlen);
  if (n < 0) return false;
  g_rawlen += (size_t)n;
  return true;
}

}  // namespace

void term_start(bool in_is_tty, bool out_is_tty) {
  g_term_out = out_is_tty;
  g_term_in = in_is_tty;
  if (g_term_in && tcgetattr(0, &g_saved_tio) == 0) g_have_saved = true;
  else g_term_in = false;
}

bool term_output() { return g_term_out; }
bool term_input() { return g_term_in; }

void term_draw_cell(int row, int col) {
  if (g_alt_on) t_draw_cell(row, col);
}

void term_draw_rows(int r0, int r1) {
  if (!g_alt_on) return;
  for (int r = r0; r <= r1; r++)
    for (int c = 0; c < SCREEN_COLS; c++) t_draw_cell(r, c);
}

void term_scrolled() {
  if (!g_alt_on) return;
  t_moveto(SCREEN_ROWS - 1, 0);
  t_setattr(con_textattr());
  conbuf_puts("\n");
  term_draw_rows(SCREEN_ROWS - 1, SCREEN_ROWS - 1);
}

void term_bell() {
  if (g_alt_on) conbuf_puts("\a");
}

void term_sync_cursor() {
  if (!g_alt_on) return;
  if (g_redraw_all) {
    g_redraw_all = 0;
    t_row = t_col = -1;
    t_attr = -1;
    term_draw_rows(0, SCREEN_ROWS - 1);
  }
  t_moveto(conmodel_row(), conmodel_col());
  t_setattr(con_textattr());
}

void term_cursor_shape() {
  if (!g_alt_on) return;
  int shape = conmodel_cursor_shape();
  if (shape == 0) conbuf_puts("\x1b[?25l");
  else if (shape == 1) conbuf_puts("\x1b[?25h\x1b[2 q");
  else conbuf_puts("\x1b[?25h\x1b[4 q");
}

void term_redraw() {
  t_row = t_col = -1;
  t_attr = -1;
  term_draw_rows(0, SCREEN_ROWS - 1);
}

// Async-signal-safe.
void term_restore_now() {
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

void term_resume() {
  raw_on();
  t_enter();
}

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
void term_check_signals() {
  struct sigaction cur;
  if (sigaction(SIGQUIT, nullptr, &cur) == 0 && cur.sa_handler != on_quit_signal) con_take_signals();
}

bool term_pump(int ms, std::deque<int>* keys) {
  bool open = read_raw(ms);
  if (!g_rawlen) return open;
  decode_raw(false, keys);
  if (g_rawlen && keys->empty()) {
    // An unfinished sequence: give it about 30 ms, then take it as it stands.
    int64_t waited = 0;
    while (g_rawlen && waited < 30 && open) {
      struct timespec a, b;
      clock_gettime(CLOCK_MONOTONIC, &a);
      open = read_raw((int)(30 - waited));
      clock_gettime(CLOCK_MONOTONIC, &b);
      waited += (b.tv_sec - a.tv_sec) * 1000 + (b.tv_nsec - a.tv_nsec) / 1000000;
      decode_raw(false, keys);
      if (!keys->empty()) break;
    }
    if (g_rawlen && keys->empty()) decode_raw(true, keys);
  }
  return open;
}
