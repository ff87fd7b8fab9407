// Matrices: elements, walks with a performed word, the two pm file forms.
#include "tests/unit/fixture.h"
#include "dos/path.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Runs the matrix words against a small arena matrix and, for the file forms, against real files
// in a temporary folder that stands in for drive C. A matrix is an integer array whose elements
// are the handles of its row arrays, so rows may differ in length. Walk tests lend a dictionary
// entry to a C++ function, pass its address and the matrix to the walker, and read the effects
// from the cells and from two shared records. The suite setup has to create the folder and call
// path_init() before a file word runs.
std::string g_dir;

// Relies on a new array's elements being 0, which the tests count on for the cells they don't set.
int32_t make_array(int32_t n) {
  put({num(n)});
  SUPERLUCKsignarray_make();
  return pop_int();
}

// A matrix of the given row lengths, every element 0.
int32_t make_matrix(const std::vector<int>& lengths) {
  // The outer array comes first; each row handle is then stored at its 1-based row number, with
  // operands in the order value, index, array.
  int32_t m = make_array((int32_t)lengths.size());
  for (size_t r = 0; r < lengths.size(); r++) {
    int32_t row = make_array(lengths[r]);
    put({num(row), num((int32_t)r + 1), num(m)});
    SUPERLUCK_pct_put();
  }
  return m;
}

// Rows and columns count from 1; index 0 would fetch a count cell instead of a handle or an
// element. None of these three helpers checks its range.
int32_t row_of(int32_t m, int r) { return arena_read32(m + 4 * r); }
int32_t at(int32_t m, int r, int c) { return arena_read32(row_of(m, r) + 4 * c); }
void set(int32_t m, int r, int c, int32_t v) { arena_write32(row_of(m, r) + 4 * c, v); }

// Row r as characters; a 0 element shows as '.'.
std::string row_text(int32_t m, int r) {
  std::string s;
  int n = arena_read32(row_of(m, r));
  for (int c = 1; c <= n; c++) {
    int32_t v = at(m, r, c);
    s += v ? (char)v : '.';
  }
  return s;
}

std::string host(const std::string& name) { return g_dir + "/" + name; }
// Binary mode on both sides keeps \r and \n as they are, since the tests compare exact line
// endings.
void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(host(name), std::ios::binary) << bytes;
}
std::string read_file(const std::string& name) {
  std::ifstream f(host(name), std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Lent words are plain function pointers and can't capture anything, so they report through these
// two; SetUp clears them, and a test that loops over cases must do it itself.
std::vector<std::string> g_seen;
int g_calls = 0;

}  // namespace

class MatricesTest : public StorageTest {
 protected:
  // The leading '=' tells a variable set to the empty string from one not set at all, which comes
  // back as an empty string; restore_env drops that first character again.
  static std::string saved_env(const char* name) {
    const char* v = getenv(name);
    return v ? std::string(1, '=') + v : std::string();
  }
  static void restore_env(const char* name, const std::string& v) {
    if (v.empty()) unsetenv(name);
    else setenv(name, v.c_str() + 1, 1);
  }
  static std::string& old_c() {
    static std::string s;
    return s;
  }
  static std::string& old_d() {
    static std::string s;
    return s;
  }
  // Drive D is mapped to /dev so that D:\full reaches /dev/full, a device on which writes fail for
  // lack of space. mkdtemp fills in the X's in place and therefore needs a writable array.
  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/storage_pm_XXXXXX";
    g_dir = mkdtemp(tmpl);
    old_c() = saved_env("KORVA871_C");
    old_d() = saved_env("KORVA871_D");
    setenv("KORVA871_C", g_dir.c_str(), 1);
    setenv("KORVA871_D", "/dev", 1);
    path_init();
  }
  static void TearDownTestSuite() {
    restore_env("KORVA871_C", old_c());
    restore_env("KORVA871_D", old_d());
    // The variables are restored first, so that the paths set up here no longer point into the
    // folder about to be removed.
    path_init();
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
  }
  void SetUp() override {
    StorageTest::SetUp();
    g_seen.clear();
    g_calls = 0;
  }
  // The word's address goes beneath the matrix handle. A walk normally leaves no text, and most
  // callers ignore the returned one.
  std::string walk(wordfn walker, int32_t fn, int32_t m) {
    put({num(fn), num(m)});
    walker();
    return top();
  }
  // Exactly one text, the answer, may remain; popping it leaves an empty stack for the next call.
  std::string file_word(wordfn w, const std::string& name, int32_t m) {
    put({name, num(m)});
    w();
    EXPECT_EQ(morenow, 1);
    std::string t = top();
    pop_drop();
    return t;
  }
};

