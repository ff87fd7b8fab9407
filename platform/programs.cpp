// The run and switch families, the command-line words, the formatted and fixed
// command words and the restore steps around outside programs.
#include "platform/programs.h"
#include "platform/siblings.h"
#include "core/console_words.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/command.h"
#include "dos/console.h"
#include "dos/clock.h"

#include <vector>

// Starts outside programs for the language's words and puts the console back in order around them.
// Popped texts become separate arguments of a spawned program, a whole command line, or the value
// for a %s in a fixed format. This function pops at once, so its callers compare morenow with the
// number of texts they need first. Many words switch to the text screen before the program runs,
// and several end in SUPERLUCKfixf, which resets folder, modes, colours and cursor. An overlay
// start replaces this program, so code after it runs only if the start failed.
std::string prog_pop() {
  ctext t = pop_text();
  int n = ct_len(t);
  if (n > TEXT_LIMIT) n = TEXT_LIMIT;
  std::string s(t ? (const char*)t + 1 : "", (size_t)n);
  ct_free(t);
  return s;
}

void prog_line(const char* s) {
  con_puts(s);
  con_puts("\n");
}

void prog_colours() {
  con_textcolor(TEXTCOLOR);
  con_textbackground(TEXTBACKGROUND);
}

void prog_cursor() { con_setcursortype(solidcursorflag ? 1 : 2); }

static void prog_run(const char* line) { dos_system(line); }

// ---- run and switch families ------------------------------------------------------------------
// The top text is the program, the texts below it its arguments, the deepest first.
static void prog_start(int n, bool replace) {
  // n counts the program as well as its arguments; a stack that is too shallow is left untouched.
  if (morenow < n) return;
  std::string prog = prog_pop();
  std::vector<std::string> args((size_t)(n - 1));
  // Filled from the back, because the last argument is popped first. With a, b and prog pushed in
  // that order, run3 puts b in args[1] and a in args[0], giving prog a b. For n = 1 the loop does
  // not run.
  for (int i = n - 2; i >= 0; i--) args[(size_t)i] = prog_pop();
  // A successful overlay does not come back here, while the spawn below waits for the program and
  // then returns to the word.
  if (replace) dos_spawn_overlay(prog.c_str(), args);
  else dos_spawn_wait(prog.c_str(), args);
}

void SUPERLUCKrun() { prog_start(1, false); }
void SUPERLUCKrun2() { prog_start(2, false); }
void SUPERLUCKrun3() { prog_start(3, false); }
void SUPERLUCKrun4() { prog_start(4, false); }
void SUPERLUCKrun5() { prog_start(5, false); }
void SUPERLUCKrun6() { prog_start(6, false); }
void SUPERLUCKswitchto() { prog_start(1, true); }
void SUPERLUCKswitchto2() { prog_start(2, true); }
void SUPERLUCKswitchto3() { prog_start(3, true); }
void SUPERLUCKswitchto4() { prog_start(4, true); }
void SUPERLUCKswitchto5() { prog_start(5, true); }
void SUPERLUCKswitchto6() { prog_start(6, true); }

// ---- whole command lines ---------------------------------------------------------------------
void SUPERLUCKtovimesk() {
  // The whole text is the command line, run on whatever screen is up; nothing is restored
  // afterwards.
  if (morenow < 1) return;
  prog_run(prog_pop().c_str());
}

void SUPERLUCKtovi() {
  if (morenow < 1) return;
  SUPERLUCKtxt();
  prog_run(prog_pop().c_str());
  SUPERLUCKfixf();  // txt, home folder, modes, colours, cursor, clear
  prog_cursor();
}

// Only the cursor is restored and nothing is cleared after the command, so its output can still be
// read. SUPERLUCKtovi, by contrast, ends with a full restore and a clear.
void SUPERLUCKp() {
  if (morenow < 1) return;
  SUPERLUCKtxt();
  prog_run(prog_pop().c_str());
  prog_cursor();
}

// ---- one text into a fixed format ----------------------------------------------------------------
static void prog_formatted(const char* format) {
  if (morenow < 1) return;
  // The popped text fills the single %s that each caller's format holds.
  dos_system_format(format, {prog_pop()});
}

void SUPERLUCKanihilate() { prog_formatted("ANIHILATE %s"); }
void SUPERLUCKrmfile() { prog_formatted("RMFILE %s"); }
void SUPERLUCKtobmp() { prog_formatted("tobmp %s"); }

// ---- fixed command lines ----------------------------------------------------------------------
void SUPERLUCKtime() {
  SUPERLUCKtxt();
  prog_run("TIME");
}

void SUPERLUCKyour() {
  SUPERLUCKtxt();
  // Printed after the switch to text, so the heading stands on the same screen as the listing.
  prog_line("\n\n\nTHE CONTENTS OF THE FOLDER YOURTEXT:\n");
  prog_run("DR C:\\YOURTEXT\\*.*");
}

void SUPERLUCKcontrib() {
  SUPERLUCKtxt();
  prog_run("contrib");
}

void SUPERLUCKvorch() {
  SUPERLUCKtxt();
  prog_run("c:\\marlo\\marlovan\\vorch");
}

void SUPERLUCKdir() {
  SUPERLUCKtxt();
  prog_run(SIB_DIR_LISTING);
}

void SUPERLUCKls() {
  // Switches only when landscape_on is set; otherwise the listing continues on the present text
  // screen. SUPERLUCKdir switches every time.
  if (landscape_on) SUPERLUCKtxt();
  prog_run(SIB_LS_LISTING);
}

