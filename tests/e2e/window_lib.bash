# Shared steps of the tests that type into KORVA871's 320x200 window (sourced, not
# a test itself); other tests may have windows on the same display.

# korva_windows: the KORVA871 windows there are now, blank-separated.
korva_windows() { xdotool search --name '^KORVA871$' 2>/dev/null | tr '\n' ' '; }

# find_new_window BEFORE PID: a 320x200 KORVA871 window not in BEFORE, waited for
# while the process PID runs; sets $win (empty when none came).
find_new_window() { find_window '^KORVA871$' 320x200 "$2" "$1"; }
