// Drive letters and DOS paths mapped onto host folders.
#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include "dos/replacefile.h"

void path_init();  // reads KORVA871_C, KORVA871_D, ...; resets current folders
bool drive_exists(char letter);
char current_drive();  // 'C'
bool set_current_drive(char letter);
std::string current_dos_folder(char letter = 0);     // "\\MARLO\\MARLOVAN" style, no drive
bool change_dos_folder(const std::string& dospath);  // CD semantics on its drive
// Map a DOS path (absolute, drive-relative or relative) to a host path. Names match
// case-insensitively when the exact one is missing; ".." stops at the drive's root.
// Returns false when the drive is not mapped.
bool dos_to_host(const std::string& dospath, std::string* host);
std::string host_drive_root(char letter);
// A mode without 'b' (and without '+') is DOS text mode: reading turns CR LF into
// LF, writing turns LF into CR LF. With 'b' the bytes pass unchanged.
FILE* dos_fopen(const char* dospath, const char* mode);
// Starts replacing the whole file at dospath (dos/replacefile.h): the stream to write,
// in DOS text mode or binary, or nullptr when the path is unmapped, a folder or the
// temporary file cannot be made. replace_end then puts it in place or drops it.
FILE* dos_replace_open(const char* dospath, bool text, replace_file* r);
bool dos_remove(const char* dospath);
bool dos_exists(const char* dospath);
// Reads a text file's lines; CR LF, LF and CR all end a line.
bool dos_read_lines(const char* dospath, std::vector<std::string>* lines);
// Writes lines ending in CR LF, as DOS programs expect; a whole file is replaced
// only when all of it was written.
bool dos_write_lines(const char* dospath, const std::vector<std::string>& lines, bool append);
// The host folder of the current drive's current folder.
std::string host_current_folder();
// The drive letter a DOS path names ('C' style), or the current drive.
char dos_path_drive(const std::string& dospath);
// A host path inside a mapped drive as a DOS path ("C:\\DATA\\A.TRI"); false outside.
bool host_to_dos(const std::string& host, std::string* dospath);
// The full DOS form of a path: the drive letter, ':' and the names from the drive's
// root, each as the drive spells it where it exists and as given where not, joined
// by '\\' ("C:\\DATA\\new.txt"; "C:\\" for a root). False when it is not on a drive.
bool dos_full_path(const std::string& dospath, std::string* full);
// One entry of a folder's listing.
struct dos_entry {
  std::string name;
  bool folder;
};
// The entries of a DOS folder, "." and ".." and links that lead out of the drive left
// out: folders first, then files, each in name order ignoring case. False (and no
// entries) when it is not a folder on a drive.
bool dos_list_folder(const std::string& dosfolder, std::vector<dos_entry>* entries);
// Walks the folder tree below a DOS folder, folders included (each before what it
// holds, names in order, ignoring case). The callback gets the entry's path (the
// start folder as given, '/' and the names below it), its size in bytes (0 for a
// folder) and whether it is a folder; a non-zero result stops the walk and is
// returned. A folder that does not exist gives -1 and no calls.
int dos_walk(const char* dosfolder,
             int (*fn)(const char* path, unsigned long long size, bool folder, void* ctx), void* ctx);
