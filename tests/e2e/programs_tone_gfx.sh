#!/usr/bin/env bash
# The speaker's tone heard through a sound driver: the sound library's null device
# with a file behind it, so the square wave that would be heard lies in that file.
# A tone sounds on the text screen as on the graphics screen, txt leaves it on,
# 0 tone ends it, and a later graphics screen sounds again.
source "$(dirname "$0")/e2e_lib.bash"
e2e_begin "$1" "$2"
[ -n "${DISPLAY:-}" ] || { echo "no display: the sound library needs one"; exit 0; }
KORVA_TIMEOUT=30
mkdir -p "$work/home"
printf 'pcm.!default {\n type plug\n slave { pcm "tofile" format S16_LE }\n}
pcm.tofile {\n type file\n slave.pcm "null"\n file "%s"\n format "raw"\n}\n' \
  "$work/played.raw" > "$work/home/.asoundrc"

# heard INPUT: KORVA871 on INPUT with that sound device; prints the frames of sound
# played, how many of them were not silent and the frequency of the square wave
# (16-bit stereo at 44100 frames a second).
heard() {
  rm -f "$work/played.raw"
  fresh_drive
  printf '%s' "$1" > "$work/in"
  korva_env=(HOME="$work/home")
  korva_run "$work/in" "$work/out.raw"
  [ -s "$work/played.raw" ] || { echo "0 0 0"; return; }
  od -An -v -td2 -w4 "$work/played.raw" | awk '
    { n++; s = $1 > 0 ? 1 : ($1 < 0 ? -1 : 0)
      if (s != 0) { loud++; if (last != 0 && s != last) t++; last = s } }
    END { printf "%d %d %d\n", n, loud, loud ? t / 2 * 44100 / loud : 0 }'
}

# in_tune HZ WANT: the frequency lies within 8% of WANT
in_tune() { [ "$1" -ge $(($2 * 92 / 100)) ] && [ "$1" -le $(($2 * 108 / 100)) ]; }

read -r frames loud hz <<< "$(heard ' 440 tone 1 secs 0 tone
')"
[ "$loud" -gt 20000 ] || fail "tone on the text screen: not heard ($loud frames)"
in_tune "$hz" 440 || fail "tone on the text screen: $hz Hz for 440"

# txt leaves the tone on: it goes on sounding as long as on the graphics screen
read -r frames loud hz <<< "$(heard ' graph 440 tone 1 secs txt 1 secs 0 tone
')"
read -r frames2 loud2 hz2 <<< "$(heard ' graph 440 tone 1 secs 0 tone 1 secs txt
')"
[ "$loud" -gt $((loud2 * 3 / 2)) ] || fail "txt stopped the tone: $loud frames heard, $loud2 without the second"
in_tune "$hz" 440 || fail "tone across txt: $hz Hz for 440"
# ... and 0 tone ends it: the second second was silence
[ "$frames2" -gt $((loud2 * 3 / 2)) ] || fail "0 tone: still heard ($loud2 of $frames2 frames)"

# a graphics screen after one whose tone had ended plays again
read -r frames loud hz <<< "$(heard ' graph 440 tone 0 tone txt graph 880 tone 1 secs 0 tone txt
')"
[ "$loud" -gt 20000 ] || fail "the second graphics screen: tone not heard ($loud frames)"
in_tune "$hz" 880 || fail "the second graphics screen: $hz Hz for 880"
finish
