#pragma once
// The HP-GL/2 colour of a palette index from the pen colour table: entry
// k + 1 holds red * 10000 + green * 100 + blue with channels 0-99, sent as
// 0-255 (black for every index in monochrome).
#include <array>

namespace yv::plot {
std::array<int, 3> paletteColour(int index);
}  // namespace yv::plot