TEST_F(MatricesTest, ElementsByRowAndColumn) {
  int32_t m = make_matrix({4, 4, 4});
  for (int r = 1; r <= 3; r++)
    for (int c = 1; c <= 4; c++) {
      // Operands run column, row, matrix from the bottom up; the storing words take the value
      // beneath those.
      put({num(c), num(r), num(m)});
      SUPERLUCKgm();
      EXPECT_EQ(pop_int(), 0);
    }
  put({"7", "4", "2", num(m)});
  SUPERLUCKpm();
  EXPECT_EQ(morenow, 0);
  put({"4", "2", num(m)});
  SUPERLUCKgmatrix();
  EXPECT_EQ(texts(), Texts({"7"}));
  lang_clear();
  put({"-8", "1", "3", num(m)});
  SUPERLUCKpmatrix();
  EXPECT_EQ(at(m, 3, 1), -8);
  // outside the rows or the matrix: reads 0, writes nothing
  for (auto rc : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {2, 8}, {2, -1}, {-3, 2}}) {
    // A row of 4 elements takes 4 + 4 cells, numbered 0 to 7, so column 8 is the first one past
    // its block.
    put({"9", num(rc.second), num(rc.first), num(m)});
    SUPERLUCKpm();
    put({num(rc.second), num(rc.first), num(m)});
    SUPERLUCKgm();
    // For a row number outside 1..3 the value isn't checked, but it still has to be popped or the
    // next round would start with a text too many.
    if (rc.first >= 1 && rc.first <= 3) EXPECT_EQ(pop_int(), 0) << rc.first << "," << rc.second;
    else pop_drop();
  }
  EXPECT_EQ(arena_read32(m), 3) << "the row count stays";
  put({"1", "1", "5", "0"});
  SUPERLUCKpm();
  put({"1", "1", "12345"});
  SUPERLUCKgm();
  EXPECT_EQ(texts(), Texts({"0"}));
}

// Replaces the element it is given; forpm stores the text left on the stack back into the cell.
static void doubling() {
  g_calls++;
  push_int(pop_int() * 2);
}
// Leaves nothing behind, so forpm has no value to store.
static void dropping() {
  g_calls++;
  pop_drop();
}
// In the walker's frame v3 is the row, v2 the column and v11 the element. The change goes through
// v11, not through the stack.
static void note_position() {
  g_calls++;
  SUPERLUCKv3();
  SUPERLUCKv2();
  int32_t c = pop_int(), r = pop_int();
  g_seen.push_back(std::to_string(r) + "," + std::to_string(c));
  SUPERLUCKincv11();
}
// chichi() empties the stacks and sets performingaddress to 0 in the middle of a walk.
static void resetting() {
  g_calls++;
  chichi();
}

TEST_F(MatricesTest, ForpmPerformsOnNonZeroElements) {
  int32_t m = make_matrix({3, 2, 4});
  set(m, 1, 2, 5);
  set(m, 2, 1, -3);
  set(m, 3, 1, 1);
  set(m, 3, 4, 7);
  LentWord w(doubling);
  walk(SUPERLUCKforpm, w.warp(), m);
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(varstkptr, 0) << "the frame is closed";
  // One call for each of the four non-zero elements; the zeros are passed over.
  EXPECT_EQ(g_calls, 4);
  EXPECT_EQ(at(m, 1, 2), 10);
  EXPECT_EQ(at(m, 2, 1), -6);
  EXPECT_EQ(at(m, 3, 1), 2);
  EXPECT_EQ(at(m, 3, 4), 14);
  EXPECT_EQ(at(m, 3, 2), 0);
}

