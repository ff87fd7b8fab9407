// Variable definers and the variable words.
#include "tests/unit/fixture.h"
#include <cstring>

// Defines variables the way a running program would and then works on their storage. A definer
// only arms nextword_highproc; the handler that it leaves there finishes the job once a name is in
// nextword, and the new function's cells lead to the storage address. The variable words take that
// address from varstk, while values travel as texts or as further varstk items. Most results are
// read straight from the arena, and the closing test gives the words addresses that aren't
// variable data.
class VarsTest : public StorageTest {
 protected:
  // Defines a variable through its definer and pending handler; returns its number.
  int define(wordfn definer, const char* name) {
    definer();
    EXPECT_EQ(compilemode, 1);
    EXPECT_NE(nextword_highproc, naturiststrand);
    // The test plays the part of the reader here: the name must be in place before the handler
    // runs.
    inittext(nextword, name);
    strtolowercase(nextword, nextwordcf);
    nextword_highproc();
    EXPECT_EQ(compilemode, 0);
    // The handler has to put the default back, or the next word read would be taken for a name
    // too.
    EXPECT_EQ(nextword_highproc, naturiststrand);
    return present_funcdefinition;
  }
  // Cell 1 of a variable's function holds its routine and cell 2 the arena address of its storage.
  laddr storage_of(int n) { return arena_cells(functions[n])[2]; }
  laddr make_var() { return storage_of(define(SUPERLUCKvar_lesbos, "x")); }
};

TEST_F(VarsTest, DefinersEnterAVariableFunction) {
  struct {
    wordfn definer;
    int32_t routine;
    uint32_t bytes;
  } cases[] = {
      {SUPERLUCKvar_lesbos, R_VAR, 4},
      {SUPERLUCKstkvar_lesbos, R_STKVAR, 4},
      {SUPERLUCKvarstring_lesbos, R_VAR, 259},
  };
  for (auto& c : cases) {
    int before = present_funcdefinition;
    int n = define(c.definer, "MyVar");
    EXPECT_EQ(n, before + 1);
    // The name is a counted text with its length in byte 0, so the characters start one byte in.
    EXPECT_EQ(std::string((char*)funcnames[n] + 1, ct_len(funcnames[n])), "myvar");
    EXPECT_EQ(sizes[n], 2);
    EXPECT_EQ(compileword2[n], 0);
    EXPECT_EQ(healthygroupopenfreepornforall, 0);
    int32_t* cells = arena_cells(functions[n]);
    EXPECT_EQ(cells[1], c.routine);
    // Cells are 4 bytes wide, so offset 4 is the address of cell 1.
    EXPECT_TRUE(arena_is_code(functions[n] + 4)) << "cell 1 is the warp address";
    BlockInfo b;
    // Stops the test on failure, since b would hold nothing to compare.
    ASSERT_TRUE(arena_find(cells[2], &b));
    EXPECT_EQ(b.kind, BK_VARIABLE);
    EXPECT_EQ(b.size, c.bytes);
    EXPECT_EQ(arena_read32(cells[2]), 0) << "storage starts zero-filled";
    inittext(match2_scf, "myvar");
    EXPECT_EQ(match2(match2_scf), n) << "found by its name at once";
  }
}

