// Float rotation matrices and their application, computed exactly as the graphics
// library's float matrix functions compute them (same operations, same order, same
// rounding), so that deformations give the same positions without linking the library.
#pragma once

struct mf_matrix {
  float v[3][3];  // rotation and scaling
  float t[3];     // translation
};

// Angles are in the library's units: 256 = one full turn.
void mf_rotation_matrix(mf_matrix* m, float x, float y, float z);
// Rotation by angle a about the direction (x, y, z), which is made unit length first.
void mf_vector_rotation_matrix(mf_matrix* m, float x, float y, float z, float a);
void mf_apply(const mf_matrix* m, float x, float y, float z, float* xout, float* yout, float* zout);
float mf_vector_length(float x, float y, float z);
void mf_normalize_vector(float* x, float* y, float* z);
