// A whole file replaced safely: the new content goes to a temporary file in the
// target's folder, which is renamed over the target only when every write, the flush
// and the close succeeded; otherwise the temporary file is removed and the target
// keeps its old bytes. No graphics library: the mesh library links it too.
#pragma once
#include <cstdio>
#include <string>

struct replace_file {
  std::string target;   // the host path replaced (a symbolic link: the file it names)
  std::string temp;     // the temporary file beside it, while it is being written
  FILE* raw = nullptr;  // the binary stream on the temporary file
  FILE* out = nullptr;  // where to write: raw, or a stream over raw that closes it
};

// Creates the temporary file for host_path: a name of its own in the same folder
// (never an existing file's) ending in the target's extension, so that writers that
// choose a format by the extension choose the same. An existing target's permissions
// carry over. False, with nothing created, when the target is a folder or another
// kind of non-regular file, or the temporary file cannot be made.
bool replace_begin(replace_file* r, const std::string& host_path);

// Ends the replacement. With ok and every write, flush and close of out (and raw)
// successful, the temporary file takes the target's place: true. Otherwise it is
// removed and the target stays as it was: false. Both streams are closed either way.
// A program that ends before replace_end removes its temporary files on the way out.
bool replace_end(replace_file* r, bool ok);
