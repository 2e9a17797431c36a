#include "graphics/width_style_code.h"

#include <array>

#include "graphics/line_code_widths.h"

namespace {

// The codes from the thinnest nominal width up (code 8, the background pen,
// has no width).
constexpr std::array<int, 11> kCodesByWidth = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9};
// A width a little above a nominal one still takes it.
constexpr double kWidthSlack = 0.001;
// A heavy line stays heavy rather than fall back to the thin default.
constexpr int kWidestCode = 9;

}  // namespace

int Width_To_Style_Code(double width) {
  for (const int code : kCodesByWidth) {
    if (kLineCodeWidths[code] + kWidthSlack >= width) return code;
  }
  return kWidestCode;
}
