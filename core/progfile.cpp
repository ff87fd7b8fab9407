// Program text files: NAME.TXT compiled line by line as if typed, its autostart,
// the error report, and the pacing of a compilation.
#include "core/console_words.h"
#include "core/dictionary.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/progfile.h"
#include "core/reader.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/console.h"
#include "dos/path.h"
#include "dos/textmode.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

int compiledoc_active = 0;
int compiledoclinenr = -1;
int viscomp = 0;
int compfast = -1;
int comppausedalittle = 30;
int autostartnr = 1;
int prev_autostartnr = -1;
int cd_prevbyte = ' ';
int cd_curbyte = ' ';
int cd_linelen = 0;
FILE* compiledocfile = nullptr;

namespace {
const int LINE_MAX = 255;
bool at_eof = false;    // the last line ended at the end of the file
bool reported = false;  // the error report was printed for this file

int newest_autostart() {
  static const uchar name[] =
      "\x09"
      "autostart";
  return match2(name);
}

void empty_lines() {
  actualcompileddocline[0] = 0;
  justcompileddocline2[0] = 0;
  justcompileddocline3[0] = 0;
}

// One line of the report through the paced output: a prefix, a counted text
// (every byte of it) and a suffix.
void report_line(const char* prefix, const uchar* t, const char* suffix = "") {
  pace_step();
  con_puts(prefix);
  tell(t);
  con_puts(suffix);
  con_write("\n", 1);
}
}  // namespace

void compiledoc_start(const char* name) {
  char base[260];
  if (name) {
    snprintf(base, sizeof base, "%s", name);
  } else {
    int n = ct_len(cname);
    memcpy(base, cname + 1, n);
    base[n] = 0;
  }
  char fname[270];
  snprintf(fname, sizeof fname, "%s.TXT", base);

  clearscr();
  con_puts("\n\n");
  con_puts("THE KORVA871 LANGUAGE COMPILER AND PERFORMER IS ON! \n");
  con_puts("\n");
  char line[300];
  snprintf(line, sizeof line, "YOUR PC IS COMPILING %s NOW..\n\n", base);
  con_puts(line);

  FILE* f = base[0] ? dos_fopen(fname, "rb") : nullptr;
  if (!f) {
    // a file already being read goes on with its own state
    telln(aspace);
    con_puts("     ");
    con_puts(base);
    tellnc("   <<< IS THAT A KORVA871 PROGRAM?  ");
    telln(aspace);
    return;
  }
  if (compiledocfile) fclose(compiledocfile);  // the file that in left
  compiledocfile = f;
  cd_prevbyte = ' ';
  cd_curbyte = ' ';
  cd_linelen = 0;
  at_eof = false;
  reported = false;
  empty_lines();
  compiledoc_active = -1;
  prev_autostartnr = newest_autostart();
  autostartnr = -1;
  textline[0] = 0;
  int n = (int)strlen(base);
  if (n > LINE_MAX) n = LINE_MAX;
  compiledocname[0] = (uchar)n;
  memcpy(compiledocname + 1, base, n);
  compiledoclinenr = 0;
}

// One key; the scan code of an extended key at the console goes with it (the
// graphics keyboard gives 0 alone for a key pressed with Alt).
static int read_key() {
  int k = xgetch();
  if (k == 0 && !landscape_on && xkbhit()) xgetch();
  return k;
}

// The pause between lines and the keys of a paced compilation; true when a stop
// key finished the file.
static bool pace_and_keys() {
  if (comppausedalittle == 1) {
    if (rand() % 8 == 1) clock_delay_ms(1);
  } else if (comppausedalittle > 1) {
    clock_delay_ms(comppausedalittle);
  }
  if (!xkbhit()) return false;
  int k = read_key();
  if (k == ' ') k = read_key();
  else if (k != 'q' && k != 'Q') return false;
  if (k == 'q' || k == 'Q') {
    compiledoc_complete();
    return true;
  }
  return false;
}

