// TRI files written and read, RAW files read: exact bytes, the reader's grammar, bases,
// orientation on load and corner sharing.
#include "mesh/trifile.h"
#include <climits>
#include <ctime>
#include <cstring>
#include "mesh/select.h"
#include "tests/fsize_limit.h"
#include "tests/mesh/mesh_fixture.h"

namespace {
// Writes TRI and RAW texts into a temporary folder, loads them and compares points, triangles,
// flags, selection and result code with hand-worked values; the writer tests compare the saved
// bytes. Small helpers copy the mesh arrays and the global selection into vectors, so a whole
// state can be checked at once. read_cases runs a table of such states through either reader, with
// a new mesh and an emptied selection for each entry. The selection is not part of a mesh, so
// tests set it before a save or load and clear it afterwards.
std::vector<int32_t> sel() { return std::vector<int32_t>(unusual, unusual + num_selected); }
void set_sel(const std::vector<int32_t>& v) {
  select_init();
  for (int32_t x : v) add_to_selected(x, 0);
}
std::vector<Pos> mesh_points(const mesh_record* m) {
  std::vector<Pos> out;
  for (int32_t i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}
std::vector<int32_t> mesh_flags(const mesh_record* m) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < m->num_vertices; i++) out.push_back(m->vertices[i].flags);
  return out;
}
// "a\nb\n" with every line end written as CR LF
std::string crlf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
}  // namespace

