// Melds: the vertex pair, the selection, coincident vertices; the batch melds against
// plain one-at-a-time loops.
#include <algorithm>

#include "tests/mesh/mesh_fixture.h"
#include "mesh/meld.h"

namespace {

// ---- plain references, one meld at a time ----

void ref_meld_selected(mesh_record* m) {
  // Matches the batch version, which leaves the mesh alone below two, and keeps unusual[0] from
  // being read on an empty list.
  if (num_selected < 2) return;
  // The sums are taken before the first meld, since melding removes vertices and renumbers those
  // that remain.
  double sx = 0, sy = 0, sz = 0;
  int32_t n = num_selected;
  for (int32_t p = 0; p < n; p++) {
    sx += m->vertices[unusual[p]].x;
    sy += m->vertices[unusual[p]].y;
    sz += m->vertices[unusual[p]].z;
  }
  // The mean is a product with the reciprocal, in double, rounded to float once. The comparison
  // with the batch result is bit for bit, so another order of arithmetic could fail it in the last
  // bit.
  double k = 1.0 / n;
  while (num_selected > 1) meld_vertex_pair(m, unusual[0], unusual[1]);
  // unusual[0] is read again after the melds because the surviving vertex may have a lower index
  // by then: from the selection [5, 2] it ends as 4.
  m->vertices[unusual[0]].x = (float)(sx * k);
  m->vertices[unusual[0]].y = (float)(sy * k);
  m->vertices[unusual[0]].z = (float)(sz * k);
}

int ref_polls, ref_stop_after;
// Returns nonzero from call ref_stop_after + 1 onward: with 0 the first poll stops, with 3 the
// fourth.
int ref_stop() { return ++ref_polls > ref_stop_after; }

void ref_meld_all(mesh_record* m, float eps, bool with_stop) {
  for (int32_t i = 0; i < m->num_vertices; i++) {
    // One poll per outer index, before its inner loop, so a stop leaves the melds of the earlier
    // indices complete. The stopped comparisons depend on the batch version polling at the same
    // points.
    if (with_stop && ref_stop()) return;
    for (int32_t j = i + 1; j < m->num_vertices;) {
      // After a meld j stays, as the next vertex has moved into that index; i is below j and does
      // not shift. The shared triangle is tested afresh for each pair, because an earlier meld can
      // give i a triangle that contains j.
      if (meld_coincident_p(m, i, j, eps) && !meld_share_triangle_p(m, i, j)) meld_vertex_pair(m, i, j);
      else j++;
    }
  }
}

void ref_meld_selected_coincident(mesh_record* m, float eps, bool with_stop) {
  // num_selected is read anew on each round, since a meld can take a selected vertex out of the
  // list.
  for (int32_t p = 0; p < num_selected; p++) {
    if (with_stop && ref_stop()) return;
    int32_t v = unusual[p];
    for (int32_t j = 0; j < m->num_vertices;) {
      // A vertex coincides with itself, so its own index is stepped over.
      if (j == v) {
        j++;
        continue;
      }
      if (meld_coincident_p(m, v, j, eps) && !meld_share_triangle_p(m, v, j)) {
        meld_vertex_pair(m, v, j);
        // Removing a vertex below v moves v down one. With v = 4 and j = 0, the kept vertex
        // becomes 3 and j stays at 0 to look at the vertex that has moved there.
        if (j < v) v--;
      } else {
        j++;
      }
    }
  }
}

// Separate counters from the reference's, so that the polls of one run do not use up the limit of
// the other.
int batch_polls, batch_stop_after;
int batch_stop() { return ++batch_polls > batch_stop_after; }

// ---- the vertex pair ----

struct pair_case {
  const char* why;
  // Both are indices before the meld, while the expected selection and triangles use the numbering
  // after it.
  int32_t keep, gone;
  std::vector<int32_t> sel_before, sel_after;
  std::vector<Tri> tris_after;
  int32_t vertices_after;
};

// With 1 kept and 2 gone, (0,1,2) collapses, and (1,3,4) and (2,3,4) both become (1,2,3), of which
// one is expected to remain. With 4 kept and 0 gone, all indices drop by one and the kept vertex
// ends as 3.
TEST(MeshMeld, VertexPairRenumbersCornersSelectionAndDropsCollapsedTriangles) {
  // Five vertices, triangles (0,1,2), (1,3,4), (2,3,4).
  const pair_case cases[] = {
      {"gone above keep, not selected", 1, 2, {4, 0}, {3, 0}, {{1, 2, 3}}, 4},
      {"gone below keep: keep's index drops", 4, 0, {}, {}, {{3, 0, 1}, {0, 2, 3}, {1, 2, 3}}, 4},
      {"gone selected: keep appended after renumbering", 4, 2, {2, 1}, {1, 3}, {{0, 1, 3}, {1, 2, 3}}, 4},
      {"gone selected, keep already selected", 3, 4, {3, 4}, {3}, {{0, 1, 2}}, 4},
      {"keep equal to gone changes nothing", 2, 2, {2, 1}, {2, 1}, {{0, 1, 2}, {1, 3, 4}, {2, 3, 4}}, 5},
      {"an index outside the mesh changes nothing", 1, 7, {0}, {0}, {{0, 1, 2}, {1, 3, 4}, {2, 3, 4}}, 5},
  };
  for (const pair_case& c : cases) {
    mesh_record* m =
        ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, {{0, 1, 2}, {1, 3, 4}, {2, 3, 4}});
    for (int32_t v : c.sel_before) add_to_selected(v, 0);
    meld_vertex_pair(m, c.keep, c.gone);
    EXPECT_EQ(m->num_vertices, c.vertices_after) << c.why;
    EXPECT_EQ(mesh_tris(m), c.tris_after) << c.why;
    EXPECT_EQ(ed_selection(), c.sel_after) << c.why;
    delete_mesh(m);
  }
}

