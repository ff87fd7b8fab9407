// Key decoder: terminal key sequences to DOS key codes (extended keys are 0
// followed by the PC scan code).
#include "dos/console.h"
#include "dos/cp437.h"

namespace {

// Modifier index from an xterm parameter: 0 none, 1 shift, 2 ctrl, 3 alt.
int mod_kind(int m) {
  if (m <= 1) return 0;
  int bits = m - 1;  // 1 shift, 2 alt, 4 ctrl
  if (bits & 4) return 2;
  if (bits & 2) return 3;
  if (bits & 1) return 1;
  return 0;
}

enum Key {
  K_NONE,
  K_UP,
  K_DOWN,
  K_LEFT,
  K_RIGHT,
  K_HOME,
  K_END,
  K_PGUP,
  K_PGDN,
  K_INS,
  K_DEL,
  K_F1,
  K_F2,
  K_F3,
  K_F4,
  K_F5,
  K_F6,
  K_F7,
  K_F8,
  K_F9,
  K_F10,
  K_F11,
  K_F12,
  K_BTAB
};

// Scan codes by modifier: plain, shift, ctrl, alt.
int scan_of(Key k, int mod) {
  static const int cursor[10][4] = {
      {72, 72, 141, 152}, {80, 80, 145, 160}, {75, 75, 115, 155}, {77, 77, 116, 157}, {71, 71, 119, 151},
      {79, 79, 117, 159}, {73, 73, 132, 153}, {81, 81, 118, 161}, {82, 82, 146, 162}, {83, 83, 147, 163},
  };
  if (k >= K_UP && k <= K_DEL) return cursor[k - K_UP][mod];
  if (k >= K_F1 && k <= K_F10) {
    static const int base[4] = {59, 84, 94, 104};
    return base[mod] + (k - K_F1);
  }
  if (k == K_F11) {
    static const int f[4] = {133, 135, 137, 139};
    return f[mod];
  }
  if (k == K_F12) {
    static const int f[4] = {134, 136, 138, 140};
    return f[mod];
  }
  if (k == K_BTAB) return 15;
  return -1;
}

Key tilde_key(int n) {
  switch (n) {
    case 1:
    case 7: return K_HOME;
    case 2: return K_INS;
    case 3: return K_DEL;
    case 4:
    case 8: return K_END;
    case 5: return K_PGUP;
    case 6: return K_PGDN;
    case 11: return K_F1;
    case 12: return K_F2;
    case 13: return K_F3;
    case 14: return K_F4;
    case 15: return K_F5;
    case 17: return K_F6;
    case 18: return K_F7;
    case 19: return K_F8;
    case 20: return K_F9;
    case 21: return K_F10;
    case 23: return K_F11;
    case 24: return K_F12;
    default: return K_NONE;
  }
}

Key final_key(unsigned char f) {
  switch (f) {
    case 'A': return K_UP;
    case 'B': return K_DOWN;
    case 'C': return K_RIGHT;
    case 'D': return K_LEFT;
    case 'H': return K_HOME;
    case 'F': return K_END;
    case 'P': return K_F1;
    case 'Q': return K_F2;
    case 'R': return K_F3;
    case 'S': return K_F4;
    case 'Z': return K_BTAB;
    default: return K_NONE;
  }
}

// Alt with a letter or digit: its scan code, or -1.
int alt_scan(unsigned char c) {
  static const char* rows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const int first[3] = {16, 30, 44};
  if (c >= 'A' && c <= 'Z') c = (unsigned char)(c - 'A' + 'a');
  // Letters of a row have consecutive scan codes: 'd' is third in the second row, so 30 + 2 = 32.
  for (int r = 0; r < 3; r++)
    for (int i = 0; rows[r][i]; i++)
      if (rows[r][i] == (char)c) return first[r] + i;
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  if (c == '0') return 129;
  return -1;
}

void push_ext(std::vector<int>* out, int scan) {
  // A negative scan code means no such key; the caller still consumes the sequence, so its bytes
  // do not show up as typed text.
  if (scan < 0) return;
  out->push_back(0);
  out->push_back(scan);
}

}  // namespace

