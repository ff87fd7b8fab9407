// Moves, rotations, scaling and snap in a flat view's plane.
#include <cmath>

#include "tests/mesh/mesh_fixture.h"
#include "mesh/snap.h"
#include "mesh/transforms.h"

namespace {

// The nine coordinates differ in magnitude, so a mixed-up axis or vertex shows in the result.
mesh_record* three_points(std::initializer_list<int32_t> sel) {
  return ed_mesh({{1, 2, 3}, {4, -5, 6}, {-7, 8, 9}}, {{0, 1, 2}}, sel);
}

struct xyz {
  float x, y, z;
};
// Copies the values, so the list still holds the old positions after the mesh has been changed.
std::vector<xyz> positions(const mesh_record* m) {
  std::vector<xyz> out;
  for (int32_t i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

// View 1 moves x and y, view 2 z and y, view 3 x and z, the first amount going to the first of the
// two. In view 2, (1,2,3) moved by (10,20) gives (1,22,13). Views 0 and 4 move nothing.
TEST(MeshTransforms, MovesShiftTheViewsTwoCoordinatesOnly) {
  struct row {
    int32_t view;
    xyz p0;  // vertex 0 after moving by (10, 20)
  } rows[] = {{1, {11, 22, 3}}, {2, {1, 22, 13}}, {3, {11, 2, 23}}, {4, {1, 2, 3}}, {0, {1, 2, 3}}};
  for (const row& r : rows) {
    mesh_record* m = three_points({0});
    move_selected(m, r.view, 10, 20);
    EXPECT_EQ(m->vertices[0].x, r.p0.x) << r.view;
    EXPECT_EQ(m->vertices[0].y, r.p0.y) << r.view;
    EXPECT_EQ(m->vertices[0].z, r.p0.z) << r.view;
    EXPECT_EQ(m->vertices[1].x, 4.0f);  // not selected
    // Moving back restores vertex 0 exactly, since these small whole numbers have no rounding in
    // float.
    move_all(m, r.view, -10, -20);
    EXPECT_EQ(m->vertices[0].x, 1.0f) << r.view;
    EXPECT_EQ(m->vertices[0].y, 2.0f) << r.view;
    EXPECT_EQ(m->vertices[0].z, 3.0f) << r.view;
    delete_mesh(m);
  }
}

TEST(MeshTransforms, RotationComputesBothCoordinatesFromTheOldOnes) {
  const float a = 0.7f;
  const float c = std::cos(a), s = std::sin(a);
  for (int32_t view : {1, 2, 3}) {
    mesh_record* m = three_points({1});
    // A copy, not a reference: the expected values need the coordinates as they were before the
    // rotation.
    mesh_vertex old = m->vertices[1];
    rotate_selected(m, view, a);
    float u = view == 2 ? old.z : old.x, w = view == 3 ? old.z : old.y;
    // Both results use the old u and w. Were u overwritten first, w would be worked out from the
    // turned value. The products are formed in double and rounded to float at the end.
    float nu = (float)((double)c * u - (double)s * w), nw = (float)((double)s * u + (double)c * w);
    const mesh_vertex& p = m->vertices[1];
    EXPECT_FLOAT_EQ(view == 2 ? p.z : p.x, nu) << view;
    EXPECT_FLOAT_EQ(view == 3 ? p.z : p.y, nw) << view;
    // The axis at right angles to the view must be untouched: z in view 1, x in view 2, y in view
    // 3.
    EXPECT_EQ(view == 1 ? p.z : view == 2 ? p.x : p.y, view == 1 ? old.z : view == 2 ? old.x : old.y);
    EXPECT_EQ(m->vertices[0].x, 1.0f);
    delete_mesh(m);
  }
}

// A positive angle turns x towards y in view 1. The tolerance is needed because pi/2 as a float
// has a cosine slightly off zero and the error carries through the turns.
TEST(MeshTransforms, FourQuarterTurnsWalkRoundTheViewCentre) {
  mesh_record* m = ed_mesh({{1, 0, 0}}, {});
  const xyz want[] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
  for (const xyz& p : want) {
    rotate_all(m, 1, (float)(M_PI / 2));
    EXPECT_NEAR(m->vertices[0].x, p.x, 1e-6);
    EXPECT_NEAR(m->vertices[0].y, p.y, 1e-6);
  }
  rotate_all(m, 1, 0.3f);
  rotate_all(m, 1, -0.3f);
  EXPECT_NEAR(m->vertices[0].x, 1.0f, 1e-6);
  delete_mesh(m);
}

TEST(MeshTransforms, CentroidRotationsTurnAboutTheMeanTakenBeforeAnythingMoves) {
  // One selected vertex turned about its own centroid stays.
  mesh_record* m = three_points({2});
  // The vertex is its own centroid, so its offset is zero and any angle returns it exactly.
  rotate_selected_cg(m, 1, 1.0f);
  EXPECT_EQ(m->vertices[2].x, -7.0f);
  EXPECT_EQ(m->vertices[2].y, 8.0f);
  // A half turn about the mesh centroid (-2/3, 5/3): each vertex to 2 cg - p.
  std::vector<xyz> before = positions(m);
  // Vertex 0 goes from (1,2) to (-4/3 - 1, 10/3 - 2), about (-2.33, 1.33). A mean recomputed while
  // vertices were moving would give the later ones a different centre.
  rotate_all_cg(m, 1, (float)M_PI);
  const float cu = -2.0f / 3, cw = 5.0f / 3;
  for (int32_t i = 0; i < 3; i++) {
    EXPECT_NEAR(m->vertices[i].x, 2 * cu - before[i].x, 1e-5) << i;
    EXPECT_NEAR(m->vertices[i].y, 2 * cw - before[i].y, 1e-5) << i;
    EXPECT_EQ(m->vertices[i].z, before[i].z);
  }
  // An empty selection changes nothing.
  select_clear();
  // With nothing selected there is no mean to turn or scale about, so both calls must leave the
  // positions as they are.
  before = positions(m);
  rotate_selected_cg(m, 1, 1.0f);
  scale_selected(m, 1, 2.0f, 2.0f, 1);
  EXPECT_EQ(positions(m)[0].x, before[0].x);
  delete_mesh(m);
}

// Uniform scaling uses the mean of the two factors on all three axes. For the selection, 3 and 1
// give 2, so x becomes 2.5 + 2 * 1.5 = 5.5. In view 3 the factors act separately, and z becomes
// 4.5 + 0.5 * 1.5 = 5.25.
TEST(MeshTransforms, ScalingAboutTheSelectionCentroidOrTheOrigin) {
  struct row {
    const char* why;
    bool all;
    int32_t view, uniform;
    float fu, fw;
    xyz p1;  // vertex 1 (4, -5, 6) afterwards; selection {0, 1}: centroid (2.5, -1.5, 4.5)
  } rows[] = {
      {"all, uniform: about the origin by the mean factor 1.5", true, 1, 1, 2.0f, 1.0f, {6, -7.5f, 9}},
      {"all, uniform ignores the view number", true, 4, 1, 2.0f, 1.0f, {6, -7.5f, 9}},
      {"all, view 2: z by fu, y by fw", true, 2, 0, 2.0f, 3.0f, {4, -15, 12}},
      {"all, view 4, not uniform: nothing", true, 4, 0, 2.0f, 3.0f, {4, -5, 6}},
      {"both factors 0: nothing", true, 1, 1, 0.0f, 0.0f, {4, -5, 6}},
      {"selected, uniform: about the centroid", false, 1, 1, 3.0f, 1.0f, {5.5f, -8.5f, 7.5f}},
      {"selected, view 3: x and z", false, 3, 0, 2.0f, 0.5f, {5.5f, -5, 5.25f}},
  };
  for (const row& r : rows) {
    mesh_record* m = three_points({0, 1});
    if (r.all) scale_all(m, r.view, r.fu, r.fw, r.uniform);
    else scale_selected(m, r.view, r.fu, r.fw, r.uniform);
    EXPECT_FLOAT_EQ(m->vertices[1].x, r.p1.x) << r.why;
    EXPECT_FLOAT_EQ(m->vertices[1].y, r.p1.y) << r.why;
    EXPECT_FLOAT_EQ(m->vertices[1].z, r.p1.z) << r.why;
    if (!r.all) { EXPECT_EQ(m->vertices[2].x, -7.0f) << r.why; }
    delete_mesh(m);
  }
  // Two steps with fu 2 and 0.5 give u back.
  mesh_record* m = three_points({0, 1});
  // Scaling about the centroid leaves the centroid where it was, so the second step has the same
  // centre: x goes 4, 5.5, 4 around 2.5.
  scale_selected(m, 1, 2.0f, 1.0f, 0);
  scale_selected(m, 1, 0.5f, 1.0f, 0);
  EXPECT_FLOAT_EQ(m->vertices[1].x, 4.0f);
  delete_mesh(m);
}

// A half goes towards plus infinity, not away from zero: -15 at step 10 gives -10, while -15.1 is
// past the half and gives -20. With step 2.5, 7 is 2.8 steps and becomes 3 steps, 7.5.
TEST(MeshSnap, HalvesRoundUpwardAlsoBelowZero) {
  struct row {
    float c, step, want;
  } rows[] = {
      {14.9f, 10, 10},   {15, 10, 20},        {25, 10, 30}, {-15, 10, -10}, {-15.1f, 10, -20},
      {-14.9f, 10, -10}, {-5, 10, 0},         {0, 10, 0},   {3.3f, 1, 3},   {-0.5f, 1, 0},
      {-2.5f, 1, -2},    {1.25f, 0.5f, 1.5f}, {49, 50, 50}, {-75, 50, -50}, {7, 2.5f, 7.5f},
  };
  for (const row& r : rows) EXPECT_EQ(nearest_snap(r.c, r.step), r.want) << r.c << " step " << r.step;
}

TEST(MeshSnap, SnapsTheTickedAxesOfTheMeshOrTheSelection) {
  struct row {
    const char* why;
    // The first three switch the axes on separately; an axis that is off keeps its value, as with
    // only Y. The last limits the snap to the selection, and an empty selection then means no
    // vertex, not the whole mesh.
    int32_t sx, sy, sz, only_selected;
    std::vector<int32_t> sel;
    xyz p0;  // vertex 0 (14.9, 25, -15) afterwards
  } rows[] = {
      {"starting settings", 1, 1, 1, 0, {}, {10, 30, -10}},
      {"only Y", 0, 1, 0, 0, {}, {14.9f, 30, -15}},
      {"only the selection, vertex 0 in it", 1, 1, 1, 1, {0}, {10, 30, -10}},
      {"only the selection, empty", 1, 1, 1, 1, {}, {14.9f, 25, -15}},
      {"only the selection, another vertex", 1, 1, 1, 1, {1}, {14.9f, 25, -15}},
  };
  for (const row& r : rows) {
    mesh_record* m = ed_mesh({{14.9f, 25, -15}, {1, 2, 3}}, {}, {});
    for (int32_t v : r.sel) add_to_selected(v, 0);
    snap_mesh(m, 10.0f, r.sx, r.sy, r.sz, r.only_selected);
    // Exact comparison works here: snapped values are multiples of 10, and an untouched one is the
    // same float it was built from.
    EXPECT_EQ(m->vertices[0].x, r.p0.x) << r.why;
    EXPECT_EQ(m->vertices[0].y, r.p0.y) << r.why;
    EXPECT_EQ(m->vertices[0].z, r.p0.z) << r.why;
    delete_mesh(m);
  }
}

}  // namespace