TEST_F(MatricesTest, ForpmSkipsTheRowWhenTheStackIsLeftEmpty) {
  int32_t m = make_matrix({3, 3, 3});
  set(m, 1, 1, 4);
  set(m, 1, 3, 6);
  set(m, 2, 2, 8);
  set(m, 2, 3, 9);
  set(m, 3, 3, 1);
  LentWord w(dropping);
  walk(SUPERLUCKforpm, w.warp(), m);
  // Row 1 holds 4, 0, 6: the 4 is handed over and dropped, so the 6 is never reached and both stay
  // as they were.
  EXPECT_EQ(g_calls, 3) << "the first non-zero element of each row only";
  EXPECT_EQ(at(m, 1, 1), 4);
  EXPECT_EQ(at(m, 1, 3), 6);
  EXPECT_EQ(at(m, 2, 3), 9);
  EXPECT_EQ(varstkptr, 0);
}

TEST_F(MatricesTest, ForvpmWorksThroughV11AndSeesItsPosition) {
  int32_t m = make_matrix({2, 3});
  set(m, 1, 1, 10);
  set(m, 2, 2, 20);
  set(m, 2, 3, 30);
  LentWord w(note_position);
  walk(SUPERLUCKforvpm, w.warp(), m);
  EXPECT_EQ(g_seen, std::vector<std::string>({"1,1", "2,2", "2,3"}));
  EXPECT_EQ(at(m, 1, 1), 11);
  EXPECT_EQ(at(m, 2, 2), 21);
  EXPECT_EQ(at(m, 2, 3), 31);
  EXPECT_EQ(at(m, 1, 2), 0);
  EXPECT_EQ(varstkptr, 0);
}

TEST_F(MatricesTest, Forvpm2WalksTheRowsTheFrameCellsHold) {
  int32_t m = make_matrix({1, 1, 1, 1});
  for (int r = 1; r <= 4; r++) set(m, r, 1, r);
  LentWord w(note_position);
  // Opens a frame, writes the first and last row into v3 and v4 and closes it. The values outlive
  // the close, and forvpm2 picks them up when its own frame opens in the same place, so no other
  // frame may be used in between.
  auto frame_rows = [](const char* from, const char* to) {
    SUPERLUCKvlots();
    put({from});
    SUPERLUCKtov3();
    put({to});
    SUPERLUCKtov4();
    SUPERLUCKvfree();
  };
  frame_rows("2", "3");
  walk(SUPERLUCKforvpm2, w.warp(), m);
  EXPECT_EQ(g_seen, std::vector<std::string>({"2,1", "3,1"}));
  g_seen.clear();
  // A first row beyond the last gives an empty walk, not one that runs backwards.
  frame_rows("3", "2");
  walk(SUPERLUCKforvpm2, w.warp(), m);
  EXPECT_TRUE(g_seen.empty());
  frame_rows("-100000", "1000000");  // rows outside the matrix are not visited
  walk(SUPERLUCKforvpm2, w.warp(), m);
  EXPECT_EQ(g_seen.size(), 4u);
  EXPECT_EQ(varstkptr, 0);
}

TEST_F(MatricesTest, WalksWithNoMatrixOrNoWordDoNothing) {
  int32_t m = make_matrix({2});
  set(m, 1, 1, 3);
  LentWord w(doubling);
  for (wordfn walker : {SUPERLUCKforpm, SUPERLUCKforvpm, SUPERLUCKforvpm2}) {
    // The pairs are a valid word without a matrix, then two addresses that are no word. Both
    // operands are still consumed, whereas a lone text stays where it is.
    for (auto fm : std::vector<std::pair<int32_t, int32_t>>{{w.warp(), 0}, {0, m}, {-1, m}}) {
      put({num(fm.first), num(fm.second)});
      walker();
      EXPECT_EQ(morenow, 0);
      EXPECT_EQ(varstkptr, 0);
    }
    put({num(m)});
    walker();
    EXPECT_EQ(texts(), Texts({num(m)})) << "too few texts";
    lang_clear();
  }
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(at(m, 1, 1), 3);
}

