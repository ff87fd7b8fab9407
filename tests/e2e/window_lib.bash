# Shared steps of the tests that type into KORVA871's 320x200 window (sourced, not
# a test itself); other tests may have windows on the same display.

# korva_windows: the KORVA871 windows there are now, blank-separated.
korva_windows() { xdotool search --name '^KORVA871$' 2>/dev/null | tr '\n' ' '; }

# find_new_window BEFORE: up to 30 s for a 320x200 KORVA871 window not in BEFORE;
# sets $win (empty when none came).
find_new_window() {
  local before=$1 w
  win=""
  for _ in $(seq 1 300); do
    for w in $(xdotool search --name '^KORVA871$' 2>/dev/null); do
      case " $before " in *" $w "*) continue;; esac
      xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 320x200' && win=$w
    done
    [ -n "$win" ] && break
    sleep 0.1
  done
}
