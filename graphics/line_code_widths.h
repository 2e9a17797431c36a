#pragma once
// The nominal widths in millimetres of the line-style codes 0 to 11 (code 8
// is the background pen and has none), as the pen settings list them and
// imported widths are matched against them.
#include <array>

inline constexpr std::array<double, 12> kLineCodeWidths = {0.25, 0.35, 0.5, 0.7, 1.0,  1.5,
                                                           2.0,  3.0,  0.0, 4.0, 0.13, 0.18};
