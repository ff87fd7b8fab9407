// The file selector on DOS paths, in the dialog player: the list and every path it
// shows come from the drive mapper, so nothing outside the mapped drives is read or shown.
#include "platform/selector.h"
#include "dos/fileid.h"
#include "dos/path.h"
#include "platform/dialogplay.h"

#include <allegro.h>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

enum { SEL_BOX, SEL_TITLE, SEL_OK, SEL_CANCEL, SEL_EDIT, SEL_LIST };
enum { SEL_TEXT_SIZE = 512, SEL_BUTTON_W = 81, SEL_BUTTON_H = 17 };

char sel_text[SEL_TEXT_SIZE];        // the edited path
std::string sel_folder;              // the listed folder, "C:/DATA/" style
std::vector<std::string> sel_shown;  // "../", then "NAME/" for folders, then files

int sel_edit_proc(int msg, DIALOG* d, int c);
int sel_list_proc(int msg, DIALOG* d, int c);
char* sel_list_getter(int index, int* size);

DIALOG sel_dialog[] = {
    {d_shadow_box_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_ctext_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_button_proc, 0, 0, 0, 0, 0, 0, 0, D_EXIT, 0, 0, const_cast<char*>("OK"), nullptr, nullptr},
    {d_button_proc, 0, 0, 0, 0, 0, 0, 27, D_EXIT, 0, 0, const_cast<char*>("Cancel"), nullptr, nullptr},
    {sel_edit_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, sel_text, nullptr, nullptr},
    {sel_list_proc, 0, 0, 0, 0, 0, 0, 0, D_EXIT, 0, 0, (void*)sel_list_getter, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

std::string sel_slashes(std::string s) {
  for (char& ch : s)
    if (ch == '\\') ch = '/';
  return s;
}

// Where the folder part of a path ends: after its last separator or drive colon.
size_t sel_name_start(const std::string& p) {
  size_t i = p.find_last_of("/\\:");
  return i == std::string::npos ? 0 : i + 1;
}

// The DOS form of a folder, "C:/DATA/" style; false when its drive is not mapped.
bool sel_folder_form(const std::string& folder, std::string* out) {
  std::string full;
  if (!dos_full_path(folder.empty() ? std::string(".") : folder, &full)) return false;
  full = sel_slashes(full);
  if (full.back() != '/') full += '/';
  *out = full;
  return true;
}

// The edited text becomes s, cut to what the field takes, the cursor at its end.
void sel_set_text(const std::string& s) {
  DIALOG* e = &sel_dialog[SEL_EDIT];
  size_t n = s.size() < (size_t)e->d1 ? s.size() : (size_t)e->d1;
  memcpy(sel_text, s.data(), n);
  sel_text[n] = 0;
  e->d2 = (int)n;
}

// Lists a DOS folder (given in its DOS form) into the list object.
void sel_fill(const std::string& folder) {
  sel_folder = folder;
  sel_shown.clear();
  if (folder.size() > 3) sel_shown.push_back("../");
  std::vector<dos_entry> entries;
  dos_list_folder(folder, &entries);
  for (const dos_entry& e : entries) sel_shown.push_back(e.name + (e.folder ? "/" : ""));
  sel_dialog[SEL_LIST].d1 = 0;
  sel_dialog[SEL_LIST].d2 = 0;
}

char* sel_list_getter(int index, int* size) {
  if (index < 0) {
    *size = (int)sel_shown.size();
    return nullptr;
  }
  return const_cast<char*>(sel_shown[(size_t)index].c_str());
}

void sel_redraw(int obj) {
  scare_mouse();
  object_message(&sel_dialog[obj], MSG_DRAW, 0);
  unscare_mouse();
}

// Opens a folder: lists it and shows it in the field.
void sel_open(const std::string& folder) {
  sel_fill(folder);
  sel_set_text(folder);
  sel_redraw(SEL_LIST);
  sel_redraw(SEL_EDIT);
}

// Enter in the field: a folder is opened, a file name ends the dialog.
int sel_edit_enter() {
  std::string t = sel_text;
  size_t k = sel_name_start(t);
  std::string folder;
  if (k == t.size() || dos_is_folder(t.c_str())) {
    if (!sel_folder_form(t, &folder)) return D_O_K;
    sel_open(folder);
    return D_O_K;
  }
  return D_CLOSE;
}

int sel_edit_proc(int msg, DIALOG* d, int c) {
  if (msg == MSG_KEY) return sel_edit_enter();
  if (msg == MSG_UCHAR && (c < 32 || c > 126)) return D_O_K;
  return d_edit_proc(msg, d, c);
}

int sel_list_proc(int msg, DIALOG* d, int c) {
  const int before = d->d1;
  int r = d_list_proc(msg, d, c);
  if (sel_shown.empty() || msg == MSG_START || msg == MSG_END) return r;
  const std::string& item = sel_shown[(size_t)d->d1];
  if (d->d1 != before) {
    sel_set_text(sel_folder + item);
    sel_redraw(SEL_EDIT);
  }
  if (!(r & D_CLOSE) || item.back() != '/') return r;
  std::string folder;
  if (sel_folder_form(item == "../" ? sel_folder + ".." : sel_folder + item, &folder)) sel_open(folder);
  return r & ~D_CLOSE;
}

// The library's file selector's layout on a 1024 x 768 screen (a box of 973 x 728
// pixels), stretched to 95% of the screen, centred.
void sel_layout() {
  const int w = SCREEN_W * 95 / 100, h = SCREEN_H * 95 / 100;
  const int x = (SCREEN_W - w) / 2, y = (SCREEN_H - h) / 2;
  const int fh = text_height(font);
  const int ex = w * 48 / 973, lx = w * 49 / 973;
  DIALOG* s = sel_dialog;
  auto place = [](DIALOG* o, int ox, int oy, int ow, int oh) {
    o->x = ox;
    o->y = oy;
    o->w = ow;
    o->h = oh;
  };
  place(&s[SEL_BOX], x, y, w, h);
  place(&s[SEL_TITLE], x + w / 2, y + h * 28 / 728, 1, fh);
  place(&s[SEL_EDIT], x + ex, y + h * 72 / 728, w - 2 * ex, fh);
  const int ly = y + h * 112 / 728, lh = h * 518 / 728;
  place(&s[SEL_LIST], x + lx, ly, w - 2 * lx, lh);
  int by = y + h * 666 / 728;
  if (by > y + h - SEL_BUTTON_H - 4) by = y + h - SEL_BUTTON_H - 4;
  place(&s[SEL_OK], x + w * 381 / 973, by, SEL_BUTTON_W, SEL_BUTTON_H);
  place(&s[SEL_CANCEL], x + w * 511 / 973, by, SEL_BUTTON_W, SEL_BUTTON_H);
}

// The start text: the path in its DOS form (a folder with its separator), or the
// current folder when the path is empty or not on a drive.
std::string sel_start_text(const std::string& path) {
  std::string full;
  if (path.empty() || !dos_full_path(path, &full)) {
    sel_folder_form(".", &full);
    return full;
  }
  full = sel_slashes(full);
  const bool folder = path.back() == '/' || path.back() == '\\' || dos_is_folder(path.c_str());
  if (folder && full.back() != '/') full += '/';
  return full;
}

}  // namespace

int selector_run(const char* title, const char* path, int cap, std::string* chosen) {
  sel_dialog[SEL_TITLE].dp = const_cast<char*>(title);
  sel_dialog[SEL_EDIT].d1 = cap - 2 < SEL_TEXT_SIZE - 1 ? cap - 2 : SEL_TEXT_SIZE - 1;
  sel_layout();
  set_dialog_color(sel_dialog, gui_fg_color, gui_bg_color);
  const std::string start = sel_start_text(path ? path : "");
  sel_set_text(start);
  const size_t k = sel_name_start(sel_text);
  sel_fill(std::string(sel_text, k));
  const std::string name = sel_text + k;
  for (size_t i = 0; i < sel_shown.size(); i++)
    if (!name.empty() && strcasecmp(sel_shown[i].c_str(), name.c_str()) == 0) {
      sel_dialog[SEL_LIST].d1 = (int)i;
      break;
    }
  clear_keybuf();
  const int r = play_popup(sel_dialog, SEL_EDIT);
  sel_shown.clear();
  if (r == SEL_CANCEL || r == -1) return 0;
  const std::string t = sel_text;
  const size_t n = sel_name_start(t);
  std::string folder;
  if (n == t.size() || !sel_folder_form(t.substr(0, n), &folder)) return 0;
  *chosen = folder + t.substr(n);
  return 1;
}
