// Start-up, the line loop, the okay sound, the exit words and the exit sequence.
#include "core/compiler.h"
#include "core/console_words.h"
#include "core/dictionary.h"
#include "core/dispatch.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/main.h"
#include "core/neighbours.h"
#include "core/progfile.h"
#include "core/reader.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/console.h"
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Sets up the console, signals, argument texts and dictionary, then feeds lines to the language
// until an exit word ends the run. A line comes from the program file while one is active and
// otherwise from the keyboard; either way it lands in textline as a counted text, and word_loop
// takes it apart word by word. The exit words do not leave by themselves: they clear domorenow and
// may set a flag for what follows. The loops see the zero and return, and exit_sequence then acts
// on the flags.
int domorenow = -1;
int wantstogotou = 0;
int wantstogotob = 0;
int r_called = 0;

static bool banner_flag = false;
static sigset_t saved_sigmask;

// Settings of this installation: the okay voices, the sibling sound, the exit batch file.
static const char* const OKAY_VOICE_FMT = "C:\\MARLO\\MARLOVAN\\OKAY%d";
static const char* const OKAY_SIBLING = "zz c:\\wav2\\okay";
static const char* const EXIT_BATCH = "C:\\MARLO\\MARLOVAN\\KORVAEND.BAT";

void sig_catcher(int sig) {
  char b[48];
  int n = snprintf(b, sizeof b, "\r\nBACKGROUND ISSUE %d\r\n", sig);
  con_write(b, n);
  con_flush();
}

// ---- okay sound -------------------------------------------------------------------------
static void okay_voice(int k) {
  snprintf(extras, 515, OKAY_VOICE_FMT, k);
  dos_system(extras);
}

// Gives 1 to n, so a test "draw(n) > t" succeeds in about (n - t) / n of the calls: 80000 against
// 40000 is one in two.
static int draw(int n) { return rand() % n + 1; }

void okay_sound() {
  // This draw, about one in eight, stands apart from the cascade: there is no return, so a second
  // sound follows it.
  if (draw(8888888) > 7777777) okay_voice(8);
  static const struct {
    int n, t, voice;
  } cascade[] = {{80000, 40000, 3},     {80000, 50000, 4}, {80000, 60000, 5},       {300000, 200000, 6},
                 {8000000, 7000000, 7}, {80000, 70000, 1}, {97565554, 60464664, 0}, {999, 555, 2},
                 {80000, 60000, 9},     {80000, 70000, 10}};
  // Rows are tried in order with a fresh draw, and the first hit ends the search, so a row's place
  // matters as much as its numbers. Voice 4 hits in 3 of 8 draws but is reached only when voice 3
  // missed, which makes it about 3 in 16 overall.
  for (const auto& c : cascade) {
    if (draw(c.n) > c.t) {
      if (c.voice == 0) dos_system("zz c:\\wav1\\chord");
      else okay_voice(c.voice);
      return;
    }
  }
  dos_system(OKAY_SIBLING);
}

// ---- exit ---------------------------------------------------------------------------------
static void exit_sequence() {
  if (landscape_on) SUPERLUCKtxt_force();
  dos_system("sing 3333 0");
  // At most one follow-up runs: r wins over u, and u over b, when several flags are set.
  if (r_called) dos_spawn_overlay(EXIT_BATCH, {});
  else if (wantstogotou) dos_system("u");
  else if (wantstogotob) dos_system("b");
  con_flush();
}

// Runs the exit sequence itself, since the console calls this from within a read, before the line
// loop can get there.
static void end_of_input() {
  SUPERLUCKxo();
  exit_sequence();
}

void finisher() {
  SUPERLUCKtxt();
  dos_system("mode k ok");
  dos_system("c:");
  dos_system("cd \\marlo\\marlovan");
  dos_system("blue");
  tellnc(" ");
  tellnc(" ");
  tellnc("SEE YOU SOON!");
  tellnc(" ");
  domorenow = 0;
  clock_delay_ms(1333);
}

void SUPERLUCKbye() { finisher(); }
void SUPERLUCKxo() {
  domorenow = 0;
  wantstogotou = 0;
}
// Only notes the wish; the command u runs in exit_sequence, after the loops have ended.
void SUPERLUCKu() {
  domorenow = 0;
  wantstogotou = -1;
}
void SUPERLUCKmenu() { SUPERLUCKu(); }
void SUPERLUCKb() {
  domorenow = 0;
  wantstogotob = -1;
}
void SUPERLUCKr() {
  r_called = -1;
  domorenow = 0;
}
void SUPERLUCKw() { SUPERLUCKr(); }
void SUPERLUCKresound() { dos_system("sing 3333 0"); }

