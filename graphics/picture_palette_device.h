#pragma once
// The palette of the picture being read, as the display device keeps it for
// showing and saving pictures: up to 256 colours 0xRRGGBB.
#include <vector>

namespace yv::picture_palette {
inline constexpr int kMostColours = 256;
}

struct Device_Picture_Palette_Record {
  std::vector<int> colours;
};
extern Device_Picture_Palette_Record Device_Picture_Palette;

// The device takes the colours (0 to 256 of them); false for a count out of
// that range, the palette it holds then stays as it was.
bool set_picture_palette(int count, const int* colours);
