// Which host file a DOS name reaches.
#include "dos/fileid.h"
#include "dos/path.h"

#include <string>
#include <sys/stat.h>

// Turns a DOS name into a host path and asks stat about it; names match when device and inode
// agree, and a null, empty, unresolvable or missing name gives false.
static bool fileid_stat(const char* dospath, struct stat* st) {
  std::string host;
  if (!dospath || !*dospath || !dos_to_host(dospath, &host)) return false;
  return stat(host.c_str(), st) == 0;
}

bool dos_same_file(const char* a, const char* b) {
  struct stat sa, sb;
  if (!fileid_stat(a, &sa) || !fileid_stat(b, &sb)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool dos_is_folder(const char* dospath) {
  struct stat st;
  return fileid_stat(dospath, &st) && S_ISDIR(st.st_mode);
}
