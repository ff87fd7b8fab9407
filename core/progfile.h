// Program files and compilation pacing (core/progfile.cpp).
#pragma once

extern int compiledoc_active;
extern int compiledoclinenr;
extern int viscomp, compfast, comppausedalittle;
extern int autostartnr, prev_autostartnr;
extern int cd_prevbyte, cd_curbyte, cd_linelen;  // the file reader's previous/current byte, line length
void compiledoc_start(const char* name);         // opens NAME.TXT and announces it
bool compiledoc_nextline();                      // reads the next line into textline; false at the end
void compiledoc_complete();                      // ends the file as at its end
void compiledoc_report();                        // the error report of the reset
