#include "output/plot_pen_colours.h"

#include <cmath>

#include "files/pen_colour_table.h"
#include "output/plotter_state.h"

namespace yv::plot {
namespace {
// A 0-99 channel as 0-255, rounded in single precision as the plotter
// header's palette is.
int channel255(int c) {
  return static_cast<int>(std::lround(static_cast<float>(c) * 255.0f / 99.0f));
}
}  // namespace

std::array<int, 3> paletteColour(int index) {
  if (Plotter_State.monochrome != 0 || index < 0 || index >= yv::kPenCount) return {0, 0, 0};
  const int rgb = Pen_Colour_Table.colour[index];
  return {channel255(rgb / 10000 % 100), channel255(rgb / 100 % 100), channel255(rgb % 100)};
}
}  // namespace yv::plot
