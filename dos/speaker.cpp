// PC speaker: a looping square wave through the library's digital sound, on either
// screen; silent where the library finds no sound driver. The tone stays on until
// changed; 0 stops it. On the text screen the library runs for the sound alone
// (no screen, no keys) while a tone sounds.
#include "dos/speaker.h"
#include "dos/console.h"

#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_hz = 0;              // the tone asked for (kept when silent)
SAMPLE* g_wave = nullptr;  // the voice of the tone that sounds
int g_voice_hz = 0;
bool g_tried = false;         // sound set-up tried in this library session
bool g_alone_failed = false;  // the library could not start without its screen: not tried again

// The library and the sound drivers complain on standard error when there is no
// card or display: keep the screen clean.
template <class F>
int speaker_quiet(F step) {
  int saved = dup(2);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    dup2(null, 2);
    close(null);
  }
  int r = step();
  if (saved >= 0) {
    dup2(saved, 2);
    close(saved);
  }
  return r;
}

// The library runs, but for nothing other than the sound.
bool speaker_library_alone() { return system_driver && !gfx_driver && !keyboard_driver; }

// The library's voices go with it.
void speaker_forget_library() {
  g_wave = nullptr;
  g_voice_hz = 0;
  g_tried = false;
}

bool speaker_library() {
  if (system_driver) return true;
  if (g_alone_failed) return false;
  static bool exit_registered = false;
  set_uformat(U_ASCII);
  int r = speaker_quiet(
      [] { return install_allegro(SYSTEM_AUTODETECT, &errno, exit_registered ? nullptr : atexit); });
  exit_registered = exit_registered || r == 0;
  con_take_signals();  // ours over the library's
  if (r != 0) g_alone_failed = true;
  return r == 0;
}

void speaker_library_end() {
  speaker_forget_library();
  allegro_exit();
  con_take_signals();
}

bool sound_ready() {
  if (!speaker_library()) return false;
  if (digi_driver && digi_driver->id != DIGI_NONE) return true;
  if (!g_tried) {
    g_tried = true;
    if (speaker_quiet([] { return install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr); }) == 0 &&
        digi_driver && digi_driver->id != DIGI_NONE)
      return true;
  }
  if (speaker_library_alone()) {  // no sound here: the library goes again, and is not tried again
    speaker_library_end();
    g_alone_failed = true;
  }
  return false;
}

void stop_wave() {
  if (g_wave) {
    stop_sample(g_wave);
    destroy_sample(g_wave);
    g_wave = nullptr;
  }
  g_voice_hz = 0;
}

}  // namespace

void speaker_sound(int hz) {
  // below 19 Hz the timer's divisor 1193180 / hz no longer fits its 16 bits
  if (hz < SPEAKER_LOWEST_HZ) {
    speaker_nosound();
    return;
  }
  g_hz = hz;
  if (!sound_ready()) return;
  if (g_wave && g_voice_hz == hz) return;
  stop_wave();
  // One period of 64 samples, played back at 64 times the tone.
  const int len = 64;
  long rate = (long)hz * len;
  if (rate > 2000000) rate = 2000000;
  g_wave = create_sample(8, 0, (int)rate, len);
  if (!g_wave) return;
  unsigned char* d = (unsigned char*)g_wave->data;
  for (int i = 0; i < len; i++) d[i] = i < len / 2 ? 0xC0 : 0x40;
  play_sample(g_wave, 96, 128, 1000, 1);
  g_voice_hz = hz;
}

void speaker_nosound() {
  g_hz = 0;
  if (!system_driver) {
    speaker_forget_library();
    return;
  }
  stop_wave();
  if (speaker_library_alone()) speaker_library_end();
}

int speaker_tone() { return g_hz; }

bool speaker_sounding() { return g_wave != nullptr; }

bool speaker_screen_down() {
  if (g_wave) return true;
  speaker_forget_library();
  return false;
}