TEST(MeshMeld, VertexPairMovesRecordsWithTheirMarks) {
  mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {});
  m->vertices[3].flags = 1;
  // Vertex 1 goes, so old 2 and 3 move to 1 and 2. The mark set on 3 must be found on 2, next to x
  // = 3.
  meld_vertex_pair(m, 0, 1);
  ASSERT_EQ(m->num_vertices, 3);
  EXPECT_EQ(m->vertices[1].x, 2.0f);
  EXPECT_EQ(m->vertices[2].x, 3.0f);
  EXPECT_EQ(m->vertices[2].flags, 1);
  EXPECT_EQ(m->vertices[0].x, 0.0f);  // keep stays where it is
  delete_mesh(m);
}

// ---- meld selected ----

TEST(MeshMeld, MeldSelectedLeavesEntryZeroAtTheMean) {
  mesh_record* m =
      ed_mesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {9, 9, 9}}, {{0, 1, 3}, {1, 2, 3}, {0, 1, 2}}, {0, 1, 2});
  // The return value is 1 when a meld took place; with fewer than two selected it is 0. The mean
  // of (0,0,0), (3,0,0) and (0,3,0) is (1,1,0).
  EXPECT_EQ(meld_selected(m), 1);
  ASSERT_EQ(m->num_vertices, 2);
  EXPECT_EQ(m->vertices[0].x, 1.0f);
  EXPECT_EQ(m->vertices[0].y, 1.0f);
  EXPECT_EQ(m->vertices[0].z, 0.0f);
  EXPECT_EQ(m->num_triangles, 0);  // each used two of the melded vertices
  EXPECT_EQ(ed_selection(), std::vector<int32_t>{0});
  delete_mesh(m);
}

