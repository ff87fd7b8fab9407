// Tunes from the tones folder, the WAV, sound and speech players, the PC speaker
// and the greeting words.
#include "platform/sound.h"
#include "platform/programs.h"
#include "platform/siblings.h"
#include "core/console_words.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/wordfuncs.h"
#include "dos/clock.h"
#include "dos/command.h"
#include "dos/speaker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Plays tunes by running batch files through DOS with the tones folder current, hands popped texts
// to command-line players, drives the PC speaker and builds the greeting from such steps. The
// current folder is state shared by later commands: a tune runs between snd_folder_in and
// snd_folder_out because its file is named without a path, and leaving early would strand what
// follows in the tones folder. The player and tone words test morenow before they pop, so with too
// few texts they leave the stack as it was.
static void snd_folder_in() {
  // In DOS, cd with a drive letter sets that drive's folder without making the drive current, so
  // the drive is chosen first.
  dos_system("c:");
  dos_system("cd c:\\marlo\\marlovan\\tones\\");
}

static void snd_folder_out() {
  dos_system("c:");
  dos_system("cd c:\\marlo\\marlovan\\");
}

// ---- tunes ------------------------------------------------------------------------------------------
void tones(int n) {
  quietok = 1;
  snd_folder_in();
  char line[32];
  // n is not checked here: 3 gives tones3.bat, and even the longest int fits, with 20 characters
  // and the final zero.
  snprintf(line, sizeof line, "tones%d.bat", n);
  dos_system(line);
  snd_folder_out();
}

void SUPERLUCKtones1() { tones(1); }
void SUPERLUCKtones2() { tones(2); }
void SUPERLUCKtones3() { tones(3); }
void SUPERLUCKtones4() { tones(4); }
void SUPERLUCKtones5() { tones(5); }
void SUPERLUCKtones6() { tones(6); }
void SUPERLUCKtones7() { tones(7); }
void SUPERLUCKtones8() { tones(8); }
void SUPERLUCKtones9() { tones(9); }
void SUPERLUCKtones10() { tones(10); }
void SUPERLUCKtones11() { tones(11); }
void SUPERLUCKtones12() { tones(12); }
void SUPERLUCKtones13() { tones(13); }
void SUPERLUCKtones14() { tones(14); }

void SUPERLUCKzavel() {
  quietok = 1;
  snd_folder_in();
  dos_system("zavel.bat");
  snd_folder_out();
}

// The word zavelfree is a second name of zavel.
void SUPERLUCKzavelfree() { SUPERLUCKzavel(); }

// Unlike tones and zavel, this one leaves quietok as it finds it.
void SUPERLUCKq() {
  snd_folder_in();
  dos_system("tonesq");
  snd_folder_out();
}

void sound_random_tune() {
  quietok = 1;
  snd_folder_in();
  // Each test draws anew. Draws of 4 and 9 give zavel.bat (4 % 3 is 1, 9 % 7 is 2); draws of 4, 10
  // and 30 give tones3 (30 % 14 + 1).
  if (rand() % 3 == 0) dos_system("tones14");
  else if (rand() % 7 == 2) dos_system("zavel.bat");
  else {
    char line[32];
    snprintf(line, sizeof line, "tones%d", rand() % 14 + 1);
    dos_system(line);
  }
  snd_folder_out();
}

// ---- players: the popped texts are data in their formats --------------------------------------
void SUPERLUCKwa() {
  if (morenow < 1) return;
  std::string name = prog_pop();
  dos_system_format("WA -bits 78 -nocache -silent %s.WAV > contrib.wa", {name});
}

void SUPERLUCKwa2() {
  if (morenow < 2) return;
  std::string name = prog_pop();
  std::string bits = prog_pop();
  dos_system_format("WA -bits %s -nocache -silent %s.WAV > contrib.wa", {bits, name});
}

void SUPERLUCKwa3() {
  if (morenow < 3) return;
  std::string name = prog_pop();
  std::string bits = prog_pop();
  std::string volume = prog_pop();
  // The arguments follow the format, not the stack, where the name lies on top, then the bits,
  // then the volume.
  dos_system_format("WA -bits %s -nocache -silent -volume %s %s.WAV > contrib.wa", {bits, volume, name});
}

void SUPERLUCKsnd() {
  if (morenow < 1) return;
  std::string name = prog_pop();
  dos_system_format("C:\\MARLO\\MARLOVAN\\RESOURCS\\MISSION\\SOUND\\SOUND %s.SND 25", {name});
}

void SUPERLUCKsnd2() {
  if (morenow < 2) return;
  std::string name = prog_pop();
  std::string arg = prog_pop();
  dos_system_format("C:\\MARLO\\MARLOVAN\\RESOURCS\\MISSION\\SOUND\\SOUND %s.SND %s", {name, arg});
}

void SUPERLUCKsaythis() {
  if (morenow < 1) return;
  std::string sentence = prog_pop();
  dos_system_format("C:\\QENDA7\\SAYTHIS \"%s\" ", {sentence});
}

// ---- the speaker ----------------------------------------------------------------------------------
void suspendtone() { speaker_nosound(); }

void SUPERLUCKtone() {
  if (morenow < 1) return;
  int32_t n = pop_int();
  // 440 goes to speaker_sound; 0 or -5 silences the speaker.
  if (n > 0) speaker_sound(n);
  else suspendtone();
}

// ---- the greeting ---------------------------------------------------------------------------------
void SUPERLUCKqenda7() {
  prog_colours();
  clearscr();
  if (qq_mode == 0) sound_random_tune();
  // The random tune has set quietok, so it is cleared after it; in the other modes it is cleared
  // as well.
  quietok = 0;
  dos_system("c:");
  dos_system("cd \\marlo\\marlovan");
  clearscr();
  if (qq_mode == 0) dos_system(SIB_GREETING_SOUND);
  prog_colours();
  clearscr();
  version();
  if (qq_mode == 0) {
    dos_system("say yougotit");
    clock_delay_ms(300);
    dos_system(SIB_VOICE);
  }
}

void SUPERLUCKmarlo() { SUPERLUCKqenda7(); }
void SUPERLUCKmarlovan() { SUPERLUCKqenda7(); }
