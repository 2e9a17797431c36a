#include "gui/pen_rgb.h"

#include <cstdint>

#include "base/tracing.h"
#include "graphics/device_records.h"
#include "graphics/palette_colours.h"

namespace {
constexpr int kCurrentColour = -1;
}  // namespace

void yvGetPenRGB(int& pen, int& red, int& green, int& blue) {
  // Colour words are red + 256 * green + 65536 * blue; pen p stands at
  // 0-based pen index p - 1, and an index outside the table gives pen 1.
  const int index = pen < 1 ? 0 : pen - 1;
  const std::uint32_t colour =
      pen == kCurrentColour ? Device_Pen.penColour : penColourOrFirst(index);
  red = static_cast<int>(colour & 0xFFu);
  green = static_cast<int>((colour >> 8) & 0xFFu);
  blue = static_cast<int>((colour >> 16) & 0xFFu);
  trcPrintf("yvGetPenRGB> pen = %ld, r = %ld, g = %ld, b = %ld\n", static_cast<long>(pen),
            static_cast<long>(red), static_cast<long>(green), static_cast<long>(blue));
}
