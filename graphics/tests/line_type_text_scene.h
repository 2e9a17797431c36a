#pragma once
// The scene of the golden pictures of a line type with texts: a polyline
// fitted to its segments, one carrying the pattern on, and a fitted circle.
#include <string>

namespace linegolden {
// Loads the style from a line-style file; its line-type number (0 failed).
int loadLineStyle(const std::string& path, const std::string& style);
void drawTextLineType(int lineType);
}  // namespace linegolden