TEST_F(MatricesTest, AResetInsideTheWordStopsTheWalk) {
  int32_t m = make_matrix({2, 2});
  set(m, 1, 1, 5);
  set(m, 1, 2, 6);
  set(m, 2, 1, 7);
  LentWord w(resetting);
  for (wordfn walker : {SUPERLUCKforpm, SUPERLUCKforvpm}) {
    g_calls = 0;
    // Set anew for each walker, because the reset in the round before left it at 0.
    performingaddress = dict_entry_addr(1) + 4;
    // A cell in use below the walk's frame: the reset has to drop it too, so closing the walk's
    // own frame would not bring varstkptr to 0.
    varstk[++varstkptr] = 42;
    walk(walker, w.warp(), m);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(performingaddress, 0);
    EXPECT_EQ(varstkptr, 0);
    EXPECT_EQ(morenow, 0);
    EXPECT_EQ(at(m, 1, 1), 5);
    EXPECT_EQ(at(m, 1, 2), 6);
  }
}

// Called straight from a word function outside any performance (performingaddress
// 0 throughout), a walk still visits every element, and a reset still stops it.
TEST_F(MatricesTest, WalksCalledOutsideAPerformance) {
  struct {
    wordfn walker;
    wordfn fn;
    int calls;
    std::vector<int32_t> after;
  } cases[] = {
      {SUPERLUCKforpm, doubling, 3, {10, 12, 14}},
      {SUPERLUCKforvpm, note_position, 3, {6, 7, 8}},
      {SUPERLUCKforpm, resetting, 1, {5, 6, 7}},
      {SUPERLUCKforvpm, resetting, 1, {5, 6, 7}},
  };
  for (auto& c : cases) {
    lang_clear();
    int32_t m = make_matrix({2, 2});
    set(m, 1, 1, 5);
    set(m, 1, 2, 6);
    set(m, 2, 2, 7);
    LentWord w(c.fn);
    g_calls = 0;
    // Being 0 before the walk as well as after a reset, performingaddress can't by itself tell the
    // walker whether a reset took place.
    performingaddress = 0;
    walk(c.walker, w.warp(), m);
    EXPECT_EQ(g_calls, c.calls);
    EXPECT_EQ(std::vector<int32_t>({at(m, 1, 1), at(m, 1, 2), at(m, 2, 2)}), c.after);
    EXPECT_EQ(varstkptr, 0);
    EXPECT_EQ(morenow, 0);
  }
}

TEST_F(MatricesTest, WalkFrameThatWouldPassTheVarStackResets) {
  int32_t m = make_matrix({1});
  set(m, 1, 1, 1);
  LentWord w(doubling);
  // Five slots are left, too few for a frame that reaches v11, so the reset must come before the
  // first call of the word.
  varstkptr = VARSTK_SLOTS - 5;
  walk(SUPERLUCKforpm, w.warp(), m);
  EXPECT_EQ(varstkptr, 0);
  EXPECT_EQ(g_calls, 0);
}

TEST_F(MatricesTest, File2pmFillsAPageOfCharacters) {
  // A word cut by the row's end moves on whole: "12345 7890 bcd" gives "12345 " and "7890 bcd ". A
  // row begun with carried text may still break a word, as "world agai" and "n " show. Tab and
  // \xc8 turn into blanks, \x1f and \x7f stay. The end of the file adds a blank, even on a row of
  // its own after a final line end. The answer is -1 when lines remain after the last row.
  struct {
    const char* file;
    std::vector<std::string> rows;
    const char* result;
  } cases[] = {
      {"hello world again", {"hello ....", "world agai", "n ........"}, "1"},
      {"pqr\nstu\n", {"pqr.......", "stu.......", " ........."}, "1"},
      {"pqr\r\nstu\r\n", {"pqr.......", "stu.......", " ........."}, "1"},
      {"ab\n\ncd", {"ab........", " .........", "cd ......."}, "1"},
      {"a\tb\xc8z\x1f\x7f", {"a b z\x1f\x7f ..", "..........", ".........."}, "1"},
      {"abcdefghijklmnop", {"abcdefghij", "klmnop ...", ".........."}, "1"},
      {"x\ny\nz\nw\n", {"x.........", "y.........", "z........."}, "-1"},
      {"12345 7890 bcd", {"12345 ....", "7890 bcd .", ".........."}, "1"},
      {"0123456789 next", {"0123456789", "next .....", ".........."}, "1"},
      {" 123456789abc", {"123456789a", "bc .......", ".........."}, "1"},
  };
  for (auto& c : cases) {
    write_file("page.txt", c.file);
    int32_t m = make_matrix({10, 10, 10});
    EXPECT_EQ(file_word(SUPERLUCKfile2pm, "page.txt", m), c.result) << c.file;
    for (int r = 1; r <= 3; r++) EXPECT_EQ(row_text(m, r), c.rows[r - 1]) << c.file << " row " << r;
    EXPECT_EQ(varstkptr, 0);
  }
}

