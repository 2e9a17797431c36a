#pragma once
// Small layout rules that measuring and drawing a text share: offsets along
// the text's direction and slant, the percent codes and their glyphs, and
// the underline prefix.
#include <string>

namespace yv::text_layout {
inline constexpr unsigned char kDegree = 176, kPlusMinus = 177, kDiameter = 216;
inline constexpr int kLineBreak = 127;
inline constexpr double kLineFeed = 1.5;  // line spacing in text heights
}  // namespace yv::text_layout

// The offset (dx, dy) along the current text direction, slanted: with
// a = dx + slant x dy, (a, dy) for a horizontal text, else turned by the
// direction.
void Rotate_Text_Offset(double dx, double dy, double& ox, double& oy);
// "%%d", "%%p" and "%%c" (either case) become characters 176, 177 and 216;
// an unknown percent code that ends the text is dropped. n: the length,
// updated.
void Percent_Codes_To_Chars(std::string& text, int& n);
// Characters 176, 177 and 216 become the glyphs a stroke font draws for
// them: the vertical bar, "~" and "`".
void Chars_To_Stroke_Glyphs(std::string& text, int n);
// The first position (1-based) to draw: 4 when the text is longer than 3
// characters and begins with "%%U" (or "%%u"), with flag2 made
// (flag2 div 4) x 4 + 1; else 1.
void Underline_Prefix(const std::string& text, int n, int& count, int& flag2);
