// Which host file a DOS name reaches.
#pragma once

// True when both DOS names reach one existing host file (same device and inode),
// whatever their spelling.
bool dos_same_file(const char* a, const char* b);
// True when the DOS name reaches an existing host folder.
bool dos_is_folder(const char* dospath);
