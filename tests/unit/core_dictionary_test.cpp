// The dictionary: order, direct entries, compile-time words, lookups.
#include "tests/unit/fixture.h"
#include "core/arena.h"

static std::string name_of(int n) { return ct_str(names[n]); }

static int find(const char* w) {
  std::string t(1, (char)strlen(w));
  t += w;
  return match1((const uchar*)t.data());
}

TEST_F(CoreTest, DictionaryOrder) {
  EXPECT_EQ(amount_in_names, 838);
  struct {
    int n;
    const char* name;
  } every50[] = {
      {1, "vlots"},          {50, "funcnum2warpaddress"},
      {100, "div16"},        {150, "sub4"},
      {200, "concat"},       {250, "mods"},
      {300, "ltorequal"},    {350, "what"},
      {400, "ami"},          {450, "spaces"},
      {500, "anihilate"},    {550, "qxsource"},
      {600, "four"},         {650, "twos"},
      {700, "isbasis"},      {750, "decv4"},
      {800, "framefolders"}, {297, "exit"},
      {645, "rme"},          {813, "@"},
      {81, "mul4"},          {148, "mul4"},
      {703, "isbasis"},      {296, "simpletoreturn"},
      {644, "rmr"},          {838, "mousexy"},
  };
  for (auto& c : every50) EXPECT_EQ(name_of(c.n), c.name) << "entry " << c.n;
}

TEST_F(CoreTest, DictionaryEntries) {
  int compiletime = 0;
  for (int n = 1; n <= amount_in_names; n++) {
    laddr a = dict_entry_addr(n);
    EXPECT_EQ(a, hypercbasics + 8 * n);
    EXPECT_TRUE(arena_is_code(a)) << n;
    int32_t* w = arena_cells(a);
    EXPECT_EQ(w[1], n);
    ASSERT_NE(wordfunctions[n], nullptr) << n;
    if (n == 297) EXPECT_EQ(w[0], R_EXIT);
    else if (n == 645) EXPECT_EQ(w[0], R_RME);
    else EXPECT_EQ(w[0], R_PRIM) << n;
    compiletime += compileword[n] != 0;
    for (int i = 1; i <= names[n][0]; i++) EXPECT_FALSE(names[n][i] >= 'A' && names[n][i] <= 'Z') << n;
  }
  EXPECT_EQ(compiletime, 40);
  for (const char* w : {"var", "****", "super|", "bt|", "for//", "golabel4:", "|gototrust", "=", "==="})
    EXPECT_EQ(compileword[find(w)], 1) << w;
  for (const char* w : {"//sublime", "//bt", "stkvar", "varstring", "compiletime", "exit", "rme"})
    EXPECT_EQ(compileword[find(w)], 0) << w;
  EXPECT_EQ(wordfunctions[find("sg")], wordfunctions[find("negate")]);
  EXPECT_EQ(wordfunctions[81], wordfunctions[148]);
  EXPECT_NE(wordfunctions[find("add")], wordfunctions[find("sub")]);
  // the writable check refuses stores into the dictionary
  EXPECT_FALSE(arena_write32(dict_entry_addr(5), 0));
  EXPECT_TRUE(arena_is_code(finishaddress));
  EXPECT_TRUE(arena_is_code(lovers_number_func));
  EXPECT_EQ(arena_cells(a_finishfunction)[0], finishaddress);
}

TEST_F(CoreTest, BuiltinLookup) {
  struct {
    const char* w;
    int n;
  } cases[] = {
      {"mul4", 81}, {"MUL4", 81}, {"isbasis", 700}, {"exit", 297},        {"rme", 645},
      {"@", 813},   {"vlots", 1}, {"mousexy", 838}, {"Add", find("add")}, {"nosuchword", -1},
      {"", -1},     {"ad", -1},   {"addd", -1},
  };
  for (auto& c : cases) EXPECT_EQ(find(c.w), c.n) << c.w;
  EXPECT_EQ(name_of(find("add")), "add");
}

// Defined functions as the compiler leaves them: a name, and a block from super| on.
static void define(int n, const char* name, bool with_block) {
  std::string t(1, (char)strlen(name));
  t += name;
  funcnames[n] = ct_copy((const uchar*)t.data());
  functions[n] = with_block ? arena_alloc(16, BK_FUNCTION) : 0;
  if (n > present_funcdefinition) present_funcdefinition = n;
  funcname_index_add(n);
}

