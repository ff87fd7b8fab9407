/*
 * Builds rotation matrices from angles or from an axis and applies them to points. Both builders
 * take sine and cosine from mf_sincos and set the translation to zero, so mf_apply turns about the
 * origin and callers must subtract and add back their own centre.
 */
#include "mesh/matrixf.h"

#include <cmath>

static const double mf_pi = 3.14159265358979323846;

static void mf_sincos(float a, float* s, float* c) {
  // 128 units are half a turn, so 64 gives pi / 2.
  double r = a * mf_pi / 128.0;
  *c = (float)std::cos(r);
  *s = (float)std::sin(r);
}

float mf_vector_length(float x, float y, float z) {
  return (float)std::sqrt((double)(x * x + y * y + z * z));
}

void mf_normalize_vector(float* x, float* y, float* z) {
  // Multiplies by a rounded reciprocal instead of dividing, which can differ in the last bit from
  // vnormalize. A zero vector gives NaN.
  float length = (float)(1.0 / mf_vector_length(*x, *y, *z));
  *x *= length;
  *y *= length;
  *z *= length;
}

// Each row yields one output coordinate in mf_apply. With z = 64 alone, (1, 0, 0) goes to about
// (0, -1, 0).
void mf_rotation_matrix(mf_matrix* m, float x, float y, float z) {
  float sin_x, cos_x, sin_y, cos_y, sin_z, cos_z;
  mf_sincos(x, &sin_x, &cos_x);
  mf_sincos(y, &sin_y, &cos_y);
  mf_sincos(z, &sin_z, &cos_z);
  float sinx_siny = sin_x * sin_y;
  float cosx_siny = cos_x * sin_y;

  m->v[0][0] = cos_y * cos_z;
  m->v[0][1] = cos_y * sin_z;
  m->v[0][2] = -sin_y;

  m->v[1][0] = (sinx_siny * cos_z) - (cos_x * sin_z);
  m->v[1][1] = (sinx_siny * sin_z) + (cos_x * cos_z);
  m->v[1][2] = sin_x * cos_y;

  m->v[2][0] = (cosx_siny * cos_z) + (sin_x * sin_z);
  m->v[2][1] = (cosx_siny * sin_z) - (sin_x * cos_z);
  m->v[2][2] = cos_x * cos_y;

  m->t[0] = m->t[1] = m->t[2] = 0.0f;
}

void mf_vector_rotation_matrix(mf_matrix* m, float x, float y, float z, float a) {
  float s, c;
  mf_sincos(a, &s, &c);
  float cc = 1 - c;
  // x, y and z are local copies, so the caller's axis keeps its length.
  mf_normalize_vector(&x, &y, &z);

  m->v[0][0] = (cc * x * x) + c;
  m->v[0][1] = (cc * x * y) + (z * s);
  m->v[0][2] = (cc * x * z) - (y * s);

  m->v[1][0] = (cc * x * y) - (z * s);
  m->v[1][1] = (cc * y * y) + c;
  m->v[1][2] = (cc * z * y) + (x * s);

  m->v[2][0] = (cc * x * z) + (y * s);
  m->v[2][1] = (cc * y * z) - (x * s);
  m->v[2][2] = (cc * z * z) + c;

  m->t[0] = m->t[1] = m->t[2] = 0.0f;
}

void mf_apply(const mf_matrix* m, float x, float y, float z, float* xout, float* yout, float* zout) {
  *xout = x * m->v[0][0] + y * m->v[0][1] + z * m->v[0][2] + m->t[0];
  *yout = x * m->v[1][0] + y * m->v[1][1] + z * m->v[1][2] + m->t[1];
  *zout = x * m->v[2][0] + y * m->v[2][1] + z * m->v[2][2] + m->t[2];
}
