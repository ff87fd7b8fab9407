// The undo file: written from the current mesh into the current folder, with the
// selection and the marks, and only when the mesh has a triangle.
#include "modeller/meshfiles.h"
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "tests/unit/dos_fixture.h"

struct UndoFile : DosDriveTest {
  void TearDown() override {
    mesh_forget_current();
    DosDriveTest::TearDown();
  }
};

TEST_F(UndoFile, WrittenOnlyWithATriangle) {
  ASSERT_TRUE(change_dos_folder("\\YourText"));
  const std::string file = c + "/YourText/undotri.txt";
  write_file(file, "earlier\r\n");
  mesh_forget_current();
  mesh_record* m = mesh_ensure_current();
  new_vertex(m, 1, 2, 3, 0);
  new_vertex(m, 4, 5, 6, 1);
  new_vertex(m, 7, 8, 9, 0);
  EXPECT_EQ(save_undo(), 0);  // vertices but no triangle: the earlier file stays
  EXPECT_EQ(read_file(file), "earlier\r\n");
  new_triangle(m, 0, 1, 2, 1);
  add_to_selected(2, 0);
  add_to_selected(0, 0);
  EXPECT_EQ(save_undo(), 1);
  EXPECT_EQ(read_file(file),
            "vertices:\r\n1.000000 -2.000000 3.000000\r\n4.000000 -5.000000 6.000000\r\n"
            "7.000000 -8.000000 9.000000\r\ntriangles:\r\n0 1 2\r\nselected:\r\n2\r\n0\r\n"
            "marked:\r\n1\r\n");
  // after the reset there is no mesh: an empty one is made, and nothing is written
  mesh_forget_current();
  write_file(file, "earlier\r\n");
  EXPECT_EQ(save_undo(), 0);
  EXPECT_EQ(read_file(file), "earlier\r\n");
}
