#pragma once
// The standard fonts offered by number.
#include <array>
#include <string_view>

namespace yv {
inline constexpr int kStandardFonts = 21;
// The file of standard font n (1-21); a number outside gives the first.
std::string_view standardFontName(int n);
}  // namespace yv

// The numbered standard font command: a list of the 21 fonts; the chosen one
// is loaded. status 1 when the list was cancelled or the font not loaded.
void Load_Standard_Font(int& status);
