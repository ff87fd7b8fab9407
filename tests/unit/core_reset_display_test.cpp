// The error reset, the start-up reset, the paced output and the stack display words.
#include "tests/unit/fixture.h"
#include "dos/clock.h"
#include "mesh/mesh.h"
#include "mesh/select.h"
#include "mesh/current.h"

TEST_F(CoreTest, ErrorResetPutsEverythingAtRest) {
  // Moving the state away from rest first is what gives the checks below their meaning:
  // simplestk[9999] = 5, for one, must come back as 1.
  put({"a", "b"});
  push_rich(1.5);
  push_var(3);
  for (int i = 0; i < 30; i++) push_simple(7);
  simplestk[9999] = 5;
  returnstackptr = 9;
  performingaddress = 1234;
  TEXTCOLOR = 11;
  TEXTBACKGROUND = 4;
  viscomp = -1;
  compfast = 0;
  comppausedalittle = 200;
  ananow = new_mesh(10, 10, 10, Initial_v, Initial_r, Initial_scale);
  new_vertex(ananow, 1, 2, 3, 0);
  select_init();
  add_to_selected(0, 0);
  riorunthis = 3;
  colorizingway = 1;
  a_remark = a_long_remark = a_long_remark_with_file_saving = -1;
  prev_autostartnr = 4;
  autostartnr = 9;
  set_ct(textline, "rest of line");
  set_ct(nextword, "w");
  nextword_highproc = SUPERLUCKxo;
  std::string out = capture([] { SUPERLUCKchichi(); });
  EXPECT_EQ(out, "");  // interpret mode, no file: no message
  EXPECT_EQ(morenow + richstkptr + varstkptr + simplestkptr, 0);
  for (int i = 0; i < 10000; i++) ASSERT_EQ(simplestk[i], 1) << i;
  EXPECT_EQ(returnstackptr, 1);
  EXPECT_EQ(performingaddress, 0);
  EXPECT_EQ(TEXTCOLOR, 2);
  EXPECT_EQ(TEXTBACKGROUND, 0);
  // The low four bits are the foreground and the next three the background, so colour 2 on 0 gives
  // 0x02; the mask leaves out the top bit.
  EXPECT_EQ(con_textattr() & 0x7f, 0x02);
  EXPECT_EQ(viscomp, 0);
  EXPECT_EQ(compfast, -1);
  EXPECT_EQ(comppausedalittle, 30);
  EXPECT_EQ(ananow, nullptr);
  EXPECT_EQ(num_selected, 0);  // no entry may point into a forgotten mesh
  EXPECT_EQ(vertex_in_selected(0), -1);
  EXPECT_EQ(riorunthis, 0);
  EXPECT_EQ(colorizingway, 2);
  EXPECT_EQ(a_remark | a_long_remark | a_long_remark_with_file_saving, 0);
  EXPECT_EQ(prev_autostartnr, -1);
  EXPECT_EQ(autostartnr, 1);
  // Element 0 is a text's length, so the OR is 0 just when all three texts are empty.
  EXPECT_EQ(textline[0] | nextword[0] | nextwordcf[0], 0);
  EXPECT_EQ(nextword_highproc, naturiststrand);
}

// With compilemode set the reset is not silent: after the text given to lang_error come two more
// lines, and present_funcdefinition falls back to its number from before the definition.
TEST_F(CoreTest, ErrorResetWhileDefining) {
  int before = present_funcdefinition;
  present_funcdefinition = before + 1;
  functions[before + 1] = 0;
  compilemode = 1;
  std::string out = capture([] { lang_error("    SOME TROUBLE.  "); });
  EXPECT_EQ(out,
            "    SOME TROUBLE.  \n"
            "  EXITED DEFINE FUNC.  \n"
            "  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN KORVA871 NEXT \n");
  EXPECT_EQ(compilemode, 0);
  EXPECT_EQ(present_funcdefinition, before);
}

TEST_F(CoreTest, StartupResetLeavesPerformanceAndModeller) {
  put({"x"});
  push_simple(4);
  simplestk[100] = 0;
  performingaddress = 77;
  mesh_record* mesh = new_mesh(10, 10, 10, Initial_v, Initial_r, Initial_scale);
  ananow = mesh;
  a_long_remark = -1;
  // minichichi empties the stacks and presets simplestk to 1 again, but leaves the performing
  // address, the mesh and the open remark as they were.
  capture([] { minichichi(); });
  EXPECT_EQ(morenow + simplestkptr, 0);
  EXPECT_EQ(simplestk[100], 1);
  EXPECT_EQ(performingaddress, 77);
  EXPECT_EQ(ananow, mesh);
  EXPECT_EQ(a_long_remark, -1);
  // What minichichi leaves is global state and is put back by hand; ananow is cleared before the
  // mesh is deleted, so it does not point at freed memory.
  performingaddress = 0;
  ananow = nullptr;
  delete_mesh(mesh);
  a_long_remark = 0;
}

