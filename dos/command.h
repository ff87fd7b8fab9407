// The DOS command interpreter stand-in and program start. Never a host shell.
#pragma once
#include <string>
#include <vector>

// Runs one command line through our interpreter (internal commands, redirection,
// programs found in the current folder and along KORVA871_PATH). Returns the exit code.
int dos_system(const char* cmdline);
// Starts a program by DOS name with its arguments and waits for it. args are the
// arguments after argument 0 (which is prog). Returns the exit code, -1 when the
// program cannot be found or started.
int dos_spawn_wait(const char* prog, const std::vector<std::string>& args);
// Runs the program in place of ours: waits for it, then exits with its code.
// Returns (at once) only when the program cannot be found or started.
void dos_spawn_overlay(const char* prog, const std::vector<std::string>& args);
// Appends a line to KORVA871_COMMAND_LOG when it is set. The interpreter writes
// "CMD <line>" for each command line it is given, "BAT <line>" for each line of a
// batch file it runs, "RUN <name> <args>" for each program or batch file started,
// "MISSING <name>" for a program not found, "FAILED <name>" for an overlay that
// could not start.
void command_log(const std::string& line);
