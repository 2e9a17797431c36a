#pragma once
// The folding of the double-byte full-width characters of "extfont" texts
// into ASCII and the program's own codes.
#include <string>

namespace yv {
// Rewrites the text in place; its new length.
int foldFullwidth(std::string& text);
}  // namespace yv
