// The letter keys of the modeller's keyboard procedure: the flat mouse mode each
// chooses with and without Alt, the tick of the mode menu, Ctrl-I, and keys it leaves.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"
#include "modeller/keyboard.h"
#include "modeller/menus.h"
#include "modeller/setup.h"

namespace {

// Gives the index of the single ticked entry, -1 when none is ticked and -2 when several are.
// Neither negative value can equal a mode, so one comparison proves both the right tick and that
// it stands alone.
int ticked_entry() {
  int found = -1;
  for (int i = 0; i < mousemodeflat_menu_count; i++)
    if (mousemodeflat_menu[i].flags & D_SELECTED) {
      if (found >= 0) return -2;  // more than one
      found = i;
    }
  return found;
}

// key_shifts is the Allegro global from which the test feeds the Alt, Ctrl and Shift state.
// TearDown sets the mode and its tick together, since the two are separate globals that must
// agree.
struct ModellerKeys : ::testing::Test {
  void SetUp() override { key_shifts = 0; }
  void TearDown() override {
    key_shifts = 0;
    mouse_mode_flat = 1;
    menus_tick_only(mousemodeflat_menu, mousemodeflat_menu_count, 1);
  }
};

// The character code is packed as Allegro does it, scancode in the high byte and ASCII in the low
// one. The Alt rows carry ASCII 0, so the choice has to work from the scancode; the Shift row with
// 'M' gives the same mode 17.
TEST_F(ModellerKeys, LettersChooseModesAndTickThemAlone) {
  struct row {
    int scancode;
    int chr;
    int shifts;
    int mode;
  } rows[] = {
      {KEY_B, 'b', 0, 25},
      {KEY_B, 0, KB_ALT_FLAG, 27},
      {KEY_C, 'c', 0, 1},
      {KEY_C, 0, KB_ALT_FLAG, 1},
      {KEY_D, 'd', 0, 41},
      {KEY_G, 'g', 0, 7},
      {KEY_G, 0, KB_ALT_FLAG, 9},
      {KEY_I, 'i', 0, 39},
      {KEY_L, 'l', 0, 35},
      {KEY_L, 0, KB_ALT_FLAG, 37},
      {KEY_M, 'M', KB_SHIFT_FLAG, 17},
      {KEY_M, 0, KB_ALT_FLAG, 19},
      {KEY_P, 'p', 0, 21},
      {KEY_P, 0, KB_ALT_FLAG, 23},
      {KEY_R, 'r', 0, 31},
      {KEY_R, 0, KB_ALT_FLAG, 33},
      {KEY_S, 's', 0, 3},
      {KEY_T, 't', 0, 11},
      {KEY_T, 0, KB_ALT_FLAG, 13},
      {KEY_U, 'u', 0, 5},
      {KEY_V, 'v', 0, 15},
  };
  for (const row& r : rows) {
    // 99 is no index of the menu, so a key that leaves the mode unchanged cannot pass by luck.
    mouse_mode_flat = 99;
    key_shifts = r.shifts;
    EXPECT_EQ(vipassana_keyb_proc(MSG_XCHAR, nullptr, (r.scancode << 8) | r.chr), D_USED_CHAR) << r.scancode;
    EXPECT_EQ(mouse_mode_flat, r.mode) << r.scancode << " shifts " << r.shifts;
    EXPECT_EQ(ticked_entry(), r.mode) << r.scancode;
  }
}

// KEY_C chooses mode 1 under MSG_XCHAR, yet under MSG_CHAR and MSG_IDLE it must do nothing. D_O_K
// tells the dialog that the key was not used.
TEST_F(ModellerKeys, OtherKeysAndMessagesAreLeftAlone) {
  mouse_mode_flat = 17;
  struct row {
    int msg, code;
  } rows[] = {{MSG_XCHAR, (KEY_A << 8) | 'a'}, {MSG_XCHAR, (KEY_O << 8) | 'o'},
              {MSG_XCHAR, (KEY_Z << 8) | 'z'}, {MSG_XCHAR, KEY_TAB << 8},
              {MSG_CHAR, (KEY_C << 8) | 'c'},  {MSG_IDLE, (KEY_C << 8) | 'c'}};
  for (const row& r : rows) {
    EXPECT_EQ(vipassana_keyb_proc(r.msg, nullptr, r.code), D_O_K) << r.code;
    EXPECT_EQ(mouse_mode_flat, 17) << r.code;
  }
}

TEST_F(ModellerKeys, CtrlIInvertsTheSelectionAndKeepsTheMode) {
  mesh_forget_current();
  mesh_record* m = mesh_ensure_current();
  for (int i = 0; i < 4; i++) new_vertex(m, (float)i, 0, 0, 0);
  add_to_selected(2, 0);
  mouse_mode_flat = 17;
  key_shifts = KB_CTRL_FLAG;
  // Ctrl-I arrives with ASCII 9, the same as Tab, so the scancode is what identifies it. Without
  // Ctrl this key would choose mode 39.
  EXPECT_EQ(vipassana_keyb_proc(MSG_XCHAR, nullptr, (KEY_I << 8) | 9), D_USED_CHAR);
  EXPECT_EQ(mouse_mode_flat, 17);
  EXPECT_EQ(std::vector<int32_t>(unusual, unusual + num_selected), (std::vector<int32_t>{0, 1, 3}));
  mesh_forget_current();
}

}  // namespace
