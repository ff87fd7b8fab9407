// Whole text files: exists, join, upper-case, count, filter through a word, HTML.
#include "platform/textfiles.h"
#include "core/wordfuncs.h"
#include "dos/fileid.h"
#include "dos/path.h"
#include "dos/textmode.h"
#include "core/arena.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/texts.h"

#include <cstring>

uchar ch12 = ' ', ch13 = ' ', ch14 = ' ';
void (*extra_performer1)() = nullptr;
FILE* varia_intextfile = nullptr;
FILE* varia_textfile = nullptr;
int32_t cl_lines = 0, cl_words = 0, cl_chars = 0, cl_wordlen = 0;

static laddr tf_warp = 0;        // txt2new's word
static laddr tf_caller = 0;      // the performance txt2new runs in (0: none)
static bool tf_stopped = false;  // the word ran the reset: the pump ends

std::string tf_pop_name() {
  ctext t = pop_text();
  int L = ct_len(t);
  if (L > TEXT_LIMIT) L = TEXT_LIMIT;
  const uchar* z = L ? (const uchar*)memchr(t + 1, 0, L) : nullptr;
  if (z) L = (int)(z - (t + 1));
  std::string name((const char*)t + 1, L);
  ct_free(t);
  return name;
}

FILE* open_varia(const std::string& name, const char* mode) {
  if (name.empty()) return nullptr;
  return dos_fopen(name.c_str(), mode);
}

// Starts replacing the file of a popped name in DOS text mode; an empty name makes
// nothing. replace_end puts the new file in place.
static FILE* tf_create(const std::string& name, replace_file* r) {
  if (name.empty()) return nullptr;
  return dos_replace_open(name.c_str(), true, r);
}

// The routine is taken at the start: a word that txt2new performs may run a pump
// of its own.
void read_varia() {
  ch13 = ' ';
  ch14 = ' ';
  tf_stopped = false;
  FILE* f = varia_intextfile;
  void (*routine)() = extra_performer1;
  int c;
  while (!tf_stopped && (c = getc(f)) != EOF && c != 0xFF) {
    if (c == '\r') {
      ch12 = '\r';
      ch14 = '\n';
      routine();
      ch13 = '\r';
    } else if (c == '\n') {
      ch12 = '\n';
      if (ch13 != '\r') {
        ch14 = '\n';
        routine();
      }
      ch13 = '\n';
    } else {
      ch14 = (uchar)c;
      routine();
      ch13 = (uchar)c;
    }
  }
  fclose(f);
  varia_intextfile = nullptr;
}

void write_to_varia() { putc(ch14, varia_textfile); }

void file_to_upc() {
  int c = ch14;
  if (c >= 'a' && c <= 'z') c -= 32;
  putc(c, varia_textfile);
}

void count_in_file() {
  if (ch14 == '\n') cl_lines++;
  if (ch14 == ' ' || ch14 == '\n') {
    if (cl_wordlen != 0) cl_words++;
    cl_wordlen = 0;
  } else {
    cl_wordlen++;
  }
  cl_chars++;
}

// The word runs once per character on a one-character text; the first character
// of the text it leaves is written. A word that leaves no text of its own, or an
// empty one, writes nothing for that character.
void perform21relax() {
  int depth = morenow;
  if (!push_bytes((const char*)&ch14, 1)) {
    tf_stopped = true;
    return;
  }
  dothis(tf_warp);
  if (tf_caller != 0 && performingaddress == 0) {  // the word ran the reset
    tf_stopped = true;
    return;
  }
  if (morenow <= depth) return;
  ctext t = pop_text();
  if (ct_len(t) > 0) putc(t[1], varia_textfile);
  ct_free(t);
}

// True when the destination is one of the sources: nothing may be written then,
// since creating it would empty it before it is read.
static bool tf_dest_is_source(const std::string* names, int k, const std::string& dest) {
  for (int i = 0; i < k; i++)
    if (dos_same_file(names[i].c_str(), dest.c_str())) return true;
  return false;
}

