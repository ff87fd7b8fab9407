// The numeric command word `@`: a program drives the modeller and its 3D view.
// -1 a1 ... ak code @ ; the code is on top, a1 deepest.
#include "modeller/at.h"

#include <allegro.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/arena.h"
#include "core/neighbours.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/texts.h"
#include "core/wordfuncs.h"
#include "mesh/construct.h"
#include "mesh/select.h"
#include "mesh/transforms.h"
#include "mesh/trifile.h"
#include "mesh/current.h"
#include "modeller/construct.h"
#include "modeller/dialog.h"
#include "modeller/setup.h"
#include "modeller/view3d.h"
#include "modeller/wordbridge.h"
#include "words/storage.h"

int32_t ananlondon1 = 0, ananlondon2 = 0, ananlondon3 = 0, ananlondon4 = 0, ananlondon5 = 0;

int lovekorva() {
  if (morenow < 1) return 0;
  anastkptr = 0;
  int32_t v = pop_int();
  if (v == -1 || morenow < 1) return 0;
  int count = 0;
  for (;;) {
    if (count < anastk_values_max) anastk[++anastkptr] = v;
    count++;
    v = pop_int();
    if (v == -1 || morenow < 1) break;
  }
  if (count > anastk_values_max) {
    anastkptr = 0;
    return 0;
  }
  return count;
}

void initcoming() { ananlondon1 = ananlondon2 = ananlondon3 = ananlondon4 = ananlondon5 = 0; }

int32_t* ana_register(int32_t r) {
  switch (r) {
    case 1: return &ananlondon1;
    case 2: return &ananlondon2;
    case 3: return &ananlondon3;
    case 4: return &ananlondon4;
    default: return &ananlondon5;
  }
}

static int32_t at_wrap(int64_t v) { return (int32_t)(uint32_t)(uint64_t)v; }

static int at_toggle(int v) { return v == 0 ? -1 : 0; }

static mesh_record* at_mesh() {
  if (!ananow) modeller_ensure_mesh();
  return ananow;
}

// Element `index` of the integer array held in the register, performed as
// hyperconnect performs a warp address: only a live array, an index inside it and a
// real warp address there.
static void at_callback(int32_t index, int32_t reg) {
  const int32_t h = *ana_register(reg);
  BlockInfo b;
  if (!arena_find(h, &b) || b.start != h || b.kind != BK_ARRAY) return;
  if (index < 0 || index > elem_last(h)) return;
  const int32_t w = elem_get(h, index);
  if (w == 0 || !is_warp_address(w)) return;
  dothis(w);
}

// The file name below the values, cut to 250 characters, with its extension, as a host path.
static bool at_popped_path(const char* ext, char* host, int size) {
  if (morenow < 1) return false;
  char name[260];
  int n = ct_len(strstk[morenow]);
  if (n > 250) n = 250;
  memcpy(name, strstk[morenow] + 1, n);
  name[n] = 0;
  pop_drop();
  char dos[270];
  snprintf(dos, sizeof dos, "%s%s", name, ext);
  return wb_host_path(dos, host, size);
}

static void at_redraw3d() {
  if (modeller_ready()) showalllondon();
}

static void at_spin_step() {
  mesh_record* m = at_mesh();
  if (!m) return;
  m->r[0] += 0.1f;
  m->r[1] += 0.05f;
  m->r[2] += 0.3f;
  wb_pace_step();
  at_redraw3d();
}

static void at_turn_z(float d) {
  mesh_record* m = at_mesh();
  if (!m) return;
  m->r[2] += d;
  wb_pace_step();
  at_redraw3d();
}

static void at_turn_selection(int32_t plane, int32_t angle) {
  mesh_record* m = at_mesh();
  if (!m || plane < 1 || plane > 3) return;
  const double t = angle * 0.0001;
  rotate_selected(m, plane, std::cos(t), std::sin(t));
}

// Without the library nothing can be loaded, and a texture of an earlier session
// cannot be freed: it is let go. A missing or unreadable picture leaves no texture.
static void at_load_texture() {
  char host[1024];
  const bool mapped = at_popped_path(".BMP", host, sizeof host);
  if (!system_driver) {
    texture = nullptr;
    return;
  }
  BITMAP* picture = nullptr;
  FILE* f = mapped ? fopen(host, "rb") : nullptr;
  if (f) {
    fclose(f);
    PALETTE scratch;
    picture = load_bitmap(host, scratch);
  }
  view3d_set_texture(picture);
}

