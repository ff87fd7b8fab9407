// The one-level undo file.
#include "modeller/undo.h"
#include <string>
#include "mesh/mesh.h"
#include "mesh/trifile.h"
#include "mesh/current.h"
#include "modeller/wordbridge.h"

// Returns 1 once the mesh is written, 0 without writing when it has no triangles, -1 when path or
// write fails.
int save_undo() {
  mesh_record* m = mesh_ensure_current();
  if (m->num_triangles < 1) return 0;
  std::string host;
  if (!wb_host_path("undotri.txt", &host) || save_TRI_triangle_mesh(m, host.c_str(), 3) != 0) return -1;
  return 1;
}