void SUPERLUCKstdfolder() {
  // In DOS, CD with a drive letter changes that drive's folder but does not make the drive
  // current, so the drive is selected by a command of its own.
  prog_run("C:");
  prog_run("CD C:\\MARLO\\MARLOVAN");
}

// Unlike SUPERLUCKfixf, this runs SIB_COLOUR instead of calling prog_colours, and it neither
// switches to text nor calls clearscr.
void SUPERLUCKbigvideorefresh() {
  prog_run("C:");
  prog_run("CD C:\\MARLO\\MARLOVAN");
  prog_run("MODE K OK");
  prog_run(SIB_COLOUR);
  prog_run("MODE K OK");
  prog_run(SIB_COLOUR);
}

// txt, one command line, then a clear
static void prog_edit(const std::string& line) {
  SUPERLUCKtxt();
  prog_run(line.c_str());
  // Removes what the program left on the screen before the language goes on.
  clearscr();
}

void SUPERLUCKqxsource() {
  prog_edit(std::string("c:\\marlo\\setedit\\bin\\setedit +1 c:\\marlo\\marlovan\\") + SIB_SOURCE_FILE);
}
void SUPERLUCKdocs() { prog_edit("c:\\marlo\\setedit\\bin\\setedit +1 c:\\marlo\\marlovan\\qxdoc.txt"); }
void SUPERLUCKdjgpp() { prog_edit("c:\\marlo\\setedit\\bin\\setedit +1 c:\\marlo\\marlovan\\djgpp.txt"); }
void SUPERLUCKe() { prog_edit("e"); }
void SUPERLUCKpravo() { prog_edit("c:\\marlo\\marlovan\\pravo"); }
void SUPERLUCKvantor() { prog_edit("c:\\marlo\\marlovan\\vantor"); }

// The common restore after a program that may have changed folder, video mode, colours or cursor.
// Colours and cursor come after the mode commands, which could otherwise undo them, and the clear
// comes last so that it runs with the language's colours.
void SUPERLUCKfixf() {
  SUPERLUCKtxt();
  prog_run("c:");
  prog_run("cd \\marlo\\marlovan");
  prog_run("mode e ok");
  prog_run("mode k ok");
  prog_colours();
  prog_cursor();
  clearscr();
}

// A shorter restore for when the text screen is already up: colours and cursor stay as they are.
void SUPERLUCKminifixf() {
  prog_run("c:");
  prog_run("cd \\marlo\\marlovan");
  prog_run("mode k ok");
  clearscr();
}

void SUPERLUCKhiew() {
  SUPERLUCKtxt();
  prog_run("U17");
  SUPERLUCKfixf();
}

void SUPERLUCKmurnflow() {
  SUPERLUCKtxt();
  prog_run("u51");
  SUPERLUCKfixf();
}

void SUPERLUCKmurn() {
  SUPERLUCKtxt();
  prog_run("C:");
  // WORD starts from this folder; SUPERLUCKfixf then returns to the platform folder.
  prog_run("CD C:\\MARLO\\MARLOVAN\\RESOURCS");
  prog_run("WORD");
  SUPERLUCKfixf();
}

void SUPERLUCKcfdl() {
  SUPERLUCKtxt_force();
  prog_run("MORE C:\\CFDL.TXT");
}

// Text mode is forced on both sides, as the program may leave another video mode behind. The clear
// then starts the language on an empty screen.
void SUPERLUCKforth() {
  SUPERLUCKtxt_force();
  prog_run(SIB_FORTH);
  SUPERLUCKtxt_force();
  clearscr();
}

void SUPERLUCKallegro() {
  SUPERLUCKtxt_force();
  prog_run("c:\\marlo\\marlovan\\allegro");
  SUPERLUCKtxt_force();
  clearscr();
}

void SUPERLUCKtrelk() {
  SUPERLUCKtxt();
  prog_run("trelk");
  SUPERLUCKtxt_force();
}

// ---- paint and the restarts ----------------------------------------------------------------------
void SUPERLUCKpaint() {
  SUPERLUCKtxt();
  prog_line("\n\nPaint is a tough program with tons of its own messy ways...;\n");
  clock_delay_ms(777);
  con_puts("\nSo will try and start it but you gotta get back by KORVA871 again, ok?");
  clock_delay_ms(777);
  clock_delay_ms(777);
  dos_spawn_overlay(SIB_PAINT, {}, SIB_PAINT_SHORT);
  SUPERLUCKtxt_force();  // only reached when paint could not start
}

// Replaces the running program with a new start of KORVA871, so values held in memory, such as the
// stack, do not carry over. If the start fails, control returns to the calling word and the old
// run goes on.
static void prog_restart() {
  con_puts("\n\n\n\n\n");
  prog_line("        F U L L   R E S T A R T   O F   K O R V A 8 7 1");
  con_puts("\n\n\n\n\n");
  prog_line("        (this suits best after programs that only worked with texts)");
  // The player's own output goes into a file, which keeps it off the notice above.
  prog_run("WA -bits 182 -silent -volume 1 OKAY.WAV > contrib.wav");
  dos_spawn_overlay("KORVA871", {}, "KORVA871");
}

void SUPERLUCKrecompile() {
  SUPERLUCKtxt();
  // The result of x is not looked at; the restart follows either way.
  prog_run("x");
  clearscr();
  clearscr();
  prog_restart();
}

void SUPERLUCKKORVA871() {
  clearscr();
  prog_restart();
}
