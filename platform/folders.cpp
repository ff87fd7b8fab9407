// The file selector "THE KORVA DISK VIEW", its start folder, and the folder-tree listing.
#include "platform/folders.h"
#include "core/korva.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include "dos/path.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <string>

int fw_linenum = 1;

static const char* const FW_HEADING = "CFOLDER: SEE FULL CONTENTS OF A FOLDER\n";
static const char* const FW_PROMPT = "      t o u c h   s p a c e    f o r     m o r e ";

// ---- the selector ---------------------------------------------------------------------
void cls_and_save_pal() { clearscr(); }

int framefolders(char* path) {
  (void)path;
  return 0;
}

int do_savefiledialog(char* path) {
  if (!framefolders(path)) return 0;
  return 1;
}

// ---- the words ------------------------------------------------------------------------
void SUPERLUCKframefolders() {
  if (!landscape_on || !framefolders(currentfilepathetc2)) {
    push_bytes("", 0);
    return;
  }
  std::string p = currentfilepathetc2;
  for (char& c : p) if (c == '\\') c = '/';
  push_bytes(p.data(), (int)p.size());
}

void SUPERLUCKframedir() {
  if (morenow < 1) return;
  ctext t = pop_text();
  int L = ct_len(t);
  if (L > TEXT_LIMIT) L = TEXT_LIMIT;
  memcpy(currentfilepathetc2, t + 1, L);
  currentfilepathetc2[L] = 0;
  ct_free(t);
}

void SUPERLUCKresetframedir() { strcpy(currentfilepathetc2, "C:/"); }

// ---- the folder-tree listing ----------------------------------------------------------------
// The page key: a blank goes on; in graphics a blank with Ctrl counts as another key.
static bool fw_space_pressed() {
  int k = xgetch();
  if (landscape_on && (readkey_shifts & KB_CTRL_FLAG)) return false;
  return k == ' ';
}

static const char* fw_base_name(const char* path) {
  const char* b = strrchr(path, '/');
  if (!b) b = strrchr(path, '\\');
  if (!b) b = strrchr(path, ':');
  return b ? b + 1 : path;
}

int file_walker(const char* path, unsigned long long size, bool folder, void* ctx) {
  (void)folder;
  (void)ctx;
  char num[32];
  int n = snprintf(num, sizeof num, "\t%llu\t  ", size);
  con_write(num, (size_t)n);
  con_puts(path);
  con_write("\n", 1);
  if (++fw_linenum > 21) {
    con_puts(FW_PROMPT);
    if (!fw_space_pressed()) {
      con_write("\n", 1);
      return 1;
    }
    clearscr();
    tellnc(FW_HEADING);
    fw_linenum = 1;
  }
  return strcmp(fw_base_name(path), "xxxxx") == 0 ? 1 : 0;
}

void SUPERLUCKcfolder() {
  clearscr();
  tellnc(FW_HEADING);
  fw_linenum = 1;
  std::string start = ".";
  if (morenow >= 1) {
    ctext t = pop_text();
    int L = ct_len(t);
    if (L > TEXT_LIMIT) L = TEXT_LIMIT;
    start.assign((const char*)t + 1, L);
    ct_free(t);
    start = start.substr(0, start.find('\0'));
  }
  dos_walk(start.c_str(), file_walker, nullptr);
  clearscr();
}
