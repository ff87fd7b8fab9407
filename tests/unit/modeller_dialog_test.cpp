// The modeller's dialog tables: the objects' layout, the menus' texts, the enabling
// rule of the Edit menu with the selection icon, the counts and the Options toggles.
#include <gtest/gtest.h>
#include <allegro.h>
#include <algorithm>
#include <string>
#include <vector>
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/counts.h"
#include "modeller/dialog.h"
#include "modeller/menus.h"
#include "modeller/setup.h"

namespace {

// An empty text marks a separator and is kept, so a position in the result equals the entry's
// index in the menu table. The walk stops at the first null text, so the table has to end with
// such an entry.
std::vector<std::string> menu_texts(const MENU* m) {
  std::vector<std::string> out;
  for (; m->text; m++) out.push_back(m->text);
  return out;
}

// Whole lists are compared, so a moved, added or dropped separator fails as well as a changed
// caption. The positions matter beyond looks: the enabling tests below name Edit entries by index,
// for example 0 for make Triangle, 30 for delete triangle and 33 for delete all.
TEST(ModellerDialog, MenuTexts) {
  EXPECT_EQ(menu_texts(top_menu), (std::vector<std::string>{"&Mesh", "&Edit", "&Options"}));
  EXPECT_EQ(menu_texts(file_menu),
            (std::vector<std::string>{"&New (ERASE)", "", "&Open", "", "&Save", "Save se&Lected", "",
                                      "Save &As", "", "&Get back, maybe", "", "&Quit"}));
  EXPECT_EQ(menu_texts(edit_menu), (std::vector<std::string>{"make &Triangle\tCtrl-t",
                                                             "",
                                                             "&Select all\tCtrl-s",
                                                             "&Unselect all\tCtrl-u",
                                                             "&Invert selection\tCtrl-i",
                                                             "",
                                                             "Copy selected\tCtrl-c",
                                                             "paste copy\tCtrl-v",
                                                             "du&P selected\tCtrl-p",
                                                             "detach selected\tCtrl-b",
                                                             "",
                                                             "&Reflect selected\tCtrl-r",
                                                             "",
                                                             "&Meld selected\tCtrl-m",
                                                             "",
                                                             "E&XTRUDE SELECTION\tCtrl-x",
                                                             "",
                                                             "Smooth/Re&duce/Reform\tCtrl-d",
                                                             "",
                                                             "snap to grid\tCtrl-y",
                                                             "",
                                                             "remove 'loose' vertices\tCtrl-l",
                                                             "meld coincident vertices\tCtrl-w",
                                                             "",
                                                             "m&Ark selected\tCtrl-a",
                                                             "unmar&K selected\tCtrl-k",
                                                             "",
                                                             "try Orient\to",
                                                             "&Evert selected\tCtrl-e",
                                                             "",
                                                             "delete trian&Gle\tCtrl-g",
                                                             "delete selected triangles\tCtrl-j",
                                                             "&Delete selection\tDel",
                                                             "delete all"}));
  EXPECT_EQ(menu_texts(options_menu),
            (std::vector<std::string>{"  &Uniform scaling", "  &Rotations about view center",
                                      "  show &Vertices", "  show 3d &Axes", "", "&Pull parameters"}));
  EXPECT_EQ(
      menu_texts(transform_menu),
      (std::vector<std::string>{"", "divide (flat)\tCtrl-f", "", "smoot&H subdivision\tCtrl-h", "", "",
                                "&Repulsive point", "rou&Ghen", "&Wave", "ri&Pples", "&Twist", "&Bend", ""}));
  EXPECT_EQ(menu_texts(reflect_menu), (std::vector<std::string>{"Reflect &X", "Reflect &Y", "Reflect &Z"}));
  EXPECT_EQ(menu_texts(mousemode3d_menu),
            (std::vector<std::string>{"Rotate (1)", "", "Rotate (2)", "", "Pan left/right in/out", "",
                                      "Pan left/right up/down", "", "Scale"}));
  // Captions sit at the odd positions and separators at the even ones from 0 to 40. The odd index
  // is also the value the letter keys store in mouse_mode_flat, such as 17 for Move selected, so
  // inserting an entry here would shift the mode numbers.
  auto flat = menu_texts(mousemodeflat_menu);
  // Fatal on purpose: the checks below index up to 41, which would read past the end of a shorter
  // vector.
  ASSERT_EQ(flat.size(), 42u);
  for (int i = 0; i <= 40; i += 2) EXPECT_EQ(flat[i], "") << i;
  EXPECT_EQ(flat[1], "Create vertex \tc");
  EXPECT_EQ(flat[13], "unselecT connecTed componenT \tAlt-t");
  EXPECT_EQ(flat[17], "Move selected \tm");
  EXPECT_EQ(flat[27], "pull By edges (all)\tAlt-b");
  EXPECT_EQ(flat[41], "Delete vertex \td");
}

// The expected view side is half the screen height less one: 768 / 2 - 1 = 383. Two views and two
// 2-pixel gaps then take up 768 pixels, and the side panel gets the rest of the width.
TEST(ModellerDialog, LayoutFromTheScreenSize) {
  struct Case {
    int w, h, v;
  };
  for (const Case& c : {Case{1024, 768, 383}, Case{800, 600, 299}, Case{640, 480, 239}}) {
    modeller_set_layout(c.w, c.h);
    // Left edge of the side panel. At 1024x768 it is 2 * 383 + 2 = 768, leaving a panel 1024 - 768
    // = 256 wide; at 800x600 it is 600, leaving 200.
    int p = 2 * c.v + 2;
    EXPECT_EQ(VIEWS_WIDTH, c.v);
    EXPECT_EQ(VIEWS_HEIGHT, c.v);
    // Rows are in the dialog table's order: the whole screen, the four views, the panel, then the
    // objects placed on it. Rows 7 and 8 show that table order is not top to bottom, since object
    // 7 lies at y 88 and object 8 at y 74.
    const int want[][4] = {{0, 0, c.w, c.h},
                           {0, 0, c.v, c.v},
                           {c.v + 2, 0, c.v, c.v},
                           {0, c.v + 2, c.v, c.v},
                           {c.v + 2, c.v + 2, c.v, c.v},
                           {p, 0, c.w - p, c.h},
                           {p + 10, 60, 160, 12},
                           {p + 10, 88, 160, 12},
                           {p + 10, 74, 160, 12},
                           {p + 10, 110, 140, 36},
                           {p + 10, 160, 32, 32}};
    for (int i = 0; i <= 10; i++) {
      const DIALOG& d = modeller[i];
      EXPECT_EQ((std::vector<int>{d.x, d.y, d.w, d.h}),
                (std::vector<int>{want[i][0], want[i][1], want[i][2], want[i][3]}))
          << "object " << i << " at " << c.w << "x" << c.h;
    }
    // From object 11 on just the positions are compared, and for 11 itself just x, so a change of
    // their sizes goes unnoticed here.
    EXPECT_EQ(modeller[11].x, p);
    EXPECT_EQ((std::vector<int>{modeller[12].x, modeller[12].y, modeller[13].x, modeller[13].y,
                                modeller[14].x, modeller[14].y}),
              (std::vector<int>{p + 70, 160, p + 70, 200, p + 70, 270}));
  }
  // The layout lives in global tables, so the loop's last size, 640x480, would otherwise remain
  // for whatever test runs next.
  modeller_set_layout(1024, 768);
  // Allegro finds the end of a dialog by a null proc, so the entry after the last object must stay
  // empty.
  EXPECT_EQ(modeller[MD_COUNT].proc, nullptr);
  // Objects 1 to 4 carry their own view number in d1, so swapping two views in the table breaks
  // this link.
  for (int i = 1; i <= 4; i++) EXPECT_EQ(modeller[i].d1, i);
}

// Gives a test a new, empty current mesh and the counts panel in its showing state. The menu flags
// and the mesh are globals, so both are put back in order afterwards.
struct ModellerRule : ::testing::Test {
  int saved_big = 0;
  void SetUp() override {
    saved_big = bigactualsales;
    bigactualsales = 0;
    mesh_forget_current();
    // A fatal failure in SetUp makes googletest skip the test body, which uses ananow without
    // checking it.
    ASSERT_NE(mesh_ensure_current(), nullptr);
  }
  void TearDown() override {
    mesh_forget_current();
    // Runs after the mesh is forgotten, so that the menu flags and the icon no longer reflect the
    // mesh this test built.
    showalltheitems();
    bigactualsales = saved_big;
  }
  // the Edit entries that are enabled, separators left out
  std::vector<int> enabled() {
    // Separators are skipped but still counted by i, so the results are indices into the full
    // edit_menu, in ascending order.
    std::vector<int> on;
    for (int i = 0; edit_menu[i].text; i++)
      if (edit_menu[i].text[0] && !(edit_menu[i].flags & D_DISABLED)) on.push_back(i);
    return on;
  }
};

// Takes the mesh through three stages, empty, with vertices, and with a selection, and compares
// the full set of enabled entries at each one, so an entry enabled too early fails just like one
// left disabled.
TEST_F(ModellerRule, EnablingRuleAndIcon) {
  // Used for their addresses alone, to tell the three icons apart without loading any. They are
  // static because the icon object's dp can still hold one of them after the body returns, until
  // TearDown refreshes it.
  static BITMAP a_icon, b_icon, c_icon;
  BITMAP *sa = notribmp, *sb = threenotribmp, *sc = threetribmp;
  notribmp = &a_icon, threenotribmp = &b_icon, threetribmp = &c_icon;
  // paste copy (7) is left as it stands; keep it disabled here
  edit_menu[7].flags |= D_DISABLED;
  showalltheitems();
  // With no vertices just delete all remains enabled, and the Transform object is disabled along
  // with the rest.
  EXPECT_EQ(enabled(), (std::vector<int>{33}));
  EXPECT_TRUE(modeller[MD_TRANSFORM].flags & D_DISABLED);
  EXPECT_EQ(modeller[MD_ICON].dp, &a_icon);

  // Vertices 0, 1 and 2 form the one triangle; 3 and 4 belong to none, which the selection cases
  // below rely on.
  for (int i = 0; i < 5; i++) new_vertex(ananow, (float)i, 0, 0, 0);
  new_triangle(ananow, 0, 1, 2, 1);
  showalltheitems();
  // Entries that work on the whole mesh and need no selection: the three selection commands,
  // smooth, snap, remove loose, meld coincident, try Orient and delete all.
  const std::vector<int> with_vertices = {2, 3, 4, 17, 19, 21, 22, 27, 33};
  EXPECT_EQ(enabled(), with_vertices);
  EXPECT_FALSE(modeller[MD_TRANSFORM].flags & D_DISABLED);

  // Adds the entries that act on selected vertices, such as copy, extrude, mark and delete
  // selection. One selected vertex is enough for all of these, and the list stays the same for
  // three or four.
  const std::vector<int> with_selection = {2,  3,  4,  6,  8,  9,  11, 13, 15, 17,
                                           19, 21, 22, 24, 25, 27, 28, 31, 32, 33};
  // enabled() reports ascending indices, so the extra one has to be sorted in: 0 goes to the
  // front, 30 between 28 and 31.
  auto plus = [](std::vector<int> v, int e) {
    v.push_back(e);
    std::sort(v.begin(), v.end());
    return v;
  };
  // extra is the one entry enabled beyond with_selection, or -1 for none.
  struct Case {
    std::vector<int> sel;
    int extra;
    BITMAP* icon;
  };
  // Three selected vertices enable exactly one of two opposite commands: make Triangle (0) when no
  // triangle has these corners, delete triangle (30) when one does. The match ignores order, so
  // {2, 0, 1} finds triangle 0, 1, 2.
  const Case cases[] = {{{3}, -1, &a_icon},
                        {{3, 4, 0}, 0, &b_icon},   // three corners of no triangle
                        {{2, 0, 1}, 30, &c_icon},  // the triangle's corners in another order
                        {{1, 2, 0}, 30, &c_icon},
                        {{0, 1, 2, 3}, -1, &a_icon}};  // a fourth: neither
  for (const Case& c : cases) {
    // Empties the list first; otherwise the vertices of the case before would still count and {2,
    // 0, 1} would not be a selection of three.
    select_init();
    for (int v : c.sel) add_to_selected(v, 0);
    showalltheitems();
    EXPECT_EQ(enabled(), c.extra < 0 ? with_selection : plus(with_selection, c.extra)) << c.sel.size();
    EXPECT_EQ(modeller[MD_ICON].dp, c.icon) << c.sel.size();
  }
  // Must come before TearDown, whose refresh sets the icon again from these pointers.
  notribmp = sa, threenotribmp = sb, threetribmp = sc;
}

// The numbers are right-aligned in texts of one fixed length, so a two-digit 12 takes up one space
// fewer than a single digit.
TEST_F(ModellerRule, CountsTexts) {
  for (int i = 0; i < 12; i++) new_vertex(ananow, (float)i, 0, 0, 0);
  new_triangle(ananow, 0, 1, 2, 1);
  add_to_selected(5, 0);
  add_to_selected(7, 0);
  update_numbers();
  EXPECT_STREQ(numverticestxt, "POINTS:           12");
  EXPECT_STREQ(numtouchtxt, "SHAPES:            1");
  EXPECT_STREQ(numseltxt, "selected:          2");
  // while the 3D view fills the screen the texts stay as they are
  bigactualsales = -1;
  new_vertex(ananow, 1, 1, 1, 0);
  update_numbers();
  EXPECT_STREQ(numverticestxt, "POINTS:           12");
}

// Calls each toggle twice, so the tick and the variable must flip and then return to where they
// began.
TEST(ModellerDialog, OptionsToggles) {
  int sv = show_vertices, sa = show3daxes, hc = highcontrast;
  int flags[4];
  for (int i = 0; i < 4; i++) flags[i] = options_menu[i].flags;
  struct Case {
    int (*fn)();
    int entry;
    // Null for the two entries whose tick alone is checked.
    int* var;
    int on, off;
  };
  // The on values differ: show_vertices becomes 1 but show3daxes becomes -1, so code that compares
  // either with one fixed true value would miss the other.
  const Case cases[] = {{do_scaleuniformitemtoggle, 0, nullptr, 0, 0},
                        {do_rotateaboutitemtoggle, 1, nullptr, 0, 0},
                        {do_showflatvertices_toggle, 2, &show_vertices, 1, 0},
                        {do_show3daxes_toggle, 3, &show3daxes, -1, 0}};
  for (const Case& c : cases) {
    // Read before the first call, so the test holds whichever way the entry starts. If it was
    // ticked, the first call must give off and the second on; if not, the reverse.
    bool was = options_menu[c.entry].flags & D_SELECTED;
    EXPECT_EQ(c.fn(), 0);
    EXPECT_NE((bool)(options_menu[c.entry].flags & D_SELECTED), was) << c.entry;
    if (c.var) { EXPECT_EQ(*c.var, was ? c.off : c.on) << c.entry; }
    EXPECT_EQ(c.fn(), 0);
    EXPECT_EQ((bool)(options_menu[c.entry].flags & D_SELECTED), was) << c.entry;
    if (c.var) { EXPECT_EQ(*c.var, was ? c.on : c.off) << c.entry; }
  }
  // the lighting key flips between -1 and 0; anything else becomes 0
  for (int from : {-1, 0, 5}) {
    // The start value 5 tells the rule apart from a bitwise not, which would agree for -1 and 0
    // but turn 5 into -6.
    highcontrast = from;
    EXPECT_EQ(orientedlighting(), 0);
    EXPECT_EQ(highcontrast, from == 0 ? -1 : 0);
  }
  // D_CLOSE is the Allegro return value that ends the running dialog.
  EXPECT_EQ(quitter(), D_CLOSE);
  for (int i = 0; i < 4; i++) options_menu[i].flags = flags[i];
  show_vertices = sv, show3daxes = sa, highcontrast = hc;
}

}  // namespace