TEST(TriWriter, ExactBytesForEachFlag) {
  // vertex 0 marked; y is written negated, 0 as "-0.000000"; "%f" of the float
  MeshPtr m(
      fixture_mesh({{0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {123456.789f, 0.0f, -2.5f}}, {{0, 1, 2}, {1, 3, 2}}));
  // Flags 1 and 3 share bit 0, which is the mark; that is why vertices 0 and 3 are both listed
  // under "marked:" below.
  m->vertices[0].flags = 1;
  m->vertices[3].flags = 3;
  // The float nearest to 123456.789 is 123456.7890625, which prints with six decimals as .789062.
  const std::string head =
      "vertices:\n0.000000 -1.000000 0.000000\n1.000000 -1.000000 0.000000\n"
      "0.000000 -2.000000 0.000000\n123456.789062 -0.000000 -2.500000\n"
      "triangles:\n0 1 2\n1 3 2\n";
  struct Case {
    // Bit 0 asks for the selected section and bit 1 for the marked one, in that order when both
    // are set. Selected vertices are written in selection order, not sorted, and an empty
    // selection writes no header.
    int32_t flags;
    std::vector<int32_t> selection;
    std::string tail;
  } cases[] = {
      {0, {2, 0}, ""},
      {1, {2, 0}, "selected:\n2\n0\n"},
      {1, {}, ""},
      {2, {2, 0}, "marked:\n0\n3\n"},
      {3, {3, 1, 2}, "selected:\n3\n1\n2\nmarked:\n0\n3\n"},
  };
  TempFolder tmp;
  for (const Case& c : cases) {
    set_sel(c.selection);
    std::string p = tmp.path("OUT.TRI");
    EXPECT_EQ(save_TRI_triangle_mesh(m, p.c_str(), c.flags), 0);
    EXPECT_EQ(TempFolder::read(p), crlf(head + c.tail)) << "flags " << c.flags;
  }
  // no marked vertex: no "marked:" section even with bit 1
  for (int32_t i = 0; i < m->num_vertices; i++) m->vertices[i].flags &= ~1;
  set_sel({});
  std::string p = tmp.path("OUT.TRI");
  // Vertex 3 still has flags 2 at this point, so a flag other than bit 0 must not count as a mark.
  EXPECT_EQ(save_TRI_triangle_mesh(m, p.c_str(), 3), 0);
  EXPECT_EQ(TempFolder::read(p), crlf(head));
  EXPECT_EQ(save_TRI_triangle_mesh(m, tmp.path("no/such/folder.tri").c_str(), 0), -1);
  select_clear();
}

TEST(TriWriter, RoundTripKeepsEverything) {
  // The coordinates need at most two decimals and are exact in binary, so the text gives back the
  // same floats. The y sign is turned on writing and again on reading: -1.25 is stored as 1.25 and
  // loads as -1.25.
  MeshPtr m(fixture_mesh({{0.5f, -1.25f, 3}, {1, 1, 0}, {0, 2, 0}, {7, 8, 9}}, {{0, 1, 2}, {2, 1, 3}}));
  m->vertices[2].flags = 1;
  set_sel({3, 0, 2});
  TempFolder tmp;
  std::string p = tmp.path("R.TRI");
  ASSERT_EQ(save_TRI_triangle_mesh(m, p.c_str(), 3), 0);
  // Emptied so that the selection checked at the end can have come only from the file.
  set_sel({});
  MeshPtr back(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
  EXPECT_EQ(analoadher(back, p.c_str()), 0);
  EXPECT_EQ(mesh_points(back), mesh_points(m));
  EXPECT_EQ(mesh_tris(back), mesh_tris(m));
  EXPECT_EQ(mesh_flags(back), (std::vector<int32_t>{0, 0, 1, 0}));
  EXPECT_EQ(sel(), (std::vector<int32_t>{3, 0, 2}));
  select_clear();
}

// A save that fails part way (a full disk, here a file size limit) returns -1 and leaves
// the old file as it was, wherever the write stops: at the creation, inside the first
// block, at a block's end, or in the last bytes, which only the close writes. No
// temporary file stays. Up to the limit that fits the file the save succeeds.
TEST(TriWriter, FailedSaveKeepsTheOldFile) {
  std::vector<Pos> points = fixture_points(5000);
  Tris tris;
  // Gives 1666 triangles with no shared corners, within the capacity of 2000.
  for (int32_t i = 0; i + 2 < 5000; i += 3) tris.push_back({i, i + 1, i + 2});
  MeshPtr m(fixture_mesh(points, tris, 1, 6000, 2000, 6000));
  TempFolder tmp;
  const std::string ref = tmp.path("REF.TRI"), target = tmp.path("OLD.TRI");
  // Saved without a limit, this file supplies both the expected bytes and the exact size from
  // which the last limits are taken.
  ASSERT_EQ(save_TRI_triangle_mesh(m, ref.c_str(), 0), 0);
  const std::string bytes = TempFolder::read(ref);
  const rlim_t size = bytes.size();
  ASSERT_GT(size, (rlim_t)(1 << 17));  // more than two blocks of the writer
  const std::string old_bytes = "vertices:\r\n1 2 3\r\n";
  const struct {
    rlim_t limit;
    int result;
  } cases[] = {{0, -1}, {100, -1}, {(1 << 16) - 1, -1}, {1 << 16, -1}, {size - 1, -1}, {size, 0}};
  for (const auto& c : cases) {
    // A failed save must leave the old bytes if there was a file, and no file if there was none,
    // so each limit is tried from both starts.
    for (bool had_file : {true, false}) {
      if (had_file) tmp.write("OLD.TRI", old_bytes);
      else std::remove(target.c_str());
      int r;
      {
        // The limit lasts only for this block. It must be lifted before the checks, because the
        // next round writes OLD.TRI again.
        FileSizeLimit full(c.limit);
        r = save_TRI_triangle_mesh(m, target.c_str(), 0);
      }
      const std::string why = "limit " + std::to_string(c.limit) + (had_file ? " over a file" : " new file");
      EXPECT_EQ(r, c.result) << why;
      EXPECT_EQ(TempFolder::read(target), c.result == 0 ? bytes : had_file ? old_bytes : "(missing)") << why;
      // Lists the complete folder contents expected, so a leftover temporary file under any name
      // makes the comparison fail.
      std::vector<std::string> want = {"REF.TRI"};
      if (had_file || c.result == 0) want.push_back("OLD.TRI");
      std::sort(want.begin(), want.end());
      EXPECT_EQ(folder_names(tmp.dir), want) << why;
    }
  }
}

namespace {
// One text and the complete state expected after reading it. The state is given for failing texts
// too, since a reader stops at the bad element and keeps what came before it.
struct ReadCase {
  const char* why;
  std::string text;
  int result;
  std::vector<Pos> points;
  Tris tris;
  std::vector<int32_t> flags;
  std::vector<int32_t> selection;
};
// Each case's text read into an empty mesh with an empty selection.
template <size_t N>
void read_cases(const ReadCase (&cases)[N], int (*reader)(mesh_record*, const char*), const TempFolder& tmp) {
  for (const ReadCase& c : cases) {
    // The selection is global and would otherwise carry vertices over from the case before.
    set_sel({});
    MeshPtr m(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
    std::string p = tmp.write("IN.TXT", c.text);
    EXPECT_EQ(reader(m, p.c_str()), c.result) << c.why;
    EXPECT_EQ(mesh_points(m), c.points) << c.why;
    EXPECT_EQ(mesh_tris(m), c.tris) << c.why;
    EXPECT_EQ(mesh_flags(m), c.flags) << c.why;
    EXPECT_EQ(sel(), c.selection) << c.why;
  }
  select_clear();
}
}  // namespace

TEST(TriReader, Grammar) {
  const std::string four = "vertices:\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n";
  // The reader negates y, so an input of 0 becomes -0.0f and 1 becomes -1.
  const std::vector<Pos> P4 = {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {1, -1, 0}};
  // The mark and 509 letters fill the 510 characters exactly, so "0 1 2" begins the next piece and
  // is read as a triangle although it stands on a remark's line.
  const std::string long_remark = "#" + std::string(509, 'x') + "0 1 2\n";  // cut at 510
  // In the edge form a triangle line names edges, counted from 1. With edges 0-1, 1-2 and 2-0, "1
  // 2 3" gives (0, 1, 2). "-1 3 2" runs the first edge backwards as 1, 0 and takes 2, the end of
  // edge 2-0 not used yet, as third corner, giving (1, 0, 2). With edges 0-1 and 1-3, "1 2 0"
  // gives (0, 1, 3): a 0 in third place is accepted, while a 0 in first place stops the read with
  // -5.
  ReadCase cases[] = {
      {"junk before the first header, remarks, blank lines",
       "hello 1 2 3\n# remark\nvertices: ignored\n\n  # another\n1 2 3 # tail\n4,5,6\n",
       0,
       {{1, -2, 3}, {4, -5, 6}},
       {},
       {0, 0},
       {}},
      {"headers by their first four characters after white space; VERT is data",
       "  \tvertex list\nVERT\n1 2 3\ntriangulated\n",
       0,
       {{1, -2, 3}},
       {},
       {0},
       {}},
      {"a tab is part of a token; too few tokens ignore the line",
       "vertices:\n1\t9 2 3\n1 2\t3\n7 8\n",
       0,
       {{1, -2, 3}},
       {},
       {0},
       {}},
      {"decimal numbers only; a token without a number reads as 0",
       "vertices:\n1e1 -.5e-1 +2.5\n0x10 inf abc\n12abc 1.5.5 -\n",
       0,
       {{10, 0.05f, 2.5f}, {0, -0.0f, 0}, {12, -1.5f, 0}},
       {},
       {0, 0, 0},
       {}},
      {"CR LF, LF and CR all end lines",
       "vertices:\r\n1 2 3\r4 5 6\n7 8 9",
       0,
       {{1, -2, 3}, {4, -5, 6}, {7, -8, 9}},
       {},
       {0, 0, 0},
       {}},
      {"sections in any order and again; marks set flags to 1",
       four + "marked:\n3 1\nselected:\n2 0 2\nvertices:\n5 5 5\ntriangles:\n0 1 2\nsele\n4 0\n",
       0,
       {P4[0], P4[1], P4[2], P4[3], {5, -5, 5}},
       {{0, 1, 2}},
       {0, 1, 0, 1, 0},
       {2, 0, 4}},
      {"a line longer than 510 characters is read as several",
       four + "triangles:\n" + long_remark,
       0,
       P4,
       {{0, 1, 2}},
       {0, 0, 0, 0},
       {}},
      {"a bad triangle index stops the read, keeping what was read",
       four + "triangles:\n0 1 2\n0 1 5\n1 3 2\n",
       -5,
       P4,
       {{0, 1, 2}},
       {0, 0, 0, 0},
       {}},
      {"a negative index is bad", four + "triangles:\n-1 1 2\n", -5, P4, {}, {0, 0, 0, 0}, {}},
      {"a bad mark stops the read after the marks before it",
       four + "marked:\n1 4 2\n",
       -5,
       P4,
       {},
       {0, 1, 0, 0},
       {}},
      {"a bad selected index likewise", four + "selected:\n3 -2\n", -5, P4, {}, {0, 0, 0, 0}, {3}},
      {"indices are checked against the vertices read so far",
       "vertices:\n0 0 0\n1 0 0\ntriangles:\n0 1 2\nvertices:\n0 1 0\n",
       -5,
       {{0, -0.0f, 0}, {1, -0.0f, 0}},
       {},
       {0, 0},
       {}},
      {"edge form: edges from 1, a negative number reverses the edge",
       four + "edges:\n0 1\n1 2\n2 0\ntriangles:\n1 2 3\n-1 3 2\n",
       0,
       P4,
       {{0, 1, 2}, {1, 0, 2}},
       {0, 0, 0, 0},
       {}},
      {"edge form stays on for the rest of the file",
       four + "edges:\n0 1\n1 3\nvertices:\n2 2 2\ntria\n1 2 0\n",
       0,
       {P4[0], P4[1], P4[2], P4[3], {2, -2, 2}},
       {{0, 1, 3}},
       {0, 0, 0, 0, 0},
       {}},
      {"edge number 0 is bad", four + "edges:\n0 1\n1 2\ntriangles:\n0 1 1\n", -5, P4, {}, {0, 0, 0, 0}, {}},
      {"an edge number past this file's edges is bad",
       four + "edges:\n0 1\n1 2\ntriangles:\n1 2 1\n2 -3 1\n",
       -5,
       P4,
       {{0, 1, 2}},
       {0, 0, 0, 0},
       {}},
      {"the most negative edge number is bad",
       four + "edges:\n0 1\n1 2\ntriangles:\n-2147483648 1 1\n",
       -5,
       P4,
       {},
       {0, 0, 0, 0},
       {}},
      {"a numeral past the 32-bit range is bad",
       four + "triangles:\n0 1 99999999999\n",
       -5,
       P4,
       {},
       {0, 0, 0, 0},
       {}},
      {"an edge with a bad end", four + "edges:\n0 4\n", -5, P4, {}, {0, 0, 0, 0}, {}},
  };
  TempFolder tmp;
  read_cases(cases, analoadher, tmp);
  MeshPtr m(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
  // A missing file gives -1, the same code as a full vertex array.
  EXPECT_EQ(analoadher(m, tmp.path("missing.tri").c_str()), -1);
  select_clear();
}

// A remark ends a line's numbers in every section, even inside a token; a header word
// with one in it is no header.
TEST(TriReader, RemarksEndTheNumbers) {
  const std::string four = "vertices:\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n";
  const std::vector<Pos> P4 = {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {1, -1, 0}};
  // A line cut below three numbers is dropped: "1 2 #3" adds nothing, while "1 2 3#4" still reads
  // as 1, 2, 3. In the last case "ver#tices:" opens no section, so the line after it is ignored,
  // and "tri#angles" does not end the vertex section, so "4 5 6" is still a vertex.
  ReadCase cases[] = {
      {"vertices",
       "vertices:\n1 2 #3\n1 2 3#4\n5 6 7,#\n8,9#1 1\n",
       0,
       {{1, -2, 3}, {5, -6, 7}},
       {},
       {0, 0},
       {}},
      {"triangles", four + "triangles:\n0 1 #2\n0 1 2#3\n1 3#2 2\n", 0, P4, {{0, 1, 2}}, {0, 0, 0, 0}, {}},
      {"edges and edge-form triangles",
       four + "edges:\n0 #1\n0 1\n1 2#0\ntriangles:\n1 #2 3\n1 2 #3\n1 2 3#4\n",
       0,
       P4,
       {{0, 1, 2}},
       {0, 0, 0, 0},
       {}},
      {"marks and the selection",
       four + "marked:\n1 #2\nselected:\n3 0#5\n",
       0,
       P4,
       {},
       {0, 1, 0, 0},
       {3, 0}},
      {"a header word cut by a remark",
       "ver#tices:\n1 2 3\nvertices:\ntri#angles\n4 5 6\n",
       0,
       {{4, -5, 6}},
       {},
       {0},
       {}},
  };
  TempFolder tmp;
  read_cases(cases, analoadher, tmp);
}

// Triangles read ahead of a failure are all in the mesh, oriented, and nothing after it.
TEST(TriReader, FailureKeepsEveryTriangleBeforeIt) {
  std::string text = "vertices:\n";
  for (int i = 0; i < 60; i++) text += std::to_string(i % 7) + " " + std::to_string(i / 7) + " 0\n";
  text += "triangles:\n";
  Tris want;
  for (int i = 0; i + 2 < 60; i++) {
    int32_t a = i, b = i + 1, c = i + 2;
    // Neighbours in this strip share a side. Triangle 0 runs it 1 -> 2, and writing triangle 1
    // backwards as 3 2 1 runs it 2 -> 1, so the strip is consistently wound as written.
    text += i % 2 ? std::to_string(c) + " " + std::to_string(b) + " " + std::to_string(a) + "\n"
                  : std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
  }
  TempFolder tmp;
  std::string full = tmp.write("A.TRI", text);
  MeshPtr whole(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
  ASSERT_EQ(analoadher(whole, full.c_str()), 0);
  ASSERT_EQ(whole->num_triangles, 58);
  for (int32_t cut : {1, 15, 16, 17, 40}) {
    // the same file with a bad line after `cut` triangles, then more good ones
    size_t at = text.find("triangles:\n") + 11;
    // Starts just behind the 11 characters of the header line and moves on by one line per
    // triangle, so the bad line goes in after exactly `cut` of them.
    for (int32_t k = 0; k < cut; k++) at = text.find('\n', at) + 1;
    std::string bad = text.substr(0, at) + "0 1 99\n" + text.substr(at);
    MeshPtr m(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
    // Index 99 is out of range because the file has 60 vertices.
    ASSERT_EQ(analoadher(m, tmp.write("B.TRI", bad).c_str()), -5) << cut;
    ASSERT_EQ(m->num_triangles, cut);
    for (int32_t i = 0; i < cut; i++) {
      EXPECT_EQ(m->triangles[i].corner0, whole->triangles[i].corner0) << cut << " " << i;
      EXPECT_EQ(m->triangles[i].corner2, whole->triangles[i].corner2) << cut << " " << i;
      EXPECT_EQ(m->triangles[i].orient, whole->triangles[i].orient) << cut << " " << i;
    }
    // and a mesh that holds only `cut` of them
    MeshPtr small(new_mesh(100, cut + 1, 100, Initial_v, Initial_r, Initial_scale));
    // A triangle capacity of cut + 1 holds cut triangles, as the reader refuses once the count
    // reaches capacity - 1.
    ASSERT_EQ(analoadher(small, full.c_str()), -3) << cut;
    ASSERT_EQ(small->num_triangles, cut);
    for (int32_t i = 0; i < cut; i++) EXPECT_EQ(small->triangles[i].corner0, whole->triangles[i].corner0);
  }
}

// Each triangle is oriented as it comes, against the triangles already in the mesh, and a
// reversed one passes its winding on; a second reading of the same file counts its
// indices from its own first vertex and finds no oriented neighbour.
TEST(TriReader, OrientsOnLoadWithIndexBases) {
  const std::string text =
      "vertices:\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n2 1 0\n"
      "triangles:\n0 1 2\n1 2 3\n2 3 4\n";
  TempFolder tmp;
  std::string p = tmp.write("O.TRI", text);
  MeshPtr m(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
  ASSERT_EQ(analoadher(m, p.c_str()), 0);
  // (1, 2, 3) runs 1 -> 2 as (0, 1, 2) does: reversed; (2, 3, 4) then meets 3 -> 2
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}, {3, 2, 1}, {2, 3, 4}}));
  // The first triangle in the empty mesh counts as oriented, and the other two take their
  // orientation from it across the shared sides.
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 1, 1}));
  // The second reading adds five more vertices, and its indices count from 5. Its triangles share
  // no vertex with the earlier ones, so they keep the winding of the file: (6, 7, 8) is not turned
  // as (3, 2, 1) was.
  ASSERT_EQ(analoadher(m, p.c_str()), 0);
  EXPECT_EQ(m->num_vertices, 10);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}, {3, 2, 1}, {2, 3, 4}, {5, 6, 7}, {6, 7, 8}, {7, 8, 9}}));
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
  // into a mesh of 10 vertices: 0 1 2 becomes (10, 11, 12)
  std::string q = tmp.write("B.TRI", "vertices:\n0 0 0\n1 0 0\n0 1 0\ntriangles:\n0 1 2\n");
  ASSERT_EQ(analoadher(m, q.c_str()), 0);
  // The mesh now holds 10 vertices, so the file's index 0 means vertex 10.
  EXPECT_EQ(mesh_tris(m).back(), (Tri{10, 11, 12}));
}