TEST(MeshMeld, MeldSelectedKeepsEntryZerosIndexAfterRenumbering) {
  // Selection [5, 2] in six vertices: the old vertex 5 survives as vertex 4.
  mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {6, 2, 0}},
                           {{2, 0, 1}, {5, 3, 4}}, {5, 2});
  // The mean of (6,2,0) and (2,0,0) is (4,1,0). Corner 2 of the first triangle is replaced by 5,
  // which then becomes 4, giving (4,0,1).
  meld_selected(m);
  ASSERT_EQ(m->num_vertices, 5);
  EXPECT_EQ(ed_selection(), std::vector<int32_t>{4});
  EXPECT_EQ(m->vertices[4].x, 4.0f);
  EXPECT_EQ(m->vertices[4].y, 1.0f);
  EXPECT_EQ(mesh_tris(m), (std::vector<Tri>{{4, 0, 1}, {4, 2, 3}}));
  delete_mesh(m);
}

TEST(MeshMeld, MeldSelectedWithFewerThanTwoDoesNothing) {
  mesh_record* m = ed_mesh({{0, 0, 0}, {3, 0, 0}}, {}, {1});
  EXPECT_EQ(meld_selected(m), 0);
  EXPECT_EQ(m->num_vertices, 2);
  EXPECT_EQ(m->vertices[1].x, 3.0f);
  EXPECT_EQ(ed_selection(), std::vector<int32_t>{1});
  delete_mesh(m);
}

// ---- coincident melds on small fixtures ----

struct coincident_case {
  const char* why;
  float eps;
  // Chooses the function under test: only selected vertices act as keepers when true, all vertices
  // when false. Unselected vertices can still be the ones that go.
  bool selected_only;
  std::vector<int32_t> sel_before;
  int32_t vertices_after;
  std::vector<Tri> tris_after;
  std::vector<int32_t> sel_after;
};

// At tolerance 0, 3 joins 0 and (3,4,5) becomes (0,3,4) after renumbering. Old 4 now shares that
// triangle with 0 and has to stay, though it lies on the same point. At 0.5, old 5 then joins 2,
// leaving (0,3,2).
TEST(MeshMeld, CoincidentMeldsJoinOnlyCloseVerticesThatShareNoTriangle) {
  // 0 (0,0,0), 1 (1,0,0), 2 (0,1,0) form a triangle; 3 and 4 lie on 0 but are corners
  // of one triangle (3,4,5); 5 (0,1,0.5) is 0.5 from 2; 6 stands alone.
  const coincident_case cases[] = {
      {"tolerance 0: 3 joins 0, then 4 shares a triangle with 0 and stays",
       0.0f,
       false,
       {},
       6,
       {{0, 1, 2}, {0, 3, 4}},
       {}},
      {"tolerance 0.5 also joins 5 into 2", 0.5f, false, {}, 5, {{0, 1, 2}, {0, 3, 2}}, {}},
      {"a selected gone vertex hands the selection to its keeper",
       0.0f,
       false,
       {3, 1},
       6,
       {{0, 1, 2}, {0, 3, 4}},
       {1, 0}},
      {"only the selection: 4 takes 0 and its index drops; 3 shares with it",
       0.0f,
       true,
       {4},
       6,
       {{3, 0, 1}, {2, 3, 4}},
       {3}},
      {"only the selection, nothing selected", 0.0f, true, {}, 7, {{0, 1, 2}, {3, 4, 5}}, {}},
  };
  for (const coincident_case& c : cases) {
    mesh_record* m = ed_mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0.5f}, {5, 5, 5}},
                             {{0, 1, 2}, {3, 4, 5}});
    for (int32_t v : c.sel_before) add_to_selected(v, 0);
    // Both functions are expected to return 1 even when nothing is melded, as in the row with an
    // empty selection.
    if (c.selected_only) EXPECT_EQ(meld_selected_coincident_vertices(m, c.eps, nullptr), 1);
    else EXPECT_EQ(meld_all_coincident_vertices(m, c.eps, nullptr), 1);
    EXPECT_EQ(m->num_vertices, c.vertices_after) << c.why;
    EXPECT_EQ(mesh_tris(m), c.tris_after) << c.why;
    EXPECT_EQ(ed_selection(), c.sel_after) << c.why;
    delete_mesh(m);
  }
}

