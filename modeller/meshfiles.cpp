// The Mesh menu commands on files: Open, the three saves and "Get back, maybe"; and the
// one-level undo file that "Get back, maybe" reads.
#include "modeller/meshfiles.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "mesh/copies.h"
#include "mesh/select.h"
#include "mesh/trifile.h"
#include "mesh/current.h"
#include "modeller/alerts.h"
#include "modeller/setup.h"
#include "modeller/wordbridge.h"
#include "modeller/refresh.h"
#include "platform/folders.h"

// One buffer serves the open dialog and the three saves, so the path left by one command is the
// path the next one starts from.
char lovelypathways[512] = "C:\\YOURTEXT\\";

static void files_alert(const char* line1, const char* line2, const char* button) {
  if (screen) alert(line1, line2, nullptr, button, nullptr, 13, 0);
}

// Tests the file by opening and closing it; on success host holds the translated path, which the
// callers then load from.
static bool files_readable(const char* dospath, char* host, int size) {
  if (!wb_host_path(dospath, host, size)) return false;
  FILE* f = fopen(host, "rb");
  if (!f) return false;
  fclose(f);
  return true;
}

int load_tri() {
  mesh_record* m = ananow;
  if (!m) return 0;
  // The loaded vertices are appended, so the old count marks where the new ones begin and lets the
  // loop below select just those.
  const int32_t start = m->num_vertices;
  char host[1024];
  // An unreadable choice shows the alert and opens the dialog again; the loop ends with a readable
  // file or a cancelled dialog.
  for (;;) {
    if (!framefolders(lovelypathways)) return 0;
    if (files_readable(lovelypathways, host, sizeof host)) break;
    files_alert("Check file, pls. ", nullptr, "ok");
  }
  const char* dot = strrchr(lovelypathways, '.');
  const bool raw = dot && strcasecmp(dot + 1, "RAW") == 0;
  waiting_call();
  int r = raw ? load_RAW_triangle_mesh(m, host) : analoadher(m, host);
  waiting_done();
  // -5 only warns, and the code goes on to select and redraw what was added; other negative
  // results return with the selection untouched.
  if (r == -5) {
    files_alert(" mesh issue ? ", nullptr, "ON");
  } else if (r < 0) {
    files_alert("Check size of file, pls.", nullptr, "ok");
    return 0;
  }
  select_clear();
  for (int32_t v = start; v < m->num_vertices; v++) add_to_selected(v, 0);
  refresh_full();
  if (bigactualsales) {
    for (float& a : m->r) a += 0.01f;
    refresh_3d();
  }
  return 0;
}

struct save_texts {
  const char* dot_line;
  const char* dot_button;
  const char* fail_line;
};

// The three saves: the path through the save dialog, a name that begins with a dot
// refused, then the mesh (or the selected part) written as TRI without selection.
static int files_save(const save_texts& t, bool selected_only) {
  if (!ananow) return 0;
  if (!do_savefiledialog(lovelypathways)) return 0;
  // After the loop name points past the last slash or backslash: a path ending in "\.tri" gives
  // ".tri" and is refused, one ending in "\a.tri" passes.
  const char* name = lovelypathways;
  for (const char* p = lovelypathways; *p; p++)
    if (*p == '/' || *p == '\\') name = p + 1;
  if (name[0] == '.') {
    files_alert(t.dot_line, name, t.dot_button);
    return 0;
  }
  char host[1024];
  // Starts as a failure, so a path that cannot be translated, an empty selection or a failed copy
  // ends in the failure alert with nothing written.
  int r = -1;
  if (wb_host_path(lovelypathways, host, sizeof host)) {
    if (!selected_only) {
      r = save_TRI_triangle_mesh(ananow, host, 0);
    } else if (num_selected > 0) {
      mesh_record* part = copy_selected_to_new_mesh(ananow);
      if (part) r = save_TRI_triangle_mesh(part, host, 0);
      delete_mesh(part);
    }
  }
  if (r < 0) files_alert(t.fail_line, lovelypathways, "ON");
  return 0;
}

int save_tri() { return files_save({" what ARE you thinking about? ", "ON", "Couldn't save"}, false); }

int save_triangles_as() { return files_save({"Pls. Issue on saving to", "ok", "save issue ? "}, false); }

int save_selected_tri() { return files_save({"Can't save to", "ON", "Save issue ? "}, true); }

// Without a readable undo file the mesh and the selection stay as they are.
int do_get_undo() {
  mesh_record* m = ananow;
  if (!m) return 0;
  char host[1024];
  if (!files_readable("undotri.txt", host, sizeof host)) {
    files_alert("???mesh size", nullptr, "ON");
    return 0;
  }
  // The selection holds vertex indices and goes together with the vertices; the mesh is emptied
  // because the loader appends.
  select_clear();
  mesh_empty(m);
  waiting_call();
  int r = analoadher(m, host);
  waiting_done();
  if (r == -5) files_alert("???mesh", nullptr, "ON");
  else if (r < 0) files_alert("???mesh size", nullptr, "ON");
  refresh_full();
  return 0;
}

// The 3 passed to the save is what keeps selection and marks; the ordinary saves pass 0.
int save_undo() {
  mesh_record* m = mesh_ensure_current();
  if (m->num_triangles < 1) return 0;
  std::string host;
  if (!wb_host_path("undotri.txt", &host) || save_TRI_triangle_mesh(m, host.c_str(), 3) != 0) return -1;
  return 1;
}
