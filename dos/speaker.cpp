// PC speaker: a looping square wave through the library's digital sound while it
// has a driver; silent otherwise. The tone stays on until changed; 0 stops it.
#include "dos/speaker.h"

#include <allegro.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_hz = 0;                    // the tone asked for (kept when silent)
SAMPLE* g_wave = nullptr;
int g_voice_hz = 0;
bool g_tried = false;            // sound set-up tried in this library session
const void* g_session = nullptr; // the system driver the try belongs to

bool sound_ready() {
  if (!system_driver) {          // the library is not running: nothing can play
    g_wave = nullptr;            // its voices went with it
    g_voice_hz = 0;
    g_tried = false;
    g_session = nullptr;
    return false;
  }
  if (g_session != system_driver) { g_session = system_driver; g_tried = false; g_wave = nullptr; g_voice_hz = 0; }
  if (digi_driver && digi_driver->id != DIGI_NONE) return true;
  if (g_tried) return false;
  g_tried = true;
  // the sound drivers complain on standard error when there is no card: keep the screen clean
  int saved = dup(2);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) { dup2(null, 2); close(null); }
  int r = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);
  if (saved >= 0) { dup2(saved, 2); close(saved); }
  if (r != 0) return false;
  return digi_driver && digi_driver->id != DIGI_NONE;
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
  if (hz < SPEAKER_LOWEST_HZ) { speaker_nosound(); return; }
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
  if (system_driver && g_session == system_driver) stop_wave();
  else { g_wave = nullptr; g_voice_hz = 0; }
}

int speaker_tone() { return g_hz; }