TEST(TriReader, UnorientedFanLoadsInTimeProportionalToItsSize) {
  // A triangle apart, then 100,000 triangles on the side 0-1 that none can orient: a
  // reader that looks at every unoriented triangle of the side again takes seconds.
  const int32_t n = 100000;
  std::string text = "vertices:\n";
  for (int32_t k = 0; k < n + 5; k++) text += std::to_string(k) + " " + std::to_string(k % 5) + " 0\n";
  // The first triangle takes the orientation an empty mesh gives. It shares no corner with the
  // fan, so nothing on side 0-1 has an oriented neighbour to follow.
  text += "triangles:\n2 3 4\n";
  for (int32_t k = 5; k < n + 5; k++) text += "0 1 " + std::to_string(k) + "\n";
  TempFolder tmp;
  std::string p = tmp.write("FAN.TRI", text);
  MeshPtr m(new_mesh(n + 10, n + 10, 100, Initial_v, Initial_r, Initial_scale));
  // std::clock counts the processor time of this process, so waiting for other programs weighs
  // little in the result.
  std::clock_t t0 = std::clock();
  ASSERT_EQ(analoadher(m, p.c_str()), 0);
  double seconds = (double)(std::clock() - t0) / CLOCKS_PER_SEC;
  EXPECT_EQ(m->num_triangles, n + 1);
  // Indices 1 and n are the first and last triangles of the fan.
  EXPECT_EQ(m->triangles[1].orient, 0);
  EXPECT_EQ(m->triangles[n].orient, 0);
  EXPECT_LT(seconds, 1.5);
}

