#pragma once
// The symbol that the symbol line types (9 to 17) repeat, as loaded for the
// current symbol reference (the alternate auxiliary code of Pen_State).
#include <string>

#include "symbols/text_settings.h"

namespace yv::symbol_line {
// Symbol references: character c of line-type symbol file f is
// 30000 + 100 (f - 1) + (c - 31), drawn with length word +1, or the same
// above 31000 with length word -1; 1 .. 29999 name a stored symbol.
inline constexpr int kFileSymbolBase = 30000, kReversedBase = 31000, kPerFile = 100;
inline constexpr int kFileCount = 8, kFileNameChars = 8;
inline constexpr int kFileNamesMessage = 1270;  // the eight line-type symbol files
inline constexpr int kMaxText = 120;
inline constexpr double kFileSymbolHeight = 3.5;  // times the base scale
// The extent factor of a symbol without extent (its origin offsets equal).
inline constexpr double kNoExtent = -1e19;
}  // namespace yv::symbol_line

struct Symbol_Line_State_Record {
  int cachedCode = 0;  // the reference the symbol was loaded for; 0 none
  std::string text;    // the symbol's characters
  // +1 or -1 for a file symbol, the text length of a stored one; 0 no symbol.
  int length = 0;
  double width = 1.0, height = 1.0;  // measured at the current size
  double extent[2] = {1.0, 1.0};     // kNoExtent when the symbol has none
  std::string fileName;              // the line-type symbol file; "" a stored symbol
  std::string fontFile;              // the symbol file it is drawn in
  Text_Settings_Record settings;     // the text settings it is drawn in
  int drawing = 0;                   // 1 while a segment lays its symbols
};
extern Symbol_Line_State_Record Symbol_Line_State;