TEST_F(VarsTest, FetchStoreAndStep) {
  laddr x = make_var();
  // Pushes the address of x last and demands that the word consumes it. The texts left over are
  // the result.
  auto with_x = [&](wordfn w, const Texts& in) {
    lang_clear();
    put(in);
    varstk[++varstkptr] = x;
    w();
    EXPECT_EQ(varstkptr, 0);
    return texts();
  };
  EXPECT_EQ(with_x(SUPERLUCKvar_signright, {}), Texts({"0"}));
  with_x(SUPERLUCKsignright_var, {"7"});
  EXPECT_EQ(with_x(SUPERLUCKvar_signright, {}), Texts({"7"}));
  with_x(SUPERLUCKincvar, {});
  EXPECT_EQ(with_x(SUPERLUCKis, {}), Texts({"8"}));
  // The cell has gone from 7 to 8 by now; adding -3 gives 5, and the next step of 4 gives 9.
  with_x(SUPERLUCKaddvar, {"-3"});
  EXPECT_EQ(with_x(SUPERLUCKis, {}), Texts({"5"}));
  with_x(SUPERLUCKinc4var, {});
  EXPECT_EQ(with_x(SUPERLUCKis, {}), Texts({"9"}));
  with_x(SUPERLUCKset, {"2147483647"});
  with_x(SUPERLUCKincvar, {});
  EXPECT_EQ(with_x(SUPERLUCKis, {}), Texts({"-2147483648"}));

  // One cell holds one state: setting dance makes the basis test answer n, and the other way
  // round.
  with_x(SUPERLUCKsetdance, {});
  EXPECT_EQ(with_x(SUPERLUCKvisdance, {}), Texts({"y"}));
  EXPECT_EQ(with_x(SUPERLUCKvisbasis, {}), Texts({"n"}));
  with_x(SUPERLUCKsetbasis, {});
  EXPECT_EQ(with_x(SUPERLUCKvisbasis, {}), Texts({"y"}));
  EXPECT_EQ(with_x(SUPERLUCKvisdance, {}), Texts({"n"}));

  // Division cuts toward zero: -7 / 2 is -3 and -33 / 16 is -2, where a plain right shift would
  // give -4 and -3. Multiplication wraps, so 2^28 times 16 is 2^32 and leaves 0.
  struct {
    int32_t start;
    wordfn w;
    int32_t end;
  } scale[] = {
      {-7, SUPERLUCKvdiv2, -3},      {-7, SUPERLUCKvdiv4, -1}, {-33, SUPERLUCKvdiv16, -2},
      {1 << 28, SUPERLUCKvmul16, 0}, {3, SUPERLUCKvmul2, 6},   {-3, SUPERLUCKvmul4, -12},
  };
  for (auto& c : scale) {
    arena_write32(x, c.start);
    with_x(c.w, {});
    EXPECT_EQ(arena_read32(x), c.end);
  }
}

TEST_F(VarsTest, OperandGuardsAndAddressZero) {
  put({"5"});
  SUPERLUCKsignright_var();
  EXPECT_EQ(texts(), Texts({"5"})) << ">var with an empty var stack keeps the text";
  lang_clear();
  varstk[++varstkptr] = 0;
  put({"5"});
  SUPERLUCKsignright_var();
  // Address 0 takes both operands yet stores nothing, unlike the missing operand above.
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(varstkptr, 0);
  lang_clear();
  varstk[++varstkptr] = 77;
  SUPERLUCK_rparen_var();  // needs two items
  SUPERLUCKfillnums();
  // One item is too few for either word, so it stays.
  EXPECT_EQ(varstkptr, 1);
}

TEST_F(VarsTest, VarParenWords) {
  laddr x = make_var();
  arena_write32(x, 41);
  varstk[++varstkptr] = x;
  SUPERLUCK_var_rparen();
  EXPECT_EQ(varstkptr, 1);
  // The address is replaced by the value stored there, so the depth doesn't change.
  EXPECT_EQ(varstk[1], 41);
  varstk[1] = 99;
  // The value lies below and the address on top.
  varstk[++varstkptr] = x;
  SUPERLUCK_rparen_var();
  EXPECT_EQ(varstkptr, 0);
  EXPECT_EQ(arena_read32(x), 99);
}

TEST_F(VarsTest, FillCountsAndCuts) {
  put({"64"});
  SUPERLUCKgetmem();
  laddr a = pop_int();
  // Drops the size text that getmem leaves below the address.
  pop_drop();
  // The count names the last cell, so 3 fills cells 0 to 3 and -1 fills none. Only the low byte of
  // the value is used, sign-extended: 200 becomes -56 and 300 becomes 44. A count of 16 needs 17
  // cells in a block of 16.
  struct {
    wordfn w;
    int32_t count, v;
    int cells_set;
    int32_t expect;
  } cases[] = {
      {SUPERLUCKfillnums, 3, 9, 4, 9},     {SUPERLUCKfillnums, 0, 9, 1, 9},
      {SUPERLUCKfillnums, -1, 9, 0, 0},    {SUPERLUCKfillnums, 2, 255, 3, -1},
      {SUPERLUCKfillnums, 2, 200, 3, -56}, {SUPERLUCKfillnums, 2, 300, 3, 44},
      {SUPERLUCKfillnums, 16, 5, 0, 0},  // would pass the block: nothing
  };
  for (auto& c : cases) {
    memset(arena_ptr(a), 0, 64);
    varstk[++varstkptr] = a;
    varstk[++varstkptr] = c.count;
    varstk[++varstkptr] = c.v;
    c.w();
    EXPECT_EQ(varstkptr, 0);
    for (int i = 0; i < 16; i++)
      EXPECT_EQ(arena_read32(a + 4 * i), i < c.cells_set ? c.expect : 0)
          << "count " << c.count << " cell " << i;
  }
  memset(arena_ptr(a), 0, 64);
  varstk[++varstkptr] = a;
  varstk[++varstkptr] = 9;
  // Only the low byte 0x41 is stored. Count 9 fills bytes 0 to 9, and bytes 10 and 11 stay 0.
  varstk[++varstkptr] = 0x141;
  SUPERLUCKfillchar();
  for (int i = 0; i < 12; i++) EXPECT_EQ(arena_read8(a + i, false), i < 10 ? 0x41 : 0);
  varstk[++varstkptr] = a;
  varstk[++varstkptr] = -2;
  varstk[++varstkptr] = 1;
  SUPERLUCKfillchar();
  EXPECT_EQ(arena_read8(a, false), 0x41);
}