// The command of code v[0] with c values; a(i) is the i-th argument from the deepest.
static void at_perform(const std::vector<int32_t>& v) {
  const int c = (int)v.size();
  auto a = [&](int i) { return v[c - i]; };
  switch (v[0]) {
    case 10: SUPERLUCKtriang(); break;
    case 12: SUPERLUCKtriang2(); break;
    case 14: anainit1(); break;
    case 18: anaexinit2(); break;
    case 22: SUPERLUCKabpal(); break;
    case 24: SUPERLUCKtxt_force(); break;
    case 28:
      if (c >= 3) *ana_register(a(2)) = a(1);
      break;
    case 32:
      if (c >= 3) at_callback(a(1), a(2));
      break;
    case 36:
      if (c >= 3) *ana_register(a(2)) = at_wrap((int64_t)*ana_register(a(2)) + a(1));
      break;
    case 38:
      if (c >= 3) *ana_register(a(2)) = at_wrap((int64_t)*ana_register(a(2)) - a(1));
      break;
    case 40:
      if (c >= 5) *ana_register(a(4)) = at_wrap((int64_t)a(1) + *ana_register(a(3)) + *ana_register(a(2)));
      break;
    case 42: initcoming(); break;
    case 44:
      if (c >= 2) push_int(*ana_register(a(1)));
      break;
    case 46:
      if (c >= 2) *ana_register(a(1)) = morenow >= 1 ? pop_int() : 0;
      break;
    case 52: {
      // with a register and an index: the callback, then the file below the values
      char host[1024];
      if (c >= 3) {
        at_callback(a(1), a(2));
        if (morenow >= 1 && at_popped_path(".TXT", host, sizeof host)) {
          mesh_record* m = at_mesh();
          if (m) analoadher(m, host);
        }
      }
      at_spin_step();
      break;
    }
    case 58: at_spin_step(); break;
    case 62:
      if (modeller_ready()) enablefeatures();
      break;
    case 64: enablefeatures_close(); break;
    case 72: riorunthis = 0; break;
    case 74: riorunthis = 1; break;
    case 76:
      if (c < 3) break;
      at_callback(a(1), a(2));
      if (morenow >= 1) at_load_texture();
      riorunthis = 7;
      break;
    case 78: riorunthis = 3; break;
    case 80: riorunthis = 5; break;
    case 82:
    case 84:
    case 86:
    case 88:
    case 90:
    case 92:
    case 94:
    case 96:
    case 98: riorunthis = 6 + (v[0] - 82) / 2; break;
    case 102: colorizingway = 2; break;
    case 104: colorizingway = 1; break;
    case 108: highcontrast = at_toggle(highcontrast); break;
    case 112: tvlines_toggle = at_toggle(tvlines_toggle); break;
    case 114:
      sparkle_toggle = at_toggle(sparkle_toggle);
      spurring_toggle = at_toggle(spurring_toggle);
      break;
    case 116: spurring_toggle = at_toggle(spurring_toggle); break;
    case 222:
      // without the set-up the mesh is emptied all the same, with nothing drawn
      if (modeller_ready()) business_is_rejuvenation();
      else if (at_mesh()) mesh_new_empty(ananow);
      if (c >= 2 && modeller_ready()) commonwealth(a(1));
      break;
    case 252:
      if (c >= 2 && modeller_ready()) commonwealth(a(1));
      break;
    case 262:
      if (c >= 2 && modeller_ready()) fuckfivenewvirginsprday(a(1));
      break;
    case 512:
      if (c >= 4 && at_mesh()) {
        ananow->r[0] += (float)(a(1) / 10000);
        ananow->r[1] += (float)(a(2) / 10000);
        ananow->r[2] += (float)(a(3) / 10000);
      }
      break;
    case 514:
      if (c >= 2 && at_mesh()) ananow->scale *= (float)(a(1) / 10000);
      break;
    case 516:
      if (c >= 3) at_turn_selection(a(1), a(2));
      break;
    case 518: at_turn_z(0.0001f); break;
    case 612: at_turn_z(-0.0001f); break;
    default: break;
  }
}

// The values are copied at entry, so a callback that says @ leaves this call intact.
void FUCK_ANA() {
  const int c = lovekorva();
  if (c == 0) return;
  std::vector<int32_t> values(anastk + 1, anastk + 1 + c);
  at_perform(values);
  anastkptr = 0;
}
