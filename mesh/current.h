// The modeller's current mesh (ananow) and the clipboard mesh: the one file of mesh/
// that names them. Every other mesh/ function works on the record it is given; the
// modeller's wrappers (modeller/current.h) give them the current one.
#pragma once
#include "mesh/mesh.h"
#include "mesh/select.h"

inline mesh_record* ananow = nullptr;          // the current mesh, or nullptr
inline mesh_record* mesh_copy = nullptr;       // the clipboard mesh, or nullptr
inline mesh_record* mesh_forgotten = nullptr;  // left by the reset, released later

// Makes ananow with the modeller's capacities and the initial view when there is none
// (and empties the selection); returns ananow. When the record cannot be had:
// mesh_fatal_report("YOUR PC MUST HAVE MORE FREE RAM!!!").
inline mesh_record* mesh_ensure_current() {
  if (ananow) return ananow;
  if (mesh_forgotten) {
    delete_mesh(mesh_forgotten);
    mesh_forgotten = nullptr;
  }
  ananow = new_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size, Initial_v, Initial_r,
                    Initial_scale);
  if (!ananow) mesh_fatal("YOUR PC MUST HAVE MORE FREE RAM!!!");
  select_init();
  return ananow;
}

// The language reset's step: ananow becomes nullptr and the selection is emptied; the
// old record is released at the next mesh_ensure_current.
inline void mesh_forget_current() {
  if (ananow) {
    // The previous forgotten one can no longer be in use by anything.
    delete_mesh(mesh_forgotten);
    mesh_forgotten = ananow;
  }
  ananow = nullptr;
  select_clear();
}