bool compiledoc_nextline() {
  if (!compiledoc_active || !compiledocfile) {
    if (compiledoc_active) compiledoc_complete();
    return false;
  }
  FILE* f = compiledocfile;
  int c = at_eof ? EOF : textmode_getc(f);
  if (c == EOF) {
    compiledoc_complete();
    return false;
  }
  compiledoclinenr++;
  copyover(justcompileddocline2, justcompileddocline3);
  copyover(actualcompileddocline, justcompileddocline2);
  uchar* line = actualcompileddocline;
  int len = 0;
  bool cut = false;
  for (;;) {
    cd_curbyte = c;
    if (c == EOF) {
      at_eof = true;
      break;
    }
    if (c == '\r' || c == '\n') break;
    if (len < LINE_MAX) line[1 + len++] = (uchar)c;
    else cut = true;
    cd_prevbyte = c;
    c = textmode_getc(f);
  }
  cd_prevbyte = c == EOF ? ' ' : c;
  line[0] = (uchar)len;
  cd_linelen = len;
  copyover(line, textline);
  if (cut) tellnc("    THIS LINE IS LONGER THAN 255 CHARACTERS: THE REST IS CUT OFF.  ");
  if (viscomp && len > 0) {
    pace_step();
    telln(line);
  }
  if (compfast == 0) pace_and_keys();
  return true;  // the line is performed, also after a stop key
}

void compiledoc_complete() {
  if (compiledocfile) {
    fclose(compiledocfile);
    compiledocfile = nullptr;
  }
  con_textcolor(TEXTCOLOR);
  viscomp = 0;
  compfast = -1;
  if (a_long_remark) {
    con_puts("\n\n\nPROGRAM COMPILED BUT ON COMPLETION IS STILL IN COMMENTARY MODE.\n\n");
    con_puts("The mode **** is on; it require a { somewhere, inserted.\n");
    con_puts("Please press a key to continue performance. Thanks. ");
    read_key();
    con_puts("\n\n");
    clearscr();
  }
  a_long_remark = 0;
  a_remark = 0;
  comppausedalittle = 30;
  compiledoc_active = 0;
  compiledoclinenr = -1;
  empty_lines();
  at_eof = false;
  int n = newest_autostart();
  if (n == prev_autostartnr || reported) {
    // after an error report nothing is performed and the report stays on the screen
    autostartnr = -1;
    con_puts("             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. \n\n\n\n");
    con_puts("\n");
  } else {
    clearscr();
    autostartnr = n;
  }
  reported = false;
}

void compiledoc_report() {
  char b[300];
  telln(aspace);
  telln(aspace);
  tellnc("         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! ");
  report_line("    ", justcompileddocline3);
  report_line("    ", justcompileddocline2);
  report_line(">>> ", actualcompileddocline);
  snprintf(b, sizeof b, "         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE %d IN ", compiledoclinenr);
  tellnc(b);
  report_line("", compiledocname, " ");
  tellnc("     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..");
  tellnc("     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! ");
  tellnc("     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.");
  tellnc("     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:");
  reported = true;
}

// ---- words ----------------------------------------------------------------------------------
void SUPERLUCKin() {
  if (morenow < 1) return;
  ctext t = pop_text();
  copyover(t, cname);
  ct_free(t);
  char base[260];
  int n = ct_len(cname);
  memcpy(base, cname + 1, n);
  base[n] = 0;
  compiledoc_start(base);
}

void SUPERLUCKcompilefast() { compfast = -1; }
void SUPERLUCKcompilepaused() {
  compfast = 0;
  comppausedalittle = 200;
}
void SUPERLUCKcompilepausedalittle() {
  compfast = 0;
  comppausedalittle = 10;
}
void SUPERLUCKcompilepausedatinybit() {
  compfast = 0;
  comppausedalittle = 1;
}

void SUPERLUCKvisiblecompilation() {
  con_textcolor(2);
  clearscr();
  viscomp = -1;
}

void SUPERLUCKinvisiblecompilation() {
  if (viscomp) {
    con_textcolor(TEXTCOLOR);
    clearscr();
  }
  viscomp = 0;
  comppausedalittle = 30;
}
