#pragma once
// The TrueType face a symbol font is drawn in, for those that write texts
// out by their face (the DXF/DWG export's text styles).
#include <string>

// The face of font n when it maps to one (its font made), else "".
std::string TrueType_Face_Name(int n);