// Nothing read from the file is lost: the last word of a page that ends on a full
// row, and the character that stops a row longer than the line buffer.
TEST_F(MatricesTest, File2pmLosesNothingAtAFullRow) {
  std::string line300;
  for (int i = 0; i < 300; i++) line300 += (char)('a' + i % 26);
  std::string row1_251 = line300.substr(0, 251);
  // The same ten characters fit whole if a line end follows, but lose their last word to the next
  // row if the file just ends. A row takes at most 251 characters from one line: of 300, row 1
  // gets 251 and 9 zeros, row 2 the other 49, a blank and 10 zeros. A line end right after the
  // 251st makes no empty row.
  struct {
    std::string file;
    std::vector<int> rows;
    std::vector<std::string> want;
    const char* result;
  } cases[] = {
      {"01234 6789", {10, 10}, {"01234 ....", "6789 ....."}, "1"},
      {"01234 6789", {10}, {"01234 ...."}, "1"},                    // no row left for the word
      {"0123456789", {10, 10}, {"0123456789", ".........."}, "1"},  // no blank: nothing carried
      {"01234 6789\n", {10, 10}, {"01234 6789", " ........."}, "1"},
      {line300,
       {260, 60},
       {row1_251 + std::string(9, '.'), line300.substr(251) + " " + std::string(10, '.')},
       "1"},
      {row1_251 + "\nxyz", {260, 10}, {row1_251 + std::string(9, '.'), "xyz ......"}, "1"},
  };
  for (auto& c : cases) {
    write_file("page.txt", c.file);
    int32_t m = make_matrix(c.rows);
    EXPECT_EQ(file_word(SUPERLUCKfile2pm, "page.txt", m), c.result) << c.file;
    for (size_t r = 1; r <= c.rows.size(); r++)
      EXPECT_EQ(row_text(m, (int)r), c.want[r - 1]) << c.file.substr(0, 20) << " row " << r;
    EXPECT_EQ(varstkptr, 0);
  }
}

TEST_F(MatricesTest, File2pmMissingFileOrNoRows) {
  int32_t m = make_matrix({3});
  set(m, 1, 1, 'q');
  EXPECT_EQ(file_word(SUPERLUCKfile2pm, "nosuch.txt", m), "0");
  EXPECT_EQ(row_text(m, 1), "q..");
  write_file("page.txt", "abc");
  // The file exists here, so -1 stands for having no row to fill, as opposed to 0 for a missing
  // file, which leaves the matrix alone.
  EXPECT_EQ(file_word(SUPERLUCKfile2pm, "page.txt", make_matrix({})), "-1");
  EXPECT_EQ(file_word(SUPERLUCKfile2pm, "page.txt", 0), "-1");
}

TEST_F(MatricesTest, Pm2fileWritesFilledRowsAsDosLines) {
  // Without a final line end row 2 gets its closing blank and row 3 stays all zero.
  write_file("page.txt", "pqr\nstu");
  int32_t m = make_matrix({5, 5, 5, 5});
  ASSERT_EQ(file_word(SUPERLUCKfile2pm, "page.txt", m), "1");
  set(m, 1, 2, 0);
  set(m, 2, 2, 256 + 'X');  // only the low byte is written
  EXPECT_EQ(file_word(SUPERLUCKpm2file, "out.txt", m), "y");
  // A zero inside a row is left out, not written as a blank: p, 0, r becomes "pr".
  EXPECT_EQ(read_file("out.txt"), "pr\r\nsXu \r\n") << "the all-zero row 4 writes no line";
  EXPECT_EQ(varstkptr, 0);
  EXPECT_EQ(file_word(SUPERLUCKpm2file, "nofolder\\out.txt", m), "n");
}

