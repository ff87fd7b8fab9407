// The DOS command interpreter stand-in and program start. Never a host shell.
#pragma once
#include <string>
#include <vector>

// Runs one command line through our interpreter (internal commands, redirection,
// programs found in the current folder and along KORVA871_PATH). Returns the exit code.
int dos_system(const char* cmdline);
// Runs a command line built from a fixed format and texts: each %s of the format
// takes the next text as data. The format's blanks and operators are parsed as in
// dos_system; a text's characters never split, redirect or quote, so each text
// stays inside the one word of the format it is put into. Returns the exit code.
int dos_system_format(const char* format, const std::vector<std::string>& texts);
// Starts a program by DOS name with its arguments and waits for it. args are the
// arguments after argument 0 (which is prog). Returns the exit code, -1 when the
// program cannot be found or started.
int dos_spawn_wait(const char* prog, const std::vector<std::string>& args);
// Runs the program in place of ours: waits for it, then exits with its code.
// Returns (at once) only when the program cannot be found or started. argv0, when
// given, is the program's argument 0 instead of prog.
void dos_spawn_overlay(const char* prog, const std::vector<std::string>& args, const char* argv0 = nullptr);
// Appends a line to KORVA871_COMMAND_LOG when it is set. The interpreter writes
// "CMD <line>" for each command line it is given, "BAT <line>" for each line of a
// batch file it runs, "RUN <name> <args>" for each program or batch file started,
// "MISSING <name>" for a program not found, "FAILED <name>" for an overlay that
// could not start.
void command_log(const std::string& line);
// A test setting of the environment, KORVA871_<name>; null when it is not set.
const char* dos_setting(const char* name);
