// The modeller's TRI mesh files and RAW triangle files. Paths are host paths (the
// modeller maps DOS names first). Lines are written with CR LF; readers take CR LF, LF
// or CR. The y coordinate is negated in the files, on writing and on reading.
#pragma once
#include <cstdint>
#include "mesh/mesh.h"

// Writes "vertices:" (x -y z with "%f"), "triangles:" ("%d %d %d"), then with flag bit
// 0 and a non-empty selection "selected:" (the selection list in order) and with flag
// bit 1 "marked:" (the vertices with bit 0 of flags, ascending) when any is marked.
// The old file is replaced only by a complete new one: 0; -1 when the file cannot be
// created or any write or the close failed, the old file then as it was. Runs under
// the busy pointer.
int save_TRI_triangle_mesh(const mesh_record* mesh, const char* path, int32_t flags);

// Appends a TRI file to the mesh. Untrusted input: lines are cut at 510 characters,
// a section starts with a line whose first four characters after leading white space
// are "vert", "edge", "tria", "mark" or "sele" ("edge" also turns on the edge form of
// the triangles for the rest of the file); "#" starts a remark; blanks and commas
// separate numbers; a token without a number reads as 0; a line with too few numbers
// is ignored. Indices count from the first vertex (edges: from 1, the first edge)
// that this file adds. Each triangle is oriented against its neighbours as it comes.
// 0 when read to the end; -1 cannot be opened or vertices full; -2 edges full;
// -3 triangles full; -5 an index outside what this file has listed so far. What was
// added before a failure stays.
int analoadher(mesh_record* mesh, const char* path);

// Appends a RAW file: each line of at least nine numbers (the first nine used) is a
// triangle x1 y1 z1 x2 y2 z2 x3 y3 z3; text before a line is skipped up to a character
// of "-+0123456789.,". Corners with equal single-precision positions share one vertex,
// among the vertices of this load only. 0, -1 cannot be opened or vertices full,
// -3 triangles full; what was added before a failure stays.
int load_RAW_triangle_mesh(mesh_record* mesh, const char* path);