TEST(MeshMeld, SelectedCoincidentJoinsALowerUnselectedVertexIntoTheSelectedOne) {
  mesh_record* m = ed_mesh({{5, 5, 5}, {1, 2, 3}, {5, 5, 5}}, {}, {2});
  // The selected vertex is the keeper although the other one has the lower index. Vertex 0 goes,
  // so the keeper moves from 2 to 1 and (1,2,3) from 1 to 0.
  meld_selected_coincident_vertices(m, 0.0f, nullptr);
  ASSERT_EQ(m->num_vertices, 2);
  EXPECT_EQ(ed_selection(), std::vector<int32_t>{1});
  EXPECT_EQ(m->vertices[1].x, 5.0f);
  EXPECT_EQ(m->vertices[0].x, 1.0f);
  delete_mesh(m);
}

// Squared distance is compared with the squared tolerance, equality included: 9 + 16 = 25 passes
// at 5, but not at 4.99, whose square is about 24.9. In float the square of 1e-30 is 0; in double
// it would stay above 0 and the last check would fail.
TEST(MeshMeld, CoincidentPredicateUsesFloatSquares) {
  mesh_record* m = ed_mesh({{0, 0, 0}, {3, 4, 0}, {3, 4.0001f, 0}, {1e-30f, 0, 0}}, {});
  EXPECT_EQ(meld_coincident_p(m, 0, 1, 5.0f), 1);  // exactly at the tolerance
  EXPECT_EQ(meld_coincident_p(m, 0, 2, 5.0f), 0);
  EXPECT_EQ(meld_coincident_p(m, 0, 1, 4.99f), 0);
  EXPECT_EQ(meld_coincident_p(m, 0, 3, 0.0f), 1);  // the square underflows to 0
  delete_mesh(m);
}

// Two equal infinities subtract to NaN, and a comparison with NaN is false, so even identical
// non-finite positions do not join. The distance from a finite point to an infinite one is
// infinite and exceeds the tolerance.
TEST(MeshMeld, NonFinitePositionsAreNeverCoincident) {
  const float inf = INFINITY, nan = NAN;
  mesh_record* m = ed_mesh({{inf, 0, 0}, {inf, 0, 0}, {nan, 0, 0}, {nan, 0, 0}, {1, 1, 1}}, {});
  meld_all_coincident_vertices(m, 10.0f, nullptr);
  EXPECT_EQ(m->num_vertices, 5);
  delete_mesh(m);
}

TEST(MeshMeld, EscStopsTheMeldAfterTheOuterIndicesDone) {
  // Pairs (0,1), (2,3), (4,5) coincide; stopping at the second poll melds only the first.
  mesh_record* m = ed_mesh({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {9, 0, 0}, {9, 0, 0}}, {});
  batch_polls = 0;
  // The first poll lets index 0 take its partner; the second, at index 1, stops. That leaves five
  // of six vertices and exactly two polls.
  batch_stop_after = 1;
  meld_all_coincident_vertices(m, 0.0f, batch_stop);
  EXPECT_EQ(m->num_vertices, 5);
  EXPECT_EQ(batch_polls, 2);
  delete_mesh(m);
}

// ---- the batch melds against the plain loops on random meshes ----

struct random_case {
  int32_t nv, nt, nsel;
  // Lattice positions per axis; spacing is the distance between neighbouring positions.
  int lattice;
  float spacing, eps;
};

