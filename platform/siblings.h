// The platform's sibling programs, batch files and commands that the program,
// sound and screensaver words start by role, in one place. DOS paths on drive C:.
#pragma once

// listings, colours and the editors' source file
inline constexpr const char* SIB_DIR_LISTING = "DR";  // dir
inline constexpr const char* SIB_LS_LISTING = "LS";   // ls
inline constexpr const char* SIB_COLOUR = "c:\\marlo\\marlovan\\kolor";
inline constexpr const char* SIB_SOURCE_FILE = "KORVA871.CPP";  // qxsource opens this one
// programs started by fixed paths
inline constexpr const char* SIB_FORTH = "c:\\marlo\\marlovan\\forth";
inline constexpr const char* SIB_PAINT = "c:\\marlo\\paint\\paint";
inline constexpr const char* SIB_PAINT_SHORT = "paint";
// the greeting's sounds
inline constexpr const char* SIB_GREETING_SOUND = "c:\\marlo\\marlovan\\hello";
inline constexpr const char* SIB_VOICE = "c:\\marlo\\marlovan\\voice";
// the screensaver chain: five batch files in the platform folder, the flame, and the
// folder of the sibling savers with its three savers and the demo
inline constexpr const char* SIB_SAVER_BATCH[5] = {
    "c:\\marlo\\marlovan\\saver1.bat", "c:\\marlo\\marlovan\\saver2.bat", "c:\\marlo\\marlovan\\saver3.bat",
    "c:\\marlo\\marlovan\\saver4.bat", "c:\\marlo\\marlovan\\saver5.bat"};
inline constexpr const char* SIB_FLAME = "c:\\marlo\\marlovan\\skywisp4";
inline constexpr const char* SIB_SAVERS_FOLDER = "c:\\marlo\\savers";
inline constexpr const char* SIB_SAVER_OTHER = "c:\\marlo\\savers\\starfall";
inline constexpr const char* SIB_SAVER_SKYWISP6 = "c:\\marlo\\savers\\skywisp6";
inline constexpr const char* SIB_SAVER_SKYWISP5 = "c:\\marlo\\savers\\skywisp5";
inline constexpr const char* SIB_SAVER_DEMO = "c:\\marlo\\savers\\demo";