// ---- greetings ------------------------------------------------------------------------------
static void banner() {
  static const char* const lines[24] = {
      "   EVERY DAY A LITTLE PROGRAM, EVERY PROGRAM A LITTLE DAY.",
      "   WHAT YOU TYPE IS WHAT YOU MEAN.",
      "",
      "   W   W  EEEEE  L      CCCC   OOO   M   M  EEEEE",
      "   W   W  E      L     C      O   O  MM MM  E",
      "   W W W  EEEE   L     C      O   O  M M M  EEEE",
      "   WW WW  E      L     C      O   O  M   M  E",
      "   W   W  EEEEE  LLLLL  CCCC   OOO   M   M  EEEEE",
      "",
      "   KORVA871, THE QX LANGUAGE, ON THE MARLO / MARLOVAN PLATFORM",
      "   VERSION OF 21 DECEMBER 2026",
      "   MADE WITH CARE BY ITS MAKER; THANKS TO EVERYONE WHO PLAYED WITH IT.",
      "",
      "   BEST ON A PC WITH A VESA 1 GRAPHICS CARD FOR 1024x768 IN 256 COLOURS,",
      "   A MOUSE AND A SOUND CARD.",
      "",
      "   TYPE U THEN B (EACH FOLLOWED BY ENTER) FOR THE GAME MENU.",
      "   TYPE ACTIVESC FOR SCREENSAVERS.",
      "   TYPE QQOFF FOR THE OKAY SOUND.",
      "",
      "",
      "",
      "",
      ""};
  for (const char* l : lines) {
    con_puts(l);
    con_puts("\n");
  }
}

static void welcome() {
  con_puts("welcome welcome welcome welcome welcome welcome welcome welcome welcome\n");
  con_puts("\n");
  con_puts("TYPE U THEN B, EACH FOLLOWED BY ENTER, FOR THE GAME MENU.\n");
  con_puts("THE QX LANGUAGE GROWS WORD BY WORD: SAY WHAT YOU MEAN, ONE WORD AT A TIME.\n");
  con_puts("EVERY WORD YOU DEFINE BECOMES PART OF THE LANGUAGE.\n");
  con_puts("PLAY, TRY, AND LET THE STACKS CARRY YOUR THOUGHTS.\n");
  for (int i = 0; i < 6; i++) con_puts("\n");
}

// An argument as a counted text, cut to what a scratch text holds.
static void copy_arg(ctext target, const char* a) {
  // The cut at 255 keeps the length within the count byte. The target needs 256 bytes, and no
  // closing zero is written.
  size_t n = strnlen(a, 255);
  memcpy(target + 1, a, n);
  target[0] = (uchar)n;
}

static ctext scratch256() { return (ctext)calloc(260, 1); }

// ---- the loop -----------------------------------------------------------------------------------
static void word_loop() {
  // Position 0 of textline holds the count, so the first character is at 1.
  currentpos_intextline = 1;
  for (;;) {
    if (!domorenow) return;
    if (a_long_remark) {
      textline_nextword();
      // Still inside the long remark after this read: the rest of the line is given up, and the
      // next line starts in the remark again.
      if (a_long_remark) return;
    } else {
      textline_nextword();
    }
    while (a_remark) textline_nextword();
    // An empty word marks the end of the line.
    if (nextword[0] == 0) return;
    // A word with a routine of its own in nextword_highproc runs that here and bypasses
    // dispatch_word; naturiststrand is the value that means there is none.
    if (nextword_highproc != naturiststrand) {
      nextword_highproc();
      if (!domorenow) return;
      continue;
    }
    dispatch_word();
  }
}

static void keyboard_line() {
  // Start-up leaves qq_mode at -1, so the sound stays off until something sets it to 0.
  if (compilemode == 0 && quietok == 0 && qq_mode == 0 && landscape_on == 0) okay_sound();
  cupdate();
  char* b = (char*)buf;
  kgets(b, 256);
  size_t n = strlen(b);
  // kgets stores the line end as a byte of the line. "HI" and a newline give n = 3, cut to 2,
  // which becomes the count.
  if (n && b[n - 1] == '\n') b[--n] = 0;
  memcpy(textline + 1, b, n);
  textline[0] = (uchar)n;
}