TEST_F(VarsTest, TextVariables) {
  laddr t = storage_of(define(SUPERLUCKvarstring_lesbos, "tv"));
  varstk[++varstkptr] = t;
  SUPERLUCKvarstr_sign_to();
  EXPECT_EQ(texts(), Texts({""})) << "a new text variable reads empty";
  lang_clear();
  std::string long_text(255, 'q');
  long_text[0] = 'a';
  long_text[254] = 'z';
  // The empty text comes last, so it must replace a longer one already stored.
  for (const std::string& s : {std::string("hello"), long_text, std::string()}) {
    put({s});
    varstk[++varstkptr] = t;
    SUPERLUCKsign_to_varstr();
    EXPECT_EQ(morenow, 0);
    varstk[++varstkptr] = t;
    SUPERLUCKvarstr_sign_to();
    EXPECT_EQ(texts(), Texts({s}));
    lang_clear();
  }
  // a 4-byte cell cannot hold a text of 4 characters: refused, the cell unchanged
  laddr x = make_var();
  arena_write32(x, 1234);
  // Four characters and the length byte make 5 bytes.
  put({"abcd"});
  varstk[++varstkptr] = x;
  SUPERLUCKsign_to_varstr();
  EXPECT_EQ(arena_read32(x), 1234);
  EXPECT_EQ(morenow, 0);
}

TEST_F(VarsTest, AddressesThatNameNoDataChangeNothing) {
  laddr code = dict_entry_addr(5);
  int32_t before[2] = {arena_read32(code), arena_read32(code + 4)};
  int32_t wild[] = {0, 1, -1, 12345, (int32_t)ARENA_BASE, code, (int32_t)0x7fffffff};
  for (int32_t a : wild) {
    // These words need just the address, so one push serves each of them.
    wordfn writers[] = {SUPERLUCKincvar, SUPERLUCKsetdance, SUPERLUCKvmul2, SUPERLUCKvdiv2};
    for (wordfn w : writers) {
      varstk[++varstkptr] = a;
      w();
    }
    put({"5"});
    varstk[++varstkptr] = a;
    SUPERLUCKsignright_var();
    put({"text"});
    varstk[++varstkptr] = a;
    SUPERLUCKsign_to_varstr();
    varstk[++varstkptr] = a;
    varstk[++varstkptr] = 3;
    varstk[++varstkptr] = 1;
    SUPERLUCKfillnums();
    EXPECT_EQ(varstkptr, 0);
    EXPECT_EQ(morenow, 0);
    varstk[++varstkptr] = 1;
    varstk[++varstkptr] = a;
    SUPERLUCK_rparen_var();
    varstk[++varstkptr] = a;
    SUPERLUCKvarstr_sign_to();
    // The fetched value of the code address isn't checked; its two cells are compared after the
    // loop instead.
    if (a != code) {
      varstk[++varstkptr] = a;
      SUPERLUCKvar_signright();
      EXPECT_EQ(texts(), Texts({"", "0"}));
    }
    // Removes the texts just fetched, so the next address starts with an empty stack.
    lang_clear();
  }
  EXPECT_EQ(arena_read32(code), before[0]);
  EXPECT_EQ(arena_read32(code + 4), before[1]);
}
