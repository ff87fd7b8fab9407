// The file selector over the DOS drives: the library's file selector dialog (a title,
// the path being edited, the folder's list, OK and Cancel), built of the library's
// standard objects, listing and naming only DOS paths.
#pragma once
#include <string>

// Runs the selector with the title on a zero-terminated DOS path (a folder, or a
// folder and a file name; '\' or '/'). The field takes cap - 2 characters. Non-zero
// when the user confirmed a file name: *chosen then holds the chosen DOS path with
// '/' separators, its folders as the drive spells them and the name as typed. 0 on
// Cancel or Esc, or when no name was given. Needs the graphics screen on.
int selector_run(const char* title, const char* path, int cap, std::string* chosen);