TEST(TriReader, CapacityStopsBeforeTheElement) {
  struct Case {
    // A capacity of c holds c - 1 elements. The codes are -1 for vertices, -2 for edges and -3 for
    // triangles, unlike SmoothSubdivide, where -1 means triangles and -3 edges.
    int32_t cap_v, cap_t, cap_e;
    int result;
    int32_t vertices, triangles, edges;
  } cases[] = {
      {3, 100, 100, -1, 2, 0, 0},  // two vertices fit in capacity 3
      {100, 2, 100, -3, 4, 1, 0},
      {100, 100, 2, -2, 4, 0, 1},
  };
  TempFolder tmp;
  std::string plain = tmp.write("P.TRI",
                                "vertices:\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n"
                                "triangles:\n0 1 2\n1 3 2\n");
  std::string edges = tmp.write("E.TRI",
                                "vertices:\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n"
                                "edges:\n0 1\n1 2\n");
  for (const Case& c : cases) {
    MeshPtr m(new_mesh(c.cap_v, c.cap_t, c.cap_e, Initial_v, Initial_r, Initial_scale));
    // An edge capacity of 2 marks the row that needs the file with edges; the other rows read the
    // plain one.
    const std::string& p = c.cap_e == 2 ? edges : plain;
    EXPECT_EQ(analoadher(m, p.c_str()), c.result);
    EXPECT_EQ(m->num_vertices, c.vertices);
    EXPECT_EQ(m->num_triangles, c.triangles);
    EXPECT_EQ(m->num_edges, c.edges);
  }
}

