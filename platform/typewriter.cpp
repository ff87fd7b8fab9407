// qor introduces the sibling typewriter and runs it; wordstar copies a document of
// C:\YOURTEXT into the typewriter's folder and back, each copy confirmed by the user.
#include "platform/typewriter.h"
#include "platform/programs.h"
#include "platform/siblings.h"
#include "core/console_words.h"
#include "core/lineeditor.h"
#include "core/stacks.h"
#include "core/wordfuncs.h"
#include "dos/command.h"
#include "dos/console.h"

#include <string>

// Wraps a session of an outside typewriter in screens of text and DOS commands, then brings back
// the folder, mode and colours the platform expects. Both words go through tw_typewriter for the
// session: qor puts a page before and after it, while wordstar puts a copy before and after it,
// working on two paths built from one popped name. The results of the DOS commands are not looked
// at, so the steps run on in order whatever the user answers.
static const char* const TW_STARS = "************************************************************";

// The end is marked by a null pointer and no count is passed, so an array given here must end with
// nullptr or the loop runs past it.
static void tw_lines(const char* const* lines) {
  for (; *lines; lines++) prog_line(*lines);
}

// The typewriter, then the platform's folder, screen mode and colours again.
static void tw_typewriter() {
  // This path names no drive, so it is looked up on whichever drive is current.
  dos_system("\\tobex57\\tobex57");
  // The typewriter may end on another drive or in another folder. The drive comes first because
  // the cd after it names none and acts on the current one.
  dos_system("c:");
  dos_system("cd \\marlo\\marlovan");
  dos_system("mode k ok");
  dos_system(SIB_COLOUR);
}

void SUPERLUCKqor() {
  static const char* const intro[] = {TW_STARS,
                                      "  WELCOME TO TOBEX57, THE TYPEWRITER OF THE PLATFORM",
                                      "  Type your text; F1 saves it, ESC leaves the typewriter.",
                                      "  CTRL-O opens a text kept in the typewriter's own folder,",
                                      "  C:\\TOBEX57\\QOR-TXT. Texts of the platform live in",
                                      "  C:\\YOURTEXT. To bring a text from C:\\YOURTEXT, copy it",
                                      "  into QOR-TXT first (the word WORDSTAR does that for you).",
                                      "  To bring a text back, copy it from QOR-TXT to YOURTEXT.",
                                      "  Keep names to eight letters with the extension .TXT.",
                                      "  When you leave, you are back in KORVA871 at the prompt.",
                                      "  Any key starts the typewriter now.",
                                      "  ",
                                      TW_STARS,
                                      nullptr};
  static const char* const hints[] = {TW_STARS,
                                      "  To keep a text written in the typewriter with the others,",
                                      "  move it from C:\\TOBEX57\\QOR-TXT into C:\\YOURTEXT:",
                                      "  type  }copy c:\\tobex57\\qor-txt\\NAME.txt c:\\yourtext} tovimesk",
                                      "  at the prompt, with the name of your text for NAME,",
                                      "  or use the platform's menus (the word HIEW) to move it.",
                                      "  The word YOUR lists what C:\\YOURTEXT holds now.",
                                      "  The word WORDSTAR with a name copies a text there and",
                                      "  back around a session in the typewriter.",
                                      "  Texts left in QOR-TXT stay there for the next time.",
                                      "  ",
                                      TW_STARS,
                                      nullptr};
  SUPERLUCKtxt();
  tw_lines(intro);
  int k = xgetch();
  // Function and arrow keys arrive as two codes, a 0 and then the key's own: F1 gives 0 and 59.
  // The second is read here so that it does not wait for the next reader as a key of its own.
  if (k == 0) xgetch();
  tw_typewriter();
  // Clears what the session and the commands after it left, so that the hints start on an empty
  // screen.
  clearscr();
  tw_lines(hints);
}

void SUPERLUCKwordstar() {
  // Tested before the screen is touched: without a name the word has no effect at all.
  if (morenow < 1) return;
  SUPERLUCKtxt();
  std::string name = prog_pop();
  // The name is given without its extension: LETTER makes C:\TOBEX57\QOR-TXT\LETTER.txt here and
  // C:\YOURTEXT\LETTER.txt below, while LETTER.TXT would end in .TXT.txt.
  std::string copy = "C:\\TOBEX57\\QOR-TXT\\" + name + ".txt";
  std::string doc = "C:\\YOURTEXT\\" + name + ".txt";
  prog_line(TW_STARS);
  // The listing is for the user's eyes only; the code does not branch on whether the file exists.
  // It comes before the question because the copy below may replace that file.
  dos_system_format("DIR %s", {copy});
  prog_line(TW_STARS);
  prog_line("Above you can see whether an (earlier?) version of the");
  prog_line("requested file .txt already exists in QOR-TXT.");
  prog_line(TW_STARS);
  dos_system_format("DIR %s", {doc});
  prog_line(TW_STARS);
  static const char* const ask[] = {"Above here is listed the requested file, if it exists.",
                                    "If you have a .txt document in YOURTEXT as named ",
                                    "which you wish to copy to QOR-TXT, so that ",
                                    "by pressing function keys F4 F10 inside TOBEX ",
                                    "you can access it with CTRL-O and edit and save by F1",
                                    "Then answer Y now. After exiting TOBEX, you will get",
                                    "the option of copying it back into C:\\YOURTEXT.",
                                    TW_STARS,
                                    nullptr};
  tw_lines(ask);
  // The leading question mark makes the command ask first, so the Y spoken of above is answered
  // here and not through xgetch. After a no the typewriter still starts, with whatever QOR-TXT
  // already holds.
  dos_system_format("?COPY %s C:\\TOBEX57\\QOR-TXT", {doc});
  tw_typewriter();
  // Listed again after the session, so that the user can see whether a saved text is there before
  // deciding to copy it back.
  dos_system_format("DIR %s", {copy});
  static const char* const back[] = {TW_STARS,
                                     "Do you wish to copy the doc from QOR-TXT to YOURTEXT?",
                                     "--after that, you are back in KORVA871; you can also type E",
                                     "or, in tovimesk, U51, for further edit (to mention some),",
                                     "You might also use the function TOHTML to convert a .TXT file to .HTM.",
                                     TW_STARS,
                                     nullptr};
  tw_lines(back);
  // The same copy with the roles exchanged: the source is now the typewriter's file, and the
  // target is a folder, so the name is kept and an existing document of that name is replaced.
  dos_system_format("?COPY %s C:\\YOURTEXT", {copy});
  clearscr();
}
