// The RAW reader: triangles given by their corners' coordinates.
#include <cmath>
#include <cstring>
#include <vector>
#include "mesh/adjacency.h"
#include "mesh/meshtext.h"
#include "mesh/orient.h"
#include "mesh/trifile.h"

// This load's vertices by position: the first vertex with each position. Keys are the
// float bits with -0 taken as +0, so equal floats meet; NaN positions never enter.
struct rawfile_corners {
  std::vector<uint32_t> keys;  // 3 per slot
  std::vector<int32_t> vals;   // -1 = empty
  // Slot count minus one, used in place of a modulo, so the slot count must be a power of two.
  size_t mask = 0;
  size_t count = 0;
};

static uint32_t rawfile_bits(float f) {
  // -0 equals 0 in this comparison, so both leave with the bits of +0. The reader negates y, which
  // turns a 0 in the file into -0.
  if (f == 0.0f) f = 0.0f;
  uint32_t u;
  memcpy(&u, &f, sizeof u);
  return u;
}

static size_t rawfile_hash(const uint32_t k[3]) {
  uint64_t h = k[0] * 0x9e3779b97f4a7c15ULL;
  h = (h ^ (h >> 29) ^ k[1]) * 0xbf58476d1ce4e5b9ULL;
  h = (h ^ (h >> 31) ^ k[2]) * 0x94d049bb133111ebULL;
  return (size_t)(h ^ (h >> 32));
}

static void rawfile_init(rawfile_corners* c, size_t slots) {
  c->keys.assign(slots * 3, 0);
  c->vals.assign(slots, -1);
  c->mask = slots - 1;
  c->count = 0;
}

// The slot of the key: holding it, or the empty one where it would go.
static size_t rawfile_find(const rawfile_corners* c, const uint32_t k[3]) {
  // Linear probing. The loop ends because rawfile_put keeps at least half of the slots empty.
  size_t h = rawfile_hash(k) & c->mask;
  while (c->vals[h] >= 0 && memcmp(&c->keys[h * 3], k, 3 * sizeof(uint32_t)) != 0) h = (h + 1) & c->mask;
  return h;
}

// The key must not be in the table yet, since count rises with every call.
static void rawfile_put(rawfile_corners* c, const uint32_t k[3], int32_t v) {
  // Doubles the table before it gets more than half full: with 1024 slots, the 513th key moves
  // everything to 2048. Slots change then, so the key's slot is looked up again below.
  if ((c->count + 1) * 2 > c->vals.size()) {
    rawfile_corners bigger;
    rawfile_init(&bigger, c->vals.size() * 2);
    for (size_t i = 0; i < c->vals.size(); i++)
      if (c->vals[i] >= 0) rawfile_put(&bigger, &c->keys[i * 3], c->vals[i]);
    *c = std::move(bigger);
  }
  size_t h = rawfile_find(c, k);
  memcpy(&c->keys[h * 3], k, 3 * sizeof(uint32_t));
  c->vals[h] = v;
  c->count++;
}

static bool rawfile_number_start(int ch) {
  return ch == '-' || ch == '+' || ch == ',' || ch == '.' || (ch >= '0' && ch <= '9');
}

int load_RAW_triangle_mesh(mesh_record* mesh, const char* path) {
  textmode_reader* r = new textmode_reader;
  if (!textmode_open(r, path)) {
    delete r;
    return -1;
  }
  rawfile_corners* corners = new rawfile_corners;
  rawfile_init(corners, 1024);
  adj_pair_map* sides = new adj_pair_map;
  orient_sides_build(sides, mesh);
  char line[meshtext_line_size];
  int result = 0;
  for (;;) {
    int ch;
    // Skips to the next character that can begin a number, even in the middle of a word. A line
    // "Part2" is thus read as "2" and dropped below for having fewer than nine tokens.
    while ((ch = textmode_next(r)) != EOF && !rawfile_number_start(ch)) {}
    if (ch == EOF) break;
    textmode_back(r, ch);
    meshtext_read_line(r, line);
    char* tok[9];
    if (meshtext_tokens(line, tok, 9) < 9) continue;
    int32_t corner[3];
    for (int k = 0; k < 3; k++) {
      float x = (float)meshtext_real(tok[3 * k]);
      float y = (float)-meshtext_real(tok[3 * k + 1]);
      float z = (float)meshtext_real(tok[3 * k + 2]);
      bool nan = std::isnan(x) || std::isnan(y) || std::isnan(z);
      uint32_t key[3] = {rawfile_bits(x), rawfile_bits(y), rawfile_bits(z)};
      // A NaN corner is neither looked up nor stored, so each one gets a vertex of its own; slot 0
      // is a mere placeholder.
      size_t slot = nan ? 0 : rawfile_find(corners, key);
      if (!nan && corners->vals[slot] >= 0) {
        corner[k] = corners->vals[slot];
        continue;
      }
      // A full mesh ends the load with what was added so far left in place. This break leaves just
      // the corner loop; the test of result after it leaves the outer one.
      if (mesh->num_vertices >= mesh->max_vertices - 1) {
        result = -1;
        break;
      }
      corner[k] = new_vertex(mesh, x, y, z, 0);
      if (!nan) rawfile_put(corners, key, corner[k]);
    }
    if (result) break;
    if (mesh->num_triangles >= mesh->max_triangles - 1) {
      result = -3;
      break;
    }
    orient_append_triangle(mesh, corner[0], corner[1], corner[2], sides);
  }
  // Reached on success and on a full mesh alike, so the reader and both tables are released in one
  // place.
  textmode_close(r);
  delete r;
  delete corners;
  delete sides;
  return result;
}