TEST_F(CoreTest, PacedOutputPausesAfterItsCount) {
  int saved = pcs_counter;
  pcs_counter = 88888000;
  int64_t t0 = monotonic_us();
  // This print just moves the counter from 88888000 to 88888001. The next one reaches the pause:
  // it waits at least 88 ms and the counter starts over at 1.
  capture([] { tellnc("a"); });
  int64_t t1 = monotonic_us();
  EXPECT_EQ(pcs_counter, 88888001);
  EXPECT_LT(t1 - t0, 50000);
  capture([] { telln(aspace); });
  int64_t t2 = monotonic_us();
  EXPECT_EQ(pcs_counter, 1);
  EXPECT_GE(t2 - t1, 88000);
  pcs_counter = saved;
  int c = pcs_counter;
  capture([] {
    telln(nullptr);
    tell(nullptr);
  });
  EXPECT_EQ(pcs_counter, c);  // a missing text prints nothing, counts nothing
}

TEST_F(CoreTest, OutputHelpers) {
  // The explicit length 5 keeps the embedded zero in the text; output stops at that zero, though
  // the count says five.
  set_ct(s1, std::string("ab\0cd", 5));
  EXPECT_EQ(capture([] { tell(s1); }), "ab");
  EXPECT_EQ(capture([] { telln(s1); }), "ab\n");
  set_ct(s1, "x");
  EXPECT_EQ(capture([] { stelln(s1); }), "          x\n");
  EXPECT_EQ(capture([] { stells(s1); }), "          x ");
}

TEST_F(CoreTest, StackDisplayWords) {
  EXPECT_EQ(capture([] { SUPERLUCKstk(); }), " \n");
  put({"one", std::string("t\0wo", 4), "three"});
  EXPECT_EQ(capture([] { SUPERLUCKstk(); }), " \nthree\nt\none\n");
  EXPECT_EQ(morenow, 3);
  EXPECT_EQ(capture([] { SUPERLUCK_lparen_ln(); }), "three\n");
  // SUPERLUCK_lparen_ln and SUPERLUCKpop each take off the text they print, three texts becoming
  // one, while the listing before them removed nothing.
  EXPECT_EQ(capture([] { SUPERLUCKpop(); }), "t\n");
  EXPECT_EQ(morenow, 1);
  lang_clear();
  EXPECT_EQ(capture([] { SUPERLUCK_lparen_ln(); }), "");
  EXPECT_EQ(capture([] { SUPERLUCKsimplestk(); }), " \n \n");
  push_simple(5);
  push_simple(6);
  push_simple(7);
  EXPECT_EQ(capture([] { SUPERLUCKsimplestk(); }), " \n \n7  6  5   \n");
  EXPECT_EQ(simplestkptr, 3);
  push_simple(-5);
  EXPECT_EQ(capture([] { SUPERLUCK_lparen_s(); }), "-5");
  EXPECT_EQ(capture([] { SUPERLUCK_lparen_lns(); }), "7\n");
  push_var(INT32_MIN);
  EXPECT_EQ(capture([] { SUPERLUCKvarstk(); }), " \n \n-2147483648   \n");
  EXPECT_EQ(capture([] { SUPERLUCK_lparen_v(); }), "-2147483648");
  // On an empty stack neither word prints anything, not even the line end.
  EXPECT_EQ(capture([] {
              SUPERLUCK_lparen_lnv();
              SUPERLUCK_lparen_v();
            }),
            "");
  EXPECT_EQ(capture([] { SUPERLUCKreturnstk(); }), " \n");
  // An empty return stack has its pointer at 1, so the first entry is at index 2.
  returnstack[2] = 100;
  returnstack[3] = -4;
  returnstackptr = 3;
  EXPECT_EQ(capture([] { SUPERLUCKreturnstk(); }), " \n-4\n100\n");
  returnstackptr = 1;
  EXPECT_EQ(capture([] { SUPERLUCKrichstk(); }), " \n");
  push_rich(0.5);
  push_rich(-0.0);
  push_rich(1.0 / 0.0);
  EXPECT_EQ(capture([] { SUPERLUCKrichstk(); }), " \nInf\n0\n0.5\n");
  EXPECT_EQ(capture([] { SUPERLUCKlookstk(); }), "");  // no texts, no file: no wait
}

TEST_F(CoreTest, GroupedListingOfTwelve) {
  for (int i = 1; i <= 12; i++) push_simple(i);
  // A line holds eleven numbers: 12 down to 2 fill the first, and 1 goes alone on the next.
  EXPECT_EQ(capture([] { SUPERLUCKsimplestk(); }), " \n \n12  11  10  9  8  7  6  5  4  3  2   \n1   \n");
}
