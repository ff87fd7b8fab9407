// The reader: remarks and the cutting of words from textline (core/reader.cpp).
#pragma once

extern int a_remark, a_long_remark, a_long_remark_with_file_saving;
bool textline_nextword();  // cuts the next word of textline into nextword/nextwordcf
extern int currentpos_intextline;
