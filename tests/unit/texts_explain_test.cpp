// Warp words over the whole dictionary: lookups agree, and only real warp
// addresses are performed.
#include "tests/unit/fixture.h"
#include "core/arena.h"

namespace {

std::string top() { return std::string((const char*)strstk[morenow] + 1, strstk[morenow][0]); }

TEST(TextsExplain, EveryBuiltinRoundTrips) {
  lang_clear();
  ASSERT_GT(amount_in_names, 800);
  for (int n = 1; n <= amount_in_names; n++) {
    std::string name((const char*)names[n] + 1, names[n][0]);
    push_copy(names[n]);
    SUPERLUCKgetfuncnum();
    int32_t f = tolongint(strstk[morenow]);
    ASSERT_LE(f, -1) << name;
    EXPECT_EQ(match1(names[n]), -f) << name;  // a doubled name gives its first entry
    SUPERLUCKfuncnum2warpaddress();
    ASSERT_EQ(morenow, 1) << name;
    push_copy(names[n]);
    SUPERLUCKwarpaddress();
    ASSERT_EQ(morenow, 2);
    EXPECT_EQ(std::string((const char*)strstk[1] + 1, strstk[1][0]), top()) << name;
    EXPECT_EQ(tolongint(strstk[2]), dict_entry_addr(-f)) << name;
    EXPECT_TRUE(is_warp_address(tolongint(strstk[2]))) << name;
    lang_clear();
  }
}

TEST(TextsExplain, OutOfTablesPushNothing) {
  lang_clear();
  const char* nums[] = {"0", "-839", "-2147483648", "2147483647"};
  for (const char* s : nums) {
    push_cstr(s);
    SUPERLUCKfuncnum2warpaddress();
    EXPECT_EQ(morenow, 0) << s;
  }
  push_cstr("no such word");
  SUPERLUCKwarpaddress();
  EXPECT_EQ(top(), "-1");
  push_cstr("no such word");
  SUPERLUCKgetfuncnum();
  EXPECT_EQ(top(), "0");
  lang_clear();
}

TEST(TextsExplain, HyperconnectPerformsOnlyWarpAddresses) {
  lang_clear();
  push_cstr("7");
  push_cstr("5");
  push_int(dict_entry_addr(match1((const uchar*)"\3add")));
  SUPERLUCKhyperconnect();
  ASSERT_EQ(morenow, 1);
  EXPECT_EQ(top(), "12");
  // 0 and below are dropped; the stack below stays
  push_cstr("0");
  SUPERLUCKh();
  push_cstr("-9");
  SUPERLUCKwarp();
  ASSERT_EQ(morenow, 1);
  // an address inside an entry, past the table, or a plain number: refused with the reset
  laddr bad[] = {dict_entry_addr(1) + 4, dict_entry_addr(amount_in_names) + 8, 12345, hypercbasics};
  for (laddr b : bad) {
    push_cstr("keep");
    push_int(b);
    SUPERLUCKhyperconnect();
    EXPECT_EQ(morenow, 0) << b;
  }
}

TEST(TextsExplain, SetwarpaddressOnABuiltinChangesNothing) {
  lang_clear();
  int add = match1((const uchar*)"\3add");
  int sub = match1((const uchar*)"\3sub");
  int32_t before = arena_cells(dict_entry_addr(add))[0];
  push_int(-add);
  push_int(dict_entry_addr(sub));
  SUPERLUCKsetwarpaddress();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(arena_cells(dict_entry_addr(add))[0], before);
  push_cstr("2");
  push_cstr("5");
  SUPERLUCKadd();
  EXPECT_EQ(top(), "7");
  // one item only: nothing happens
  SUPERLUCKsetwarpaddress();
  EXPECT_EQ(morenow, 1);
  lang_clear();
}

}  // namespace
