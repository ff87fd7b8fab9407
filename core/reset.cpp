// The error reset chichi and the start-up reset minichichi.
#include "core/compiler.h"
#include "core/console_words.h"
#include "core/dictionary.h"
#include "core/display.h"
#include "core/neighbours.h"
#include "core/performer.h"
#include "core/progfile.h"
#include "core/reader.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include "dos/speaker.h"

static void empty_all_stacks() {
  while (morenow > 0) pop_drop();
  for (int i = 0; i < STRSTK_SLOTS; i++) strstk[i] = nullptr;
  morenow = 0;
  varstkptr = 0;
  richstkptr = 0;
  simplestkptr = 0;
  returnstackptr = 1;
  preset_simplestk();
}

void (*reset_mesh_hook)() = nullptr;

// Compile mode off; the open definition's number is given back only when a
// definition was really opened (not while only its name is awaited), and never
// one whose block already exists.
static void end_compile_mode() {
  bool opened = nextword_highproc == naturiststrand;
  compilemode = 0;
  if (opened && present_funcdefinition > 0 && present_funcdefinition < FUNC_SLOTS &&
      !functions[present_funcdefinition]) {
    present_funcdefinition--;
    funcname_index_lowered();
  }
  healthygroupopenfreepornforall = 0;
}

void chichi() {
  // 1. pacing back to its defaults
  viscomp = 0;
  compfast = -1;
  comppausedalittle = 30;
  // 2. the modeller's mesh, and its selection with it
  if (reset_mesh_hook) reset_mesh_hook();
  riorunthis = 0;
  colorizingway = 2;
  // 3. green on black
  TEXTCOLOR = 2;
  TEXTBACKGROUND = 0;
  standing_colours();
  // 4. the rest of the line, the remarks
  if (textline) textline[0] = 0;
  if (nextword) nextword[0] = 0;
  if (nextwordcf) nextwordcf[0] = 0;
  a_remark = 0;
  a_long_remark = 0;
  a_long_remark_with_file_saving = 0;
  // 5. autostart bookkeeping, speaker, file reader
  prev_autostartnr = -1;
  autostartnr = 1;
  speaker_nosound();
  cd_prevbyte = ' ';
  cd_curbyte = ' ';
  cd_linelen = 0;
  // 6./7. a program file being compiled, a definition being made
  if (compiledoc_active) {
    compiledoc_report();
    compiledoclinenr = -1;
    if (justcompileddocline3) justcompileddocline3[0] = 0;
    if (justcompileddocline2) justcompileddocline2[0] = 0;
    if (actualcompileddocline) actualcompileddocline[0] = 0;
    if (compiledocname) compiledocname[0] = 0;
    compiledoc_complete();
    if (compilemode) end_compile_mode();
  } else if (compilemode) {
    tellnc("  EXITED DEFINE FUNC.  ");
    tellnc("  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT ");
    end_compile_mode();
  }
  // 8. no handler pending
  nextword_highproc = naturiststrand;
  // 9. every stack empty, the performance stopped
  empty_all_stacks();
  performingaddress = 0;
}

void minichichi() {
  TEXTCOLOR = 2;
  TEXTBACKGROUND = 0;
  standing_colours();
  cursor_from_flag();
  if (textline) textline[0] = 0;
  if (nextword) nextword[0] = 0;
  if (nextwordcf) nextwordcf[0] = 0;
  viscomp = 0;
  compfast = -1;
  comppausedalittle = 30;
  prev_autostartnr = -1;
  cd_prevbyte = ' ';
  cd_curbyte = ' ';
  cd_linelen = 0;
  speaker_nosound();
  autostartnr = 1;
  nextword_highproc = naturiststrand;
  empty_all_stacks();
}

void chichitelln(const uchar* t) {
  telln(t);
  chichi();
}

void maxichichitell(const uchar* t) { chichitelln(t); }

void chichitell(const uchar* t) {
  telln(t);
  minichichi();
}

void lang_error(const char* msg) {
  tellnc(msg);
  chichi();
}

void SUPERLUCKchichi() { chichi(); }
