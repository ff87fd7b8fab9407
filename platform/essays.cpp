// Words that print the program's own essays and the credits screen.
#include "platform/essays.h"
#include "platform/programs.h"
#include "core/wordfuncs.h"
#include "dos/command.h"
#include "dos/console.h"

// An empty string is an empty line.
static void es_print(const char* const* lines) {
  // The null pointer that closes a table ends the loop, so no line count is kept anywhere; a table
  // without it would be read past its end. An empty string is a pointer like the others and does
  // not stop the loop, which is why tables can open with blank lines or hold them in the middle.
  for (; *lines; lines++) prog_line(*lines);
}

// Holds a finished page until a key is pressed and takes the whole key out of the input, whichever
// key it is; the value is not handed back.
static void es_key() {
  int k = con_getch();
  // A first value of 0 announces an extended key, such as an arrow or function key, whose code
  // follows as a second value. It is read and dropped here. Left in the input, it would pass for a
  // fresh key, and the next wait would end at once.
  if (k == 0) con_getch();
}

// Prints its page and returns without waiting for a key or changing the screen again, so the page
// stays up and whatever the caller prints next comes after it. A program that wants the reader to
// pause has to wait for the key itself.
void SUPERLUCKvesk() {
  // The table is static and holds pointers to string literals: it is not rebuilt on each call and
  // nothing in it has to be freed. It has 31 lines, of which the blank ones part the paragraphs;
  // new lines go before the closing null pointer.
  static const char* const essay[] = {"MICHAEL FARADAY, THE BOOKBINDER WHO READ THE BOOKS",
                                      "",
                                      "He was a smith's son from south London and left school early.",
                                      "As an apprentice bookbinder he read what he bound, and the pages",
                                      "on electricity would not let him go.",
                                      "",
                                      "He heard the lectures of a famous chemist, wrote them out fair,",
                                      "bound them, and sent them to the lecturer. Some time later",
                                      "he had a job in the laboratory.",
                                      "",
                                      "He washed the bottles first. Then he ran the experiments,",
                                      "then the lectures, and at last the whole laboratory,",
                                      "where he stayed for the rest of his working life.",
                                      "",
                                      "He had almost no mathematics. He thought in pictures instead:",
                                      "lines of force that fill the space around a magnet and a wire,",
                                      "bending, crowding and pulling like stretched threads.",
                                      "",
                                      "With a ring of iron and two coils he found that a changing",
                                      "magnet drives a current in a wire nearby.",
                                      "Every generator on earth still works that way.",
                                      "",
                                      "Later thinkers wrote his pictures out as equations, and light",
                                      "turned out to be a ripple of the same field he had drawn",
                                      "with iron filings on a sheet of paper.",
                                      "",
                                      "He gave lectures to children at Christmas,",
                                      "with candles, magnets and a great deal of joy.",
                                      "",
                                      "He kept his life plain and refused most honours:",
                                      "the work itself was the reward.",
                                      nullptr};
  // The screen is switched before the first line is printed, so that the whole page lands on the
  // screen this call sets up.
  SUPERLUCKgraph();
  es_print(essay);
}

// Works like vesk: graphics screen, page, immediate return with no key wait. The two differ only
// in their text, so a change to how one shows its page probably belongs in the other as well.
void SUPERLUCKopendoors() {
  // At 37 lines this is the longest of the pages. The indent of its last line is made of literal
  // blanks in the string, so moving that line sideways means editing the blanks; nothing here
  // centres or aligns text.
  static const char* const essay[] = {"OPEN DOORS: ON A TEACHER WHO KEPT NONE SHUT",
                                      "The old teacher of the mountain school never locked a door.",
                                      "Whoever came in found tea, a mat and a question.",
                                      "He did not give answers. He gave the question back,",
                                      "a little turned, so that the visitor could see a side",
                                      "of it that had been there all along.",
                                      "He said: the mind is a house with many rooms.",
                                      "We live in the kitchen and worry about the roof.",
                                      "Walk through the rooms now and then. Open a window.",
                                      "",
                                      "His students asked him for rules. He gave them three:",
                                      "sit still every day, even for a little while;",
                                      "do one thing at a time, and do it whole;",
                                      "when you are angry, wait before you speak.",
                                      "They said these were too simple. He laughed and said",
                                      "that simple things are the hardest to keep.",
                                      "He worked in the garden every morning.",
                                      "He said that weeds teach patience better than books.",
                                      "",
                                      "When people brought him their troubles he listened long.",
                                      "Often he said nothing at all, and they went home lighter.",
                                      "He said that a trouble told fully is half undone,",
                                      "and that most of us are never heard to the end.",
                                      "He was not against learning, but against hoarding it.",
                                      "Knowledge, he said, is like water: kept, it goes stale;",
                                      "passed on, it stays fresh in every hand it runs through.",
                                      "",
                                      "When he grew old his students feared the school would end.",
                                      "He told them that a school is not walls but a way of meeting.",
                                      "Wherever two people listen to each other, it goes on.",
                                      "He left them no book and no successor, only the habit",
                                      "of leaving doors open: to the guest, to the question,",
                                      "and to the morning air.",
                                      "Those who met him remember little of what he said,",
                                      "and a great deal of how it felt to be in the room.",
                                      "That, perhaps, was the lesson.",
                                      "                                   (for the open doors of KORVA871)",
                                      nullptr};
  SUPERLUCKgraph();
  es_print(essay);
}