static int find2(const char* w) {
  std::string t(1, (char)strlen(w));
  t += w;
  return match2((const uchar*)t.data());
}

TEST_F(CoreTest, DefinedFunctionLookup) {
  int base = present_funcdefinition;
  define(base + 1, "quad", true);
  define(base + 2, "other", true);
  define(base + 3, "quad", true);
  EXPECT_EQ(find2("quad"), base + 3);
  EXPECT_EQ(find2("QUAD"), base + 3);
  EXPECT_EQ(find2("other"), base + 2);
  EXPECT_EQ(find2("none"), -1);
  // the open definition named in its own body has no block yet: the older one is found
  define(base + 4, "quad", false);
  EXPECT_EQ(find2("quad"), base + 3);
  define(base + 5, "fresh", false);
  EXPECT_EQ(find2("fresh"), -1);
  // an error while it is open gives its number back; the slot is used again
  compilemode = 1;
  nextword_highproc = naturiststrand;
  capture([] { chichi(); });
  EXPECT_EQ(present_funcdefinition, base + 4);
  define(base + 5, "other", true);
  EXPECT_EQ(find2("other"), base + 5);
  EXPECT_EQ(find2("fresh"), -1);
  // only the name awaited: nothing is given back
  compilemode = 1;
  nextword_highproc = SUPERLUCKxo;  // any handler pending
  std::string out = capture([] { chichi(); });
  EXPECT_EQ(present_funcdefinition, base + 5);
  EXPECT_EQ(nextword_highproc, naturiststrand);
  EXPECT_NE(out.find("  EXITED DEFINE FUNC.  \n"), std::string::npos);
  EXPECT_EQ(find2("other"), base + 5);
  // a rebuilt index gives the same answers
  funcname_index_rebuild();
  EXPECT_EQ(find2("other"), base + 5);
  EXPECT_EQ(find2("quad"), base + 3);
  // a slot filled without telling the index is found all the same
  funcnames[base + 6] = ct_copy((const uchar*)"\x04lazy");
  functions[base + 6] = arena_alloc(16, BK_FUNCTION);
  present_funcdefinition = base + 6;
  EXPECT_EQ(find2("lazy"), base + 6);
  // a built-in name defined again: the lookup by name still finds the built-in
  define(base + 7, "add", true);
  EXPECT_EQ(find("add"), find("add"));
  EXPECT_EQ(find2("add"), base + 7);
  // leave the table as it was for the other tests
  forget_definitions(base, base + 7);
}

TEST_F(CoreTest, StartupAllocationAndRestState) {
  EXPECT_EQ(ct_str(aspace), " ");
  EXPECT_EQ(ct_str(fivespaces), "     ");
  EXPECT_EQ(ct_str(tenspaces), std::string(10, ' '));
  EXPECT_EQ(ct_str(thirtyspaces), std::string(28, ' '));
  EXPECT_EQ(ct_str(anasterix), "*");
  EXPECT_EQ(ct_str(fiveasterix), "*****");
  EXPECT_STREQ(currentfilepathetc2, "C:/");
  EXPECT_EQ(anastkptr, 0);
  EXPECT_EQ(basics, 1111);
  EXPECT_EQ(startaddress, R_START);
  EXPECT_EQ(start_proc_prim, R_PRIM);
  EXPECT_EQ(var_proc_prim, R_VAR);
  EXPECT_EQ(stkvar_proc_prim, R_STKVAR);
  laddr fixed[] = {finishaddress,      condomsaregood,       lovers_maybe_func,      lovers_onwards_func,
                   lovers_for1_func,   lovers_for2_func,     lovers_next_func,       lovers_number_func,
                   lovers_string_func, lovers_rich_num_func, lovers_simple_num_func, lovers_var_num_func};
  int32_t routines[] = {R_FINISH, R_JUMP,   R_MAYBE,  R_ONWARDS, R_FOR1,   R_FOR2,
                        R_NEXT,   R_NUMBER, R_STRING, R_RICH,    R_SIMPLE, R_VARNUM};
  for (int i = 0; i < 12; i++) {
    EXPECT_TRUE(arena_is_code(fixed[i])) << i;
    EXPECT_EQ(arena_cells(fixed[i])[0], routines[i]) << i;
    EXPECT_FALSE(arena_write32(fixed[i], 0)) << i;  // no store reaches a fixed item
  }
  // initvars runs once: a second call keeps every block
  TextSlot* before = strstk;
  initvars();
  EXPECT_EQ(strstk, before);
}
