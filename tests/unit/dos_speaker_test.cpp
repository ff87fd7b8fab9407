// The speaker keeps its tone whether or not a sound driver can play it, and never blocks.
#include <gtest/gtest.h>
#include "dos/speaker.h"
#include <allegro.h>
#include "tests/unit/fixture.h"

#include <chrono>

TEST(DosSpeaker, ToneStaysUntilChangedOrSwitchedOff) {
  auto t0 = std::chrono::steady_clock::now();
  struct Step {
    int hz;
    int tone;
  };
  const Step steps[] = {{440, 440}, {440, 440},     {1000, 1000}, {0, 0},  {300, 300},
                        {-5, 0},    {20000, 20000}, {19, 19},     {18, 0}, {1, 0}};
  for (const Step& s : steps) {
    speaker_sound(s.hz);
    EXPECT_EQ(speaker_tone(), s.tone) << s.hz;
  }
  speaker_nosound();
  EXPECT_EQ(speaker_tone(), 0);
  speaker_nosound();  // twice is harmless
  EXPECT_EQ(speaker_tone(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
}

// The word tone: a number pops and sets the tone, 0, less or too low silences it,
// an empty stack leaves the tone as it is.
TEST(DosSpeaker, TheToneWord) {
  struct Step {
    Texts in;
    int tone;
    Texts left;
  };
  const Step steps[] = {{{"440"}, 440, {}},    {{"x", "1000"}, 1000, {"x"}},
                        {{}, 1000, {}},        {{"-5"}, 0, {}},
                        {{"+300hz"}, 300, {}}, {{"0"}, 0, {}},
                        {{"523"}, 523, {}},    {{"18"}, 0, {}},
                        {{"19"}, 19, {}},      {{""}, 0, {}}};
  for (const Step& s : steps) {
    EXPECT_EQ(run(SUPERLUCKtone, s.in), s.left) << (s.in.empty() ? "empty" : s.in.back());
    EXPECT_EQ(speaker_tone(), s.tone) << (s.in.empty() ? "empty" : s.in.back());
  }
  lang_clear();
  speaker_nosound();
}

// On the text screen the library runs for the speaker only while a tone sounds:
// without a sound driver it goes again at once, and 0 ends it with the tone.
TEST(DosSpeaker, TheLibraryStaysOnlyForASoundingTone) {
  ASSERT_EQ(system_driver, nullptr);
  speaker_sound(440);
  EXPECT_EQ(speaker_tone(), 440);
  EXPECT_EQ(system_driver != nullptr, speaker_sounding());
  speaker_nosound();
  EXPECT_FALSE(speaker_sounding());
  EXPECT_EQ(system_driver, nullptr);
}
