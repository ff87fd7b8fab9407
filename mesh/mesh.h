// The triangle mesh record, its element types and primitives.
// Plain C++: no graphics library, no dialog, no console, no text stack.
// Indices are 0-based 32-bit signed; an array of capacity n holds at most n - 1 elements.
#pragma once
#include <cstdint>

struct mesh_vertex {
  float x, y, z;
  int32_t flags;  // bit 0: marked
};

struct mesh_triangle {
  mesh_vertex* vtx;  // the array the corners index: the mesh's vertices, or projected
  int32_t corner0, corner1, corner2;
  int32_t orient;  // 0 not yet oriented; 1 ordinary; 2 corner triangles of a divide
};

struct mesh_edge {
  int32_t end0, end1;  // in the direction tri0 runs the edge
  int32_t tri0;        // first triangle with the edge
  int32_t tri1;        // last further triangle, -1 when none
};

struct mesh_record {
  int32_t max_vertices;
  int32_t max_triangles;
  int32_t max_edges;
  int32_t num_vertices;
  int32_t num_triangles;
  int32_t num_edges;
  float v[3];  // camera of the 3D view: x, y, z = viewing distance
  float r[3];  // rotation about x, y, z (256 = one turn)
  float scale;
  mesh_vertex* vertices;
  mesh_triangle* triangles;
  mesh_vertex* projected;  // absent (nullptr) in the clipboard mesh
  mesh_triangle* render;   // absent in the clipboard mesh
  mesh_edge* edges;        // absent in the clipboard mesh
};

constexpr int32_t mesh_vtx_alloc_size = 500000;
constexpr int32_t mesh_showgame_alloc_size = 500000;
constexpr int32_t mesh_edge_alloc_size = 1000000;
constexpr float Initial_v[3] = {0.0f, 0.0f, 400.0f};
constexpr float Initial_r[3] = {0.0f, 0.0f, 0.0f};
constexpr float Initial_scale = 1.5f;

// Fatal reports. The modeller installs its alert boxes here; the defaults print the
// message to standard output ("\n%s\n") and end the program with exit code 1.
// mesh_fatal_report: "??? vertex space", "??? triangle space!" (reqfree).
// mesh_fatal_memory: the array allocation of a new record failed (reqfree2); prints nothing.
// Neither returns (a hook that returns is followed by exit(1)).
extern void (*mesh_fatal_report)(const char* message);
extern void (*mesh_fatal_memory)();
// The busy pointer around long operations; nullptr = nothing shown (the default).
extern void (*mesh_busy_begin)();
extern void (*mesh_busy_end)();
void mesh_busy_on();                   // calls mesh_busy_begin when set
void mesh_busy_off();                  // calls mesh_busy_end when set
void mesh_fatal(const char* message);  // mesh_fatal_report, then exit(1)

// Record. new_mesh returns nullptr when the record itself cannot be had; a failed array
// allocation is fatal (mesh_fatal_memory).
mesh_record* new_mesh(int32_t max_vertices, int32_t max_triangles, int32_t max_edges, const float v[3],
                      const float r[3], float scale);
void delete_mesh(mesh_record* mesh);
// Empties the mesh in place (counts 0, initial view), as New and undo do.
void mesh_empty(mesh_record* mesh);

// Elements. Single appends past capacity end the program through mesh_fatal_report.
int32_t new_vertex(mesh_record* mesh, float x, float y, float z, int32_t flags);
int32_t new_triangle(mesh_record* mesh, int32_t a, int32_t b, int32_t c, int32_t orient);
int32_t new_triangle_o(mesh_record* mesh, int32_t a, int32_t b, int32_t c);
// Out-of-range indices change nothing (delete_vertex then returns num_vertices).
void delete_triangle(mesh_record* mesh, int32_t t);
int32_t delete_vertex(mesh_record* mesh, int32_t v);
int triangle_has_vertex_p(const mesh_record* mesh, int32_t t, int32_t v);
int vertex_used_p(const mesh_record* mesh, int32_t v);
int32_t find_triangle_in_mesh(const mesh_record* mesh, int32_t a, int32_t b, int32_t c);
void reverse_triangle(mesh_triangle* t);