static void file_line() {
  if (compiledoc_nextline()) return;
  // Tested again because the failed read may already have ended the document.
  if (compiledoc_active) compiledoc_complete();
  // With an autostart number set, the end of the file yields the word "autostart" as if it were
  // the next line; otherwise the line is empty and the main loop skips it.
  if (autostartnr != -1) inittext(textline, "autostart");
  else textline[0] = 0;
}

int korva_main(int argc, char** argv) {
  // 1. a waiting q ends at once; any other waiting key is dropped
  if (con_kbhit()) {
    int k = con_getch();
    if (k == 'q' || k == 'Q') return 0;
  }
  con_eof_handler = end_of_input;
  // 2. text mode
  SUPERLUCKtxt_force();
  // 3. the interrupt signal: a handler, then blocked for the run
  signal(SIGINT, sig_catcher);
  sigset_t only_int;
  sigemptyset(&only_int);
  sigaddset(&only_int, SIGINT);
  // SIG_SETMASK replaces the whole mask, so signals blocked by the parent process are let through
  // again, apart from SIGINT.
  sigprocmask(SIG_SETMASK, &only_int, &saved_sigmask);
  signal(SIGXFSZ, SIG_IGN);  // a file size limit fails the write, the save reports it
  // 4.-8.
  a_long_remark = 0;
  a_remark = 0;
  // Seeds the rand behind draw; without it the okay sounds would follow the same sequence in every
  // run.
  srand((unsigned)clock_calendar_time());
  con_flush();
  dos_system("c:");
  dos_system("cd \\marlo\\marlovan");
  con_textcolor(TEXTCOLOR);
  con_textbackground(TEXTBACKGROUND);
  viscomp = 0;
  compfast = -1;
  comppausedalittle = 30;
  // 9. the argument texts
  if (!enter18) enter18 = scratch256();
  if (!enter19) enter19 = scratch256();
  if (!s) s = scratch256();
  enter18[0] = enter19[0] = s[0] = 0;
  // 10.-12.
  qq_mode = 0;
  screensaver_enabled_now = 0;
  landscapecursorchar = (char)0xB2;
  SUPERLUCKfuncursor();
  banner_flag = false;
  clearscr();
  inittext(s, "q7");
  // 13. the arguments
  if (argc >= 2) {
    qq_mode = -1;
    copy_arg(enter18, argv[1]);
    banner_flag = except_blanks_equals(enter18, s);
    // A lone q7 asks for the banner and is no file name, so it is emptied before step 18 could
    // open it.
    if (argc == 2 && banner_flag) enter18[0] = 0;
  }
  if (argc >= 3) {
    copy_arg(enter19, argv[2]);
    // The second argument decides afresh: "prog q7" shows the banner and loads prog, while "q7
    // prog" shows no banner and takes q7 as the program file.
    banner_flag = except_blanks_equals(enter19, s);
  }
  // 14. stacks, tables, dictionary
  initvars();
  initialize_hyperc();
  // 15. "_" asks for no program file
  if (enter18[0] == 1 && enter18[1] == '_') enter18[0] = 0;
  // 16. the greeting
  if (banner_flag) banner();
  else if (argc < 2) con_puts("HI ");
  else welcome();
  // 17.
  qq_mode = -1;
  cd_prevbyte = ' ';
  cd_curbyte = ' ';
  cd_linelen = 0;
  minichichi();
  // 18. the program file
  if (!check_if_spaces(enter18)) {
    copyover(enter18, cname);
    enter18[0] = 0;
    char name[256];
    // The count is one byte, at most 255, so the name and its closing zero fit in 256.
    memcpy(name, cname + 1, cname[0]);
    name[cname[0]] = 0;
    compiledoc_start(name);
  }
  // the line loop
  for (;;) {
    if (!domorenow) break;
    // Chosen anew for each line, so the keyboard takes over once the program file is done.
    if (compiledoc_active) file_line();
    else keyboard_line();
    // The read itself can clear domorenow, through end_of_input.
    if (!domorenow) break;
    if (textline[0] == 0) continue;
    word_loop();
  }
  exit_sequence();
  return 0;
}
