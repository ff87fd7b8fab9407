// The mesh library's float rotation matrices against the graphics library's own.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "mesh/matrixf.h"

namespace {

// The float's bytes are copied into an integer so that comparisons see the exact pattern: 0.0f and
// -0.0f count as different here though == calls them equal, and a NaN matches a NaN of the same
// pattern.
uint32_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// A failure in the 3 by 3 part prints row and column as two digits, so "12" means row 1, column 2.
void expect_same_matrix(const MATRIX_f& lib, const mf_matrix& ours) {
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) EXPECT_EQ(bits(lib.v[r][c]), bits(ours.v[r][c])) << r << c;
    EXPECT_EQ(bits(lib.t[r]), bits(ours.t[r]));
  }
}

// Angles as the twist and the bend pass them: degrees times 0.7111111, also large ones.
float random_angle(std::mt19937& g) {
  // A full turn is 256 units, so the range covers almost eight turns either way (2000 / 256 is
  // about 7.8).
  std::uniform_real_distribution<float> d(-2000.0f, 2000.0f);
  return d(g);
}

TEST(MeshMatrixF, RotationMatrixMatchesTheLibraryBitForBit) {
  std::mt19937 g(7);
  // In these units 64 is a quarter turn, 128 a half turn and 7.111111 ten degrees.
  const float fixed_angles[][3] = {
      {0, 0, 0}, {64, 0, 0}, {0, 128, 0}, {7.111111f, 0, 7.111111f}, {-32, 16, 250}};
  for (const auto& a : fixed_angles) {
    MATRIX_f lib;
    mf_matrix ours;
    get_rotation_matrix_f(&lib, a[0], a[1], a[2]);
    mf_rotation_matrix(&ours, a[0], a[1], a[2]);
    expect_same_matrix(lib, ours);
  }
  for (int i = 0; i < 2000; i++) {
    // Separate declarators fix the order of the draws; as call arguments their order would be
    // unspecified.
    float x = random_angle(g), y = random_angle(g), z = random_angle(g);
    MATRIX_f lib;
    mf_matrix ours;
    get_rotation_matrix_f(&lib, x, y, z);
    mf_rotation_matrix(&ours, x, y, z);
    expect_same_matrix(lib, ours);
  }
}

TEST(MeshMatrixF, VectorRotationMatrixMatchesTheLibraryBitForBit) {
  std::mt19937 g(11);
  std::uniform_real_distribution<float> axis(-5.0f, 5.0f);
  const float fixed_cases[][4] = {
      {0, 1, 0, 7.111111f}, {0, 0, -1, 3.5f}, {1, 1, 1, -100}, {0.3f, -0.2f, 9, 64}};
  // The axes go in as they are, mostly not of length 1, such as (1, 1, 1), so both sides must
  // treat the axis length alike to agree.
  for (const auto& c : fixed_cases) {
    MATRIX_f lib;
    mf_matrix ours;
    get_vector_rotation_matrix_f(&lib, c[0], c[1], c[2], c[3]);
    mf_vector_rotation_matrix(&ours, c[0], c[1], c[2], c[3]);
    expect_same_matrix(lib, ours);
  }
  for (int i = 0; i < 2000; i++) {
    float x = axis(g), y = axis(g), z = axis(g), a = random_angle(g);
    MATRIX_f lib;
    mf_matrix ours;
    get_vector_rotation_matrix_f(&lib, x, y, z, a);
    mf_vector_rotation_matrix(&ours, x, y, z, a);
    expect_same_matrix(lib, ours);
  }
}

TEST(MeshMatrixF, ApplyMatchesTheLibraryBitForBit) {
  std::mt19937 g(13);
  std::uniform_real_distribution<float> p(-500.0f, 500.0f);
  for (int i = 0; i < 2000; i++) {
    float ax = random_angle(g), ay = random_angle(g), az = random_angle(g);
    // Each side applies the matrix it built itself, so a difference in building shows up here too.
    MATRIX_f lib;
    mf_matrix ours;
    get_rotation_matrix_f(&lib, ax, ay, az);
    mf_rotation_matrix(&ours, ax, ay, az);
    float x = p(g), y = p(g), z = p(g);
    float lx, ly, lz, ox, oy, oz;
    apply_matrix_f(&lib, x, y, z, &lx, &ly, &lz);
    mf_apply(&ours, x, y, z, &ox, &oy, &oz);
    EXPECT_EQ(bits(lx), bits(ox));
    EXPECT_EQ(bits(ly), bits(oy));
    EXPECT_EQ(bits(lz), bits(oz));
  }
}

TEST(MeshMatrixF, VectorLengthAndNormalizeMatchTheLibrary) {
  const float v[][3] = {{3, 4, 0}, {1, 1, 1}, {-0.1f, 2e3f, 7}, {1e-3f, 0, 0}};
  for (const auto& c : v) {
    EXPECT_EQ(bits(vector_length_f(c[0], c[1], c[2])), bits(mf_vector_length(c[0], c[1], c[2])));
    // Both normalize calls work in place, so each gets its own copy; (3, 4, 0) has length 5 and
    // becomes about (0.6, 0.8, 0).
    float lx = c[0], ly = c[1], lz = c[2], ox = c[0], oy = c[1], oz = c[2];
    normalize_vector_f(&lx, &ly, &lz);
    mf_normalize_vector(&ox, &oy, &oz);
    EXPECT_EQ(bits(lx), bits(ox));
    EXPECT_EQ(bits(ly), bits(oy));
    EXPECT_EQ(bits(lz), bits(oz));
  }
}

}  // namespace
