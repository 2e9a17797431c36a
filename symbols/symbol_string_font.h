#pragma once
// A symbol string as the editor's faces see it: its layout values, the
// TrueType face of its symbol file and the font description it is measured
// in.
#include <string>

#include "graphics/truetype_faces.h"

namespace yv {

struct String_Font {
  std::string text;   // the whole text
  std::string face;   // the TrueType face of its symbol file
  double height = 0;  // drawing units
  double widthRatio = 0;
  double slant = 0;
  int justification = 0;  // 3 x row (0 base line, 1 middle, 2 top) + column (-1, 0, 1)
  int underline = 0;      // the second style flag
  int pen = 0, lineCode = 0;
};

// The values of symbol string n.
String_Font stringFont(int n);
// A weight code stands for bold from 3 on, except 11.
bool isBoldWeight(int weightCode);
// The string's font description at height 1: bold when its line code maps
// to a bold weight code, italic when it is slanted.
ttf::Font_Description stringFontDescription(const String_Font& s);

}  // namespace yv
