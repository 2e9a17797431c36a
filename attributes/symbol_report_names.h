#pragma once
// What the symbol report and the symbol tables share: names shortened for a
// report line, a reference symbol's or bitmap's file name, and the image
// size line of a bitmap.
#include <string>

namespace yv::symbol_report {
inline constexpr int kShortNameChars = 64;
// The used part of a name, shortened to 64 characters.
std::string shortened(const std::string& name);
// The file name of reference or bitmap symbol n (trimmed); a name ending in
// "|" (a drawing held in a store) ends in ".DFn" instead.
std::string referenceFileName(int n);
// "IMAGE SIZE = " and the width and height of the bitmap file in pixels.
void imageSizeLine(const std::string& fileName);
}  // namespace yv::symbol_report
