#pragma once
// The picture the bitmap roads import: a BMP of four quarters, each of its
// own colour, so that its place and its turn show in the drawing area.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"

namespace desktop {

inline void writeQuartersPicture(const std::string& path) {
  constexpr int kWidth = 8, kHeight = 6;
  constexpr pl::Pixel kQuarters[2][2] = {{0x20A040, 0xC03030},   // top: left, right
                                         {0x2060C0, 0xE0C020}};  // bottom: left, right
  pl::Surface s(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) s.setPixel(x, y, kQuarters[y * 2 / kHeight][x * 2 / kWidth]);
  const std::vector<std::uint8_t> bytes = pl::bmpFileBytes(s, 24);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace desktop