// Unlike the two pages above, this one runs from start to finish by itself: it sets the mode
// through a DOS command, prints, waits for a key and then leaves through txt_force. The caller
// gets control back only after the key.
void SUPERLUCKeight() {
  static const char* const essay[] = {"",
                                      "",
                                      "",
                                      "EIGHT",
                                      "Eight bits make a byte, and a byte holds one character:",
                                      "a letter, a digit, a blank, one of the odd signs of the",
                                      "old code page. Two hundred and fifty-six of them in all.",
                                      "Eight notes climb from one tone to the same tone an octave up,",
                                      "where the string is half as long and sings twice as fast.",
                                      "Eight is two times two times two: three doublings,",
                                      "the corners of a cube, the directions of a compass rose.",
                                      "",
                                      "A screen of this platform counts in eights as well:",
                                      "a character is eight pixels wide and eight pixels high,",
                                      "and a line of eighty of them fills the text screen.",
                                      "The graphics screen is 1024 pixels wide: eight times 128.",
                                      "Colours come in sixty-four steps: eight times eight.",
                                      "",
                                      "Turn the eight on its side and it never ends.",
                                      "A loop that counts to eight ends; a loop that forgets",
                                      "to count goes on like the figure lying down.",
                                      "Ctrl-\\ stops it here, should you ever need that.",
                                      "So count your loops, keep your texts below 251 characters,",
                                      "and let the eights look after themselves:",
                                      "they have been doing it since the first byte was counted,",
                                      "and they will go on long after the last one.",
                                      "                                           any key goes on",
                                      nullptr};
  // The mode command goes through the DOS command interpreter, not through SUPERLUCKgraph as in
  // the pages above. Its result is not looked at: the page is printed whether or not the command
  // succeeded.
  dos_system("mode e ok");
  es_print(essay);
  // The wait has to stand between the printing and txt_force; without it the screen change would
  // follow the last line directly and leave no time to read.
  es_key();
  SUPERLUCKtxt_force();
}

// Takes the same steps in the same order as eight, with another text: mode command, page, key,
// txt_force.
void SUPERLUCKmi() {
  // Two blank lines lead the page and five close it, 26 lines in all. The closing ones are printed
  // too, so the cursor ends well below the text while the key is awaited. The text itself says
  // that the word waits for a key and returns, which ties it to the es_key call.
  static const char* const essay[] = {"",
                                      "",
                                      "MI, THE THIRD STEP",
                                      "Do, re, mi: the third step of the scale is where a melody",
                                      "first decides whether it is bright or sad.",
                                      "A major third above the root sounds open and sure;",
                                      "lower it by half a step and the same tune turns inward.",
                                      "Children sing mi before they can name it.",
                                      "Bells and birds have it in their calls.",
                                      "On a plain string it appears as the fifth harmonic:",
                                      "divide the string in five and touch it lightly there.",
                                      "The old tuners argued for centuries about its exact pitch.",
                                      "Pure thirds ring beautifully in one key and badly in others;",
                                      "tempered thirds are a little wide, and work everywhere.",
                                      "Every piano you have heard is a peace treaty of that war.",
                                      "In these programs mi is a word like any other:",
                                      "it prints this page, waits for a key, and returns.",
                                      "Say tones1 to tones14 for the tunes of the platform,",
                                      "or zavel for a longer one; q plays the short signal.",
                                      "The speaker itself answers to tone with a number of hertz.",
                                      "                                   -- written for KORVA871",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "",
                                      nullptr};
  dos_system("mode e ok");
  es_print(essay);
  es_key();
  // Reached after any key, extended ones included, since es_key accepts them all.
  SUPERLUCKtxt_force();
}

// Shows the credits on the text screen and returns without a key wait, so the caller's next output
// follows directly below them.
void version() {
  // Everything here is fixed text, the number of built-in words included: adding or removing a
  // word does not change it, and the line has to be edited by hand.
  static const char* const credits[] = {"KORVA871, AN INTERACTIVE COMPILER AND PERFORMER OF THE QX LANGUAGE",
                                        "Texts on a text stack, threaded code, 838 built-in words.",
                                        "Graphics, palettes and pictures through the Allegro library.",
                                        "The mesh modeller with its Seidel trapezoid triangulation.",
                                        "The flame of skywisp4, the screensaver chain and its savers.",
                                        "Tunes, players and the speaker of the platform's sibling programs.",
                                        "Thanks to everyone whose tools and libraries this was built with.",
                                        "",
                                        "",
                                        "",
                                        "Type DOCS for the manual, NEWS for the words you defined.",
                                        "Have a good session.",
                                        nullptr};
  SUPERLUCKtxt();
  // Each doubled backslash is a single one in the path handed over. The command runs after the
  // switch to text and before the credits, so anything it prints stands above them; its result is
  // ignored, and the credits appear even when it fails.
  dos_system("c:\\marlo\\marlovan\\vorch");
  es_print(credits);
}