TEST(RawReader, CornersSharedWithinOneLoad) {
  // Corners at an equal position become one vertex, numbered in order of first use. In the first
  // case the second line finds 1 0 0 as vertex 1, adds 1 1 0 as vertex 3 and finds 0 1 0 as vertex
  // 2, hence (1, 3, 2). In the third case 1.0000000001 rounds to 1.0f, so the second line names
  // the same three vertices in the same direction and is turned over to (2, 1, 0).
  ReadCase cases[] = {
      {"two triangles on one edge share its corners; y is negated",
       "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 0 0 1 0\n",
       0,
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {1, -1, 0}},
       {{0, 1, 2}, {1, 3, 2}},
       {0, 0, 0, 0},
       {}},
      {"a name line, commas, short lines and extra numbers",
       "Cube\n0,0,0, 1,0,0, 0,1,0\n1 2 3\n\n  solid 0 0 1 1 0 1 0 1 1 99 98\n",
       0,
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {0, -0.0f, 1}, {1, -0.0f, 1}, {0, -1, 1}},
       {{0, 1, 2}, {3, 4, 5}},
       {0, 0, 0, 0, 0, 0},
       {}},
      {"-0 equals +0, and positions are compared as floats",
       "0 0 0 1 -0 0 0 1 0\n-0 -0 0 1.0000000001 0 0 0 1 0\n",
       0,
       {{0, -0.0f, 0}, {1, 0.0f, 0}, {0, -1, 0}},
       {{0, 1, 2}, {2, 1, 0}},
       {0, 0, 0},
       {}},
      {"text up to a number-start character is skipped, a comma among them",
       "name, 1 2 3 4 5 6 7 8 9\n",
       0,
       {{1, -2, 3}, {4, -5, 6}, {7, -8, 9}},
       {{0, 1, 2}},
       {0, 0, 0},
       {}},
  };
  TempFolder tmp;
  read_cases(cases, load_RAW_triangle_mesh, tmp);
  // read twice: the second load shares nothing with the first
  MeshPtr m(new_mesh(100, 100, 100, Initial_v, Initial_r, Initial_scale));
  std::string p = tmp.write("T.RAW", "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 0 0 1 0\n");
  ASSERT_EQ(load_RAW_triangle_mesh(m, p.c_str()), 0);
  ASSERT_EQ(load_RAW_triangle_mesh(m, p.c_str()), 0);
  EXPECT_EQ(m->num_vertices, 8);
  EXPECT_EQ(mesh_tris(m), (Tris{{0, 1, 2}, {1, 3, 2}, {4, 5, 6}, {5, 7, 6}}));
  // With no vertices in common, the second load has no oriented neighbour, so its triangles stay
  // at 0.
  EXPECT_EQ(mesh_orients(m), (std::vector<int32_t>{1, 1, 0, 0}));
  EXPECT_EQ(load_RAW_triangle_mesh(m, tmp.path("none.raw").c_str()), -1);
}

TEST(RawReader, CapacityStopsBeforeTheElement) {
  TempFolder tmp;
  std::string p = tmp.write("C.RAW", "0 0 0 1 0 0 0 1 0\n1 0 0 1 1 0 0 1 0\n");
  struct Case {
    // The file needs four vertices and two triangles, so 5 and 3 would be the smallest capacities
    // that take it whole.
    int32_t cap_v, cap_t;
    int result;
    int32_t vertices, triangles;
  } cases[] = {
      {4, 100, -1, 3, 1},  // the fourth corner does not fit
      {100, 2, -3, 4, 1},  // the second line's new corner is added, then the triangle fails
  };
  for (const Case& c : cases) {
    MeshPtr m(new_mesh(c.cap_v, c.cap_t, 10, Initial_v, Initial_r, Initial_scale));
    EXPECT_EQ(load_RAW_triangle_mesh(m, p.c_str()), c.result);
    EXPECT_EQ(m->num_vertices, c.vertices);
    EXPECT_EQ(m->num_triangles, c.triangles);
  }
}