size_t con_decode_keys(const unsigned char* in, size_t n, bool complete, std::vector<int>* out) {
  size_t i = 0;
  while (i < n) {
    unsigned char b = in[i];
    if (b == 0x1B) {
      if (i + 1 >= n) {
        if (!complete) break;
        out->push_back(27);
        i++;
        continue;
      }
      unsigned char c = in[i + 1];
      if (c == '[') {
        // CSI: parameters, intermediates, one final byte.
        size_t j = i + 2;
        if (j < n && in[j] == '[') {  // linux console F1..F5: ESC [ [ A..E
          if (j + 1 >= n) {
            if (!complete) break;
            out->push_back(27);
            i++;
            continue;
          }
          unsigned char f = in[j + 1];
          if (f >= 'A' && f <= 'E') push_ext(out, scan_of((Key)(K_F1 + (f - 'A')), 0));
          i = j + 2;
          continue;
        }
        int params[4] = {0, 0, 0, 0};
        int np = 0;
        while (j < n && in[j] >= 0x30 && in[j] <= 0x3F) {
          if (in[j] >= '0' && in[j] <= '9') {
            if (np < 4 && params[np] < 1000) params[np] = params[np] * 10 + (in[j] - '0');
          } else if (in[j] == ';') {
            if (np < 4) np++;
          }
          j++;
        }
        while (j < n && in[j] >= 0x20 && in[j] <= 0x2F) j++;
        if (j >= n) {
          if (!complete) break;
          out->push_back(27);
          i++;
          continue;  // a broken sequence: ESC and plain bytes
        }
        unsigned char f = in[j];
        int mod = mod_kind(np >= 1 ? params[1] : 0);
        Key k = K_NONE;
        if (f == '~') k = tilde_key(params[0]);
        else k = final_key(f);
        if (f == 'Z') mod = 0;
        push_ext(out, k == K_NONE ? -1 : scan_of(k, mod));
        i = j + 1;
        continue;
      }
      if (c == 'O') {
        size_t j = i + 2;
        while (j < n && in[j] >= '0' && in[j] <= '9') j++;  // ESC O 5 P forms
        if (j >= n) {
          if (!complete) break;
          out->push_back(27);
          i++;
          continue;
        }
        int mod = (j > i + 2) ? mod_kind(in[i + 2] - '0') : 0;
        if (in[j] == 'M') {
          out->push_back(13);
          i = j + 1;
          continue;
        }  // keypad Enter
        Key k = final_key(in[j]);
        if (k == K_BTAB) k = K_NONE;
        push_ext(out, k == K_NONE ? -1 : scan_of(k, mod));
        i = j + 1;
        continue;
      }
      int s = alt_scan(c);
      if (s >= 0) {
        push_ext(out, s);
        i += 2;
        continue;
      }
      out->push_back(27);
      i++;
      continue;
    }
    if (b == 0x7F) {
      out->push_back(8);
      i++;
      continue;
    }
    if (b >= 0x80) {
      // UTF-8 from the terminal: back to the CP437 byte when there is one.
      int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
      if (len == 0) {
        out->push_back(b);
        i++;
        continue;
      }
      if (i + len > n) {
        if (!complete) break;
        out->push_back(b);
        i++;
        continue;
      }
      uint32_t u = b & (0x7F >> len);
      bool ok = true;
      for (int k = 1; k < len; k++) {
        if ((in[i + k] & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        u = (u << 6) | (in[i + k] & 0x3F);
      }
      if (!ok) {
        out->push_back(b);
        i++;
        continue;
      }
      int cp = cp437_from_unicode(u);
      if (cp >= 0) out->push_back(cp);
      i += len;
      continue;
    }
    out->push_back(b);
    i++;
  }
  return i;
}