TEST_F(MatricesTest, NumberTriplesRoundTrip) {
  int32_t m = make_matrix({4, 4, 4});
  set(m, 2, 3, -5);
  EXPECT_EQ(file_word(SUPERLUCKpm2filenum, "nums.txt", m), "y");
  // Three lines for each non-zero element: row, column, value. Zeros leave no trace in the file.
  EXPECT_EQ(read_file("nums.txt"), "2\r\n3\r\n-5\r\n");
  int32_t back = make_matrix({4, 4, 4});
  EXPECT_EQ(file_word(SUPERLUCKfilenum2pm, "nums.txt", back), "1");
  EXPECT_EQ(at(back, 2, 3), -5);
  int nonzero = 0;
  for (int r = 1; r <= 3; r++)
    for (int c = 1; c <= 4; c++) nonzero += at(back, r, c) != 0;
  EXPECT_EQ(nonzero, 1);

  set(m, 1, 1, 2147483647);
  set(m, 3, 4, -2147483647 - 1);
  EXPECT_EQ(file_word(SUPERLUCKpm2filenum, "nums.txt", m), "y");
  EXPECT_EQ(read_file("nums.txt"), "1\r\n1\r\n2147483647\r\n2\r\n3\r\n-5\r\n3\r\n4\r\n-2147483648\r\n");
  // Reading sets only the elements named in the file, so a target that must match it exactly has
  // to start out zeroed.
  EXPECT_EQ(file_word(SUPERLUCKfilenum2pm, "nums.txt", back), "1");
  EXPECT_EQ(at(back, 1, 1), 2147483647);
  EXPECT_EQ(at(back, 3, 4), -2147483647 - 1);
}

TEST_F(MatricesTest, Filenum2pmStopsAtRowOrColumnZeroAndAfterValueZero) {
  // Column 2 starts as 1 in each case, so a12 shows whether the reader touched it. In the second
  // row of the table the triple 1, 2, 0 overwrites that 1 with 0 and ends the reading, and 1, 3, 7
  // is not stored.
  struct {
    const char* file;
    int32_t a11, a12, a13;
  } cases[] = {
      {"1\n1\n5\n0\n2\n6\n1\n3\n7\n", 5, 1, 0},  // row 0: stop, nothing stored
      {"1\n1\n5\n1\n2\n0\n1\n3\n7\n", 5, 0, 0},  // value 0 stored, then stop
      {"  +1\n 2xyz\n-9 \n1\n3\n", 0, -9, 0},    // blanks, signs; an incomplete triple ends it
      {"1\n9\n4\n1\n3\n4\n", 0, 1, 4},           // outside the row: not stored, goes on
      {"1\r\n3\r\n8\r\n", 0, 1, 8},
      {"", 0, 1, 0},
  };
  for (auto& c : cases) {
    write_file("t.txt", c.file);
    int32_t m = make_matrix({3});
    set(m, 1, 2, 1);
    EXPECT_EQ(file_word(SUPERLUCKfilenum2pm, "t.txt", m), "1") << c.file;
    EXPECT_EQ(at(m, 1, 1), c.a11) << c.file;
    EXPECT_EQ(at(m, 1, 2), c.a12) << c.file;
    EXPECT_EQ(at(m, 1, 3), c.a13) << c.file;
  }
  EXPECT_EQ(file_word(SUPERLUCKfilenum2pm, "missing.txt", make_matrix({1})), "0");
}

TEST_F(MatricesTest, WritingThatFailsAnswersNo) {
  int32_t m = make_matrix({2000});
  // Zeros would write nothing and so could not fail; filling the row makes both words produce
  // output.
  for (int c = 1; c <= 2000; c++) set(m, 1, c, 'a');
  // /dev/full can be opened and fails only on writing, so an answer based on the open alone would
  // be "y"; the missing folder in the earlier test fails at the open.
  EXPECT_EQ(file_word(SUPERLUCKpm2file, "D:\\full", m), "n");
  EXPECT_EQ(file_word(SUPERLUCKpm2filenum, "D:\\full", m), "n");
}