// Tolerance 0 joins only equal points; 40 vertices on 27 lattice points must contain some. Spacing
// 0.5 with tolerance 0.6 also reaches a neighbour along one axis, but not the diagonal one at
// about 0.71. Tolerance 0.15 at spacing 0.1 includes that face diagonal too.
const random_case random_cases[] = {
    {40, 20, 10, 3, 1.0f, 0.0f},  {60, 40, 30, 4, 1.0f, 0.0f}, {50, 30, 20, 6, 0.5f, 0.6f},
    {80, 60, 40, 5, 0.25f, 0.3f}, {30, 50, 30, 2, 1.0f, 0.0f}, {70, 10, 5, 8, 0.1f, 0.15f},
    {60, 80, 60, 3, 2.0f, 2.5f},  {50, 0, 25, 3, 1.0f, 0.0f},
};

template <typename Batch, typename Ref>
void compare_on_random_meshes(Batch batch, Ref ref, unsigned seed_base) {
  for (unsigned seed = 0; seed < 40; seed++) {
    for (const random_case& c : random_cases) {
      std::mt19937 g(seed_base + seed * 977 + (unsigned)c.nv);
      mesh_record* a = random_mesh(g, c.nv, c.nt, c.nsel, c.lattice, c.spacing);
      std::vector<int32_t> sel = ed_selection();
      mesh_record* b = clone_mesh(a);
      ref(b, c.eps);
      // The reference's selection has to be copied out here, because the batch run below works on
      // the same global list.
      std::vector<int32_t> ref_sel = ed_selection();
      select_clear();
      for (int32_t v : sel) add_to_selected(v, 0);
      batch(a, c.eps);
      ed_expect_same_mesh(a, b);
      EXPECT_EQ(ed_selection(), ref_sel) << "seed " << seed << " nv " << c.nv;
      delete_mesh(a);
      delete_mesh(b);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(MeshMeldReference, MeldSelectedMatchesThePairLoop) {
  // The float parameter is unused; it is there so that these lambdas fit the call with a
  // tolerance.
  compare_on_random_meshes([](mesh_record* m, float) { meld_selected(m); },
                           [](mesh_record* m, float) { ref_meld_selected(m); }, 1);
}

TEST(MeshMeldReference, MeldAllCoincidentMatchesThePlainLoop) {
  compare_on_random_meshes([](mesh_record* m, float e) { meld_all_coincident_vertices(m, e, nullptr); },
                           [](mesh_record* m, float e) { ref_meld_all(m, e, false); }, 2);
}

TEST(MeshMeldReference, MeldSelectedCoincidentMatchesThePlainLoop) {
  compare_on_random_meshes([](mesh_record* m, float e) { meld_selected_coincident_vertices(m, e, nullptr); },
                           [](mesh_record* m, float e) { ref_meld_selected_coincident(m, e, false); }, 3);
}

TEST(MeshMeldReference, StoppedMeldsMatchThePlainLoopStoppedAtTheSamePoll) {
  for (int stop_after : {0, 1, 3, 7, 15}) {
    compare_on_random_meshes(
        [&](mesh_record* m, float e) {
          // The counters are reset inside the lambda because it runs once per random mesh; set
          // outside, they would carry over to the next one.
          batch_polls = 0;
          batch_stop_after = stop_after;
          meld_all_coincident_vertices(m, e, batch_stop);
        },
        [&](mesh_record* m, float e) {
          ref_polls = 0;
          ref_stop_after = stop_after;
          ref_meld_all(m, e, true);
        },
        4 + stop_after);
    // The selection version polls once per selected entry, so the case with 5 picks runs to its
    // end at the larger limits. Its seeds start at 40, apart from the 4 to 19 used above.
    compare_on_random_meshes(
        [&](mesh_record* m, float e) {
          batch_polls = 0;
          batch_stop_after = stop_after;
          meld_selected_coincident_vertices(m, e, batch_stop);
        },
        [&](mesh_record* m, float e) {
          ref_polls = 0;
          ref_stop_after = stop_after;
          ref_meld_selected_coincident(m, e, true);
        },
        40 + stop_after);
  }
}

}  // namespace