// k sources into one destination through one routine.
static void tf_join(int k, void (*routine)()) {
  if (morenow < k + 1) return;
  std::string names[5];
  for (int i = k; i >= 0; i--) names[i] = tf_pop_name();
  const std::string& dest = names[k];
  varia_intextfile = open_varia(names[0], "rt");
  if (!varia_intextfile) return;
  replace_file dest_file;
  FILE* out = tf_dest_is_source(names, k, dest) ? nullptr : tf_create(dest, &dest_file);
  if (!out) {
    fclose(varia_intextfile);
    varia_intextfile = nullptr;
    return;
  }
  FILE* outer = varia_textfile;  // a pump that a word of txt2new's runs
  varia_textfile = out;
  extra_performer1 = routine;
  read_varia();
  for (int i = 1; i < k; i++) {
    varia_intextfile = open_varia(names[i], "rt");
    if (varia_intextfile) read_varia();
  }
  replace_end(&dest_file, true);
  varia_textfile = outer;
}

void SUPERLUCKalreadyfile() {
  if (morenow < 1 || ct_len(strstk[morenow]) == 0) return;
  std::string name = tf_pop_name();
  FILE* f = open_varia(name, "rt");  // a folder does not open
  push_truth(f != nullptr);
  if (f) fclose(f);
}

void SUPERLUCKappendix() { tf_join(2, write_to_varia); }
void SUPERLUCKtripendix() { tf_join(3, write_to_varia); }
void SUPERLUCKquadrupendix() { tf_join(4, write_to_varia); }
void SUPERLUCKfile2upc() { tf_join(1, file_to_upc); }

void SUPERLUCKcountlines() {
  cl_lines = cl_words = cl_chars = cl_wordlen = 0;
  if (morenow < 1) return;
  std::string name = tf_pop_name();
  varia_intextfile = open_varia(name, "rt");
  if (varia_intextfile) {
    extra_performer1 = count_in_file;
    read_varia();
  }
  push_int(cl_lines);
  push_int(cl_words);
  push_int(cl_chars);
}

void SUPERLUCKtxt2new() {
  if (morenow < 2) return;
  int32_t warp = pop_int();
  std::string name = tf_pop_name();
  if (warp <= 0 || name.empty()) return;
  if (!is_warp_address(warp)) {  // refused by the performer, before any file is made
    dothis(warp);
    return;
  }
  std::string src = name + ".TXT", dst = name + ".NEW";
  varia_intextfile = open_varia(src, "rt");
  if (!varia_intextfile) return;
  replace_file dest_file;
  FILE* out = dos_same_file(src.c_str(), dst.c_str()) ? nullptr : tf_create(dst, &dest_file);
  if (!out) {
    fclose(varia_intextfile);
    varia_intextfile = nullptr;
    return;
  }
  FILE* outer = varia_textfile;
  varia_textfile = out;
  laddr saved_warp = tf_warp, saved_caller = tf_caller;
  tf_warp = warp;
  tf_caller = performingaddress;
  extra_performer1 = perform21relax;
  read_varia();
  tf_warp = saved_warp;
  tf_caller = saved_caller;
  replace_end(&dest_file, true);
  varia_textfile = outer;
}

void SUPERLUCKtohtml() {
  if (morenow < 1 || ct_len(strstk[morenow]) == 0) return;
  std::string name = tf_pop_name();
  std::string htm = name + ".htm", txt = name + ".txt";
  FILE* in = open_varia(txt, "rt");
  if (!in) return;
  FILE* out = nullptr;
  replace_file dest_file;
  if (dos_same_file(txt.c_str(), htm.c_str()) || !(out = tf_create(htm, &dest_file))) {
    fclose(in);
    return;
  }
  fprintf(out, "<html>\n<head>\n<title>%s</title>\n", name.c_str());
  fputs("<body bgcolor=\"#FFFFFF\" text=\"#000000\"\n", out);
  fputs("link=\"#0000FF\" vlink=\"#0000FF\"\n", out);
  fputs("alink=\"#0000FF\">\n\n<font ", out);
  fputs("face=\"Courier New, Courier, Arial\" size=\"3\">\n", out);
  bool at_line_end = false;
  int c;
  while ((c = textmode_getc(in)) != EOF && c != 0xFF) {
    if (c == '\r' || c == '\n') {
      if (!at_line_end) {
        putc('\n', out);
        at_line_end = true;
      } else {
        fputs("\n<p>&nbsp;</p>\n", out);
        at_line_end = false;
      }
    } else {
      putc(c, out);
      at_line_end = false;
    }
  }
  fputs("\n\n\n<p>&nbsp;</p><p>&nbsp;</p>\n", out);
  fputs("<p>&nbsp;</p></font>\n</body>\n", out);
  fputs("</html>\n\n\n", out);
  fclose(in);
  replace_end(&dest_file, true);
}
