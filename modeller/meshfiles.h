// The Mesh menu commands on files (each returns 0 to the dialog engine) and the one-level
// undo file "undotri.txt" of the reshaping commands.
#pragma once

int load_tri();
int save_tri();
int save_selected_tri();
int save_triangles_as();
int do_get_undo();
// Writes the current mesh with its selection and marks to "undotri.txt" in the current
// folder when it has a triangle: 1; a mesh without triangles leaves the file as it was: 0;
// a file that could not be written whole also stays as it was: -1.
int save_undo();
