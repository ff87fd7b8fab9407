// The file selector "THE KORVA DISK VIEW", its start folder, and the folder-tree listing.
#include "platform/folders.h"
#include "core/console_words.h"
#include "core/display.h"
#include "core/lineeditor.h"
#include "core/neighbours.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "dos/console.h"
#include "dos/fileid.h"
#include "dos/path.h"
#include "platform/modes.h"
#include "platform/palettes.h"
#include "platform/selector.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <string>

// Lets the user pick a file on the graphics screen and lists a folder tree page by page on the
// console. framefolders backs up the screen, has cls_and_save_pal save the palette and put up the
// background, runs the selector, then puts both back. The words share currentfilepathetc2, which
// holds the selector's start path and takes the user's choice. For the listing, dos_walk is handed
// file_walker, and fw_linenum carries the page position from one entry to the next.
int fw_linenum = 1;

static const char* const FW_HEADING = "CFOLDER: SEE FULL CONTENTS OF A FOLDER\n";
static const char* const FW_PROMPT = "      t o u c h   s p a c e    f o r     m o r e ";

// ---- the selector ---------------------------------------------------------------------
static const char* const FF_PICTURE = "C:\\MARLO\\MARLOVAN\\RESOURCS\\DISKVIEW.BMP";
static const char* const FF_TITLE = "THE KORVA DISK VIEW";
enum { FF_CAPACITY = 80 };

// The palette is saved before the picture's own replaces it, because framefolders restores from
// a_palette5. If the picture can't be loaded, the screen stays blank and the palette stays as it
// was.
void cls_and_save_pal() {
  clearscr();
  pal_get(a_palette5);
  std::string host;
  if (!dos_to_host(FF_PICTURE, &host)) return;
  BITMAP* bmp14 = load_bitmap(host.c_str(), a_palette7);
  if (!bmp14) return;
  pal_set(a_palette7);
  // Centres the picture: 640x480 on 1024x768 starts at 192, 144. On 320x200 the offsets turn
  // negative and blit clips the edges.
  blit(bmp14, screen, 0, 0, (SCREEN_W - bmp14->w) / 2, (SCREEN_H - bmp14->h) / 2, bmp14->w, bmp14->h);
  destroy_bitmap(bmp14);
}

// Copies the whole screen to or from the backup with the pointer hidden; the
// pointer is shown again after the copy back.
static void ff_copy_screen(BITMAP* backup, bool save) {
  show_mouse(nullptr);
  if (save) {
    blit(screen, backup, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    return;
  }
  blit(backup, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  show_mouse(screen);
}

int framefolders(char* path) {
  if (!modes_screen_on()) return 0;
  BITMAP* backup = backupscreen;
  BITMAP* own = nullptr;
  // backupscreen is null until graph has made it, so a temporary copy can stand in. Only that one,
  // kept in own, is destroyed below.
  if (!backup || backup->w < SCREEN_W || backup->h < SCREEN_H)
    backup = own = create_bitmap_ex(bitmap_color_depth(screen), SCREEN_W, SCREEN_H);
  con_flush();
  if (backup) ff_copy_screen(backup, true);
  cls_and_save_pal();
  show_mouse(screen);
  std::string dos;
  int chosen = selector_run(FF_TITLE, path, FF_CAPACITY, &dos);
  clearscr();
  // The palette goes back before the pixels, which are mere indices into it and would otherwise
  // show in the picture's colours.
  pal_set(a_palette5);
  if (backup) ff_copy_screen(backup, false);
  if (own) destroy_bitmap(own);
  // a choice longer than the selector's capacity is no choice
  if (!chosen || dos.size() >= FF_CAPACITY) return 0;
  memcpy(path, dos.c_str(), dos.size() + 1);
  return chosen;
}

int do_savefiledialog(char* path) {
  for (;;) {
    if (!framefolders(path)) return 0;
    if (!dos_exists(path)) return 1;
    std::string line = std::string(path) + " already exists.";
    // alert3 numbers its buttons from 1, so 2 (No) falls through to another round, which starts
    // from the path just refused.
    int r = alert3(line.c_str(), "Overwrite it?", nullptr, "Yes", "No", "BACK", 'y', 'n', 27);
    if (r == 1) return 1;
    if (r == 3) return 0;
  }
}

// ---- the words ------------------------------------------------------------------------
void SUPERLUCKframefolders() {
  if (!framefolders(currentfilepathetc2)) {
    push_bytes("", 0);
    return;
  }
  std::string p = currentfilepathetc2;
  for (char& c : p)
    if (c == '\\') c = '/';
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
  // The shift state is tested after the key is taken, since gc_getch stores the two together.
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
  // At most 24 characters for a 64-bit size: two tabs, 20 digits and two blanks.
  int n = snprintf(num, sizeof num, "\t%llu\t  ", size);
  con_write(num, (size_t)n);
  con_puts(path);
  con_write("\n", 1);
  // The counter starts a page at 1, so the 21st entry raises it to 22 and brings the prompt.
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
